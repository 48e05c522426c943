// One instance at a time: the lock, a crashed holder's lock, and a second start of the program.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class SingleInstanceTest : public QObject {
  Q_OBJECT

  // The program run offscreen with a runtime and a data folder of its own below home.
  static QProcessEnvironment environmentIn(const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime = home.filePath(u"runtime"_qs);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime);
    environment.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    environment.insert(u"HOME"_qs, home.path());
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    return environment;
  }

 private slots:
  void secondHolderIsRefusedUntilTheFirstEnds() {
    QTemporaryDir folder;
    {
      const SingleInstance first(u"OV_KELVANE"_qs, folder.path());
      QVERIFY(first.isFirst());
      const SingleInstance second(u"OV_KELVANE"_qs, folder.path());
      QVERIFY(!second.isFirst());
    }
    const SingleInstance afterwards(u"OV_KELVANE"_qs, folder.path());
    QVERIFY(afterwards.isFirst());
  }

  void lockThatCannotBeMadeIsToldApartFromAnotherInstance() {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(u"not-a-folder"_qs));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SingleInstance instance(u"OV_KELVANE"_qs, blocker.fileName() + u"/runtime"_qs);
    QVERIFY(!instance.isFirst());
    QVERIFY(instance.lockFailed());
  }

  void programStartsAndSaysWhyWhenNoLockCanBeMade() {
    // GIVEN a runtime folder where the lock file cannot be made: a folder stands in its place
    QTemporaryDir home;
    QProcessEnvironment environment = environmentIn(home);
    environment.insert(u"KELVANE_QUIT_AFTER_FIRST_PAINT"_qs, u"1"_qs);
    QVERIFY(QDir().mkpath(home.filePath(u"runtime/OV_KELVANE.lock/inside"_qs)));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVANE_PROGRAM));
    // THEN it runs to its first picture, after saying what failed, not that it runs already
    QVERIFY(program.waitForFinished(30000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(errors.contains(u"作れませんでした"_qs), qPrintable(errors));
    QVERIFY(!errors.contains(u"既に起動しています"_qs));
  }

  void lockOfACrashedInstanceIsTakenOver() {
    // GIVEN the program killed while it held the lock, so that its lock file stays behind
    QTemporaryDir home;
    QProcess crashed;
    crashed.setProcessEnvironment(environmentIn(home));
    crashed.start(QStringLiteral(KELVANE_PROGRAM));
    QVERIFY(crashed.waitForStarted());
    const QString lock = home.filePath(u"runtime/OV_KELVANE.lock"_qs);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 20000);
    crashed.kill();
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(lock));
    // THEN the next start takes it over
    const SingleInstance next(u"OV_KELVANE"_qs, home.filePath(u"runtime"_qs));
    QVERIFY(next.isFirst());
  }

  void secondStartOfTheProgramExitsWithTheMessage() {
    // GIVEN a running program with its own runtime and data folders
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_qs, home.filePath(u"runtime"_qs));
    environment.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    environment.insert(u"HOME"_qs, home.path());
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    QDir().mkpath(home.filePath(u"runtime"_qs));
    QFile::setPermissions(home.filePath(u"runtime"_qs),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(KELVANE_PROGRAM));
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath(u"runtime/OV_KELVANE.lock"_qs)), 20000);
    // WHEN it is started again
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(KELVANE_PROGRAM));
    const bool finished = second.waitForFinished(20000);
    // AND the first start fills the empty data folder from the factory files; on a busy machine it
    // may still be copying them when the second one has ended
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath(u"data/Orvale/Kelvane/default.dat"_qs)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath(u"data/Orvale/Kelvane/bg/10s.png"_qs)), 20000);
    first.kill();
    first.waitForFinished();
    // THEN the second one tells why and ends with a failure, while the first ran on
    QVERIFY(finished);
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains(u"既に起動しています"_qs));
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
