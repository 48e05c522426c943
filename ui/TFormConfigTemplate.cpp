// The dialog that edits the templates.
#include "ui/TFormConfigTemplate.h"

#include "model/TThBackGroundImageList.h"
#include "model/TThTemplateList.h"
#include "platform/Cp932QString.h"
#include "ui/Cp932Input.h"
#include "ui/ImageButton.h"
#include "ui/NoshiSession.h"
#include "ui/StandardMessages.h"
#include "ui/ThumbnailButton.h"
#include "ui/WindowFonts.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Flattens the list to background number and title pairs in item order; done compares two of these
// to decide whether anything needs writing.
std::vector<std::pair<std::int32_t, Cp932Text>> Entries(const TThTemplateList& templates) {
  std::vector<std::pair<std::int32_t, Cp932Text>> entries;
  for (int i = 0; i < templates.Count(); ++i)
    entries.emplace_back(templates.Items(i)->BackGroundImageNo, templates.Items(i)->Title);
  return entries;
}

// Sizes and places in 96 dpi pixels: the client area, the slots' columns and rows.
constexpr int DesignWidth = 914;
constexpr int DesignHeight = 575;
constexpr int Margin = 7;
constexpr int ColumnLeft = 13;
constexpr int ColumnPitch = 226;
constexpr int RowTop = 41;
constexpr int RowPitch = 38;
constexpr int ButtonSide = 35;
constexpr int EditLeft = 40;
constexpr int EditWidth = 170;
constexpr int RowsPerColumn = 10;
// The reset button's box and the help box below the slots.
constexpr int BoxesTop = 431;
// 575 − 431 − 7 = 137, so the boxes end one margin above the bottom.
constexpr int BoxesHeight = DesignHeight - BoxesTop - Margin;
constexpr int ResetBoxWidth = 166;
constexpr int ExampleCount = 5;
constexpr int ExampleSide = 48;

// Rules are matched to the object names given to the frames and labels below.
const char* const DialogStyle = R"(
TFormConfigTemplate { background: #f7f3ee; }
QFrame#ImgColumn { background: #fffdf9; border: 1px solid #e2d6c6; border-radius: 6px; }
QLabel#lblHeading { color: #7a1f1f; }
QFrame#ImgHeadingRule { background: #b3282d; }
QFrame#ImgHelp, QFrame#ImgResetBox { background: #fffdf9; border: 1px solid #e2d6c6; border-radius: 6px; }
QLabel#lblHelp { color: #333333; }
QLabel#ImgExample { background: #ffffff; border: 1px solid #cbbfae; }
QLabel#lblArrow { color: #b3282d; }
)";

const QString ResetQuestion = QStringLiteral("テンプレート設定を初期状態に戻してよろしいですか？");

// Builds names such as pngBtnTemplate_0 from a Latin-1 prefix and the slot's tag.
QString SlotName(const char* prefix, int tag) { return QString::fromLatin1(prefix) + QString::number(tag); }

}  // namespace

