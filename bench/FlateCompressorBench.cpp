// Compressing the streams of a merge-printed PDF: a page's content, written once per CSV row, and
// a large stream, as a font program or a picture's pixels are.
#include "print/FlateCompressor.h"
#include "print/PdfContentStream.h"

#include <QColor>
#include <QString>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// The content of a sheet of six short vertical columns over a background picture, about 850 bytes
// as a merge-printed page has it.
QByteArray PageContent() {
  PdfContentStream content;
  content.transform(QTransform(0.06, 0, 0, -0.06, 0, 595));
  content.saveState();
  content.transform(QTransform(14033, 0, 0, -9917, 0, 9917));
  content.drawImage("Im3");
  content.restoreState();
  const char16_t* columns[] = {u"御祝", u"令和八年", u"１２３４号", u"山田太郎", u"株式会社４２", u"部長"};
  for (int column = 0; column < 6; ++column) {
    content.beginActualText(QString::fromUtf16(columns[column]));
    content.beginText();
    if (column == 0) {
      content.font("F5");
      content.fillColor(Qt::black);
      content.textRenderMode(0);
    }
    content.textMatrix(QTransform(324.11548, 0, 0, -323.77146, 5744.04662 + column * 637.3, 491.61502));
    QByteArray codes;
    for (int glyph = 0; glyph < 4; ++glyph) PdfContentStream::appendGlyphCode(codes, 0x0B54 + column * 97 + glyph * 13);
    content.showGlyphs(codes);
    content.endText();
    content.endActualText();
  }
  return content.data();
}

// Bytes that hardly pack, as a photograph's pixels or an outline font's programs.
QByteArray NoisyBytes(int size) {
  std::mt19937 random(1);
  QByteArray bytes(size, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(100 + random() % 24);
  return bytes;
}

void compressStream(benchmark::State& state, const QByteArray& data, int level) {
  FlateCompressor compressor;
  for (auto _ : state) benchmark::DoNotOptimize(compressor.compress(data, level).size());
  state.counters["packedBytes"] = static_cast<double>(compressor.compress(data, level).size());
  state.SetBytesProcessed(state.iterations() * data.size());
}

void compressPage(benchmark::State& state) { compressStream(state, PageContent(), FlateCompressor::FastestLevel); }
BENCHMARK(compressPage);

void compressLarge(benchmark::State& state) {
  compressStream(state, NoisyBytes(4 << 20), static_cast<int>(state.range(0)));
}
BENCHMARK(compressLarge)
    ->Arg(FlateCompressor::FastestLevel)
    ->Arg(FlateCompressor::BalancedLevel)
    ->ArgName("level")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
