// Loading a 10,000-line CSV file and rebuilding its rows with six columns chosen.
#include "model/CsvFileText.h"
#include "model/TThNoshiCsvManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Every benchmark reads or rebuilds this many generated lines.
constexpr int LineCount = 10000;

// Rows as a merge-printing list holds them: title, date, name with a full-width space, company,
// post, and now and then a quoted address over two lines, a quoted quote or a note.
std::string Utf8CsvText() {
  const char* titles[] = {"御祝", "内祝", "御礼", "寿", "御中元", "御歳暮", "志", "粗品"};
  const char* families[] = {"山田", "佐藤", "鈴木", "高橋", "田中", "渡辺", "伊藤", "能登", "表", "曽我部"};
  const char* givens[] = {"太郎", "花子", "一郎", "美咲", "健太", "陽子", "翔太", "由美子"};
  const char* companies[] = {"株式会社表参道ソフト", "能美工業株式会社", "有限会社ケルン", "東京海上商事", ""};
  const char* posts[] = {"代表取締役", "部長", "課長", "係長", "", "会長"};
  std::string text;
  for (int i = 0; i < LineCount; ++i) {
    text += titles[i % 8];
    text += ",令和6年";
    text += std::to_string(1 + i % 12) + "月吉日,";
    text += families[i % 10];
    text += "　";
    text += givens[(i / 10) % 8];
    text += ",";
    text += companies[i % 5];
    text += ",";
    text += posts[i % 6];
    // Every third line has a quoted field with a CR LF inside it, so the loader has to keep a line
    // break within one field. Every fourth line has a field with doubled quotes.
    if (i % 3 == 0)
      text += ",\"東京都千代田区丸の内" + std::to_string(i % 9 + 1) + "丁目\r\n" + std::to_string(i) + "号室\"";
    if (i % 4 == 0) text += ",\"担当 \"\"" + std::string(families[(i + 3) % 10]) + "\"\" 様\"";
    if (i % 7 == 0) text += ",備考あり";
    text += "\r\n";
  }
  return text;
}

// The benchmark's files, written once into a folder of their own and removed at exit.
struct CsvFiles {
  // The folder is made once, and abort follows if it cannot be made or the text does not convert,
  // since every benchmark needs both files.
  CsvFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "csv_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    const std::string utf8 = Utf8CsvText();
    Cp932Text sjis;
    Utf8Text error;
    if (!CsvFileTextToSjis(utf8, sjis, error)) std::abort();
    shiftJis = write("sjis.csv", sjis.bytes());
    // The same rows in UTF-8 with the mark in front, so both loaders read identical content.
    utf8WithMark = write("utf8.csv", "\xEF\xBB\xBF" + utf8);
  }
  // Runs at exit as the destructor of the function-local static.
  ~CsvFiles() { std::filesystem::remove_all(folder); }

  LocalPath write(const char* name, const std::string& bytes) const {
    const LocalPath path(folder + "/" + name);
    std::ofstream(path.bytes(), std::ios::binary) << bytes;
    return path;
  }

  std::string folder;
  LocalPath shiftJis;
  LocalPath utf8WithMark;
};

// Builds the files on first use by a benchmark rather than at program start, and every benchmark
// shares them.
const CsvFiles& Files() {
  static const CsvFiles files;
  return files;
}

// The columns are chosen before loading so that the rows are built with these six; column 5 is
// never chosen.
void ChooseSixColumns(TThNoshiCsvManager& table) {
  table.SetColumnTitle(0);
  table.SetColumnTitleLeft(1);
  table.SetColumnTitleRight(6);
  table.SetColumnName(2);
  table.SetColumnNameLeft(3);
  table.SetColumnNameRight(4);
}

void LoadCsvFile(benchmark::State& state, const LocalPath& path) {
  TThNoshiCsvManager table;
  ChooseSixColumns(table);
  // The one table is loaded again on each iteration.
  for (auto _ : state) {
    if (!table.LoadCsvFile(path)) state.SkipWithError(table.LastError().bytes().c_str());
    benchmark::DoNotOptimize(table.CurrentRow());
  }
  // Items come from Count after the last load and bytes from the file's size, so the report gives
  // rows and bytes per second.
  state.SetItemsProcessed(state.iterations() * table.Count());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(path.bytes())));
}

void LoadShiftJisCsvFile(benchmark::State& state) { LoadCsvFile(state, Files().shiftJis); }
void LoadUtf8CsvFile(benchmark::State& state) { LoadCsvFile(state, Files().utf8WithMark); }

void RebuildRows(benchmark::State& state) {
  TThNoshiCsvManager table;
  ChooseSixColumns(table);
  // Only RebuildRows is timed; the load happens once, before the loop.
  if (!table.LoadCsvFile(Files().shiftJis)) state.SkipWithError(table.LastError().bytes().c_str());
  for (auto _ : state) {
    table.RebuildRows();
    benchmark::DoNotOptimize(table.Items(0));
  }
  state.SetItemsProcessed(state.iterations() * table.Count());
}

void MaxColumnCount(benchmark::State& state) {
  TThNoshiCsvManager table;
  if (!table.LoadCsvFile(Files().shiftJis)) state.SkipWithError(table.LastError().bytes().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(table.MaxColumnCount());
  // The items counted are the lines of Lines rather than the built rows.
  state.SetItemsProcessed(state.iterations() * table.Lines.Count());
}

}  // namespace

BENCHMARK(LoadShiftJisCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadUtf8CsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildRows)->Unit(benchmark::kMillisecond);
BENCHMARK(MaxColumnCount)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
