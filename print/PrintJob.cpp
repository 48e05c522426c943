// Printing a document on a printer: one page for the sheet, or one page per CSV row.
#include "print/PrintJob.h"

#include "common/UnitConversion.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/ApplicationTitle.h"
#include "platform/MetafilePainter.h"
#include "print/PrinterDevice.h"
#include "render/SheetRenderer.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const QString RangeRefused = QStringLiteral("印刷範囲が正しくありません");
const QString BeginFailed = QStringLiteral("プリンターで印刷を始めることができませんでした");
const QString NewPageFailed = QStringLiteral("プリンターで次のページを始めることができませんでした");
const QString EndFailed = QStringLiteral("印刷データを最後までプリンターへ送ることができませんでした");
const QString DrawingFailed = QStringLiteral("印刷するページを作ることができませんでした");

// Offsets typed into the dialog may hold any double; beyond a metre the sheet is off every page
// anyway, and the bound keeps the conversion to whole dots defined.
double usableOffset(double mm) {
  if (!std::isfinite(mm)) return 0;
  return std::clamp(mm, -TThPrintConfig::LargestOffset, TThPrintConfig::LargestOffset);
}

// The reason of a failed step, with the printer's name and its own words.
PrintJobResult Failed(const PrinterDevice& printer, const QString& step) {
  QString reason = step;
  const QString detail = printer.errorString();
  if (!detail.isEmpty()) reason += QStringLiteral("。") + detail;
  const QString name = printer.name();
  if (!name.isEmpty()) reason = QStringLiteral("「%1」: %2").arg(name, reason);
  return {false, reason, {}};
}

// Gives the document's current CSV row back when the job ends, however it ends.
class CurrentLineKept {
 public:
  explicit CurrentLineKept(TThNoshiCsvManager& table) : m_table(table), m_line(table.CurrentLine) {}
  ~CurrentLineKept() { m_table.CurrentLine = m_line; }
  CurrentLineKept(const CurrentLineKept&) = delete;
  CurrentLineKept& operator=(const CurrentLineKept&) = delete;

 private:
  TThNoshiCsvManager& m_table;
  std::int32_t m_line;
};

}  // namespace

PrintJob::PrintJob(TThNoshiManager& document, const TThBasicConfig& basicConfig, const TThPrintConfig& printConfig,
                   TextMetrics& metrics, MetafilePainter& painter)
    : m_document(document),
      m_basicConfig(basicConfig),
      m_printConfig(printConfig),
      m_metrics(metrics),
      m_painter(painter) {}

QString PrintJob::jobTitle() { return ApplicationTitle() + QStringLiteral("- 印刷 -"); }

QRectF PrintJob::sheetTarget(const PrinterDeviceValues& values, double offsetLeft, double offsetTop) {
  const double dx = static_cast<double>(MmToPixel(values.LogPixelsX, usableOffset(offsetLeft)));
  const double dy = static_cast<double>(MmToPixel(values.LogPixelsY, usableOffset(offsetTop)));
  // The painter's origin is the printable area's corner, which lies at the physical offsets from
  // the paper's corner: taking them off puts the sheet on the paper's corner at its true size.
  return QRectF(dx - values.PhysicalOffsetX, dy - values.PhysicalOffsetY, values.PhysicalWidth, values.PhysicalHeight);
}

PrintJobResult PrintJob::print(PrinterDevice& printer, int from, int to) {
  TThNoshiCsvManager& table = m_document.CsvManager;
  if (m_document.DrawMode == DrawMode::Csv) {
    if (to < from || from < 0 || to >= table.Count()) return {false, RangeRefused, {}};
  } else {
    from = to = 0;
  }
  const CurrentLineKept kept(table);

  const TThPaperConfig& paper = m_document.PaperConfig;
  printer.setOrientation(paper.PaperHeight > paper.PaperWidth ? QPageLayout::Portrait : QPageLayout::Landscape);
  printer.setCopyCount(m_printConfig.PrintNum);
  printer.setJobTitle(jobTitle());
  const QRectF target = sheetTarget(printer.deviceValues(), m_printConfig.PrintPosLeft, m_printConfig.PrintPosTop);

  if (!printer.beginDocument()) return Failed(printer, BeginFailed);
  const QString reason = printPages(printer, from, to, target);
  // The document is ended also after a failed page, so the printer is never left with an open job.
  const bool ended = printer.endDocument();
  if (!reason.isEmpty()) return Failed(printer, reason);
  if (!ended) return Failed(printer, EndFailed);
  return {true, {}, printer.queuedJob()};
}

QString PrintJob::printPages(PrinterDevice& printer, int from, int to, const QRectF& target) {
  try {
    for (int i = from; i <= to; ++i) {
      // One metafile at a time, freed as soon as its page is drawn.
      Metafile sheet;
      m_document.CsvManager.CurrentLine = i;
      if (!RenderSheet(m_document, sheet, m_metrics, false, m_basicConfig, m_printConfig, RenderMode::Print))
        return DrawingFailed;
      if (!printer.drawSheet(sheet, target, m_painter)) return BeginFailed;
      if (i < to && !printer.newPage()) return NewPageFailed;
    }
  } catch (const std::exception&) {
    // Running out of memory while composing a page ends the job, not the program.
    return DrawingFailed;
  }
  return {};
}
