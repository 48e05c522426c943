// kelvane-batch from the outside: its commands, what they print, exit statuses and files left.
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"

#include "WriteFault.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The tests' texts are all code page 932 characters.
Cp932Text Cp932(const QString& text) {
  // A literal outside code page 932 aborts the whole run with qFatal, rather than letting a test
  // go on with a wrong text.
  const Cp932Encoding encoding = QStringToCp932(text);
  if (!encoding) qFatal("not code page 932: %s", qPrintable(text));
  return *encoding.text();
}

// status stays -1 for a process that crashed or was killed, so it can never be mistaken for an
// exit code.
struct Run {
  int status = -1;
  QByteArray output;
  QByteArray errors;
};

// locale, when given, is the whole locale of the run, as a desktop session sets it.
Run Batch(const QStringList& arguments, const QString& locale = {}) {
  QProcess process;
  // Without a locale the child inherits the test's own environment unchanged.
  if (!locale.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three are set because LC_ALL overrides LANG, and LANGUAGE orders message languages by
    // itself; one left over from the outer session could change the result.
    for (const char* variable : {"LC_ALL", "LANG", "LANGUAGE"}) environment.insert(QLatin1String(variable), locale);
    process.setProcessEnvironment(environment);
  }
  // KELVANE_BATCH is a build-time macro that holds the program's path.
  process.start(QStringLiteral(KELVANE_BATCH), arguments);
  // A command that has not ended in 20 s hangs: the test fails rather than waits.
  if (!process.waitForFinished(20000)) process.kill();
  // After a kill this waits again, so the crashed exit status is read and Batch reports -1.
  process.waitForFinished();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

// The factory document and its data folder come from KELVANE_FACTORY_DIR, given at build time.
QString FactoryDocument() { return QStringLiteral(KELVANE_FACTORY_DIR "/default.dat"); }
QStringList DataDir() { return {QStringLiteral("--data-dir"), QStringLiteral(KELVANE_FACTORY_DIR)}; }

}  // namespace

class BatchTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function. m_folder is one folder shared by the whole object, so tests
  // reuse fixed file names within it.
  void init() { QVERIFY(m_folder.isValid()); }

  void infoDescribesTheDocument() {
    // info prints one JSON object. The factory document is A4 landscape (297 mm wide) with seven
    // frames and six CSV columns.
    const Run run = Batch(QStringList{QStringLiteral("info"), FactoryDocument()} + DataDir());
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.output).object();
    for (const char* key : {"drawMode", "backgroundImageNo", "picture", "frames", "layout", "paper", "csv"})
      QVERIFY2(json.contains(QLatin1String(key)), key);
    QCOMPARE(json[u"paper"_qs][u"width"_qs].toDouble(), 297.0);
    QCOMPARE(json[u"picture"_qs][u"kind"_qs].toInt(), 4);
    const QJsonArray frames = json[u"frames"_qs].toArray();
    QCOMPARE(frames.size(), 7);
    // The first frame's content and its face, with the leading '@', must survive the conversion
    // from code page 932 to JSON.
    QCOMPARE(frames[0][u"content"_qs].toString(), u"御祝"_qs);
    QCOMPARE(frames[0][u"fontName"_qs].toString(), u"@ＭＳ 明朝"_qs);
    QCOMPARE(json[u"csv"_qs][u"columns"_qs].toArray().size(), 6);
  }

  void infoWithLayoutGivesTheSizesTheWindowShows() {
    TThNoshiManager document;
    QVERIFY(document.LoadFromFile(QStringToLocalPath(FactoryDocument())));
    document.StringFrames.FindByKind(FrameKind::Name)->Content = Cp932(u"山田太郎\r\n花子"_qs);
    const QString path = m_folder.filePath(u"two-columns.kvd"_qs);
    QVERIFY(document.SaveToFile(QStringToLocalPath(path)));

    // Reads the width of the fourth frame in the JSON list, the one the test expects to be the
    // Name frame it changed.
    const auto nameWidth = [](const Run& run) {
      return QJsonDocument::fromJson(run.output).object()[u"frames"_qs].toArray()[3][u"width"_qs].toDouble();
    };
    const double stored = nameWidth(Batch(QStringList{u"info"_qs, path} + DataDir()));
    const double laidOut = nameWidth(Batch(QStringList{u"info"_qs, path, u"--layout"_qs} + DataDir()));
    // Without --layout the width is the one stored in the file. With it, the two name lines need
    // two columns and a wider frame.
    QVERIFY2(laidOut > stored, qPrintable(QStringLiteral("%1 %2").arg(stored).arg(laidOut)));
  }

  // The command reads a file as the window does: Shift-JIS, or a spreadsheet's Unicode text with tabs.
  void csvListsEveryRecordWithItsFields_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Both rows share one meaning: two records, the second with a quoted field holding doubled
    // quotes and a third field.
    QTest::newRow("Shift-JIS") << QByteArray(
        Cp932(u"御祝,山田　太郎\r\n\"寿\",\"鈴木 \"\"一郎\"\"\",表\r\n"_qs).bytes().c_str());
    // A byte order mark and tabs, written as raw UTF-16 code units in the machine's byte order.
    const QString tabbed = u"\uFEFF御祝\t山田　太郎\r\n\"寿\"\t\"鈴木 \"\"一郎\"\"\"\t表\r\n"_qs;
    QTest::newRow("UTF-16 with tabs") << QByteArray(reinterpret_cast<const char*>(tabbed.utf16()),
                                                    tabbed.size() * 2);
  }

  void csvListsEveryRecordWithItsFields() {
    QFETCH(QByteArray, bytes);
    const QString path = m_folder.filePath(u"names.csv"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const Run run = Batch({u"csv"_qs, path});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.output).object();
    // Three columns come from the second record, the longest; the doubled quotes come back as
    // single quotes.
    QCOMPARE(json[u"maxColumnCount"_qs].toInt(), 3);
    const QJsonArray records = json[u"records"_qs].toArray();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[1][u"fields"_qs].toArray()[1].toString(), u"鈴木 \"一郎\""_qs);
    // The record text is joined with commas even when the file used tabs.
    QCOMPARE(records[0][u"record"_qs].toString(), u"御祝,山田　太郎"_qs);
  }

  void pngRastersTheSheet() {
    const QString path = m_folder.filePath(u"sheet.png"_qs);
    const Run run = Batch(QStringList{u"png"_qs, FactoryDocument(), u"-o"_qs, path, u"--dpi"_qs, u"50"_qs} + DataDir());
    QCOMPARE(run.status, 0);
    // The rounding works like this: 297 / 25.4 × 50 = 584.6, so 585 pixels, and 210 / 25.4 × 50 =
    // 413.4, so 413.
    const QImage image(path);
    QCOMPARE(image.size(), QSize(585, 413));                                       // 297 × 210 mm at 50 dpi
    QVERIFY(image.pixelColor(image.width() - 1, image.height() / 2).red() > 150);  // the red cord reaches the edge
  }

  void sameSheetUnderEveryLocale_data() {
    QTest::addColumn<QString>("face");
    // Faces that are not installed must fall back to the same face under both locales, not merely
    // draw something.
    QTest::newRow("default face, not installed") << u"@ＭＳ 明朝"_qs;
    QTest::newRow("gothic, not installed") << u"@ＭＳ Ｐゴシック"_qs;
    QTest::newRow("saved under C") << u"@IPAMincho"_qs;
    QTest::newRow("saved under ja_JP") << u"@IPA明朝"_qs;
    QTest::newRow("proportional, saved under ja_JP") << u"@IPA P明朝"_qs;
    QTest::newRow("brush") << u"@衡山毛筆フォント"_qs;
  }
  void sameSheetUnderEveryLocale() {
    // GIVEN a document whose frames all name one face
    QFETCH(QString, face);
    const QString document = writeDocumentIn(face);
    // WHEN it is rastered under the C locale and under a Japanese one, where Qt names fonts in Japanese
    const QImage c = rasterUnder(document, u"C.UTF-8"_qs);
    const QImage japanese = rasterUnder(document, u"ja_JP.UTF-8"_qs);
    // THEN both sheets are the same pixels
    QVERIFY(!c.isNull());
    // QImage equality compares every pixel, so any difference in face choice or glyph placement
    // fails.
    QVERIFY(c == japanese);
  }

  void aFaceDrawsTheSameByEveryName() {
    const QImage english = rasterUnder(writeDocumentIn(u"@IPAMincho"_qs), u"ja_JP.UTF-8"_qs);
    const QImage japanese = rasterUnder(writeDocumentIn(u"@IPA明朝"_qs), u"C.UTF-8"_qs);
    const QImage gothic = rasterUnder(writeDocumentIn(u"@IPAゴシック"_qs), u"C.UTF-8"_qs);
    QVERIFY(!english.isNull());
    QVERIFY(english == japanese);
    QVERIFY(english != gothic);  // the comparison sees a change of face
  }

  void failuresExplainThemselvesAndLeaveNoFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Status 2 is for a misused command line, found before any file is read. Status 1 is for a
    // file that cannot be read or written.
    QTest::newRow("no arguments") << QStringList() << 2;
    QTest::newRow("unknown command") << QStringList{u"print"_qs, u"x"_qs} << 2;
    QTest::newRow("unknown option") << QStringList{u"info"_qs, u"x"_qs, u"--fast"_qs} << 2;
    QTest::newRow("png without -o") << QStringList{u"png"_qs, u"x"_qs} << 2;
    QTest::newRow("bad dpi") << QStringList{u"png"_qs, u"x"_qs, u"-o"_qs, u"y.png"_qs, u"--dpi"_qs, u"zero"_qs} << 2;
    QTest::newRow("missing document") << QStringList{u"info"_qs, u"absent.kvd"_qs} << 1;
    QTest::newRow("missing CSV file") << QStringList{u"csv"_qs, u"absent.csv"_qs} << 1;
    QTest::newRow("unwritable output") << QStringList{u"png"_qs, FactoryDocument(), u"-o"_qs,
                                                      u"no/such/folder/x.png"_qs}
                                       << 1;
  }
  void failuresExplainThemselvesAndLeaveNoFile() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // A fresh working folder for each row: relative outputs such as y.png land there, and the
    // folder must stay empty.
    const QTemporaryDir workingFolder;
    QProcess process;
    process.setWorkingDirectory(workingFolder.path());
    process.start(QStringLiteral(KELVANE_BATCH), arguments);
    QVERIFY(process.waitForFinished(60000));
    // Read directly, since a crash must not pass; a crash yields no matching code.
    QCOMPARE(process.exitCode(), status);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(errors.startsWith(u"kelvane-batch: "_qs), qPrintable(errors));
    // The message must begin with the program's name and hold both languages, split by " / ".
    QVERIFY2(errors.contains(u" / "_qs), qPrintable(errors));  // Japanese, then English
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // Shows that no failed command leaves even a partial output behind.
    QCOMPARE(QDir(workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }

  void pdfPrintsOnePagePerRowInRange_data() {
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<int>("pages");
    // The three rows that writeRows writes. --from and --to count from 1 and include both ends, so
    // from 2 gives rows 2 and 3.
    QTest::newRow("every row") << QStringList() << 3;
    QTest::newRow("from the second") << QStringList{u"--from"_qs, u"2"_qs} << 2;
    QTest::newRow("one row") << QStringList{u"--from"_qs, u"2"_qs, u"--to"_qs, u"2"_qs} << 1;
  }
  void pdfPrintsOnePagePerRowInRange() {
    QFETCH(QStringList, range);
    QFETCH(int, pages);
    const QString pdf = m_folder.filePath(u"rows.pdf"_qs);
    const Run run = Batch(QStringList{u"pdf"_qs, FactoryDocument(), u"-o"_qs, pdf, u"--csv"_qs, writeRows(),
                                      u"--columns"_qs, u"1,0,0,2,0,0"_qs} +
                          range + DataDir());
    QCOMPARE(run.status, 0);
    QProcess info;
    // pdfinfo must be on the PATH; its Pages line gives the number of pages.
    info.start(u"pdfinfo"_qs, {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression(u"Pages:\\s+%1\\n"_qs.arg(pages))), qPrintable(text));
    // Example: 297 mm is 841.9 points, given as 842.
    QVERIFY2(text.contains(u"842 x 595"_qs), qPrintable(text));  // A4 landscape, points
  }

  void pdfRefusesWhatCannotBePrinted_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("range ending before it starts")
        << QStringList{u"--csv"_qs, u"ROWS"_qs, u"--from"_qs, u"3"_qs, u"--to"_qs, u"2"_qs} << 2
        << u"印刷範囲が正しくありません"_qs;
    QTest::newRow("range past the last row")
        << QStringList{u"--csv"_qs, u"ROWS"_qs, u"--to"_qs, u"9"_qs} << 2 << u"印刷範囲が正しくありません"_qs;
    QTest::newRow("empty CSV file") << QStringList{u"--csv"_qs, u"EMPTY"_qs} << 1 << u"印刷対象がありません"_qs;
    QTest::newRow("missing CSV file") << QStringList{u"--csv"_qs, u"absent.csv"_qs} << 1
                                      << u"CSVファイルを読み込めません"_qs;
    QTest::newRow("unwritable output") << QStringList{u"-o"_qs, u"/no/such/folder/x.pdf"_qs} << 1
                                       << u"PDFを書き込めません"_qs;
  }
  void pdfRefusesWhatCannotBePrinted() {
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString empty = m_folder.filePath(u"empty.csv"_qs);
    // Opening for writing alone creates the zero-byte file.
    QFile(empty).open(QIODevice::WriteOnly);
    // ROWS and EMPTY in the data rows become real paths here, in the folder this object owns.
    options.replaceInStrings(u"ROWS"_qs, writeRows()).replaceInStrings(u"EMPTY"_qs, empty);
    const QString pdf = m_folder.filePath(u"refused.pdf"_qs);
    const Run run = Batch(QStringList{u"pdf"_qs, FactoryDocument(), u"-o"_qs, pdf} + options + DataDir());
    QCOMPARE(run.status, status);
    QVERIFY2(QString::fromUtf8(run.errors).contains(message), run.errors.constData());
    // A refused PDF must leave no file at all, not an empty or partial one.
    QVERIFY(!QFile::exists(pdf));
  }

  void oddDocumentsAreDrawnWithoutHarm_data() {
    QTest::addColumn<int>("oddity");
    QTest::newRow("no frames") << 0;
    QTest::newRow("positions NaN") << 1;
    QTest::newRow("positions infinite") << 2;
    QTest::newRow("font size 100000, layout 9") << 3;
    QTest::newRow("draw mode 7") << 4;
    QTest::newRow("paper 0 x 0") << 5;
  }

  void oddDocumentsAreDrawnWithoutHarm() {
    QFETCH(int, oddity);
    // GIVEN the factory document made odd the way a damaged or foreign file may be
    TThNoshiManager document;
    QVERIFY(document.LoadFromFile(QStringToLocalPath(FactoryDocument())));
    for (int i = 0; i < document.StringFrames.Count(); ++i) {
      TThStringFrame& frame = *document.StringFrames.Items(i);
      if (oddity == 1) frame.Left = frame.Top = frame.Width = std::numeric_limits<double>::quiet_NaN();
      if (oddity == 2) frame.Left = frame.Height = std::numeric_limits<double>::infinity();
      if (oddity == 3) {
        frame.FontSize = 100000;
        frame.FontLayout = 9;
      }
      frame.PositionFixed = true;
    }
    // Cleared after the loop, so for the "no frames" row the loop has already run over frames that
    // are then dropped.
    if (oddity == 0) document.StringFrames.Clear();
    if (oddity == 4) document.DrawMode = 7;
    if (oddity == 5) document.PaperConfig.PaperWidth = document.PaperConfig.PaperHeight = 0;
    const QString path = m_folder.filePath(u"odd.kvd"_qs);
    // Saved and read back through the program, as a damaged file would reach it.
    QVERIFY(document.SaveToFile(QStringToLocalPath(path)));
    // WHEN every command reads or draws it THEN each ends with a status of its own, never a crash
    for (const QStringList& command : {QStringList{u"info"_qs, path, u"--layout"_qs},
                                       QStringList{u"png"_qs, path, u"-o"_qs, m_folder.filePath(u"odd.png"_qs)},
                                       QStringList{u"pdf"_qs, path, u"-o"_qs, m_folder.filePath(u"odd.pdf"_qs)}}) {
      const Run run = Batch(command + DataDir());
      // 0 or 1 only. A crash or a kill after 20 s shows up as -1 from Batch and fails here.
      QVERIFY2(run.status == 0 || run.status == 1, qPrintable(command.join(u' ') + u": "_qs + run.errors));
      if (run.status == 1) QVERIFY(!run.errors.isEmpty());
    }
  }

  void hugeLayoutPercentagesAreSizedAtOnce_data() {
    QTest::addColumn<QString>("file");
    // Found by fuzzing: margins of a billion percent once sent the height search through a billion
    // steps, and sums of them overflowed.
    QTest::newRow("billion percent margins") << u"huge-layout-percentages.kvd"_qs;
    QTest::newRow("centre margin at the int limit") << u"huge-center-margin.kvd"_qs;
  }

  void hugeLayoutPercentagesAreSizedAtOnce() {
    QFETCH(QString, file);
    // --data-dir names a folder that is never made, so the command works without factory data.
    const Run run = Batch({u"info"_qs, QStringLiteral(KELVANE_TEST_DATA "/") + file, u"--layout"_qs, u"--data-dir"_qs,
                           m_folder.filePath(u"none"_qs)});
    QCOMPARE(run.status, 0);
    QVERIFY(QJsonDocument::fromJson(run.output).object().contains(u"frames"_qs));
  }

  // What -o names is never destroyed: an input, a device, a file made read-only; a link is written
  // through to the file it names.
  void outputsNeverDestroyWhatTheyShouldNot_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    for (const QString& command : {u"png"_qs, u"pdf"_qs}) {
      const QByteArray name = command.toLatin1();
      // Each target that must survive is expected to fail with status 1. Only the CSV file exists
      // just for pdf, since png takes no --csv.
      QTest::newRow(name + ": the document") << command << u"sheet.kvd"_qs << 1;
      if (command != u"png"_qs) QTest::newRow(name + ": the CSV file") << command << u"rows.csv"_qs << 1;
      QTest::newRow(name + ": a device") << command << u"device"_qs << 1;
      QTest::newRow(name + ": a pipe") << command << u"pipe"_qs << 1;
      QTest::newRow(name + ": a read-only file") << command << u"read-only"_qs << 1;
      // The link's target does not exist yet, so writing through the link creates it, and the link
      // stays a link.
      QTest::newRow(name + ": a link") << command << u"link"_qs << 0;
    }
  }
  void outputsNeverDestroyWhatTheyShouldNot() {
    QFETCH(QString, command);
    QFETCH(QString, output);
    QFETCH(int, status);
    const QTemporaryDir rowFolder;
    const QDir folder(rowFolder.path());
    QVERIFY(QFile::copy(FactoryDocument(), folder.filePath(u"sheet.kvd"_qs)));
    QVERIFY(QFile::copy(writeRows(), folder.filePath(u"rows.csv"_qs)));
    QFile readOnly(folder.filePath(u"read-only"_qs));
    QVERIFY(readOnly.open(QIODevice::WriteOnly));
    readOnly.write("kept");
    readOnly.close();
    // Read-only for everyone, so overwriting it would mean the program changed its permissions or
    // replaced the file.
    QVERIFY(readOnly.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(u"pipe"_qs)).constData(), 0600) == 0);
    // The link is relative: it names target in the same folder.
    QVERIFY(QFile::link(u"target"_qs, folder.filePath(u"link"_qs)));
    // A null device of the test's own, where it may make one: none that matters is ever at risk.
    const bool device =
        ::mknod(QFile::encodeName(folder.filePath(u"device"_qs)).constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    // Only the device row needs the node; the other rows run without it.
    if (output == u"device"_qs && !device) QSKIP("making a device node needs the administrator");
    // A fingerprint of every entry, special files included: a link's target name, a hash of a
    // regular file's bytes, or "special". isFile is checked first, so the pipe is never opened,
    // which would block waiting for a writer.
    const auto contents = [&folder] {
      QStringList entries;
      for (const QFileInfo& entry :
           folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        QFile file(entry.filePath());
        const QString kind = entry.isSymLink() ? u"link to "_qs + entry.symLinkTarget().section(u'/', -1)
                             : entry.isFile() && file.open(QIODevice::ReadOnly) ? QString::number(qHash(file.readAll()))
                                                                                : u"special"_qs;
        entries << entry.fileName() + u": "_qs + kind;
      }
      return entries;
    };
    const QStringList before = contents();

    const QStringList arguments{command,     folder.filePath(u"sheet.kvd"_qs),
                                u"--csv"_qs, folder.filePath(u"rows.csv"_qs),
                                u"-o"_qs,    folder.filePath(output)};
    // png takes no --csv. mid(0, 2) keeps the command and the document, and mid(4) keeps -o and
    // the output.
    const Run run = Batch(command == u"png"_qs ? QStringList(arguments.mid(0, 2)) + arguments.mid(4) + DataDir()
                                               : arguments + DataDir());
    QCOMPARE(run.status, status);
    if (status == 0) {
      QVERIFY(QFileInfo(folder.filePath(u"link"_qs)).isSymLink());
      // A real picture or PDF was written through the link into target.
      QVERIFY(QFileInfo(folder.filePath(u"target"_qs)).size() > 1000);
      return;
    }
    QVERIFY2(!run.errors.isEmpty(), "a refusal says why");
    // Every entry, down to file contents and link targets, is as it was before the run.
    QCOMPARE(contents(), before);
  }

  // A disk that fails at any one write, flush or close of the output: the command fails, the
  // previous output stays as it was and no temporary file is left.
  void failingDiskAtEveryWriteKeepsThePreviousOutput_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kind");
    // Each command is paired with each of the three fault kinds, giving six rows.
    for (const QString& command : {u"png"_qs, u"pdf"_qs})
      for (const auto& [name, kind] :
           {std::pair{"full disk", WriteFault::Kind::NoSpace}, std::pair{"short write", WriteFault::Kind::ShortWrite},
            std::pair{"input/output error", WriteFault::Kind::InputOutput}})
        QTest::newRow(qPrintable(command + u": "_qs + QLatin1String(name))) << command << static_cast<int>(kind);
  }
  void failingDiskAtEveryWriteKeepsThePreviousOutput() {
    QFETCH(QString, command);
    QFETCH(int, kind);
    const QTemporaryDir outputFolder;
    const QString output = QDir(outputFolder.path()).filePath(u"sheet."_qs + command);
    const QString log = m_folder.filePath(u"fault-log"_qs);
    // at is the number of the write-like call that fails. It rises until a run finishes before
    // reaching it.
    long at = 1;
    for (;; ++at) {
      QFile previous(output);
      // The previous output is rewritten before every attempt, so each run starts from the same
      // file.
      QVERIFY(previous.open(QIODevice::WriteOnly | QIODevice::Truncate));
      previous.write("previous output");
      previous.close();
      // The log exists only if the fault actually struck, so an old one must not be counted.
      QFile::remove(log);
      QProcess process;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      // The pairs WriteFault gives for this output folder, the call number at, the fault kind and
      // the log path are added to the child's environment.
      for (const auto& [name, value] :
           WriteFault::environment(QFile::encodeName(outputFolder.path()).toStdString(), at,
                                   static_cast<WriteFault::Kind>(kind), QFile::encodeName(log).toStdString()))
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
      process.setProcessEnvironment(environment);
      process.start(QStringLiteral(KELVANE_BATCH),
                    QStringList{command, FactoryDocument(), u"-o"_qs, output} + DataDir());
      QVERIFY(process.waitForFinished(60000));
      const bool fired = QFile::exists(log);
      const QStringList left =
          QDir(outputFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
      // Only the output itself may remain; any temporary or hidden file left beside it fails the
      // row.
      QCOMPARE(left, QStringList{u"sheet."_qs + command});
      // No fault means at went past the last write-like call, so the run must have succeeded and
      // the search ends.
      if (!fired) {
        QCOMPARE(process.exitCode(), 0);
        break;
      }
      QFile written(output);
      QVERIFY(written.open(QIODevice::ReadOnly));
      const QByteArray bytes = written.readAll();
      // A short write alone may be followed by a retry that the full disk then refuses.
      if (process.exitCode() == 0) {
        QVERIFY2(bytes.size() > 1000, qPrintable(QStringLiteral("at %1").arg(at)));
        continue;
      }
      QCOMPARE(process.exitCode(), 1);
      QVERIFY(!process.readAllStandardError().isEmpty());
      // A failed run must leave the earlier contents byte for byte.
      QCOMPARE(bytes, QByteArray("previous output"));
    }
    // at is the first call number that never struck, so at > 3 means the fault struck on at least
    // three numbered calls.
    QVERIFY2(at > 3, "the fault never struck the writes, the flush and the close");
  }

  void damagedDocumentIsRefused() {
    QFile source(FactoryDocument());
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString path = m_folder.filePath(u"cut.kvd"_qs);
    QFile cut(path);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Only the first half of the document's bytes are kept.
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    const Run run = Batch({u"info"_qs, path});
    QCOMPARE(run.status, 1);
    // A refused document prints nothing to standard output, not even part of the JSON.
    QVERIFY(run.output.isEmpty());
  }

 private:
  // The factory document with names in kana and Latin letters as well, every frame in face.
  QString writeDocumentIn(const QString& face) {
    TThNoshiManager document;
    // An empty path makes the later raster fail, so rasterUnder returns a null image and the
    // isNull checks catch it.
    if (!document.LoadFromFile(QStringToLocalPath(FactoryDocument()))) return {};
    document.StringFrames.FindByKind(FrameKind::Name)->Content = Cp932(u"山田太郎\r\nさとう はなこ\r\nABC 123"_qs);
    for (int i = 0; i < document.StringFrames.Count(); ++i) document.StringFrames.Items(i)->FontName = Cp932(face);
    // The face's hash keeps each face in its own file and keeps non-ASCII characters out of the
    // file name.
    const QString path = m_folder.filePath(QStringLiteral("face-%1.kvd").arg(qHash(face)));
    return document.SaveToFile(QStringToLocalPath(path)) ? path : QString();
  }

  QImage rasterUnder(const QString& document, const QString& locale) {
    // The document's base name and the locale together give each raster its own file.
    const QString path = m_folder.filePath(QStringLiteral("%1-%2.png").arg(QFileInfo(document).baseName(), locale));
    const Run run = Batch(QStringList{u"png"_qs, document, u"-o"_qs, path, u"--dpi"_qs, u"100"_qs} + DataDir(), locale);
    return run.status == 0 ? QImage(path) : QImage();
  }

  // Three rows of title and name, in code page 932.
  QString writeRows() {
    const QString path = m_folder.filePath(u"rows.csv"_qs);
    QFile file(path);
    // If the file cannot be opened, the path is still returned, and the command then fails to read
    // it.
    if (file.open(QIODevice::WriteOnly))
      file.write(Cp932(u"御祝,山田太郎\r\n寿,鈴木一郎\r\n内祝,佐藤花子\r\n"_qs).bytes().c_str());
    return path;
  }

  // Removed with the test object, after every test function has run.
  QTemporaryDir m_folder;
};

// Runs without a GUI application; all drawing happens in the separate batch process.
QTEST_GUILESS_MAIN(BatchTest)
#include "BatchTest.moc"
