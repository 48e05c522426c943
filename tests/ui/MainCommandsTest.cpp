// The commands of the main window with scripted answers: documents, CSV, backgrounds, ink, files.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "platform/ProgramFolders.h"
#include "ui/TFormConfigBasic.h"
#include "ui/TFormConfigLayout.h"
#include "ui/TFormConfigTemplate.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"
#include "ui/TFormSelectTemplate.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

QString Text(const Cp932Text& sjis) { return Cp932ToQString(sjis); }

}  // namespace

class MainCommandsTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;

  TFormMain& window() const { return m_session->window(); }
  TThNoshiManager& document() const { return window().session().document(); }
  TThStringFrame& frameOf(std::uint8_t kind) const { return *document().StringFrames.FindByKind(kind); }
  void click(const char* name) const { m_session->click(name); }

 private slots:
  void init() { m_session = new MainWindowSession; }
  void cleanup() { delete m_session; }

  void newKeepsTheTitleAndEmptiesTheRest() {
    m_session->start();
    frameOf(FrameKind::Name).Content = Cp932(u"山田"_qs);
    document().DrawMode = DrawMode::Csv;
    click("pngBtnNew");
    QVERIFY(m_session->messages.Questions.isEmpty());
    QCOMPARE(Text(frameOf(FrameKind::Title).Content), u"御祝"_qs);
    QVERIFY(frameOf(FrameKind::Name).Content.empty());
    QCOMPARE(int(document().DrawMode), int(DrawMode::Normal));
    QVERIFY(window().session().isModified());
    // With unsaved changes it asks first; No changes nothing.
    frameOf(FrameKind::Name).Content = Cp932(u"鈴木"_qs);
    QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m_session->messages.Questions.size(), 1);
    QCOMPARE(m_session->messages.Questions[0].Text,
             u"編集中のデータは保存されていません。保存せず処理を続行しますか？"_qs);
    QCOMPARE(Text(frameOf(FrameKind::Name).Content), u"鈴木"_qs);
  }

  void openAnsweredNoOrCancelledChangesNothing() {
    m_session->start();
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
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
    file.write("\x01\x00\x00\x00garbage", 11);
    file.close();
    // A damaged file: the message names it, the sheet on screen stays.
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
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
    QCOMPARE(m_session->files.Opened.constLast().Filter, u"ケルヴァンファイル|*.kvd"_qs);
  }

  void saveAsksForAFileAndThenTheQuitQuestionIsPlain() {
    m_session->start();
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
    const QString path = m_session->documentsFolder() + u"Kelvane/保存.kvd"_qs;
    m_session->files.Choices = {path};
    QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_session->files.Opened[0].ProposedName,
             m_session->documentsFolder() + u"Kelvane/新しいケルヴァンファイル"_qs);
    QCOMPARE(m_session->files.Opened[0].DefaultExtension, u"kvd"_qs);
    QCOMPARE(m_session->messages.Messages.constLast().Text, u"保存しました"_qs);
    QVERIFY(!window().session().isModified());
    TThNoshiManager saved;
    QVERIFY(saved.LoadFromFile(QStringToLocalPath(path)));
    QCOMPARE(Text(saved.StringFrames.FindByKind(FrameKind::Title)->Content), u"御祝x"_qs);
    QVERIFY(!window().close());
    QCOMPARE(m_session->messages.Questions.constLast().Text, u"「ケルヴァン」を終了してよろしいですか？"_qs);
  }

  void failedSaveNamesTheFileAndKeepsModified() {
    m_session->start();
    QTest::keyClicks(m_session->widget("EditNoshiTitle"), u"x"_qs);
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
    document().BackGroundImageNo = 2;
    click("pngBtnChangeBGImage");
    QCOMPARE(document().BackGroundImageNo, 0);
    QVERIFY(window().session().isModified());
    click("pngBtnChangeBGImage");
    QCOMPARE(document().BackGroundImageNo, 1);
  }

  void withoutBackgroundsTheCommandDoesNothing() {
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
    frameOf(FrameKind::Title).FontColor = config.FontColorSad;
    click("pngBtnChangePenColor");
    for (int i = 0; i < document().StringFrames.Count(); ++i)
      QCOMPARE(document().StringFrames.Items(i)->FontColor, config.FontColorEtc);
    QVERIFY(window().session().isModified());
  }

  void csvLoadsAndClears() {
    m_session->start();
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
    QVERIFY(MainWindowSession::whileModal([&] { m_session->click(qPrintable(button)); },
                                          [&](QDialog& shown) { opened = shown.objectName(); }));
    QCOMPARE(opened, dialog);
  }

  void adjustmentPlacesMovedFramesAnew() {
    m_session->start();
    TThStringFrame& title = frameOf(FrameKind::Title);
    const double left = title.Left;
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
    m_session->messages.Answers = {true};
    window().findChild<QPushButton*>(u"BtnMakeData"_qs)->click();
    QCOMPARE(m_session->messages.Questions[0].Text, u"デフォルトのダミーデータで上書きしてよろしいか？"_qs);
    QVERIFY(!window().findChild<QWidget*>(u"GBDelItem"_qs)->isVisible());
    TThNoshiManager written;
    QVERIFY(written.LoadFromFile(m_session->dataPath("default.dat")));
    QCOMPARE(written.StringFrames.Count(), 7);
    QCOMPARE(Text(written.StringFrames.FindByKind(FrameKind::Title)->Content), u"【寸志】"_qs);
    QCOMPARE(written.StringFrames.FindByKind(FrameKind::Post)->FontColor, 10789024u);
    QCOMPARE(written.BackGroundImageNo, 0);
    QCOMPARE(&document(), &window().session().document());
    QCOMPARE(document().StringFrames.Count(), 7);
    QVERIFY(QFile::exists(LocalPathToQString(m_session->dataPath("basic.dat"))));
  }
};

QTEST_MAIN(MainCommandsTest)
#include "MainCommandsTest.moc"
