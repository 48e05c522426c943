// What kelvane-batch does for each command, with the settings of a data folder.
#include "BatchCommands.h"

#include "CsvFileJson.h"
#include "DocumentJson.h"

#include "model/DataFolder.h"
#include "model/FileIo.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "platform/MetafilePainter.h"
#include "platform/ProgramFolders.h"
#include "platform/ShellFolders.h"
#include "platform/Utf8QString.h"
#include "print/CupsPrinterDevice.h"
#include "print/PdfPrinterDevice.h"
#include "print/PrintJob.h"
#include "print/SystemPrinters.h"
#include "render/SheetRenderer.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>

#include <cstdio>

namespace {

// Millimetres per inch, to turn the paper size into pixels at the chosen dpi.
constexpr double MmPerInch = 25.4;

void Print(const QJsonObject& json) {
  const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
}

// Any other name gives Preview; parse has already limited --mode to these two and preview.
RenderMode ModeNamed(const QString& name) {
  if (name == u"print-preview") return RenderMode::PrintPreview;
  if (name == u"print") return RenderMode::Print;
  return RenderMode::Preview;
}

}  // namespace

namespace {

// The documents folder as the settings hold it; none when its name cannot be held.
Cp932Text StorableDocumentsFolder() {
  // A folder name QStringToCp932 cannot convert gives an empty Cp932Text.
  const Cp932Encoding folder = QStringToCp932(MyDocumentsFolder());
  return folder ? *folder.text() : Cp932Text();
}

}  // namespace

// Keeps a reference to arguments, which must outlive the commands. m_metrics is built on m_fonts,
// declared before it in the class, so the fonts exist first. The results of both loads are
// discarded, so a failing load is never reported.
BatchCommands::BatchCommands(const BatchArguments& arguments)
    : m_arguments(arguments), m_basicConfig(StorableDocumentsFolder()), m_metrics(m_fonts) {
  // The settings that change a sheet (full-width conversion, the background when printing) come
  // from the data folder; missing files leave the defaults.
  const DataFolder data(QStringToLocalPath(arguments.dataDir.isEmpty() ? KelvaneDataFolder() : arguments.dataDir));
  (void)m_basicConfig.LoadFromFile(data.BasicConfigPath());
  (void)m_printConfig.LoadFromFile(data.PrintConfigPath());
}

// pdf and print share one path; 2 is reached only if the command matches no case.
int BatchCommands::run() {
  switch (m_arguments.command) {
    case BatchArguments::Command::Info:
      return info();
    case BatchArguments::Command::Csv:
      return csv();
    case BatchArguments::Command::Png:
      return png();
    case BatchArguments::Command::Pdf:
    case BatchArguments::Command::Print:
      return printMerge();
  }
  return 2;
}

int BatchCommands::info() {
  TThNoshiManager document;
  if (!loadDocument(document)) return 1;
  // With --layout the document goes through RenderSheet in preview mode before it is printed; the
  // rendered sheet itself is never output.
  if (m_arguments.layout) {
    Metafile sheet;
    RenderSheet(document, sheet, m_metrics, false, m_basicConfig, m_printConfig, RenderMode::Preview);
  }
  Print(DocumentJson(document));
  return 0;
}

int BatchCommands::csv() {
  TThNoshiCsvManager table;
  // The csv command reads input as a CSV file, not a document, and prints its records with the
  // widest column count.
  if (!table.LoadCsvFile(QStringToLocalPath(m_arguments.input)))
    return fail(QStringLiteral("CSVファイルを読み込めません: %1 (%2) / cannot read the CSV file")
                    .arg(m_arguments.input, Utf8ToQString(table.LastError())));
  Print(CsvFileJson(table.Lines, table.MaxColumnCount()));
  return 0;
}

