// Laying out one frame and a whole sheet with the installed fonts, and replaying what was drawn.
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "model/TThStringFrame.h"
#include "platform/Cp932QString.h"
#include "platform/FontResolver.h"
#include "platform/LocalPathQString.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "render/SheetLayout.h"
#include "render/SheetRenderer.h"
#include "render/VerticalText.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int SheetWidth = 1169;  // A4 landscape, sheet units
constexpr int SheetHeight = 827;
constexpr double PreviewScale = 1;  // device pixels per sheet unit, about a preview's size

// The benchmarks' texts are all code page 932 characters.
Cp932Text Cp932(const QString& text) {
  const Cp932Encoding encoding = QStringToCp932(text);
  if (!encoding) std::abort();
  return *encoding.text();
}

// Three columns of ten characters, with the marks vertical text treats specially.
TThStringFrame benchFrame() {
  TThStringFrame frame(FrameKind::Name);
  frame.Content = Cp932(u"御祝御結婚記念品贈呈\r\n株式会社ケーキ（大）\r\n山田太郎、花子。ABC"_qs);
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

// The factory's start document with all seven frames filled, as a sheet of merge printing has them.
void fillDocument(TThNoshiManager& document) {
  const QString factory = QCoreApplication::applicationDirPath() + u"/../share/kelvane/default.dat"_qs;
  if (!document.LoadFromFile(QStringToLocalPath(factory))) {
    document.PaperConfig.PaperWidth = 297;
    document.PaperConfig.PaperHeight = 210;
  }
  EnsureAllFrameKinds(document);
  const char16_t* texts[] = {u"御祝",
                             u"令和八年十二月吉日",
                             u"創立五十周年記念",
                             u"山田太郎\r\n花子",
                             u"株式会社ケルン",
                             u"\\東京都千代田区\r\n丸の内一丁目",
                             u"代表取締役"};
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
    document.StringFrames.FindByKind(kind)->Content = Cp932(QString::fromUtf16(texts[kind - 1]));
}

void renderSheet(benchmark::State& state) {
  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  TThNoshiManager document;
  fillDocument(document);
  const TThBasicConfig basicConfig(Cp932Text("/home/user/"));
  const TThPrintConfig printConfig;
  for (auto _ : state) {
    Metafile sheet;
    RenderSheet(document, sheet, metrics, false, basicConfig, printConfig, RenderMode::Preview);
    benchmark::DoNotOptimize(sheet.Commands().data());
  }
}
BENCHMARK(renderSheet)->Unit(benchmark::kMicrosecond);

// One keystroke in the name box as the main window answers it: the sheet rendered anew and painted
// into an 800 × 566 preview, black margins, background, frame boxes and text.
void renderAndPaintPreview(benchmark::State& state) {
  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  MetafilePainter painter(fonts);
  TThNoshiManager document;
  fillDocument(document);
  const TThBasicConfig basicConfig(Cp932Text("/home/user/"));
  const TThPrintConfig printConfig;
  QImage preview(800, 566, QImage::Format_ARGB32_Premultiplied);
  TThStringFrame& names = *document.StringFrames.FindByKind(FrameKind::Name);
  const Cp932Text typed = names.Content;
  std::size_t keystroke = 0;
  for (auto _ : state) {
    names.Content = Cp932Text(typed.view().substr(0, ++keystroke % (typed.size() + 1)));
    Metafile sheet;
    RenderSheet(document, sheet, metrics, false, basicConfig, printConfig, RenderMode::Preview);
    QPainter device(&preview);
    device.fillRect(preview.rect(), Qt::black);
    device.setRenderHint(QPainter::Antialiasing);
    painter.draw(device, sheet, QRectF(preview.rect()));
  }
}
BENCHMARK(renderAndPaintPreview)->Unit(benchmark::kMillisecond);

}  // namespace
