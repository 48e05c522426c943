// Odd and hostile documents and CSV files through the main window: it stays usable and says what
// is wrong where it can.
#include "FilePermissionsEnforced.h"
#include "FileSizeLimit.h"
#include "MainWindowSession.h"

#include "model/TThBackGroundImageList.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace {

using DocumentEdit = std::function<void(TThNoshiManager&)>;

void EveryFrame(TThNoshiManager& document, const std::function<void(TThStringFrame&)>& edit) {
  for (int i = 0; i < document.StringFrames.Count(); ++i) edit(*document.StringFrames.Items(i));
}

enum class SaveFault { FullDisk, ReadOnlyFolders };

// Every file below folder with its bytes, so that a stray or changed file shows up in a comparison.
std::map<QString, QByteArray> FilesBelow(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    QFile file(entries.next());
    files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
  }
  return files;
}

void SetFoldersWritable(const QStringList& folders, bool writable) {
  const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
  for (const QString& folder : folders)
    QVERIFY(QFile::setPermissions(folder, writable ? readable | QFile::WriteOwner : readable));
}

}  // namespace

Q_DECLARE_METATYPE(DocumentEdit)
Q_DECLARE_METATYPE(SaveFault)

class HostileInputTest : public QObject {
  Q_OBJECT

  // The window after the edit: redrawn, painted, typed into, adjusted and painted again.
  // A pipe, a sparse file of 40 GB, or a picture, as kind says (else the name of path's file).
  static void makeSpecialFile(const QString& path, QString kind = {}) {
    if (kind.isEmpty()) kind = path.section(u'/', -1);
    const QByteArray local = QFile::encodeName(path);
    if (kind == u"pipe"_qs) {
      QVERIFY(::mkfifo(local.constData(), 0600) == 0);
    } else if (kind == u"sparse"_qs) {
      QFile sparse(path);
      QVERIFY(sparse.open(QIODevice::WriteOnly));
      QVERIFY(sparse.resize(qint64{40} << 30));
    } else {
      QVERIFY(QFile::copy(QStringLiteral(KELVANE_FACTORY_DIR "/bg/0s.png"), path));
    }
  }

  static void useTheWindow(MainWindowSession& session) {
    TFormMain& window = session.window();
    window.RefreshView(false);
    QVERIFY(!window.grab().isNull());
    MainWindowSession::commitText(session.widget("EditNoshiTitle"), u"御礼"_qs);
    window.RefreshView(true);
    window.resize(1100, 780);
    QVERIFY(!window.grab().isNull());
    QTest::mouseClick(session.widget("ImgPreview"), Qt::RightButton, {}, QPoint(300, 300));
  }

