// A document being saved over and over is killed at random moments: the file is never damaged.
#include "model/TThNoshiManager.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class SaveUnderKillTest : public QObject {
  Q_OBJECT

 private slots:
  void killedSavesLeaveAWholeDocument() {
    QTemporaryDir folder;
    const QString target = folder.filePath(u"sheet.kvd"_qs);
    const LocalPath targetPath(QFile::encodeName(target).toStdString());
    QRandomGenerator random(20261212);
    int killedWhileSaving = 0;
    bool written = false;
    for (int round = 0; round < 200; ++round) {
      // GIVEN the saver running for a random moment, the first rounds before it wrote anything
      QProcess saver;
      saver.start(QStringLiteral(KELVANE_DOCUMENT_SAVER), {QStringLiteral(KELVANE_FACTORY_DIR "/default.dat"), target});
      QVERIFY(saver.waitForStarted());
      QThread::usleep(random.bounded(round < 5 ? 2000 : 30000));
      // WHEN it is killed
      saver.kill();
      QVERIFY(saver.waitForFinished());
      if (saver.exitStatus() == QProcess::CrashExit) ++killedWhileSaving;
      // THEN whatever is there is one of the two versions whole, and once written it never goes
      if (!QFile::exists(target)) {
        QVERIFY2(!written, "the document disappeared");
        continue;
      }
      written = true;
      TThNoshiManager document;
      QVERIFY2(document.LoadFromFile(targetPath), document.LastError().bytes().c_str());
      const std::size_t length = document.StringFrames.Items(0)->Content.size();
      QVERIFY(length == 10 || length == 100000);
    }
    QVERIFY(killedWhileSaving > 150);
  }
};

QTEST_GUILESS_MAIN(SaveUnderKillTest)
#include "SaveUnderKillTest.moc"
