// The desktop program's --help and --version: answered on stdout without a window or the lock.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutStarting_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("answer");
    QTest::newRow("--help") << QStringList{u"--help"_qs} << u"C"_qs << u"Usage: kelvane [document.kvd]"_qs;
    QTest::newRow("-h") << QStringList{u"-h"_qs} << u"C"_qs << u"--version"_qs;
    QTest::newRow("--help, Japanese") << QStringList{u"--help"_qs} << u"ja_JP.UTF-8"_qs
                                      << u"使い方: kelvane [文書ファイル.kvd]"_qs;
    QTest::newRow("--version") << QStringList{u"--version"_qs} << u"C"_qs << u"kelvane " KELVANE_VERSION "\n"_qs;
    QTest::newRow("-v after a document") << QStringList{u"sheet.kvd"_qs, u"-v"_qs} << u"C"_qs
                                         << u"kelvane " KELVANE_VERSION "\n"_qs;
  }

  void answersWithoutStarting() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, answer);
    // GIVEN no display at all, and another instance holding the lock
    QTemporaryDir home;
    const QString runtime = home.filePath(u"runtime"_qs);
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const SingleInstance other(u"OV_KELVANE"_qs, runtime);
    QVERIFY(other.isFirst());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
      environment.remove(QString::fromLatin1(name));
    environment.insert(u"LANG"_qs, language);
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime);
    environment.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    environment.insert(u"HOME"_qs, home.path());
    // WHEN the program is asked for its usage or version
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    // THEN it answers on stdout and ends well, where starting would have failed
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(output.contains(answer), qPrintable(output));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    // AND made no data folder
    QVERIFY(!QFileInfo::exists(home.filePath(u"data"_qs)));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