TFormConfigTemplate::TFormConfigTemplate(NoshiSession& session, QWidget* parent) : QDialog(parent), m_session(session) {
  setObjectName(QStringLiteral("TFormConfigTemplate"));
  setWindowTitle(QStringLiteral("テンプレート設定"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Lets the stylesheet paint the dialog's own background.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromUtf8(DialogStyle));
  // The design sizes are multiplied by this factor, never below 1; it is set before buildControls,
  // which needs it.
  m_scale = std::max(1.0, logicalDpiY() / 96.0);
  setFont(FormFont(qRound(24 * m_scale)));
  buildControls();
}

void TFormConfigTemplate::buildControls() {
  // Converts a 96 dpi rectangle to this screen, rounding each value separately.
  const auto scaled = [this](int x, int y, int width, int height) {
    return QRect(qRound(x * m_scale), qRound(y * m_scale), qRound(width * m_scale), qRound(height * m_scale));
  };
  setFixedSize(scaled(0, 0, DesignWidth, DesignHeight).size());

  // One pass per column; each builds a card, two headings, a rule and ten slots.
  for (int column = 0; column < TThTemplateList::SlotCount / RowsPerColumn; ++column) {
    const int left = ColumnLeft + column * ColumnPitch;
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("ImgColumn"));
    // The card reaches 6 pixels left of the column and spans 40 + 170 + 12 = 222 wide and 431 − 14
    // = 417 high, framing headings and slots.
    card->setGeometry(scaled(left - 6, Margin, EditLeft + EditWidth + 12, BoxesTop - 2 * Margin));
    // Each column has its own headings over the images and over the titles.
    const std::pair<const char*, QRect> headings[] = {{"水引", scaled(left, 12, ButtonSide, 22)},
                                                      {"表書き", scaled(left + EditLeft, 12, EditWidth, 22)}};
    for (const auto& [text, place] : headings) {
      auto* heading = new QLabel(QString::fromUtf8(text), this);
      heading->setObjectName(QStringLiteral("lblHeading"));
      heading->setFont(FormFont(qRound(14 * m_scale)));
      heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
      heading->setGeometry(place);
    }
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("ImgHeadingRule"));
    // The rule runs under both headings at y 35, just above the first row at 41.
    rule->setGeometry(scaled(left, 35, EditLeft + EditWidth, 1));
    for (int row = 0; row < RowsPerColumn; ++row) {
      // Tag is column × 10 + row: column 2, row 3 gives tag 23 at x = 13 + 2 × 226 = 465 and y =
      // 41 + 3 × 38 = 155.
      const int tag = column * RowsPerColumn + row;
      const int top = RowTop + row * RowPitch;
      auto* button = new ThumbnailButton(SlotName("pngBtnTemplate_", tag), tag, this);
      button->setGeometry(scaled(left, top, ButtonSide, ButtonSide));
      auto* edit = new QLineEdit(this);
      edit->setObjectName(SlotName("EditTemplate_", tag));
      edit->setFont(InputFont(qRound(20 * m_scale)));
      edit->setGeometry(scaled(left + EditLeft, top, EditWidth, ButtonSide));
      // A click passes true so the background steps on; typing passes false and only the title is
      // stored.
      connect(button, &ThumbnailButton::clicked, this, [this, tag] { InputAreaChange(tag, true); });
      connect(edit, &QLineEdit::textChanged, this, [this, tag] { InputAreaChange(tag, false); });
      // Both arrays are indexed by tag, which LoadControls and InputAreaChange rely on.
      m_buttons[static_cast<std::size_t>(tag)] = button;
      m_edits[static_cast<std::size_t>(tag)] = edit;
    }
  }

  auto* resetBox = new QFrame(this);
  resetBox->setObjectName(QStringLiteral("ImgResetBox"));
  resetBox->setGeometry(scaled(Margin, BoxesTop, ResetBoxWidth, BoxesHeight));
  auto* reset = new ImageButton(QStringLiteral("pngBtnReset"), QStringLiteral("設定リセット"),
                                ButtonIcon::TemplateConfig, ImageButton::Shape::Tall, this);
  reset->setFont(FormFont(qRound(16 * m_scale)));
  // Centred in the reset box: x = 7 + (166 − 120) / 2 = 30, y = 431 + (137 − 76) / 2 = 461 with
  // integer division.
  reset->setGeometry(scaled(Margin + (ResetBoxWidth - 120) / 2, BoxesTop + (BoxesHeight - 76) / 2, 120, 76));
  connect(reset, &ImageButton::clicked, this, &TFormConfigTemplate::pngBtnResetClick);

  QWidget* help = buildHelpBox();
  const int helpLeft = Margin + ResetBoxWidth + Margin;
  // The help box starts at 7 + 166 + 7 = 180 and runs to one margin from the right edge, 727 wide.
  help->setGeometry(scaled(helpLeft, BoxesTop, DesignWidth - helpLeft - Margin, BoxesHeight));
}

