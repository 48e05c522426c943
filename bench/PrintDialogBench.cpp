// The print dialog as a user meets it: opened on a merge of 1,000 rows, and stepped row by row.
#include "model/DataFolder.h"
#include "model/TThNoshiManager.h"
#include "platform/ProgramFolders.h"
#include "ui/ImageButton.h"
#include "ui/QtColorDialogs.h"
#include "ui/QtFileDialogs.h"
#include "ui/QtMessageBoxes.h"
#include "ui/QtPrinterService.h"
#include "ui/TFormMain.h"
#include "ui/TFormPrint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Rows = 1000;

// A main window on a data folder of its own, in CSV mode with Rows rows, its dialogs made.
class Session {
 public:
  Session() {
    const QString data = m_root.filePath(QStringLiteral("data")) + u'/';
    std::string error;
    if (!DataFolder(LocalPath(data)).InstallFactoryFiles(LocalPath(FactoryDataFolder()), error))
      qFatal("factory files: %s", error.c_str());
    m_window = std::make_unique<TFormMain>(data, m_root.path() + u'/', m_messages, m_files, m_colors, m_printers);
    m_window->createDialogs();
    m_window->resize(1280, 860);
    m_window->show();
    std::string csv;
    for (int row = 1; row <= Rows; ++row) csv += "山田太郎" + std::to_string(row) + ",御祝\r\n";
    QFile file(m_root.filePath(QStringLiteral("rows.csv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), static_cast<qint64>(csv.size())) < 0)
      qFatal("cannot write the CSV file");
    file.close();
    TThNoshiManager& document = m_window->Document();
    if (!document.CsvManager.LoadCsvFile(LocalPath(file.fileName()))) qFatal("cannot read the CSV file");
    document.CsvManager.SetColumnName(0);
    document.CsvManager.SetColumnTitle(1);
    document.DrawMode = DrawMode::Csv;
    m_window->RefreshView(false);
  }

  TFormMain& window() { return *m_window; }
  TFormPrint& dialog() { return m_window->formPrint(); }
  void open() { dialog().prepare(m_window->Document(), m_window->PrintConfig(), m_window->BasicConfig()); }

 private:
  QTemporaryDir m_root;
  QtMessageBoxes m_messages;
  QtFileDialogs m_files;
  QtColorDialogs m_colors;
  QtPrinterService m_printers;
  std::unique_ptr<TFormMain> m_window;
};

// From the click on the print command to the dialog painted: printers, controls, preview.
void openPrintDialog(benchmark::State& state) {
  Session session;
  for (auto _ : state) {
    session.open();
    session.dialog().show();
    session.dialog().repaint();
    session.dialog().hide();
  }
}
BENCHMARK(openPrintDialog)->Unit(benchmark::kMillisecond);

// One click on the next-page button: the next row rendered and the preview painted.
void stepPreviewRow(benchmark::State& state) {
  Session session;
  session.open();
  session.dialog().show();
  auto* next = session.dialog().findChild<ImageButton*>(QStringLiteral("pngBtnNextPage"));
  QWidget* preview = session.dialog().findChild<QWidget*>(QStringLiteral("ImgPreview"));
  for (auto _ : state) {
    next->click();
    preview->repaint();
  }
}
BENCHMARK(stepPreviewRow)->Unit(benchmark::kMillisecond);

}  // namespace
