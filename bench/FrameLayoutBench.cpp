// Laying out one frame with the installed fonts, and replaying what it drew.
#include "model/TThStringFrame.h"
#include "platform/Cp932Text.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "render/VerticalText.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int SheetWidth = 1169;  // A4 landscape, sheet units
constexpr int SheetHeight = 827;
constexpr double PreviewScale = 1;  // device pixels per sheet unit, about a preview's size

// Three columns of ten characters, with the marks vertical text treats specially.
TThStringFrame benchFrame() {
  TThStringFrame frame(FrameKind::Name);
  frame.Content = QStringToSjis(u"御祝御結婚記念品贈呈\r\n株式会社ケーキ（大）\r\n山田太郎、花子。ABC"_qs).Bytes;
  frame.Left = 120;
  frame.Top = 20;
  frame.Height = 100;
  return frame;
}

void layoutAndDraw(benchmark::State& state) {
  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  const TThStringFrame frame = benchFrame();
  for (auto _ : state) {
    Metafile sheet;
    sheet.SetSize(SheetWidth, SheetHeight);
    DrawFrameText(frame, metrics, sheet, true);
    benchmark::DoNotOptimize(sheet.Commands().data());
  }
}
BENCHMARK(layoutAndDraw)->Unit(benchmark::kMicrosecond);

void replayOntoImage(benchmark::State& state) {
  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  MetafilePainter painter(fonts);
  Metafile sheet;
  sheet.SetSize(SheetWidth, SheetHeight);
  DrawFrameText(benchFrame(), metrics, sheet, true);
  QImage image(static_cast<int>(SheetWidth * PreviewScale), static_cast<int>(SheetHeight * PreviewScale),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  for (auto _ : state) {
    QPainter device(&image);
    painter.draw(device, sheet, QRectF(image.rect()));
  }
}
BENCHMARK(replayOntoImage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no display is needed to measure or draw into an image.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
