// What a user does in the main window, each event timed until the preview has painted it: typing
// in the name box, dragging a frame, resizing the window, loading a long CSV file.
#include "BenchWindow.h"
#include "EventTimes.h"
#include "PaintCounter.h"

#include "common/UnitConversion.h"
#include "model/TThNoshiManager.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// The centre of the title frame in the preview's pixels.
QPoint TitleCentre(BenchWindow& bench) {
  const TThNoshiManager& document = bench.window().session().document();
  const TThStringFrame& title = *document.StringFrames.FindByKind(FrameKind::Title);
  const QWidget& preview = bench.control("ImgPreview");
  const PreviewFitResult fit = document.PreviewFit(preview.width(), preview.height());
  return QPoint(static_cast<int>(fit.Left + MmToPixel(fit.PixelsPerInch, title.Left + title.Width / 2)),
                static_cast<int>(fit.Top + MmToPixel(fit.PixelsPerInch, title.Top + title.Height / 2)));
}

// One key in the name box, a Japanese character committed by the input method or a backspace.
void typeInNameBox(benchmark::State& state) {
  BenchWindow bench;
  QWidget& names = bench.control("MemoNameList");
  names.setFocus();
  PaintCounter preview(bench.control("ImgPreview"));
  EventTimes times;
  bool typed = false;
  for (auto _ : state) {
    bool painted = false;
    times.measure([&] {
      painted = preview.paintedAfter([&] {
        if (typed) {
          QTest::keyClick(&names, Qt::Key_Backspace);
        } else {
          QInputMethodEvent commit;
          commit.setCommitString(QStringLiteral("山"));
          QCoreApplication::sendEvent(&names, &commit);
        }
      });
    });
    if (!painted) state.SkipWithError("the preview did not paint the key");
    typed = !typed;
  }
  times.report(state);
}
BENCHMARK(typeInNameBox)->Unit(benchmark::kMillisecond);

// One mouse move while a frame is dragged with the right button.
void dragFrameStep(benchmark::State& state) {
  BenchWindow bench;
  QWidget& preview = bench.control("ImgPreview");
  const QPoint start = TitleCentre(bench);
  QTest::mousePress(&preview, Qt::RightButton, {}, start);
  const QWidget& shape = bench.control("ShapeStringFrame");
  if (!shape.isVisible()) state.SkipWithError("no frame was picked up");
  const QPoint shapeStart = shape.pos();
  EventTimes times;
  int step = 0;
  for (auto _ : state) {
    const QPoint to = start + QPoint(step % 20, step % 7);
    times.measure([&] {
      QTest::mouseMove(&preview, to);
      QCoreApplication::processEvents();
    });
    ++step;
  }
  if (step > 1 && shape.pos() == shapeStart) state.SkipWithError("the frame did not follow the mouse");
  QTest::mouseRelease(&preview, Qt::RightButton, {}, start);
  times.report(state);
}
BENCHMARK(dragFrameStep)->Unit(benchmark::kMillisecond);

// Letting go of a dragged frame: its new place stored and the sheet drawn again.
void dropFrame(benchmark::State& state) {
  BenchWindow bench;
  QWidget& preview = bench.control("ImgPreview");
  PaintCounter paints(preview);
  EventTimes times;
  int step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QPoint start = TitleCentre(bench);
    const QPoint to = start + QPoint(step % 2 == 0 ? 8 : -8, 0);
    QTest::mousePress(&preview, Qt::RightButton, {}, start);
    QTest::mouseMove(&preview, to);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    bool painted = false;
    times.measure(
        [&] { painted = paints.paintedAfter([&] { QTest::mouseRelease(&preview, Qt::RightButton, {}, to); }); });
    if (!painted) state.SkipWithError("the preview did not paint the drop");
    ++step;
  }
  times.report(state);
}
BENCHMARK(dropFrame)->Unit(benchmark::kMillisecond);

// One step of a window border dragged by the user: the layout, the preview fitted and painted.
void resizeStep(benchmark::State& state) {
  BenchWindow bench;
  PaintCounter preview(bench.control("ImgPreview"));
  EventTimes times;
  int step = 0;
  for (auto _ : state) {
    // Growing by one pixel each way, then back to the start: every step is a new size.
    step = step % 40 + 1;
    bool painted = false;
    times.measure([&] { painted = preview.paintedAfter([&] { bench.window().resize(1280 + step, 860 + step); }); });
    if (!painted) state.SkipWithError("the preview did not paint the new size");
  }
  times.report(state);
}
BENCHMARK(resizeStep)->Unit(benchmark::kMillisecond);

// A CSV file of 100,000 lines read with the CSV command, then the last row shown.
void loadCsvAndShowLastRow(benchmark::State& state) {
  BenchWindow bench;
  const QString csv = bench.writeCsv(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench.loadCsv(csv);
    bench.click("pngBtnLastLine");
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = static_cast<double>(bench.window().session().document().CsvManager.Count());
  state.counters["shown"] = static_cast<double>(bench.window().session().document().CsvManager.CurrentLine + 1);
}
BENCHMARK(loadCsvAndShowLastRow)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