 private slots:
  // A pipe, a file larger than any memory, a file of another kind: opened as a document or as a
  // CSV file each is refused at once with its name, and the unsaved document stays.
  void specialFilesAreRefusedAndTheDocumentStays_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    for (const QString& command : {u"pngBtnOpen"_qs, u"pngBtnLoadCsvFile"_qs})
      for (const QString& file : {u"pipe"_qs, u"sparse"_qs, u"picture"_qs})
        QTest::newRow(qPrintable(command + u": "_qs + file)) << command << file;
  }
  void specialFilesAreRefusedAndTheDocumentStays() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    MainWindowSession session;
    TFormMain& window = session.start();
    const QString path = session.documentsFolder() + file;
    makeSpecialFile(path);
    if (file == u"picture"_qs && command == u"pngBtnLoadCsvFile"_qs) QSKIP("any bytes may be a CSV file");
    MainWindowSession::commitText(session.widget("EditNoshiTitle"), u"様"_qs);
    session.messages.Answers = {true};
    session.files.Choices = {path};
    session.click(qPrintable(command));
    QVERIFY(!session.messages.Messages.isEmpty());
    QVERIFY2(session.messages.Messages.last().Text.contains(file), qPrintable(session.messages.Messages.last().Text));
    if (file == u"picture"_qs)
      QVERIFY(session.messages.Messages.last().Text.contains(u"ケルヴァンの文書ではありません"_qs));
    QCOMPARE(Cp932ToQString(window.session().document().StringFrames.FindByKind(FrameKind::Title)->Content),
             u"御祝様"_qs);
    useTheWindow(session);
  }

  // The same files in the data folder at start: the window opens, says which it could not read.
  void specialSettingsFilesLeaveAWorkingWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    for (const QString& name :
         {u"basic.dat"_qs, u"print.dat"_qs, u"template.dat"_qs, u"default.dat"_qs, u"bg/0.png"_qs})
      for (const QString& file : {u"pipe"_qs, u"sparse"_qs})
        QTest::newRow(qPrintable(name + u": "_qs + file)) << name << file;
  }
  void specialSettingsFilesLeaveAWorkingWindow() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    MainWindowSession session;
    const QString path = LocalPathToQString(session.dataPath(name.toUtf8().constData()));
    QVERIFY(QFile::remove(path) || !QFile::exists(path));
    makeSpecialFile(path, file);
    TFormMain& window = session.start();
    QVERIFY(!session.messages.Messages.isEmpty());
    QVERIFY2(session.messages.Messages[0].Text.contains(name.section(u'/', -1)),
             qPrintable(session.messages.Messages[0].Text));
    useTheWindow(session);
    QVERIFY(window.isVisible());
  }

  void documentsFolderShiftJisCannotHoldStaysAbsolute() {
    // GIVEN a documents folder whose name code page 932 cannot hold, and a start in another folder
    MainWindowSession session(u"homé-XXXXXX"_qs);
    const QTemporaryDir elsewhere;
    const QString startedIn = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    TFormMain& window = session.start();
    QDir::setCurrent(startedIn);
    // THEN the user hears that the folder cannot be stored, and it is used, absolute, for this run
    QCOMPARE(session.messages.Messages.size(), 1);
    QVERIFY(session.messages.Messages[0].Text.contains(u"記録できません"_qs));
    QVERIFY(session.messages.Messages[0].Text.contains(session.documentsFolder() + u"Kelvane/"_qs));
    QCOMPARE(window.session().saveFolder(), session.documentsFolder() + u"Kelvane/"_qs);
    // AND the settings hold no save folder at all rather than one relative to where the program runs
    QVERIFY(window.session().basicConfig().BaseSaveDir.empty());
    QVERIFY(window.session().basicConfig().DefaultSaveDir().empty());
    QVERIFY(QDir(window.session().saveFolder()).exists());
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    session.click("pngBtnSave");
    QCOMPARE(session.files.Opened.last().Folder, window.session().saveFolder());
  }

  void oddDocumentsOpenAndDraw_data() {
    QTest::addColumn<DocumentEdit>("edit");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("no frames") << DocumentEdit([](TThNoshiManager& d) { d.StringFrames.Clear(); });
    QTest::newRow("only a post frame") << DocumentEdit([](TThNoshiManager& d) {
      d.StringFrames.Clear();
      d.StringFrames.Add(std::make_unique<TThStringFrame>(FrameKind::Post));
    });
    QTest::newRow("two title frames") << DocumentEdit(
        [](TThNoshiManager& d) { d.StringFrames.Add(std::make_unique<TThStringFrame>(FrameKind::Title)); });
    QTest::newRow("frame kind 99") << DocumentEdit(
        [](TThNoshiManager& d) { d.StringFrames.Add(std::make_unique<TThStringFrame>(99)); });
    QTest::newRow("layout 9") << DocumentEdit(
        [](TThNoshiManager& d) { EveryFrame(d, [](auto& f) { f.FontLayout = 9; }); });
    for (const int size : {0, -5, 100000})
      QTest::addRow("font size %d", size)
          << DocumentEdit([size](TThNoshiManager& d) { EveryFrame(d, [size](auto& f) { f.FontSize = size; }); });
    for (const double value : {nan, infinity, -infinity, 1e300})
      QTest::addRow("positions %g", value) << DocumentEdit([value](TThNoshiManager& d) {
        EveryFrame(d, [value](auto& f) {
          f.Left = f.Top = f.Width = f.Height = value;
          f.PositionFixed = true;
        });
      });
    QTest::newRow("line space -100000") << DocumentEdit(
        [](TThNoshiManager& d) { EveryFrame(d, [](auto& f) { f.LineSpace = -100000; }); });
    QTest::newRow("paper NaN") << DocumentEdit([nan](TThNoshiManager& d) { d.PaperConfig.PaperWidth = nan; });
    QTest::newRow("paper 0 x 0") << DocumentEdit([](TThNoshiManager& d) {
      d.PaperConfig.PaperWidth = 0;
      d.PaperConfig.PaperHeight = 0;
    });
    QTest::newRow("huge text") << DocumentEdit([](TThNoshiManager& d) {
      d.StringFrames.FindByKind(FrameKind::Name)->Content =
          Cp932Text(std::string(200000, 'A') + "\r\n" + std::string(5000, '#'));
    });
    QTest::newRow("bad shift-jis bytes") << DocumentEdit([](TThNoshiManager& d) {
      d.StringFrames.FindByKind(FrameKind::Title)->Content = Cp932Text("\x81\xFF\x82\x00\xA0\xFD\x80");
    });
    QTest::newRow("csv mode, column 2000000000") << DocumentEdit([](TThNoshiManager& d) {
      d.DrawMode = DrawMode::Csv;
      d.CsvManager.SetColumnTitle(2000000000);
      d.CsvManager.CurrentLine = 123456;
    });
  }

  void oddDocumentsOpenAndDraw() {
    QFETCH(DocumentEdit, edit);
    MainWindowSession session;
    session.start();
    session.window().OpenStartupDocument(session.writeDocument(u"odd.kvd"_qs, edit));
    useTheWindow(session);
  }

  void oddCsvFilesAreReadOrRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("10 MB on one line") << QByteArray(10 * 1024 * 1024, 'x');
    QTest::newRow("100000 empty lines") << QByteArray(100000 * 2, '\n').replace("\n\n", "\r\n");
    QTest::newRow("a NUL byte inside") << QByteArray("山田,御祝\r\n鈴\0木,御礼\r\n", 24);
    QTest::newRow("bad shift-jis bytes") << QByteArray("\x81\xFF,\x82\r\n\xFD\xFE,\x80\r\n");
    QTest::newRow("only quotes") << QByteArray(100000, '"');
  }

  void oddCsvFilesAreReadOrRefused() {
    QFETCH(QByteArray, bytes);
    MainWindowSession session;
    TFormMain& window = session.start();
    session.files.Choices = {LocalPathToQString(
        session.writeCsv(u"odd.csv"_qs, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))))};
    session.click("pngBtnLoadCsvFile");
    // Either the table took it, or the user heard why and the table is as it was.
    if (!session.messages.Messages.isEmpty()) QVERIFY(session.messages.Messages[0].Text.contains(u"odd.csv"_qs));
    session.click("pngBtnChangeDrawModeToCsv");
    for (const char* button : {"pngBtnNextLine", "pngBtnLastLine", "pngBtnPrevLine"})
      if (session.widget(button)->isVisible()) session.click(button);
    useTheWindow(session);
    QVERIFY(window.isVisible());
  }

  void dataFolderWithJapaneseAndSpacesWorks() {
    // GIVEN data and documents folders below a path with Japanese characters and spaces
    MainWindowSession session(u"ケルヴァン データ 置き場-XXXXXX"_qs);
    TFormMain& window = session.start();
    QVERIFY(session.messages.Messages.isEmpty());
    QCOMPARE(window.session().backGroundImages().Count(), 11);
    // WHEN a document is saved there and opened again
    MainWindowSession::commitText(session.widget("EditNoshiTitle"), u"様"_qs);
    const QString path = session.documentsFolder() + u"お客 様.kvd"_qs;
    session.files.Choices = {path};
    session.click("pngBtnSave");
    session.messages.Answers = {true};
    session.files.Choices = {path};
    session.click("pngBtnOpen");
    // THEN it is the same sheet, and nothing went wrong on the way
    QCOMPARE(session.messages.Messages.size(), 1);
    QCOMPARE(session.messages.Messages[0].Text, u"保存しました"_qs);
    QCOMPARE(Cp932ToQString(window.session().document().StringFrames.FindByKind(FrameKind::Title)->Content),
             u"御祝様"_qs);
  }

  void unusableDataFolderIsReportedAndTheWindowWorks() {
    // GIVEN a data folder that is a file, so that nothing can be read from it or written to it
    MainWindowSession session;
    const QString data = LocalPathToQString(session.dataPath(""));
    QVERIFY(QDir(data).removeRecursively());
    QFile blocker(data.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // WHEN the window starts THEN it says what it could not read, and works with an A4 sheet
    TFormMain& window = session.start();
    QVERIFY(!session.messages.Messages.isEmpty());
    QVERIFY(session.messages.Messages[0].Text.contains(u"default.dat"_qs));
    useTheWindow(session);
    QVERIFY(window.isVisible());
    // AND a command that writes into it names the file it could not write
    session.messages.Messages.clear();
    session.messages.Answers = {true};
    MainWindowSession::childOf<QPushButton>(window, u"BtnSaveDebugFile"_qs)->click();
    QVERIFY(!session.messages.Messages.isEmpty());
    QVERIFY(session.messages.Messages[0].Text.contains(u"保存できませんでした"_qs));
  }

  void failedSavesKeepEveryFileAndNameIt_data() {
    QTest::addColumn<SaveFault>("fault");
    QTest::newRow("full disk") << SaveFault::FullDisk;
    QTest::newRow("read-only folders") << SaveFault::ReadOnlyFolders;
  }

  void failedSavesKeepEveryFileAndNameIt() {
    QFETCH(SaveFault, fault);
    // GIVEN a saved document and every settings file written once
    MainWindowSession session;
    const QString document = session.writeDocument(u"お客様.kvd"_qs, [](TThNoshiManager&) {});
    session.printers.Names = {u"店頭"_qs};
    TFormMain& window = session.start();
    session.messages.Answers = {true};
    MainWindowSession::childOf<QPushButton>(window, u"BtnSaveDebugFile"_qs)->click();
    QVERIFY(session.messages.Messages.isEmpty());
    const QString data = LocalPathToQString(session.dataPath(""));
    const QStringList folders = {data, data + u"bg"_qs, session.documentsFolder()};
    const auto before = FilesBelow(data);
    const auto documentsBefore = FilesBelow(session.documentsFolder());
    // WHEN every command that writes a file runs while writing is impossible
    std::optional<FileSizeLimit> fullDisk;
    std::optional<FilePermissionsEnforced> asAnyUser;
    if (fault == SaveFault::FullDisk) {
      fullDisk.emplace(1);
      QVERIFY(fullDisk->active());
    } else {
      asAnyUser.emplace();
      SetFoldersWritable(folders, false);
    }
    MainWindowSession::commitText(session.widget("EditNoshiTitle"), u"御礼"_qs);
    session.files.Choices = {document};
    session.click("pngBtnSave");
    QVERIFY(MainWindowSession::whileModal(
        [&] { session.click("pngBtnConfigBasic"); },
        [](QDialog& dialog) { MainWindowSession::childOf<QCheckBox>(dialog, u"CBUseConvertHan2Zen"_qs)->click(); }));
    QVERIFY(MainWindowSession::whileModal(
        [&] { session.click("pngBtnConfigNoshiTemplate"); },
        [](QDialog& dialog) {
          MainWindowSession::commitText(MainWindowSession::childOf<QLineEdit>(dialog, u"EditTemplate_0"_qs), u"様"_qs);
        }));
    QVERIFY(MainWindowSession::whileModal(
        [&] { session.click("pngBtnPrint"); },
        [](QDialog& dialog) {
          QTest::mouseClick(MainWindowSession::childOf<QWidget>(dialog, u"pngBtnPrint"_qs), Qt::LeftButton);
        }));
    QCOMPARE(session.printers.JobLogs.size(), 1);
    session.messages.Answers = {true};
    MainWindowSession::childOf<QPushButton>(window, u"BtnSaveDebugFile"_qs)->click();
    useTheWindow(session);
    if (fault == SaveFault::ReadOnlyFolders) SetFoldersWritable(folders, true);
    asAnyUser.reset();
    fullDisk.reset();
    // THEN each failure named its file, the document is still unsaved, and no file changed or appeared
    const QStringList named = {u"お客様.kvd"_qs,  u"basic.dat"_qs, u"template.dat"_qs, u"print.dat"_qs,
                               u"default.dat"_qs, u"basic.dat"_qs, u"print.dat"_qs};
    QCOMPARE(session.messages.Messages.size(), named.size());
    for (qsizetype i = 0; i < named.size(); ++i) {
      const QString& text = session.messages.Messages[i].Text;
      QVERIFY2(text.contains(named[i]) && text.contains(u"保存できませんでした"_qs), qPrintable(text));
    }
    QVERIFY(window.session().isModified());
    QVERIFY(FilesBelow(data) == before);
    QVERIFY(FilesBelow(session.documentsFolder()) == documentsBefore);
  }

  // A settings or template file that could not be read at start is written over only when the
  // user changed something and agreed to lose what the file held.
  void unreadableFilesAreNotWrittenOverUnasked_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("agree");
    QTest::newRow("template.dat, dialog closed unedited") << u"template.dat"_qs << false << false;
    QTest::newRow("template.dat, reset, not agreed") << u"template.dat"_qs << true << false;
    QTest::newRow("template.dat, reset, agreed") << u"template.dat"_qs << true << true;
    QTest::newRow("basic.dat, changed, not agreed") << u"basic.dat"_qs << true << false;
    QTest::newRow("basic.dat, changed, agreed") << u"basic.dat"_qs << true << true;
  }
  void unreadableFilesAreNotWrittenOverUnasked() {
    QFETCH(QString, file);
    QFETCH(bool, edit);
    QFETCH(bool, agree);
    // GIVEN a file of the user's that this program cannot read
    MainWindowSession session;
    const QString path = LocalPathToQString(session.dataPath(file.toUtf8().constData()));
    const QByteArray unreadable("NOT A SETTINGS FILE, but the user's all the same");
    {
      QFile damaged(path);
      QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
      damaged.write(unreadable);
    }
    session.start();
    QCOMPARE(session.messages.Messages.size(), 1);
    // WHEN its dialog is used, with or without a change, and the question answered
    if (file == u"template.dat"_qs) {
      session.messages.Answers = {true, agree};  // reset to the factory list; then replace the file
      QVERIFY(MainWindowSession::whileModal(
          [&] { session.click("pngBtnConfigNoshiTemplate"); },
          [&](QDialog& dialog) {
            if (edit) QTest::mouseClick(MainWindowSession::childOf<QWidget>(dialog, u"pngBtnReset"_qs), Qt::LeftButton);
          }));
    } else {
      session.messages.Answers = {agree};
      QVERIFY(MainWindowSession::whileModal(
          [&] { session.click("pngBtnConfigBasic"); },
          [](QDialog& dialog) { MainWindowSession::childOf<QCheckBox>(dialog, u"CBUseConvertHan2Zen"_qs)->click(); }));
    }
    // THEN the file is replaced only when the user was asked and agreed
    const qsizetype asked = session.messages.Questions.size() - (file == u"template.dat"_qs && edit ? 1 : 0);
    QCOMPARE(asked, edit ? 1 : 0);
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll() == unreadable, !agree);
  }

  void missingBackgroundFolderLeavesAWorkingWindow() {
    // GIVEN a data folder whose bg folder is gone
    MainWindowSession session;
    QVERIFY(QDir(LocalPathToQString(session.dataPath("bg"))).removeRecursively());
    // WHEN the window starts THEN the sheet is drawn without a background and the window works
    TFormMain& window = session.start();
    QCOMPARE(window.session().backGroundImages().Count(), 0);
    useTheWindow(session);
    session.click("pngBtnChangeBGImage");
    QVERIFY(window.isVisible());
  }

  void hugeBackgroundIsRefusedNotDecoded() {
    // GIVEN a background whose header claims 30000 x 30000 pixels
    MainWindowSession session;
    QFile original(LocalPathToQString(session.dataPath("bg/1.png")));
    QVERIFY(original.open(QIODevice::ReadWrite));
    QByteArray png = original.readAll();
    // The IHDR width and height are the big-endian words at bytes 16 and 20.
    for (const int offset : {16, 20}) {
      png[offset] = 0;
      png[offset + 1] = 0;
      png[offset + 2] = char(0x75);
      png[offset + 3] = char(0x30);
    }
    original.seek(0);
    original.write(png);
    original.close();
    // WHEN the window starts THEN it tells about the file and goes on
    TFormMain& window = session.start();
    QCOMPARE(session.messages.Messages.size(), 1);
    QVERIFY(session.messages.Messages[0].Text.contains(u"1.png"_qs));
    useTheWindow(session);
    QVERIFY(window.isVisible());
  }
};

QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
