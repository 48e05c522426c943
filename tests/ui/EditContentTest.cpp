// The edit dialog on one frame: its controls filled from the frame, each change stored and drawn.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "ui/ColorSwatch.h"
#include "ui/TFormEditContent.h"
#include "ui/NoshiSession.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Each test gets a new window session and a new edit dialog from init, and both are deleted in
// cleanup, so frame edits, queued answers, recorded messages and history never carry from one test
// or data row to the next.
class EditContentTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;
  // Built in init on the session and shown with open; it is only hidden by reject, never run
  // modally, so tests can drive its controls directly.
  TFormEditContent* m_dialog = nullptr;

  NoshiSession& session() const { return m_session->session(); }
  // The pointer from FindByKind is dereferenced without a check, so each kind asked for must exist
  // in the started session's document.
  TThStringFrame& frameOf(std::uint8_t kind) const { return *session().document().StringFrames.FindByKind(kind); }
  template <typename T>
  T* control(const char* name) const {
    // Controls are found by their object names, which are plain ASCII and so go through
    // fromLatin1.
    return MainWindowSession::childOf<T>(*m_dialog, QString::fromLatin1(name));
  }
  // The dialog shown on frame as a left click shows it, without its modal loop.
  void open(TThStringFrame& frame, std::uint8_t drawMode = DrawMode::Normal) {
    // prepare loads the frame's values before show, and waiting for exposure lets the later checks
    // on visibility and height see the laid-out dialog.
    m_dialog->prepare(frame, session().basicConfig(), drawMode);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
  }
  void saveScreenshot(const QString& name) const { MainWindowSession::saveScreenshot(*m_dialog, name); }

 private slots:
  void init() {
    m_session = new MainWindowSession;
    m_session->startSession();
    m_dialog = new TFormEditContent(session());
    QVERIFY(m_dialog != nullptr);
  }

  // The dialog is rejected and deleted before the session because it was built on that session.
  void cleanup() {
    m_dialog->reject();
    delete m_dialog;
    delete m_session;
  }

  // The frame's Content is not set here, so the expected 御祝 is what the session's document already
  // holds.
  void showsTheFrameAndStoresEveryChange() {
    // GIVEN the title frame
    TThStringFrame& title = frameOf(FrameKind::Title);
    title.FontBold = false;
    title.FontLayout = FontLayout::Center;
    title.LineSpace = -30;
    title.MergeString = Cp932(u"一\r\n二"_qs);
    open(title);
    QCOMPARE(m_dialog->windowTitle(), u"編集"_qs);
    QCOMPARE(control<QComboBox>("CBFontList")->currentText(), u"@ＭＳ 明朝"_qs);
    QCOMPARE(control<QComboBox>("CBFontSize")->currentText(), QString::number(title.FontSize));
    QVERIFY(control<QToolButton>("SBtnLayoutCenter")->isChecked());
    QCOMPARE(control<QComboBox>("CBLineSpace")->currentText(), u"-30"_qs);
    QCOMPARE(control<QPlainTextEdit>("MemoContent")->toPlainText(), u"御祝"_qs);
    QCOMPARE(control<QPlainTextEdit>("MemoMergeString")->toPlainText(), u"一\n二"_qs);
    QVERIFY(control<QPlainTextEdit>("MemoContent")->isVisible());
    // 351 is the normal-mode height; the CSV test expects 191 with the text controls hidden.
    QCOMPARE(m_dialog->height(), 351);
    saveScreenshot(u"edit-content.png"_qs);
    // WHEN controls change THEN the frame follows at once, and no question is asked for them
    control<QToolButton>("SBtnFontBold")->click();
    QVERIFY(title.FontBold);
    control<QToolButton>("SBtnLayoutBottom")->click();
    QCOMPARE(int(title.FontLayout), int(FontLayout::Bottom));
    control<QComboBox>("CBFontSize")->setCurrentText(u"48"_qs);
    QCOMPARE(title.FontSize, 48);
    control<QPlainTextEdit>("MemoContent")->setPlainText(u"御礼\n山田"_qs);
    QCOMPARE(title.Content, Cp932(u"御礼\r\n山田"_qs));
    QVERIFY(m_session->messages.Questions.isEmpty());
    // Every edit is a step of the document's history, not lost at closing.
    QCOMPARE(session().history().stack().count(), 4);
    QVERIFY(session().isModified());
  }

  // 120, the unlisted face and 15 are not among the list entries, so the lists show 20, the
  // default face and 0. The frame keeps 120 until the first change, here the bold click, writes
  // all shown values back.
  void valuesOutsideTheListsShowDefaultsAndAreStoredAtTheFirstChange() {
    TThStringFrame& post = frameOf(FrameKind::Post);
    post.FontSize = 120;
    post.FontName = Cp932Text("@NoSuchFace");
    post.LineSpace = 15;
    open(post);
    QCOMPARE(control<QComboBox>("CBFontSize")->currentText(), u"20"_qs);
    QCOMPARE(control<QComboBox>("CBFontList")->currentText(), u"@ＭＳ 明朝"_qs);
    QCOMPARE(control<QComboBox>("CBLineSpace")->currentText(), u"0"_qs);
    QCOMPARE(post.FontSize, 120);
    control<QToolButton>("SBtnFontBold")->click();
    QCOMPARE(post.FontSize, 20);
    QCOMPARE(Cp932ToQString(post.FontName), u"@ＭＳ 明朝"_qs);
    QCOMPARE(post.LineSpace, 0);
  }

  // A face stored under its Japanese-locale name should show under the name the list uses. The
  // same family without the @ is a different face, so the default face is shown instead.
  void storedFaceShowsUnderTheNameTheListGivesIt_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("listed as stored") << u"@IPAGothic"_qs << u"@IPAGothic"_qs;
    QTest::newRow("saved under a Japanese locale") << u"@IPA明朝"_qs << u"@IPAMincho"_qs;
    QTest::newRow("brush, saved under a Japanese locale") << u"@衡山毛筆フォント"_qs << u"@KouzanBrushFont"_qs;
    QTest::newRow("same family without @ is another entry") << u"IPA明朝"_qs << u"@ＭＳ 明朝"_qs;
  }
  // Opening the dialog alone must not rewrite FontName, even when the shown name differs from the
  // stored one.
  void storedFaceShowsUnderTheNameTheListGivesIt() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TThStringFrame& name = frameOf(FrameKind::Name);
    name.FontName = Cp932(stored);
    open(name);
    QCOMPARE(control<QComboBox>("CBFontList")->currentText(), shown);
    // The stored name is kept until the user changes something.
    QCOMPARE(Cp932ToQString(name.FontName), stored);
  }

  // Only names with a leading @ are expected, and a face present on many systems must be absent.
  void fontListOffersTheBrushFaces() {
    const auto* fonts = control<QComboBox>("CBFontList");
    for (const QString& face : {u"@KouzanBrushFont"_qs, u"@AoyagiKouzanFontT"_qs, u"@AoyagiSosekiFont2"_qs})
      QVERIFY2(fonts->findText(face) >= 0, qPrintable(face));
    QCOMPARE(fonts->findText(u"@DejaVu Sans"_qs), -1);
  }

  void lineSpacingOffersEveryFrame_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("no: this frame only") << false;
    QTest::newRow("yes: every frame") << true;
  }

  // One queued answer covers the single question. The list has 21 entries where index 10 is 100
  // and index 11 is -100, so it is not sorted by value. Choosing -50 always changes this frame,
  // and the answer decides whether the title and post frames follow.
  void lineSpacingOffersEveryFrame() {
    QFETCH(bool, answer);
    TThStringFrame& name = frameOf(FrameKind::Name);
    const std::int32_t titleSpace = frameOf(FrameKind::Title).LineSpace;
    const std::int32_t postSpace = frameOf(FrameKind::Post).LineSpace;
    open(name);
    m_session->messages.Answers = {answer};
    auto* list = control<QComboBox>("CBLineSpace");
    QCOMPARE(list->count(), 21);
    QCOMPARE(list->itemText(10), u"100"_qs);
    QCOMPARE(list->itemText(11), u"-100"_qs);
    list->setCurrentText(u"-50"_qs);
    QCOMPARE(m_session->messages.Questions.size(), 1);
    QCOMPARE(m_session->messages.Questions[0].Caption, u"ケルヴァン"_qs);
    QCOMPARE(m_session->messages.Questions[0].Text,
             u"現在編集中の全ての文字枠の行間設定を\r\n選択した設定に変更しますか？"_qs);
    QCOMPARE(name.LineSpace, -50);
    QCOMPARE(frameOf(FrameKind::Title).LineSpace, answer ? -50 : titleSpace);
    QCOMPARE(frameOf(FrameKind::Post).LineSpace, answer ? -50 : postSpace);
  }

  // The other face is index 1 when index 0 is current, else index 0, so the selection always
  // changes and the question is raised.
  void fontOffersEveryFrame() {
    auto* list = control<QComboBox>("CBFontList");
    if (list->count() < 2) QSKIP("one vertical face installed");
    TThStringFrame& name = frameOf(FrameKind::Name);
    open(name);
    m_session->messages.Answers = {true};
    const QString other = list->itemText(list->currentIndex() == 0 ? 1 : 0);
    list->setCurrentText(other);
    QCOMPARE(m_session->messages.Questions[0].Text,
             u"現在編集中の全ての文字枠の書体を\r\n選択した書体に変更しますか？"_qs);
    QCOMPARE(Cp932ToQString(frameOf(FrameKind::Post).FontName), other);
    QVERIFY(session().isModified());
  }

  // Starting from the happy ink, three clicks cycle sad, other, happy. Each click updates both the
  // swatch and the frame's colour.
  void swatchStepsThroughTheThreeInks() {
    TThBasicConfig& config = session().basicConfig();
    TThStringFrame& title = frameOf(FrameKind::Title);
    title.FontColor = config.FontColorHappy;
    open(title);
    auto* swatch = control<ColorSwatch>("ShapeFontColor");
    const std::uint32_t expected[] = {config.FontColorSad, config.FontColorEtc, config.FontColorHappy};
    for (const std::uint32_t colour : expected) {
      QTest::mouseClick(swatch, Qt::LeftButton);
      QCOMPARE(swatch->color(), colour);
      QCOMPARE(title.FontColor, colour);
    }
  }

  // The selection covers 株式, so the first click replaces it with # and gives #会社. The cursor then
  // sits after the mark with no selection, so the second click inserts at position 1 and gives
  // ##会社.
  void insertPutsTheMarkWhereTheSelectionWas() {
    TThStringFrame& post = frameOf(FrameKind::Post);
    post.Content = Cp932(u"株式会社"_qs);
    open(post);
    auto* memo = control<QPlainTextEdit>("MemoContent");
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    QTest::mouseClick(control<QPushButton>("pngBtnInsertMergeString"), Qt::LeftButton);
    QCOMPARE(Cp932ToQString(post.Content), u"#会社"_qs);
    QTest::mouseClick(control<QPushButton>("pngBtnInsertMergeString"), Qt::LeftButton);
    QCOMPARE(Cp932ToQString(post.Content), u"##会社"_qs);
  }

  void enterConfirmsWithoutEditingTheText_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("size list") << u"CBFontSize"_qs;
    QTest::newRow("font list") << u"CBFontList"_qs;
    QTest::newRow("line spacing list") << u"CBLineSpace"_qs;
    QTest::newRow("insert button") << u"pngBtnInsertMergeString"_qs;
    QTest::newRow("bold button") << u"SBtnFontBold"_qs;
  }
  // Return and Enter are both sent, because either key could trigger a default button or change
  // the text.
  void enterConfirmsWithoutEditingTheText() {
    // GIVEN the dialog on a frame
    TThStringFrame& post = frameOf(FrameKind::Post);
    post.Content = Cp932(u"株式会社"_qs);
    open(post);
    // WHEN the user presses Enter on a list or a button, as to confirm a choice
    QFETCH(QString, focused);
    // This local shadows the member template control, which is why the memo below is reached
    // through this->control.
    QWidget* control = MainWindowSession::childOf<QWidget>(*m_dialog, focused);
    control->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(control, key);
    // THEN the text is as it was and the dialog stays open
    QCOMPARE(Cp932ToQString(post.Content), u"株式会社"_qs);
    QCOMPARE(this->control<QPlainTextEdit>("MemoContent")->toPlainText(), u"株式会社"_qs);
    QVERIFY(m_dialog->isVisible());
    // AND no button became the default one that Enter would press
    for (const QPushButton* button : m_dialog->findChildren<QPushButton*>())
      QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
  }

  // A Return typed in the memo is stored in the frame as a CR LF pair.
  void enterInTheContentMakesANewLine() {
    TThStringFrame& post = frameOf(FrameKind::Post);
    post.Content = Cp932(u"株式会社"_qs);
    open(post);
    auto* memo = control<QPlainTextEdit>("MemoContent");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(Cp932ToQString(post.Content), u"株式会社\r\n"_qs);
  }

  // In CSV mode the dialog is 191 high and the content, merge-string and insert controls are
  // hidden, yet font changes still reach the frame.
  void csvModeShowsOnlyTheFontControls() {
    TThStringFrame& name = frameOf(FrameKind::Name);
    open(name, DrawMode::Csv);
    QCOMPARE(m_dialog->height(), 191);
    for (const char* hidden :
         {"lblContent", "MemoContent", "lblMergeString", "MemoMergeString", "pngBtnInsertMergeString"})
      QVERIFY2(!control<QWidget>(hidden)->isVisible(), hidden);
    saveScreenshot(u"edit-content-csv.png"_qs);
    control<QComboBox>("CBFontSize")->setCurrentText(u"30"_qs);
    QCOMPARE(name.FontSize, 30);
    // Back in normal mode the whole dialog returns.
    open(name);
    QCOMPARE(m_dialog->height(), 351);
    QVERIFY(control<QWidget>("MemoContent")->isVisible());
  }

  // Committing a character outside code page 932 must produce exactly one message and leave both
  // the frame and the memo unchanged.
  void characterShiftJisCannotHoldIsRefused() {
    TThStringFrame& post = frameOf(FrameKind::Post);
    post.Content = Cp932(u"役職"_qs);
    open(post);
    MainWindowSession::commitText(control<QPlainTextEdit>("MemoContent"), u"😀"_qs);
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QCOMPARE(Cp932ToQString(post.Content), u"役職"_qs);
    QCOMPARE(control<QPlainTextEdit>("MemoContent")->toPlainText(), u"役職"_qs);
  }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(EditContentTest)
#include "EditContentTest.moc"
