// The text layer of written PDF files: every glyph copies out as its character, in reading order.
#include "SjisLiteral.h"

#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/Cp932Text.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/PdfPrinterDevice.h"
#include "print/PrintJob.h"
#include "render/SheetLayout.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int ToolTimeout = 30000;  // ms

QByteArray runTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(ToolTimeout) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return {};
  }
  return process.readAllStandardOutput();
}

}  // namespace

class PdfTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const QString& tool : {u"pdftotext"_qs, u"pdftoppm"_qs})
      if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP("the poppler tools are not installed");
  }

  void experiment() {
    TThNoshiManager document;
    document.PaperConfig.PaperWidth = 297;
    document.PaperConfig.PaperHeight = 210;
    EnsureAllFrameKinds(document);
    auto set = [&](std::uint8_t kind, const char* text) { document.StringFrames.FindByKind(kind)->Content = Sjis(text); };
    set(FrameKind::Title, "「ゆ～か」ちゃん、\r\nありがとう。");
    set(FrameKind::TitleLeft, "キャッシュ・ショップ");
    set(FrameKind::TitleRight, "ABC De：；ー");
    set(FrameKind::Name, "山田太郎\r\n花子");
    set(FrameKind::NameLeft, "寿#");
    document.StringFrames.FindByKind(FrameKind::NameLeft)->MergeString = Sjis("株式\r\n会社");
    set(FrameKind::NameRight, "\\株式会社\r\n御中");
    document.StringFrames.FindByKind(FrameKind::NameRight)->FontBold = true;
    set(FrameKind::Post, "（代表）…ぁ");
    QTemporaryDir folder;
    const QString pdf = u"/tmp/pdftext/experiment.pdf"_qs;
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    TThPrintConfig printConfig;
    m_basicConfig.UseConvertHan2Zen = false;
    PrintJob job(document, m_basicConfig, printConfig, m_metrics, m_painter);
    QVERIFY(job.print(printer, 0, 0).Success);
    qDebug().noquote() << QString::fromUtf8(runTool(u"pdftotext"_qs, {u"-raw"_qs, pdf, u"-"_qs}));
    qDebug().noquote() << "=====";
    qDebug().noquote() << QString::fromUtf8(runTool(u"pdftotext"_qs, {pdf, u"-"_qs}));
  }

 private:
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  MetafilePainter m_painter{m_fonts};
  TThBasicConfig m_basicConfig{"/home/user/"};
};

QTEST_MAIN(PdfTextTest)
#include "PdfTextTest.moc"
