// Merge printing into a PDF: the whole job for 1 to 20,000 CSV rows on the factory sheet, bare or over
// a photographic background.
#include "model/PngCodec.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/Cp932QString.h"
#include "platform/FontResolver.h"
#include "platform/LocalPathQString.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/PdfPrinterDevice.h"
#include "print/PrintJob.h"
#include "render/SheetLayout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

namespace {

// Six short Japanese fields a row, as a list of gift recipients has them.
Cp932Text CsvRows(int count) {
  const char16_t* titles[] = {u"御祝", u"内祝", u"御礼", u"寿", u"御中元", u"御歳暮"};
  const char16_t* names[] = {u"山田太郎", u"佐藤花子", u"鈴木一郎", u"高橋美咲", u"田中健太", u"渡辺陽子"};
  QString text;
  for (int i = 0; i < count; ++i)
    text += QStringLiteral("%1,令和八年,%2号,%3,株式会社%4,部長\r\n")
                .arg(QString::fromUtf16(titles[i % 6]))
                .arg(i)
                .arg(QString::fromUtf16(names[i % 6]))
                .arg(i % 97);
  const Cp932Encoding encoding = QStringToCp932(text);
  if (!encoding) std::abort();
  return *encoding.text();
}

// A 1754 × 1240 background of fine noise over a gradient, as a scanned paper gives: its PNG packs
// to about 2.5 MB and hardly further.
std::string NoisyBackground() {
  RasterImage image;
  image.Width = 1754;
  image.Height = 1240;
  std::mt19937 random(1);
  image.Pixels.reserve(static_cast<std::size_t>(image.Width) * image.Height * 4);
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      for (int channel = 0; channel < 3; ++channel)
        image.Pixels.push_back(static_cast<std::uint8_t>(190 + y * 50 / image.Height + random() % 7));
      image.Pixels.push_back(255);
    }
  std::string png;
  EncodePng(image, png);
  return png;
}

// Rows of the factory sheet; with a second argument of 1, on A4 landscape over the noisy background.
void printRows(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range(0));
  TThNoshiManager document;
  const QString factory = QCoreApplication::applicationDirPath() + u"/../share/kelvane/default.dat"_qs;
  if (!document.LoadFromFile(QStringToLocalPath(factory))) {
    state.SkipWithError("the factory document is missing; build kelvane-factory-data-files first");
    return;
  }
  EnsureAllFrameKinds(document);
  if (state.range(1) == 1) {
    document.PaperConfig.PaperWidth = 297;
    document.PaperConfig.PaperHeight = 210;
    if (!document.Picture.Assign(PictureKind::Png, NoisyBackground())) {
      state.SkipWithError("the background cannot be made");
      return;
    }
  }
  document.CsvManager.Lines.SetTextStr(CsvRows(rows).view());
  document.CsvManager.SetColumnTitle(0);
  document.CsvManager.SetColumnTitleLeft(1);
  document.CsvManager.SetColumnTitleRight(2);
  document.CsvManager.SetColumnName(3);
  document.CsvManager.SetColumnNameLeft(4);
  document.CsvManager.SetColumnNameRight(5);
  document.DrawMode = DrawMode::Csv;

  const TThBasicConfig basicConfig(Cp932Text("/home/user/"));
  const TThPrintConfig printConfig;
  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  QTemporaryDir folder;
  const QString path = folder.filePath(u"rows.pdf"_qs);
  for (auto _ : state) {
    MetafilePainter painter(fonts);
    PdfPrinterDevice printer(path, QSizeF(297, 210));
    PrintJob job(document, basicConfig, printConfig, metrics, painter);
    if (!job.print(printer, 0, rows - 1).Success) state.SkipWithError("the job failed");
  }
  const double size = static_cast<double>(QFileInfo(path).size());
  state.counters["pdfBytes"] = size;
  state.counters["bytesPerPage"] = size / rows;
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(printRows)
    ->ArgsProduct({{1000, 5000, 20000}, {0}})
    ->ArgsProduct({{1, 1000, 20000}, {1}})
    ->ArgNames({"rows", "background"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