// Builds the help text and a strip of five example pictures joined by arrows; LoadControls fills
// the pictures later.
QWidget* TFormConfigTemplate::buildHelpBox() {
  auto* box = new QFrame(this);
  box->setObjectName(QStringLiteral("ImgHelp"));
  auto* text = new QLabel(QStringLiteral("よく使う水引と表書きの組み合わせをテンプレートとして設定できます。\n"
                                         "水引画像をクリックすると、順番で水引画像が変化します。"),
                          box);
  text->setObjectName(QStringLiteral("lblHelp"));
  text->setFont(FormFont(qRound(16 * m_scale)));

  auto* strip = new QHBoxLayout;
  strip->setSpacing(qRound(6 * m_scale));
  for (int i = 0; i < ExampleCount; ++i) {
    // An arrow goes before every example but the first, so five examples get four arrows, the one
    // before example i kept at index i − 1.
    if (i > 0) {
      auto* arrow = new QLabel(QStringLiteral("→"), box);
      arrow->setObjectName(QStringLiteral("lblArrow"));
      arrow->setFont(FormFont(qRound(20 * m_scale)));
      strip->addWidget(arrow);
      m_exampleArrows.push_back(arrow);
    }
    auto* example = new QLabel(box);
    example->setObjectName(QStringLiteral("ImgExample"));
    example->setFixedSize(qRound(ExampleSide * m_scale), qRound(ExampleSide * m_scale));
    example->setAlignment(Qt::AlignCenter);
    strip->addWidget(example);
    m_examples.push_back(example);
  }
  // The stretch keeps the strip left-aligned.
  strip->addStretch(1);

  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(qRound(14 * m_scale), qRound(10 * m_scale), qRound(14 * m_scale), qRound(10 * m_scale));
  layout->setSpacing(qRound(8 * m_scale));
  // Stretches on both sides centre the text and strip vertically in the box.
  layout->addStretch(1);
  layout->addWidget(text);
  layout->addLayout(strip);
  layout->addStretch(1);
  return box;
}

int TFormConfigTemplate::Execute(TThTemplateList& templates, TThBackGroundImageList& backGroundImages) {
  prepare(templates, backGroundImages);
  return exec();
}

void TFormConfigTemplate::prepare(TThTemplateList& templates, TThBackGroundImageList& backGroundImages) {
  m_templates = &templates;
  // Taken here, before LoadControls or any edit can alter the list.
  m_openedWith = Entries(templates);
  m_backGroundImages = &backGroundImages;
  LoadControls();
}

