// The dialog that makes a sheet from a template.
#include "ui/TFormSelectTemplate.h"

#include "model/TThBackGroundImageList.h"
#include "model/TThNoshiManager.h"
#include "model/TThTemplateList.h"
#include "platform/Cp932QString.h"
#include "ui/TemplateSlot.h"
#include "ui/WindowFonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The client area at 96 dpi, in pixels.
constexpr int DesignWidth = 843;
constexpr int DesignHeight = 584;
// Where the slots' columns and rows begin, in 96 dpi pixels.
constexpr int ColumnLeft[] = {7, 217, 428, 634};
constexpr int RowTop[] = {47, 99, 152, 205, 258, 311, 364, 417, 470, 523};

const char* const DialogStyle = R"(
QFrame#ImgBG {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7f3ee, stop:1 #efe6da);
}
QFrame#ImgBGTitleBand {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.7 #faf6f1, stop:1 #f1e8dd);
  border-bottom: 3px solid #b3282d;
}
QLabel#lblGuide { color: #7a1f1f; }
)";

}  // namespace

TFormSelectTemplate::TFormSelectTemplate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormSelectTemplate"));
  setWindowTitle(QStringLiteral("テンプレート選択"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setStyleSheet(QString::fromUtf8(DialogStyle));
  buildControls();
}

void TFormSelectTemplate::buildControls() {
  const double scale = std::max(1.0, logicalDpiY() / 96.0);
  setFont(FormFont(qRound(24 * scale)));
  setFixedSize(qRound(DesignWidth * scale), qRound(DesignHeight * scale));

  auto* background = new QFrame(this);
  background->setObjectName(QStringLiteral("ImgBG"));
  background->setGeometry(rect());

  auto* band = new QFrame(background);
  band->setObjectName(QStringLiteral("ImgBGTitleBand"));
  band->setGeometry(0, 0, width(), qRound(38 * scale));
  auto* guide =
      new QLabel(QStringLiteral("テンプレートをクリックすると、その表書きと水引でのし紙を作成します。"), band);
  guide->setObjectName(QStringLiteral("lblGuide"));
  guide->setFont(FormFont(qRound(16 * scale)));
  guide->setGeometry(qRound(14 * scale), 0, width() - qRound(28 * scale), qRound(35 * scale));

  for (int tag = 0; tag < TThTemplateList::SlotCount; ++tag) {
    auto* slot = new TemplateSlot(tag, scale, background);
    slot->move(qRound(ColumnLeft[tag / 10] * scale), qRound(RowTop[tag % 10] * scale));
    connect(slot, &TemplateSlot::chosen, this, &TFormSelectTemplate::TemplateObjMouseDown);
    m_slots[static_cast<std::size_t>(tag)] = slot;
  }

  // Never shown: a choice presses it, and it ends the dialog with the result 1.
  m_btnClose = new QPushButton(QStringLiteral("閉じる"), this);
  m_btnClose->setObjectName(QStringLiteral("BtnClose"));
  m_btnClose->setAutoDefault(false);
  m_btnClose->hide();
  connect(m_btnClose, &QPushButton::clicked, this, [this] { done(1); });
}

int TFormSelectTemplate::Execute(TThTemplateList& templates, TThBackGroundImageList& backGroundImages,
                                 TThNoshiManager& document) {
  prepare(templates, backGroundImages, document);
  return exec();
}

void TFormSelectTemplate::prepare(TThTemplateList& templates, TThBackGroundImageList& backGroundImages,
                                  TThNoshiManager& document) {
  m_templates = &templates;
  m_backGroundImages = &backGroundImages;
  m_document = &document;
  FillTemplateSlots();
}

void TFormSelectTemplate::FillTemplateSlots() {
  if (m_templates == nullptr || m_backGroundImages == nullptr) return;
  m_thumbnails.Load(*m_backGroundImages);
  for (TemplateSlot* slot : m_slots) {
    // A number beyond the background list shows no picture rather than reading past the list.
    if (const TThTemplate* entry = m_templates->Items(slot->tag()))
      slot->setTemplate(m_thumbnails.Of(entry->BackGroundImageNo), Cp932ToQString(entry->Title));
    else
      slot->clear();
  }
}

void TFormSelectTemplate::TemplateObjMouseDown(int tag) {
  if (m_templates == nullptr || m_document == nullptr) return;
  const TThTemplate* entry = m_templates->Items(tag);
  if (entry == nullptr) return;
  if (TThStringFrame* title = m_document->StringFrames.FindByKind(FrameKind::Title)) title->Content = entry->Title;
  // A template whose background is gone keeps the document's background and still gives its title.
  if (const TThBackGroundImage* image = m_backGroundImages->Items(entry->BackGroundImageNo))
    m_document->SetBackground(*image);
  m_btnClose->click();
}

void TFormSelectTemplate::done(int result) {
  // The lists and the document belong to the main window; none of them is kept after closing.
  m_templates = nullptr;
  m_backGroundImages = nullptr;
  m_document = nullptr;
  QDialog::done(result);
}
