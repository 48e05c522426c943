// What kelvane-batch does for each command, with the settings of a data folder.
#include "BatchCommands.h"

#include "CsvFileJson.h"
#include "DocumentJson.h"

#include "model/DataFolder.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932Text.h"
#include "platform/MetafilePainter.h"
#include "platform/ProgramFolders.h"
#include "platform/ShellFolders.h"
#include "render/SheetRenderer.h"

#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr double MmPerInch = 25.4;

void Print(const QJsonObject& json) {
  const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
}

RenderMode ModeNamed(const QString& name) {
  if (name == u"print-preview") return RenderMode::PrintPreview;
  if (name == u"print") return RenderMode::Print;
  return RenderMode::Preview;
}

}  // namespace

BatchCommands::BatchCommands(const BatchArguments& arguments)
    : m_arguments(arguments), m_basicConfig(QStringToSjis(MyDocumentsFolder()).Bytes), m_metrics(m_fonts) {
  // The settings that change a sheet (full-width conversion, the background when printing) come
  // from the data folder; missing files leave the defaults.
  const DataFolder data(LocalPath(arguments.dataDir.isEmpty() ? KelvaneDataFolder() : arguments.dataDir));
  (void)m_basicConfig.LoadFromFile(data.BasicConfigPath());
  (void)m_printConfig.LoadFromFile(data.PrintConfigPath());
}

int BatchCommands::run() {
  switch (m_arguments.command) {
    case BatchArguments::Command::Info:
      return info();
    case BatchArguments::Command::Csv:
      return csv();
    case BatchArguments::Command::Png:
      return png();
    case BatchArguments::Command::Pdf:
      break;
  }
  return fail(QStringLiteral("pdf はまだ使えません / pdf is not available yet"));
}

int BatchCommands::info() {
  TThNoshiManager document;
  if (!loadDocument(document)) return 1;
  if (m_arguments.layout) {
    Metafile sheet;
    RenderSheet(document, sheet, m_metrics, false, m_basicConfig, m_printConfig, RenderMode::Preview);
  }
  Print(DocumentJson(document));
  return 0;
}

int BatchCommands::csv() {
  TThNoshiCsvManager table;
  if (!table.LoadCsvFile(LocalPath(m_arguments.input)))
    return fail(QStringLiteral("CSVファイルを読み込めません: %1 (%2) / cannot read the CSV file")
                    .arg(m_arguments.input, QString::fromStdString(table.LastError())));
  Print(CsvFileJson(table.Lines, table.MaxColumnCount()));
  return 0;
}

int BatchCommands::png() {
  TThNoshiManager document;
  if (!loadDocument(document)) return 1;
  if (m_arguments.row) document.CsvManager.CurrentLine = *m_arguments.row - 1;
  Metafile sheet;
  RenderSheet(document, sheet, m_metrics, false, m_basicConfig, m_printConfig, ModeNamed(m_arguments.mode));

  const double dpi = m_arguments.dpi;
  const QSize size(qRound(document.PaperConfig.PaperWidth / MmPerInch * dpi),
                   qRound(document.PaperConfig.PaperHeight / MmPerInch * dpi));
  if (size.isEmpty() || size.width() > 20000 || size.height() > 20000)
    return fail(
        QStringLiteral("用紙の大きさが正しくありません: %1 / the paper size is not valid").arg(m_arguments.input));
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    MetafilePainter(m_fonts).draw(painter, sheet, QRectF(QPointF(0, 0), size));
  }
  // Written whole or not at all: a failed write leaves no partial file.
  QSaveFile file(m_arguments.output);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    return fail(QStringLiteral("画像を書き込めません: %1 (%2) / cannot write the image")
                    .arg(m_arguments.output, file.errorString()));
  return 0;
}

bool BatchCommands::loadDocument(TThNoshiManager& document) {
  if (document.LoadFromFile(LocalPath(m_arguments.input))) return true;
  fail(QStringLiteral("文書を読み込めません: %1 (%2) / cannot read the document")
           .arg(m_arguments.input, QString::fromStdString(document.LastError())));
  return false;
}

int BatchCommands::fail(const QString& message) {
  m_error = message;
  return 1;
}
