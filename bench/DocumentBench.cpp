// Saving and loading a document whose background is a 1754 × 1240 PNG, and decoding that picture.
#include "model/TThNoshiManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// A background as the program stores one: soft gradients with cords of colour, so the PNG
// compresses like a real design rather than like a flat fill.
RasterImage Background() {
  // 1754 × 1240 pixels at 4 bytes each, 8,699,840 bytes in row-major order.
  RasterImage image;
  image.Width = 1754;
  image.Height = 1240;
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height * 4);
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      std::uint8_t* pixel = &image.Pixels[(static_cast<std::size_t>(y) * image.Width + x) * 4];
      // The cord is the band of rows 581 to 659 around the middle row 620, and only rows where y /
      // 8 is even fall in it, which gives stripes 8 rows high.
      const bool cord = std::abs(y - image.Height / 2) < 40 && (y / 8) % 2 == 0;
      // sin lies in −1..1, so shade lies in 215..255; the blue value shade − 10 therefore stays in
      // 205..245 and never wraps.
      const auto shade = static_cast<std::uint8_t>(235 + 20 * std::sin(x * 0.01 + y * 0.003));
      pixel[0] = cord ? 200 : shade;
      pixel[1] = cord ? static_cast<std::uint8_t>(30 + (x + y) % 40) : shade;
      pixel[2] = cord ? 40 : static_cast<std::uint8_t>(shade - 10);
      pixel[3] = 255;
    }
  }
  return image;
}

struct DocumentFile {
  DocumentFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "document_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    path = LocalPath(folder + "/sheet.kvd");
    // Abort follows if the picture cannot be assigned, since every benchmark saves or loads it.
    if (!document.Picture.AssignImage(Background())) std::abort();
    // One frame for each kind from Title to Post inclusive.
    for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind)
      document.StringFrames.Add(std::make_unique<TThStringFrame>(kind));
    document.PaperConfig.PaperName = Cp932Text("A4");
    document.PaperConfig.PaperWidth = 297;
    // A4 in landscape: 297 wide by 210 high.
    document.PaperConfig.PaperHeight = 210;
  }
  ~DocumentFile() { std::filesystem::remove_all(folder); }

  std::string folder;
  LocalPath path;
  TThNoshiManager document;
};

// The function-local static builds the document and its folder once and shares them across all
// three benchmarks.
DocumentFile& Files() {
  static DocumentFile files;
  return files;
}

void SaveDocument(benchmark::State& state) {
  DocumentFile& files = Files();
  for (auto _ : state)
    if (!files.document.SaveToFile(files.path)) state.SkipWithError("save failed");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(files.path.bytes()));
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMillisecond);

void LoadDocument(benchmark::State& state) {
  DocumentFile& files = Files();
  // The file is saved before the loop, so it exists even when this benchmark runs first or alone.
  if (!files.document.SaveToFile(files.path)) state.SkipWithError("save failed");
  for (auto _ : state) {
    TThNoshiManager loaded;
    if (!loaded.LoadFromFile(files.path)) state.SkipWithError("load failed");
    // Using the width keeps the loaded document's result from being optimized away.
    benchmark::DoNotOptimize(loaded.Picture.Width());
  }
}
BENCHMARK(LoadDocument)->Unit(benchmark::kMillisecond);

void LoadDocumentAndDecodeBackground(benchmark::State& state) {
  DocumentFile& files = Files();
  if (!files.document.SaveToFile(files.path)) state.SkipWithError("save failed");
  for (auto _ : state) {
    TThNoshiManager loaded;
    // Picture.Image() forces the background to be decoded, so this benchmark's time less
    // LoadDocument's is the decoding cost.
    if (!loaded.LoadFromFile(files.path) || !loaded.Picture.Image()) state.SkipWithError("load failed");
  }
}
BENCHMARK(LoadDocumentAndDecodeBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