int BatchCommands::png() {
  TThNoshiManager document;
  if (!outputIsNotAnInput() || !loadDocument(document)) return 1;
  if (m_arguments.row) document.CsvManager.CurrentLine = *m_arguments.row - 1;
  Metafile sheet;
  RenderSheet(document, sheet, m_metrics, false, m_basicConfig, m_printConfig, ModeNamed(m_arguments.mode));

  const double dpi = m_arguments.dpi;
  // Paper millimetres to pixels: a 297 mm width at 100 dpi gives 297 / 25.4 × 100 ≈ 1169.3,
  // rounded to 1169.
  const QSize size(qRound(document.PaperConfig.PaperWidth / MmPerInch * dpi),
                   qRound(document.PaperConfig.PaperHeight / MmPerInch * dpi));
  // A side of zero or less, or over 20000 pixels, is refused before the image is allocated.
  if (size.isEmpty() || size.width() > 20000 || size.height() > 20000)
    return fail(
        QStringLiteral("用紙の大きさが正しくありません: %1 / the paper size is not valid").arg(m_arguments.input));
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter lives only in this block, so painting is finished when it is destroyed, before
    // the image is encoded.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    MetafilePainter(m_fonts).draw(painter, sheet, QRectF(QPointF(0, 0), size));
  }
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  // ReplaceFileContents is handed reason by reference; when PNG encoding itself fails, this first
  // text is what the message shows.
  Utf8Text reason("画像を作れません");
  // Written whole or not at all: a failed write leaves the previous file and no partial one.
  if (!image.save(&buffer, "PNG") ||
      !ReplaceFileContents(QStringToLocalPath(m_arguments.output),
                           std::string_view(encoded.constData(), encoded.size()), reason))
    return fail(QStringLiteral("画像を書き込めません: %1 (%2) / cannot write the image")
                    .arg(m_arguments.output, Utf8ToQString(reason)));
  return 0;
}

int BatchCommands::printMerge() {
  TThNoshiManager document;
  if (!outputIsNotAnInput() || !loadDocument(document) || !prepareMergePrinting(document)) return 1;
  // Outside CSV mode the document is one sheet; in CSV mode one per row, and no rows fails.
  const bool merge = document.DrawMode == DrawMode::Csv;
  const int rows = merge ? document.CsvManager.Count() : 1;
  if (rows == 0) return fail(QStringLiteral("印刷対象がありません / there is nothing to print"));
  // from and to default to the whole range: 10 rows and --from 3 print rows 3 to 10, passed to the
  // job as 2 to 9. A bad range returns 2, the status of a bad command line, not 1 from fail.
  const int from = m_arguments.from.value_or(1);
  const int to = m_arguments.to.value_or(rows);
  if (to < from || to > rows) {
    m_error = QStringLiteral("印刷範囲が正しくありません / the page range is not valid (1 to %1)").arg(rows);
    return 2;
  }
  // A copy of the loaded print settings, with the background unless --no-background, 1 copy unless
  // --copies, and both offsets always replaced, by 0 when not given; m_printConfig itself stays
  // unchanged.
  TThPrintConfig printConfig = m_printConfig;
  printConfig.ContainBGImage = !m_arguments.noBackground;
  printConfig.PrintPosLeft = m_arguments.offsetX;
  printConfig.PrintPosTop = m_arguments.offsetY;
  printConfig.PrintNum = m_arguments.copies.value_or(1);

  const QSizeF paper(document.PaperConfig.PaperWidth, document.PaperConfig.PaperHeight);
  MetafilePainter painter(m_fonts);
  PrintJob job(document, m_basicConfig, printConfig, m_metrics, painter);
  if (m_arguments.command == BatchArguments::Command::Pdf) {
    // The PDF goes to -o with the document's paper size.
    PdfPrinterDevice printer(m_arguments.output, paper);
    const PrintJobResult result = job.print(printer, from - 1, to - 1);
    // The reason names the file.
    if (!result.Success)
      return fail(QStringLiteral("PDFを書き込めません: %1 / cannot write the PDF").arg(result.Reason));
    return 0;
  }
  // Never the default printer in place of one that is not there.
  CupsPrinterDevice printer(m_arguments.printer, paper);
  if (!printer.isValid()) {
    // The message lists the installed printer names, or none.
    const QStringList installed = InstalledPrinterNames();
    return fail(QStringLiteral("プリンター「%1」はありません / no printer named %1\n"
                               "インストールされているプリンター / installed printers: %2")
                    .arg(m_arguments.printer,
                         installed.isEmpty() ? QStringLiteral("(なし / none)") : installed.join(QStringLiteral(", "))));
  }
  const PrintJobResult result = job.print(printer, from - 1, to - 1);
  // The reason names the printer.
  if (!result.Success) return fail(QStringLiteral("印刷できません: %1 / cannot print").arg(result.Reason));
  // On success the job id and state from the print service go to stdout; an empty state is shown
  // as unknown.
  const QString accepted = QStringLiteral("「%1」 ジョブ番号 %2 %3 / job %2 on %1\n")
                               .arg(m_arguments.printer)
                               .arg(result.Job.Id)
                               .arg(result.Job.State.isEmpty() ? QStringLiteral("(状態不明)") : result.Job.State);
  const QByteArray text = accepted.toUtf8();
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  return 0;
}

