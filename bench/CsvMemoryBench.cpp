// Memory a CSV table takes, as a multiple of its file's size: the peak while it loads and what it
// keeps. The heap is counted by this program's own operator new, so every byte the table asks for
// is seen, and nothing else the process holds.
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThNoshiCsvManager.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> g_inUse{0};
std::atomic<std::size_t> g_peak{0};

void* Counted(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  const std::size_t now = g_inUse += malloc_usable_size(block);
  std::size_t peak = g_peak;
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void Uncounted(void* block) {
  if (block == nullptr) return;
  g_inUse -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Counted(size); }
void* operator new[](std::size_t size) { return Counted(size); }
void operator delete(void* block) noexcept { Uncounted(block); }
void operator delete[](void* block) noexcept { Uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { Uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { Uncounted(block); }

namespace {

std::string EmptyLines() {
  std::string text;
  for (int i = 0; i < 2000000; ++i) text += "\r\n";
  return text;
}

// Typical merge rows in code page 932: title, name with a full-width space, company, post.
std::string NameList() {
  const std::string row =
      "\x8C\xE4\x8F\x6A,\x8E\x52\x93\x63\x81\x40\x91\xBE\x98\x59,\x8A\x94\x8E\xAE\x89\xEF\x8E\xD0,"
      "\x91\xE3\x95\x5C\r\n";
  std::string text;
  while (text.size() < 16 * 1024 * 1024) text += row;
  return text;
}

std::string OneLineOfFields() {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "field" + std::to_string(i) + ",";
  return text + "\r\n";
}

LocalPath WriteFile(const std::string& name, const std::string& bytes) {
  const LocalPath path((std::filesystem::temp_directory_path() / name).string());
  std::ofstream(path.bytes(), std::ios::binary) << bytes;
  return path;
}

// Loads the file into a table with four columns chosen and keeps it: the counters are the heap's
// peak while loading and what the table keeps, each per byte of the file.
void LoadCsvFile(benchmark::State& state, const LocalPath& (*file)()) {
  const LocalPath& path = file();
  const double size = static_cast<double>(std::filesystem::file_size(path.bytes()));
  double peak = 0;
  double kept = 0;
  for (auto _ : state) {
    const std::size_t base = g_inUse;
    g_peak = base;
    {
      TThNoshiCsvManager table;
      table.SetColumnTitle(0);
      table.SetColumnName(1);
      table.SetColumnNameRight(2);
      table.SetColumnNameLeft(3);
      if (!table.LoadCsvFile(path)) state.SkipWithError(table.LastError().bytes().c_str());
      benchmark::DoNotOptimize(table.CurrentRow());
      kept = static_cast<double>(g_inUse - base) / size;
      peak = static_cast<double>(g_peak - base) / size;
    }
  }
  state.counters["peak_per_file_byte"] = peak;
  state.counters["kept_per_file_byte"] = kept;
}

const LocalPath& EmptyLinesFile() {
  static const LocalPath path = WriteFile("kelvane-bench-empty-lines.csv", EmptyLines());
  return path;
}
const LocalPath& NameListFile() {
  static const LocalPath path = WriteFile("kelvane-bench-names.csv", NameList());
  return path;
}
const LocalPath& OneLineFile() {
  static const LocalPath path = WriteFile("kelvane-bench-one-line.csv", OneLineOfFields());
  return path;
}

void TwoMillionEmptyLines(benchmark::State& state) { LoadCsvFile(state, EmptyLinesFile); }
void SixteenMegabytesOfNames(benchmark::State& state) { LoadCsvFile(state, NameListFile); }

// A document's CSV block of 16 MB read back from its stream.
void DocumentCsvBlock(benchmark::State& state) {
  TThNoshiCsvManager source;
  source.Lines.SetTextStr(NameList());
  StreamWriter stream;
  if (!source.SaveToStream(stream)) state.SkipWithError("cannot write the block");
  const std::string block = stream.TakeBuffer();
  double peak = 0;
  for (auto _ : state) {
    const std::size_t base = g_inUse;
    g_peak = base;
    TThNoshiCsvManager table;
    StreamReader reader(block);
    if (!table.LoadFromStream(reader)) state.SkipWithError("cannot read the block");
    peak = static_cast<double>(g_peak - base) / static_cast<double>(block.size());
  }
  state.counters["peak_per_block_byte"] = peak;
}

// Every field of one record of 40,000: one pass, whatever the field count.
void FieldsOfOneLongRecord(benchmark::State& state) {
  TThNoshiCsvManager table;
  if (!table.LoadCsvFile(OneLineFile())) state.SkipWithError(table.LastError().bytes().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(table.Lines.Fields(0));
  state.SetItemsProcessed(state.iterations() * 40000);
}

}  // namespace

BENCHMARK(TwoMillionEmptyLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SixteenMegabytesOfNames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DocumentCsvBlock)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FieldsOfOneLongRecord)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