void TFormConfigTemplate::LoadControls() {
  if (m_templates == nullptr || m_backGroundImages == nullptr) return;
  // Only the edits are blocked: their textChanged would otherwise call InputAreaChange for each
  // slot filled.
  std::vector<QSignalBlocker> blockers(m_edits.begin(), m_edits.end());
  // Thumbnails are rebuilt from the background list on every load.
  m_thumbnails.Load(*m_backGroundImages);
  for (int tag = 0; tag < TThTemplateList::SlotCount; ++tag) {
    const TThTemplate* entry = m_templates->Items(tag);
    ThumbnailButton* button = m_buttons[static_cast<std::size_t>(tag)];
    QLineEdit* edit = m_edits[static_cast<std::size_t>(tag)];
    // A number beyond the background list shows an empty picture rather than reading past the list.
    button->setPicture(entry != nullptr ? m_thumbnails.Of(entry->BackGroundImageNo) : QPixmap());
    // Items(tag) yields null for a slot without a template; such a slot is cleared and disabled.
    button->setEnabled(entry != nullptr);
    edit->setText(entry != nullptr ? Cp932ToQString(entry->Title) : QString());
    edit->setEnabled(entry != nullptr);
  }
  // The example strip shows the first backgrounds in the order a click steps through them.
  const int side = qRound((ExampleSide - 2) * m_scale);
  for (int i = 0; i < ExampleCount; ++i) {
    const QPixmap picture = m_thumbnails.Of(i);
    QLabel* example = m_examples[static_cast<std::size_t>(i)];
    // A background number missing from the list gives a null pixmap; the example and the arrow
    // before it are then hidden.
    example->setPixmap(picture.isNull() ? QPixmap()
                                        : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    example->setVisible(!picture.isNull());
    if (i > 0) m_exampleArrows[static_cast<std::size_t>(i - 1)]->setVisible(!picture.isNull());
  }
}

// Reached from the slot's own controls; returns when the dialog holds no list or the slot has no
// template.
void TFormConfigTemplate::InputAreaChange(int tag, bool imageClicked) {
  TThTemplate* entry = m_templates != nullptr ? m_templates->Items(tag) : nullptr;
  if (entry == nullptr) return;
  ThumbnailButton* button = m_buttons[static_cast<std::size_t>(tag)];
  QLineEdit* edit = m_edits[static_cast<std::size_t>(tag)];
  // Every change checks the whole title, an image click included, so text that code page 932
  // cannot hold is refused before anything is stored.
  if (!AcceptsCp932(edit->text(), m_session.messages(), this)) {
    // The stored title stands; the field shows it again with the cursor where the typing was.
    const QString stored = Cp932ToQString(entry->Title);
    // The cursor moves back by the length the rejected text added: stored abc, typed at 2 to abXc
    // with the cursor at 3, gives 3 − (4 − 3) = 2.
    const int cursor = edit->cursorPosition() - static_cast<int>(edit->text().size() - stored.size());
    // Blocked so the restore is not taken as a new change.
    const QSignalBlocker quiet(edit);
    edit->setText(stored);
    // Clamping keeps the position within the restored text.
    edit->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(stored.size())));
    return;
  }
  // The title is replaced only when the conversion succeeds.
  if (const Cp932Encoding title = QStringToCp932(edit->text())) entry->Title = *title.text();
  if (imageClicked) {
    // A null from NextOf leaves the background and picture as they were.
    if (const TThBackGroundImage* next = m_backGroundImages->NextOf(entry->BackGroundImageNo)) {
      entry->BackGroundImageNo = next->Number;
      button->setPicture(m_thumbnails.Of(next->Number));
    }
  }
  button->update();
}

void TFormConfigTemplate::pngBtnResetClick() {
  if (m_templates == nullptr) return;
  if (!Ask(m_session.messages(), this, ResetQuestion)) return;
  // Read into a list of its own: a missing or damaged factory file must not empty the user's
  // templates, which closing the dialog would then write over template.dat.
  const LocalPath path = m_session.dataFolder().DefaultTemplateListPath();
  TThTemplateList factory;
  if (!factory.LoadFromFile(path)) {
    ReportUnreadable(m_session.messages(), this, path, factory.LastError());
    return;
  }
  *m_templates = std::move(factory);
  LoadControls();
}

void TFormConfigTemplate::done(int result) {
  // Taking the list and clearing the member first means handlers running during or after closing
  // find no list and return.
  TThTemplateList* templates = std::exchange(m_templates, nullptr);
  m_backGroundImages = nullptr;
  QDialog::done(result);
  // Edits and a reset reach the file once the dialog has closed, however it was closed.
  if (templates != nullptr && Entries(*templates) != m_openedWith) saveTemplates(*templates);
}

void TFormConfigTemplate::saveTemplates(const TThTemplateList& templates) {
  // The dialog has closed: the window under it asks and tells.
  const LocalPath path = m_session.dataFolder().TemplateListPath();
  // Saving happens only when mayReplace agrees; a false from it ends here without a message, a
  // successful save returns, and only a failed save is reported.
  if (!m_session.mayReplace(path, parentWidget()) || templates.SaveToFile(path)) return;
  ReportUnwritable(m_session.messages(), parentWidget(), path, templates.LastError());
}