// --csv puts the document in CSV mode only once its file loads. parse succeeds only when --columns
// gave six numbers, so indexes 0 to 5 exist; they apply to the document's own CSV too. --columns
// 1,0,0,2,0,0 sets title column 0, name column 1 and the rest -1.
bool BatchCommands::prepareMergePrinting(TThNoshiManager& document) {
  if (!m_arguments.csv.isEmpty()) {
    if (!document.CsvManager.LoadCsvFile(QStringToLocalPath(m_arguments.csv))) {
      fail(QStringLiteral("CSVファイルを読み込めません: %1 (%2) / cannot read the CSV file")
               .arg(m_arguments.csv, Utf8ToQString(document.CsvManager.LastError())));
      return false;
    }
    document.DrawMode = DrawMode::Csv;
  }
  if (!m_arguments.columns.isEmpty()) {
    // 1-based column numbers on the command line, 0 for none; the table counts from 0, -1 for none.
    TThNoshiCsvManager& table = document.CsvManager;
    const QList<int>& columns = m_arguments.columns;
    table.SetColumnTitle(columns[0] - 1);
    table.SetColumnTitleLeft(columns[1] - 1);
    table.SetColumnTitleRight(columns[2] - 1);
    table.SetColumnName(columns[3] - 1);
    table.SetColumnNameLeft(columns[4] - 1);
    table.SetColumnNameRight(columns[5] - 1);
    // Rows are rebuilt once, after all six columns are set.
    table.RebuildRows();
  }
  return true;
}

bool BatchCommands::outputIsNotAnInput() {
  // Only png and pdf take -o; print has none and always passes.
  if (m_arguments.output.isEmpty()) return true;
  // The document and the --csv file, when given, are each compared with -o through SameFile; empty
  // paths are skipped.
  for (const QString& input : {m_arguments.input, m_arguments.csv}) {
    if (input.isEmpty() || !SameFile(QStringToLocalPath(m_arguments.output), QStringToLocalPath(input))) continue;
    fail(QStringLiteral("出力先が読み込むファイルと同じです: %1 / the output is one of the inputs")
             .arg(m_arguments.output));
    return false;
  }
  return true;
}

bool BatchCommands::loadDocument(TThNoshiManager& document) {
  if (document.LoadFromFile(QStringToLocalPath(m_arguments.input))) return true;
  // The document's own LastError follows the input path in the message.
  fail(QStringLiteral("文書を読み込めません: %1 (%2) / cannot read the document")
           .arg(m_arguments.input, Utf8ToQString(document.LastError())));
  return false;
}

// Keeps the message for error() and gives 1, so callers can return fail(...) directly.
int BatchCommands::fail(const QString& message) {
  m_error = message;
  return 1;
}
