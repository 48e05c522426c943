// The commands of the main window with scripted answers: documents, CSV, backgrounds, ink, files.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "model/RecentDocuments.h"
#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "platform/ProgramFolders.h"
#include "ui/CommandBar.h"
#include "ui/NoshiSession.h"
#include "ui/TFormConfigBasic.h"
#include "ui/TFormConfigLayout.h"
#include "ui/TFormConfigTemplate.h"
#include "ui/TFormMain.h"
#include "ui/TFormSelectTemplate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// Converts CP932 frame content to a QString so it can be compared with the literals below.
QString Text(const Cp932Text& sjis) { return Cp932ToQString(sjis); }

}  // namespace

// init gives each test a fresh MainWindowSession. Most tests call start first. The background
// tests first change the data folder, so that start reads the altered folder.
class MainCommandsTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;

  TFormMain& window() const { return m_session->window(); }
  TThNoshiManager& document() const { return window().session().document(); }
  TThStringFrame& frameOf(std::uint8_t kind) const { return *document().StringFrames.FindByKind(kind); }
  void click(const char* name) const { m_session->click(name); }
  // Drags data over target and drops it there, as a file manager does; false when it was refused.
  static bool dropOn(QWidget& target, const QMimeData& data) {
    const QPoint centre = target.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
  }
  static bool dropFileOn(QWidget& target, const QString& path) {
    QMimeData data;
    // The file is given both as a URL and as its text form, so a text box that would take plain
    // text also sees the drop.
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());
    return dropOn(target, data);
  }
  QString documentTitled(const QString& name, const QString& title) const {
    // Writes a document whose title frame holds title and returns its path.
    return m_session->writeDocument(name, [&title](TThNoshiManager& written) {
      written.StringFrames.FindByKind(FrameKind::Title)->Content = Cp932(title);
    });
  }
  // The recent documents menu as it is about to show: its entries' texts.
  QStringList recentMenuEntries() const {
    QMenu& menu = window().commandBar().recentDocumentsMenu();
    // Emitting aboutToShow makes the menu rebuild its entries, as it would just before showing,
    // without opening a popup.
    emit menu.aboutToShow();
    QStringList texts;
    for (const QAction* action : menu.actions()) texts.append(action->text());
    return texts;
  }

 private slots:
  void init() { m_session = new MainWindowSession; }
  void cleanup() { delete m_session; }

  void newKeepsTheTitleAndEmptiesTheRest() {
    m_session->start();
    frameOf(FrameKind::Name).Content = Cp932(u"山田"_qs);
    document().DrawMode = DrawMode::Csv;
    click("pngBtnNew");
    // No question is asked before the first New here.
    QVERIFY(m_session->messages.Questions.isEmpty());
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御祝"_qs);
    QVERIFY(frameOf(FrameKind::Name).Content.empty());
    QCOMPARE(int(document().DrawMode), int(DrawMode::Normal));
    QVERIFY(window().session().isModified());
    // With unsaved changes it asks first; No changes nothing.
    frameOf(FrameKind::Name).Content = Cp932(u"鈴木"_qs);
    // The document is modified after New, so Ctrl+N asks. No answer is queued, so the question
    // gets no, and the name typed since stays.
    QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m_session->messages.Questions.size(), 1);
    QCOMPARE(m_session->messages.Questions[0].Text,
             u"編集中のデータは保存されていません。保存せず処理を続行しますか？"_qs);
    QCOMPARE(Text(frameOf(FrameKind::Name).Content), u"鈴木"_qs);
  }

  void openAnsweredNoOrCancelledChangesNothing() {
    m_session->start();
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
    // No answer is queued, so the unsaved-changes question is refused before any file is asked
    // for, and Opened stays empty.
    m_session->files.Choices = {m_session->writeDocument(u"別.kvd"_qs, [](TThNoshiManager&) {})};
    click("pngBtnOpen");
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御祝x"_qs);
    QVERIFY(window().session().isModified());
    QVERIFY(m_session->files.Opened.isEmpty());
  }

  void openReadsTheDocumentOrNamesTheFileItCannot() {
    m_session->start();
    const QString good = m_session->writeDocument(u"御礼.kvd"_qs, [](TThNoshiManager& loaded) {
      loaded.StringFrames.FindByKind(FrameKind::Title)->Content = Cp932(u"御礼"_qs);
    });
    const QString damaged = m_session->documentsFolder() + u"壊れた.kvd"_qs;
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Eleven bytes: four bytes, then the word. The length is given explicitly because the literal
    // holds NUL bytes, which would end it as a C string.
    file.write("\x01\x00\x00\x00garbage", 11);
    file.close();
    // A damaged file: the message names it, the sheet on screen stays.
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
    // A yes answer to the unsaved-changes question lets the load go ahead, so the failure comes
    // from the file itself.
    m_session->messages.Answers = {true};
    m_session->files.Choices = {damaged};
    QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QVERIFY(m_session->messages.Messages[0].Text.contains(u"壊れた.kvd"_qs));
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御祝x"_qs);
    QVERIFY(window().session().isModified());
    // A good one replaces it and is unmodified.
    m_session->messages.Answers = {true};
    m_session->files.Choices = {good};
    click("pngBtnOpen");
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御礼"_qs);
    QVERIFY(!window().session().isModified());
    // The filter is given as a label and a pattern separated by a bar.
    QCOMPARE(m_session->files.Opened.constLast().Filter, u"ケルヴァンファイル|*.kvd"_qs);
  }

  void saveAsksForAFileAndThenTheQuitQuestionIsPlain() {
    m_session->start();
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
    const QString path = m_session->documentsFolder() + u"Kelvane/保存.kvd"_qs;
    m_session->files.Choices = {path};
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    // The proposed name is a default file name inside a folder under the documents folder, with
    // kvd as the default extension.
    QCOMPARE(m_session->files.Opened[0].ProposedName,
             m_session->documentsFolder() + u"Kelvane/新しいケルヴァンファイル"_qs);
    QCOMPARE(m_session->files.Opened[0].DefaultExtension, u"kvd"_qs);
    QCOMPARE(m_session->messages.Messages.constLast().Text, u"保存しました"_qs);
    QVERIFY(!window().session().isModified());
    TThNoshiManager saved;
    QVERIFY(saved.LoadFromFile(QStringToLocalPath(path)));
    QCOMPARE(Text(saved.StringFrames.FindByKind(FrameKind::Title)->Content), u"御祝x"_qs);
    // After a successful save the document is unmodified, so closing asks only the plain quit
    // question. No answer is queued, so close returns false.
    QVERIFY(!window().close());
    QCOMPARE(m_session->messages.Questions.constLast().Text, u"「ケルヴァン」を終了してよろしいですか？"_qs);
  }

  void failedSaveNamesTheFileAndKeepsModified() {
    m_session->start();
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
    // The folders in this path do not exist, so the write fails.
    m_session->files.Choices = {m_session->documentsFolder() + u"ない/フォルダー/保存.kvd"_qs};
    click("pngBtnSave");
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QVERIFY(m_session->messages.Messages[0].Text.contains(u"保存.kvd"_qs));
    QVERIFY(m_session->messages.Messages[0].Text.contains(u"保存できませんでした"_qs));
    QVERIFY(window().session().isModified());
  }

  void backgroundStepsAndWrapsAround() {
    // GIVEN a data folder with three backgrounds, the last one shown
    for (int number = 3; number <= 10; ++number)
      for (const char* suffix : {".png", "s.png"})
        QFile::remove(LocalPathToQString(m_session->dataPath("bg/")) + QString::number(number) +
                      QString::fromLatin1(suffix));
    m_session->start();
    QCOMPARE(window().session().backGroundImages().Count(), 3);
    // Index 2 is the last of three, so the next click wraps to 0, and the one after that goes to
    // 1.
    document().BackGroundImageNo = 2;
    click("pngBtnChangeBGImage");
    QCOMPARE(document().BackGroundImageNo, 0);
    QVERIFY(window().session().isModified());
    click("pngBtnChangeBGImage");
    QCOMPARE(document().BackGroundImageNo, 1);
  }

  void withoutBackgroundsTheCommandDoesNothing() {
    // With the folder gone before start, there is no background to step to. The command leaves the
    // index and the modified flag alone.
    QDir(LocalPathToQString(m_session->dataPath("bg"))).removeRecursively();
    m_session->start();
    const std::int32_t shown = document().BackGroundImageNo;
    click("pngBtnChangeBGImage");
    QCOMPARE(document().BackGroundImageNo, shown);
    QVERIFY(!window().session().isModified());
  }

  void inkStepsOnEveryFrame() {
    m_session->start();
    const TThBasicConfig& config = window().session().basicConfig();
    // Only the title starts in the Sad colour. After one click, every frame holds FontColorEtc.
    frameOf(FrameKind::Title).FontColor = config.FontColorSad;
    click("pngBtnChangePenColor");
    for (int i = 0; i < document().StringFrames.Count(); ++i)
      QCOMPARE(document().StringFrames.Items(i)->FontColor, config.FontColorEtc);
    QVERIFY(window().session().isModified());
  }

  void csvLoadsAndClears() {
    m_session->start();
    // Two CRLF-ended rows, so two entries are expected after the load.
    const LocalPath csv = m_session->writeCsv(u"名簿.csv"_qs, "山田,御祝\r\n鈴木,御礼\r\n");
    m_session->files.Choices = {LocalPathToQString(csv)};
    click("pngBtnLoadCsvFile");
    QCOMPARE(m_session->files.Opened.constLast().Filter, u"CSVファイル|*.csv"_qs);
    QCOMPARE(document().CsvManager.Count(), 2);
    QVERIFY(window().session().isModified());
    // No keeps the table; Yes empties it.
    click("pngBtnClearCsv");
    QCOMPARE(m_session->messages.Questions.constLast().Text, u"現在読み込んでいる内容をクリアしますか？"_qs);
    QCOMPARE(document().CsvManager.Count(), 2);
    m_session->messages.Answers = {true};
    click("pngBtnClearCsv");
    QCOMPARE(document().CsvManager.Count(), 0);
  }

  void unreadableCsvIsNamedAndTheTableKept() {
    m_session->start();
    // These bytes make the load fail, as the message check shows. The table stays at zero rows and
    // the document unmodified.
    const LocalPath csv = m_session->writeCsv(u"壊れた.csv"_qs, "\xEF\xBB\xBF\xF0\x9F\x98\x80,x\r\n");
    m_session->files.Choices = {LocalPathToQString(csv)};
    click("pngBtnLoadCsvFile");
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QVERIFY(m_session->messages.Messages[0].Text.contains(u"壊れた.csv"_qs));
    QCOMPARE(document().CsvManager.Count(), 0);
    QVERIFY(!window().session().isModified());
  }

  void commandsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    // Each row pairs a command button's object name with the object name of the modal dialog it
    // must open.
    QTest::newRow("template choice") << u"pngBtnSelectNoshiTemplate"_qs << u"TFormSelectTemplate"_qs;
    QTest::newRow("template settings") << u"pngBtnConfigNoshiTemplate"_qs << u"TFormConfigTemplate"_qs;
    QTest::newRow("basic settings") << u"pngBtnConfigBasic"_qs << u"TFormConfigBasic"_qs;
    QTest::newRow("layout") << u"pngBtnConfigLayout"_qs << u"TFormConfigLayout"_qs;
    QTest::newRow("print") << u"pngBtnPrint"_qs << u"TFormPrint"_qs;
  }

  void commandsOpenTheirDialogs() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    m_session->start();
    QString opened;
    // whileModal clicks the button and records the object name of the dialog that is shown.
    QVERIFY(MainWindowSession::whileModal([&] { m_session->click(qPrintable(button)); },
                                          [&](QDialog& shown) { opened = shown.objectName(); }));
    QCOMPARE(opened, dialog);
  }

  void adjustmentPlacesMovedFramesAnew() {
    m_session->start();
    TThStringFrame& title = frameOf(FrameKind::Title);
    const double left = title.Left;
    // The title is moved 30 pixels and pinned. Adjustment must put it back at its original left
    // and clear the pin.
    title.Left += 30;
    title.PositionFixed = true;
    window().session().documentChanged(DocumentChange::FrameMoved);
    click("pngBtnAdjustStrFrame");
    QCOMPARE(title.Left, left);
    QVERIFY(!title.PositionFixed);
    QVERIFY(window().session().isModified());
  }

  void dummyDataIsWrittenAsTheDefaults() {
    m_session->start();
    // The overwrite question is answered yes, so the dummy data is written to default.dat.
    m_session->messages.Answers = {true};
    window().findChild<QPushButton*>(u"BtnMakeData"_qs)->click();
    QCOMPARE(m_session->messages.Questions[0].Text, u"デフォルトのダミーデータで上書きしてよろしいか？"_qs);
    // The group box named GBDelItem must be hidden after the data is written.
    QVERIFY(!window().findChild<QWidget*>(u"GBDelItem"_qs)->isVisible());
    TThNoshiManager written;
    QVERIFY(written.LoadFromFile(m_session->dataPath("default.dat")));
    QCOMPARE(written.StringFrames.Count(), 7);
    QCOMPARE(Text(written.StringFrames.FindByKind(FrameKind::Title)->Content), u"【寸志】"_qs);
    QCOMPARE(written.StringFrames.FindByKind(FrameKind::Post)->FontColor, 10789024u);
    QCOMPARE(written.BackGroundImageNo, 0);
    // The window keeps the same document object, which now also holds the seven frames written.
    QCOMPARE(&document(), &window().session().document());
    QCOMPARE(document().StringFrames.Count(), 7);
    QVERIFY(QFile::exists(LocalPathToQString(m_session->dataPath("basic.dat"))));
  }

  // --- files dropped on the window ---

  void droppedDocumentOpensAsOpenDoes_data() {
    // Drops the document on the window and on the two text boxes. The title box row shows the drop
    // opens the document instead of the title box taking the name as text.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("answer");
    QTest::newRow("window, keep the changes") << u"TFormMain"_qs << false;
    QTest::newRow("window, drop the changes") << u"TFormMain"_qs << true;
    QTest::newRow("title box, which would take the name as text") << u"EditNoshiTitle"_qs << true;
    QTest::newRow("names box") << u"MemoNameList"_qs << true;
  }
  void droppedDocumentOpensAsOpenDoes() {
    QFETCH(QString, target);
    QFETCH(bool, answer);
    // GIVEN unsaved changes and a document file
    m_session->start();
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
    const QString path = documentTitled(u"御礼.kvd"_qs, u"御礼"_qs);
    m_session->messages.Answers = {answer};
    // WHEN the file is dropped
    QWidget* on = target == u"TFormMain" ? &window() : m_session->widget(target.toLatin1().constData());
    QVERIFY(dropFileOn(*on, path));
    // THEN the same question as 開く asks comes first, and yes opens the document with a fresh history
    QCOMPARE(m_session->messages.Questions.size(), 1);
    QCOMPARE(m_session->messages.Questions[0].Text,
             u"編集中のデータは保存されていません。保存せず処理を続行しますか？"_qs);
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), answer ? u"御礼"_qs : u"御祝x"_qs);
    QCOMPARE(window().session().isModified(), !answer);
    // The path comes from the drop, so no file dialog is opened.
    QVERIFY(m_session->files.Opened.isEmpty());
  }

  void droppedCsvLoadsAndShowsCsvMode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("from normal mode") << int(DrawMode::Normal);
    QTest::newRow("in CSV mode") << int(DrawMode::Csv);
  }
  void droppedCsvLoadsAndShowsCsvMode() {
    QFETCH(int, mode);
    // GIVEN the window in a mode and a table of two rows
    m_session->start();
    // Sets the mode directly, and RefreshView makes the window show it before the drop.
    document().DrawMode = static_cast<std::uint8_t>(mode);
    window().RefreshView(false);
    const QString csv =
        QFile::decodeName(m_session->writeCsv(u"名簿.csv"_qs, "山田太郎,御祝\r\n鈴木花子,御礼\r\n").c_str());
    // WHEN it is dropped on the window
    QVERIFY(dropFileOn(window(), csv));
    // THEN the rows are loaded as CSVファイル読込 loads them, and CSV mode shows them
    QVERIFY(m_session->messages.Questions.isEmpty());
    QCOMPARE(document().CsvManager.Count(), 2);
    QCOMPARE(int(document().DrawMode), int(DrawMode::Csv));
    QVERIFY(m_session->widget("PanelCsvControl")->isVisible());
    // Item 1 shows a column label followed by that column's value in the first row.
    QCOMPARE(m_session->find<QComboBox>("CBCsvIndexTitle")->itemText(1), u"1列目　山田太郎"_qs);
    // Screenshots are taken only in the row that starts from normal mode.
    if (mode == DrawMode::Normal) {
      m_session->saveScreenshot(u"main-window-csv-dropped.png"_qs);
      auto* columns = m_session->find<QComboBox>("CBCsvIndexName");
      columns->showPopup();
      MainWindowSession::saveScreenshot(*columns->view()->window(), u"csv-column-list.png"_qs);
      columns->hidePopup();
    }
    // AND one undo takes back the whole drop
    window().session().history().undo();
    QCOMPARE(document().CsvManager.Count(), 0);
    QCOMPARE(int(document().DrawMode), mode);
  }

  void droppedFileOfAnotherKindIsRefused() {
    m_session->start();
    const QString other = m_session->documentsFolder() + u"写真.png"_qs;
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A file whose name ends in .png. The drop is accepted and then answered with a message naming
    // the path, and the document stays untouched.
    file.write("\x89PNG");
    file.close();
    QVERIFY(dropFileOn(window(), other));
    QCOMPARE(m_session->messages.Messages.size(), 1);
    QVERIFY(m_session->messages.Messages[0].Text.startsWith(u"このファイルは開けません。\n"_qs + other));
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御祝"_qs);
    QVERIFY(!window().session().isModified());
    // Two files at once, or text, are not taken by the window.
    QMimeData two;
    // Two URLs at once, or plain text with no URL, are refused at the drag enter, so dropOn
    // returns false.
    two.setUrls({QUrl::fromLocalFile(other), QUrl::fromLocalFile(other)});
    QVERIFY(!dropOn(window(), two));
    QMimeData text;
    text.setText(u"御礼"_qs);
    QVERIFY(!dropOn(window(), text));
  }

  // --- the documents used last ---

  void openRemembersTheLastEightDocuments() {
    // GIVEN nine documents opened one after the other, and one saved
    m_session->start();
    QStringList paths;
    for (int i = 1; i <= 9; ++i) {
      // Each path is prepended, so the list runs newest first. Nine opened plus one saved makes
      // ten, of which the newest eight must be kept.
      paths.prepend(documentTitled(u"得意先%1.kvd"_qs.arg(i), u"御祝%1"_qs.arg(i)));
      m_session->files.Choices = {paths.constFirst()};
      click("pngBtnOpen");
    }
    const QString saved = m_session->documentsFolder() + u"保存した.kvd"_qs;
    m_session->files.Choices = {saved};
    click("pngBtnSave");
    paths.prepend(saved);
    // THEN the list file of the data folder holds the newest eight, one UTF-8 path a line
    QFile list(QFile::decodeName(m_session->dataPath("recent.txt").c_str()));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // Eight paths joined by newlines, with a newline after the last.
    QCOMPARE(QString::fromUtf8(list.readAll()), paths.mid(0, 8).join(u'\n') + u'\n');
    // AND the arrow beside 開く offers them, newest first, by file name with the path as the tip
    auto& arrow = window().commandBar().recentDocumentsButton();
    QVERIFY(arrow.isVisible());
    QCOMPARE(arrow.objectName(), u"BtnRecentDocuments"_qs);
    QCOMPARE(arrow.menu(), &window().commandBar().recentDocumentsMenu());
    const QStringList entries = recentMenuEntries();
    QCOMPARE(entries.size(), 8);
    // Each entry is an ampersand and a number, which makes that digit the menu shortcut, then two
    // spaces and the file name.
    QCOMPARE(entries[0], u"&1  保存した.kvd"_qs);
    QCOMPARE(entries[1], u"&2  得意先9.kvd"_qs);
    // Entry 1 is the second newest, document 9, and its tooltip is the full path.
    QCOMPARE(window().commandBar().recentDocumentsMenu().actions()[1]->toolTip(), paths[1]);
    QMenu& menu = window().commandBar().recentDocumentsMenu();
    menu.popup(arrow.mapToGlobal(QPoint(0, arrow.height())));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    MainWindowSession::saveScreenshot(menu, u"recent-documents-menu.png"_qs);
    menu.hide();
    // WHEN one of them is chosen
    window().commandBar().recentDocumentsMenu().actions()[3]->trigger();
    // THEN it opens and comes first
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御祝7"_qs);
    QCOMPARE(recentMenuEntries()[0], u"&1  得意先7.kvd"_qs);
  }

  void documentsThatAreGoneLeaveTheMenu() {
    // GIVEN two documents opened, the older of which is then deleted
    m_session->start();
    const QString kept = documentTitled(u"残る.kvd"_qs, u"御礼"_qs);
    const QString gone = documentTitled(u"消える.kvd"_qs, u"粗品"_qs);
    // gone is opened first, so kept is the newer of the two.
    for (const QString& path : {gone, kept}) {
      m_session->files.Choices = {path};
      click("pngBtnOpen");
    }
    QVERIFY(QFile::remove(gone));
    // WHEN the menu opens THEN only the one that exists is offered, and the list file forgets the other
    QCOMPARE(recentMenuEntries(), QStringList{u"&1  残る.kvd"_qs});
    // Reading the list file separately shows that the missing path was dropped from the file too,
    // not only from the menu.
    RecentDocuments stored(m_session->dataPath("recent.txt"));
    stored.Load();
    QCOMPARE(stored.Paths(), std::vector<LocalPath>{QStringToLocalPath(kept)});
    // AND with none left it says so, with nothing to choose
    QVERIFY(QFile::remove(kept));
    // With no documents left, the menu holds a single placeholder entry, and it is disabled.
    QCOMPARE(recentMenuEntries(), QStringList{u"最近使ったファイルはありません"_qs});
    QVERIFY(!window().commandBar().recentDocumentsMenu().actions()[0]->isEnabled());
  }

  void unsavedChangesAreAskedAboutBeforeARecentDocumentOpens() {
    m_session->start();
    const QString path = documentTitled(u"御礼.kvd"_qs, u"御礼"_qs);
    m_session->files.Choices = {path};
    click("pngBtnOpen");
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
    // Rebuilds the menu so that action 0 is the document just opened.
    recentMenuEntries();
    window().commandBar().recentDocumentsMenu().actions()[0]->trigger();
    // The unsaved-changes question comes first. No answer is queued, so it gets no, and the typed
    // x stays.
    QCOMPARE(m_session->messages.Questions.size(), 1);
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御礼x"_qs);
  }

  void damagedListFileGivesWhatCanBeRead() {
    // GIVEN a list file with an empty line, a repeated path and twelve lines in all
    const LocalPath listPath = m_session->dataPath("recent.txt");
    QFile list(LocalPathToQString(listPath));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The file holds a CRLF-ended line, an empty line, a repeat of /a.kvd, then /b.kvd and eight
    // more paths. Of the twelve lines, ten paths are distinct.
    list.write("/a.kvd\r\n\n/a.kvd\n/b.kvd\n");
    for (int i = 0; i < 8; ++i) list.write(QByteArray("/c") + QByteArray::number(i) + ".kvd\n");
    list.close();
    RecentDocuments recent(listPath);
    recent.Load();
    // THEN each path counts once and no more than eight are kept
    QCOMPARE(recent.Paths().size(), RecentDocuments::MaxCount);
    // The carriage return of the first line is not part of the path.
    QCOMPARE(recent.Paths()[0], LocalPath("/a.kvd"));
    QCOMPARE(recent.Paths()[1], LocalPath("/b.kvd"));
  }
};

// QTEST_MAIN supplies main and runs each private slot as a test. The moc include provides the
// Q_OBJECT code for this class, which is declared only in this file.
QTEST_MAIN(MainCommandsTest)
#include "MainCommandsTest.moc"
