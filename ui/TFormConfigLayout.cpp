// The dialog of the frame layout settings: the five percentages that place the frames.
#include "ui/TFormConfigLayout.h"

#include "model/TThNoshiLayout.h"
#include "ui/ComboHelpers.h"
#include "ui/ImageButton.h"
#include "ui/LayoutDiagram.h"
#include "ui/NoshiSession.h"
#include "ui/StandardMessages.h"
#include "ui/WindowFonts.h"

#include <QComboBox>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The post and name shares always add up to this many percent of the sheet height, so that the
// name ends where the lower side frames end.
constexpr std::int32_t PostAndNameSum = 39;

// Ties one list to its layout field: the object name, the first and last percentage offered, a
// pointer to the TThNoshiLayout member it edits, and the diagram measure whose box the list is
// placed in.
struct ListDefinition {
  const char* objectName;
  std::int32_t first;
  std::int32_t last;
  std::int32_t TThNoshiLayout::*field;
  LayoutDiagram::Measure measure;
};

// In the order of the layout's fields, as the dialog's List counts them.
constexpr ListDefinition Lists[] = {
    {"CBHorizontalSpacePercentage", 0, 10, &TThNoshiLayout::HorizontalSpacePercentage,
     LayoutDiagram::Measure::HorizontalSpace},
    {"CBCenterMarginPercentage", 5, 18, &TThNoshiLayout::CenterMarginPercentage, LayoutDiagram::Measure::CenterMargin},
    {"CBUpDownMarginPercentage", 5, 18, &TThNoshiLayout::UpDownMarginPercentage, LayoutDiagram::Measure::UpDownMargin},
    {"CBPostPercentage", 10, 29, &TThNoshiLayout::PostPercentage, LayoutDiagram::Measure::Post},
    {"CBNamePercentage", 10, 29, &TThNoshiLayout::NamePercentage, LayoutDiagram::Measure::Name},
};

}  // namespace

TFormConfigLayout::TFormConfigLayout(NoshiSession& session, QWidget* parent) : QDialog(parent), m_session(session) {
  setObjectName(QStringLiteral("TFormConfigLayout"));
  setWindowTitle(QStringLiteral("文字枠レイアウト設定"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The scale never drops below 1; at 144 logical dpi it is 1.5, so the 32 pixel form font becomes
  // 48.
  const double scale = std::max(1.0, screen()->logicalDotsPerInch() / 96.0);
  setFont(FormFont(qRound(32 * scale)));

  m_diagram = new LayoutDiagram(scale, this);
  // The dialog takes the diagram's size, and every list and the reset button are children of the
  // diagram, placed in its coordinates.
  setFixedSize(m_diagram->size());
  const QFont listFont = FormFont(qRound(14 * scale));
  for (int list = 0; list < ListCount; ++list) {
    const ListDefinition& definition = Lists[list];
    auto* combo = new QComboBox(m_diagram);
    combo->setObjectName(QString::fromLatin1(definition.objectName));
    combo->setFont(listFont);
    // Items are the whole numbers from first to last inclusive, so the post list holds 10 to 29,
    // twenty items.
    for (std::int32_t value = definition.first; value <= definition.last; ++value)
      combo->addItem(QString::number(value));
    // With as many visible items as there are entries, the popup shows the whole range without
    // scrolling.
    combo->setMaxVisibleItems(combo->count());
    combo->setGeometry(m_diagram->listRect(definition.measure));
    // Each list reports itself as sender, which InputAreaChange needs to tell post from name.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { InputAreaChange(combo); });
    m_lists[list] = combo;
  }

  m_reset = new ImageButton(QStringLiteral("pngBtnReset"), QStringLiteral("設定リセット"), ButtonIcon::Layout,
                            ImageButton::Shape::Small, m_diagram);
  m_reset->setFont(FormFont(qRound(14 * scale)));
  m_reset->setToolTip(QStringLiteral("文字枠レイアウト設定を初期状態に戻します"));
  m_reset->resize(m_reset->sizeHint());
  // move places the top-left corner, so subtracting the height puts the button's bottom edge on
  // the diagram's reset position.
  m_reset->move(m_diagram->resetButtonPosition() - QPoint(0, m_reset->height()));
  connect(m_reset, &ImageButton::clicked, this, &TFormConfigLayout::pngBtnResetClick);
}

int TFormConfigLayout::Execute(TThNoshiLayout& layout) {
  prepare(layout);
  return exec();
}

void TFormConfigLayout::prepare(TThNoshiLayout& layout) {
  m_layout = &layout;
  LoadControls();
}

// Clearing m_layout makes every handler below return early until prepare hands over a layout
// again.
void TFormConfigLayout::done(int result) {
  m_layout = nullptr;
  QDialog::done(result);
}

void TFormConfigLayout::LoadControls() {
  if (m_layout == nullptr) return;
  // One blocker per list keeps SelectComboItem from firing currentIndexChanged; without it
  // LoadControls, called from InputAreaChange, would call that handler again.
  std::vector<QSignalBlocker> blockers(m_lists.begin(), m_lists.end());
  // A default-constructed layout supplies each field's fallback value.
  const TThNoshiLayout defaults;
  for (int list = 0; list < ListCount; ++list) {
    const auto field = Lists[list].field;
    SelectComboItem(m_lists[list], QString::number(m_layout->*field), QString::number(defaults.*field));
  }
}

void TFormConfigLayout::InputAreaChange(QObject* sender) {
  if (m_layout == nullptr) return;
  const TThNoshiLayout defaults;
  for (int list = 0; list < ListCount; ++list) {
    const auto field = Lists[list].field;
    const QString fallback = QString::number(defaults.*field);
    // Every list is read, not only the sender, so the layout always matches all five lists, with
    // the field's default passed as the fallback.
    m_layout->*field = ComboItemOr(m_lists[list], m_lists[list]->currentIndex(), fallback).toInt();
  }
  // The other share follows the one just chosen: post 20 sets name to 39 − 20 = 19. Both lists
  // span 10 to 29, so the derived share stays within its list.
  if (sender == m_lists[Post])
    m_layout->NamePercentage = PostAndNameSum - m_layout->PostPercentage;
  else if (sender == m_lists[Name])
    m_layout->PostPercentage = PostAndNameSum - m_layout->NamePercentage;
  // Reloading shows the share that was just derived in its list.
  LoadControls();
  m_session.placeFramesAnew(DocumentChange::LayoutChanged);
}

void TFormConfigLayout::pngBtnResetClick() {
  if (m_layout == nullptr) return;
  // Nothing is reset unless the user agrees.
  if (!Ask(m_session.messages(), this, QStringLiteral("文字枠レイアウト設定を初期状態に戻してよろしいですか？"))) return;
  m_layout->ResetDefaults();
  LoadControls();
  m_session.placeFramesAnew(DocumentChange::LayoutChanged);
}
