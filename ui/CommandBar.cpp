// The command bar across the top of the main window.
#include "ui/CommandBar.h"

#include "platform/ApplicationTitle.h"
#include "ui/ImageButton.h"
#include "ui/WindowFonts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Tall and Half differ only in the button shape; both use a 12-point form font.
ImageButton* Tall(const char* objectName, const char* label, ButtonIcon icon, const char* toolTip, QWidget* parent) {
  auto* button = new ImageButton(QString::fromLatin1(objectName), QString::fromUtf8(label), icon,
                                 ImageButton::Shape::Tall, parent);
  button->setFont(FormFont(12));
  button->setToolTip(QString::fromUtf8(toolTip));
  return button;
}

ImageButton* Half(const char* objectName, const char* label, ButtonIcon icon, const char* toolTip, QWidget* parent) {
  auto* button = new ImageButton(QString::fromLatin1(objectName), QString::fromUtf8(label), icon,
                                 ImageButton::Shape::Small, parent);
  button->setFont(FormFont(12));
  button->setToolTip(QString::fromUtf8(toolTip));
  return button;
}

// Two half-height commands stacked in one place of the bar.
QLayout* Stacked(ImageButton* upper, ImageButton* lower) {
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  column->addWidget(upper);
  column->addWidget(lower);
  return column;
}

}  // namespace

CommandBar::CommandBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelTopMenu"));
  // The fixed height of 72 leaves room for the tall buttons and for two stacked half buttons with
  // their 2-pixel spacing.
  setFixedHeight(72);
  // Every button lies on this frame; the outer layout at the end makes the frame fill the whole
  // bar.
  auto* background = new QFrame(this);
  background->setObjectName(QStringLiteral("ImgBGTop"));

  m_new = Tall("pngBtnNew", "新規", ButtonIcon::New, "新しいのし紙を作成します (Ctrl+N)", background);
  m_open = Tall("pngBtnOpen", "開く", ButtonIcon::Open, "保存したファイルを開きます (Ctrl+O)", background);
  m_save = Tall("pngBtnSave", "保存", ButtonIcon::Save, "ファイルに保存します (Ctrl+S)", background);
  m_penColor =
      Tall("pngBtnChangePenColor", "墨色を変更", ButtonIcon::PenColor, "文字の色を順に切り替えます", background);
  m_backGround =
      Tall("pngBtnChangeBGImage", "水引を変更", ButtonIcon::BackGround, "水引の絵柄を順に切り替えます", background);
  m_adjust =
      Half("pngBtnAdjustStrFrame", "自動調整", ButtonIcon::Adjust, "すべての文字枠を自動で配置し直します", background);
  m_layout = Half("pngBtnConfigLayout", "配置設定", ButtonIcon::Layout, "文字枠の配置を設定します", background);
  m_basic =
      Half("pngBtnConfigBasic", "基本設定", ButtonIcon::BasicConfig, "保存先や文字の既定を設定します", background);
  m_templates = Half("pngBtnConfigNoshiTemplate", "テンプレート", ButtonIcon::TemplateConfig,
                     "テンプレートの表書きと水引を設定します", background);
  m_manual = Tall("pngBtnManual", "操作方法", ButtonIcon::Manual, "操作方法の説明を開きます", background);

  // The recent-documents menu belongs to the bar, not to the background frame, and is filled
  // elsewhere.
  m_recentMenu = new QMenu(this);
  m_recentMenu->setObjectName(QStringLiteral("MenuRecentDocuments"));
  m_recentMenu->setToolTipsVisible(true);
  // A menu is a window of its own and takes no font from the bar.
  m_recentMenu->setFont(FormFont(14));
  // A 16-pixel arrow that grows vertically to the height of the open button; InstantPopup opens
  // the menu on any click, since the button has no action of its own.
  m_recentButton = new QToolButton(background);
  m_recentButton->setObjectName(QStringLiteral("BtnRecentDocuments"));
  m_recentButton->setArrowType(Qt::DownArrow);
  m_recentButton->setAutoRaise(true);
  m_recentButton->setPopupMode(QToolButton::InstantPopup);
  m_recentButton->setMenu(m_recentMenu);
  m_recentButton->setFixedWidth(16);
  m_recentButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  m_recentButton->setCursor(Qt::PointingHandCursor);
  m_recentButton->setToolTip(QStringLiteral("最近使ったファイルを開きます"));
  // Drawn by its style only: the arrow alone, as small as the menu indicator of a toolbar.
  m_recentButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));

  // The wordmark shows the application title in a 26-point font.
  auto* wordmark = new QLabel(ApplicationTitle(), background);
  wordmark->setObjectName(QStringLiteral("lblWordmark"));
  wordmark->setFont(FormFont(26));

  auto* row = new QHBoxLayout(background);
  row->setContentsMargins(8, 2, 16, 5);
  row->setSpacing(4);
  row->addWidget(m_new);
  // Spacing 0 keeps the arrow directly against the open button, so the two read as one control.
  auto* open = new QHBoxLayout;
  open->setSpacing(0);
  open->addWidget(m_open);
  open->addWidget(m_recentButton);
  row->addLayout(open);
  row->addWidget(m_save);
  // The 14-pixel spaces separate the groups: file commands, ink and background, then settings.
  row->addSpacing(14);
  row->addWidget(m_penColor);
  row->addWidget(m_backGround);
  row->addLayout(Stacked(m_adjust, m_layout));
  row->addSpacing(14);
  row->addLayout(Stacked(m_basic, m_templates));
  row->addWidget(m_manual);
  // The stretch takes all spare width, pushing the wordmark to the right edge.
  row->addStretch(1);
  row->addWidget(wordmark);

  auto* layout = new QVBoxLayout(this);
  // Zero margins let the background frame reach every edge of the bar.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(background);
}
