// The print dialog as a user meets it: opened on a merge of 1,000 rows, and stepped row by row.
#include "BenchWindow.h"
#include "EventTimes.h"
#include "PaintCounter.h"

#include "model/TThNoshiManager.h"
#include "ui/ImageButton.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"
#include "ui/TFormPrint.h"

#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 1000;

// The main window in CSV mode with Rows rows, and its print dialog.
class Session {
 public:
  Session() { m_bench.loadCsv(m_bench.writeCsv(Rows)); }

  TFormPrint& dialog() { return m_bench.window().formPrint(); }
  void execute() {
    TFormMain& window = m_bench.window();
    dialog().Execute(window.session().document(), window.session().printConfig(), window.session().basicConfig());
  }
  int currentLine() { return m_bench.window().session().document().CsvManager.CurrentLine; }

 private:
  BenchWindow m_bench;
};

// From the click on the print command to the dialog painted: printers, controls, preview. The
// dialog runs modal, as in the program, and closes as soon as it has painted.
void openPrintDialog(benchmark::State& state) {
  Session session;
  EventTimes times;
  for (auto _ : state) {
    times.measure([&] {
      TFormPrint& dialog = session.dialog();
      QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.repaint();
        dialog.reject();
      });
      session.execute();
    });
  }
  times.report(state);
}
BENCHMARK(openPrintDialog)->Unit(benchmark::kMillisecond);

// One click on the next-page button: the next row rendered and the preview painted.
void stepPreviewRow(benchmark::State& state) {
  Session session;
  TFormPrint& dialog = session.dialog();
  auto* next = dialog.findChild<ImageButton*>(QStringLiteral("pngBtnNextPage"));
  PaintCounter preview(*dialog.findChild<QWidget*>(QStringLiteral("ImgPreview")));
  EventTimes times;
  QTimer::singleShot(0, &dialog, [&] {
    for (auto _ : state) {
      bool painted = false;
      times.measure([&] { painted = preview.paintedAfter([&] { next->click(); }); });
      if (!painted) state.SkipWithError("the preview did not paint the next row");
    }
    dialog.reject();
  });
  session.execute();
  times.report(state);
  state.counters["row"] = session.currentLine() + 1;
}
BENCHMARK(stepPreviewRow)->Unit(benchmark::kMillisecond);

}  // namespace
