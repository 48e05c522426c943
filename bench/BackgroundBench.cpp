// Loading the factory background images as start-up does, and decoding every full-size image.
// The folder is the first argument, else KELVANE_BG_FOLDER, else share/kelvane/bg of the build tree.
#include "model/FileIo.h"
#include "model/TThBackGroundImageList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

// Beside the build tree's bench/ folder, where the build draws the factory images.
std::string DefaultFolder() {
  std::error_code failure;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) return "share/kelvane/bg";
  return (executable.parent_path() / ".." / "share" / "kelvane" / "bg").lexically_normal().string();
}

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Start-up: every full-size header checked and every small image decoded.
void LoadBackgrounds(benchmark::State& state) {
  std::size_t encoded = 0;
  std::size_t decoded = 0;
  int count = 0;
  for (auto _ : state) {
    TThBackGroundImageList list;
    if (!list.LoadFromFolder(LocalPath(Folder()))) {
      state.SkipWithError(list.LastError().bytes().c_str());
      return;
    }
    count = list.Count();
    encoded = 0;
    decoded = 0;
    for (int i = 0; i < count; ++i) {
      const TThBackGroundImage& image = *list.Items(i);
      encoded += image.FullImage.Encoded().size() + image.SmallImage.Encoded().size();
      decoded += image.SmallImage.Image()->Pixels.size();
    }
  }
  state.counters["images"] = count;
  state.counters["encoded_MB"] = Megabytes(encoded);
  state.counters["decoded_small_MB"] = Megabytes(decoded);
}
BENCHMARK(LoadBackgrounds)->Unit(benchmark::kMillisecond);

// What the first use of each full-size image costs, all of them together.
void DecodeFullImages(benchmark::State& state) {
  std::size_t decoded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TThBackGroundImageList list;
    if (!list.LoadFromFolder(LocalPath(Folder()))) {
      state.SkipWithError(list.LastError().bytes().c_str());
      return;
    }
    state.ResumeTiming();
    decoded = 0;
    for (int i = 0; i < list.Count(); ++i) {
      const auto image = list.Items(i)->FullImage.Image();
      if (!image) {
        state.SkipWithError("a full-size image does not decode");
        return;
      }
      decoded += image->Pixels.size();
    }
  }
  state.counters["decoded_full_MB"] = Megabytes(decoded);
}
BENCHMARK(DecodeFullImages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [benchmark options] [BACKGROUND-FOLDER]\n", argv[0]);
    return 2;
  }
  const char* fromEnvironment = std::getenv("KELVANE_BG_FOLDER");
  Folder() = argc == 2 ? argv[1] : fromEnvironment && *fromEnvironment ? fromEnvironment : DefaultFolder();
  if (!FileExists(LocalPath(Folder() + "/0.png"))) {
    std::fprintf(stderr, "no background images in %s\n", Folder().c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
