/*
 * Builds the program's main window in a temporary folder whose data subfolder gets the factory
 * files, then drives it as a user would, through controls found by object name. The constructor
 * has to run first: control, click and loadCsv all work on the window it shows. loadCsv sets the
 * file dialogs' Choice before it clicks, so the open-file dialog the command asks for answers at
 * once. writeCsv writes into the same temporary folder, and that folder goes away with the object.
 */
#include "BenchWindow.h"

#include "model/DataFolder.h"
#include "model/TThNoshiManager.h"
#include "platform/LocalPathQString.h"
#include "platform/ProgramFolders.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <string>

BenchWindow::BenchWindow() {
  // Both folders are handed over with a trailing slash; qFatal stops the run if the factory files
  // cannot be installed, since no benchmark means anything without them.
  const QString data = m_root.filePath(QStringLiteral("data")) + u'/';
  Utf8Text error;
  if (!DataFolder(QStringToLocalPath(data)).InstallFactoryFiles(QStringToLocalPath(FactoryDataFolder()), error))
    qFatal("factory files: %s", error.bytes().c_str());
  // m_session is declared before m_window, so destruction frees the window first, before the
  // session it works on.
  m_session = std::make_unique<NoshiSession>(data, m_root.path() + u'/', m_messages);
  m_window = std::make_unique<TFormMain>(*m_session, m_messages, m_files, m_colors, m_printers);
  m_window->createDialogs();
  m_window->resize(1280, 860);
  m_window->show();
  // Lets the first show and layout finish before any benchmark starts timing.
  QCoreApplication::processEvents();
}

BenchWindow::~BenchWindow() = default;

QWidget& BenchWindow::control(const char* objectName) const {
  auto* found = m_window->findChild<QWidget*>(QString::fromLatin1(objectName));
  // A renamed control ends the run here instead of letting a benchmark time nothing.
  if (found == nullptr) qFatal("no control %s", objectName);
  return *found;
}

QString BenchWindow::writeCsv(int rows) const {
  std::string csv;
  // Row n is a name with n appended, then the title, ending in CR LF; rows = 2 gives two such
  // lines.
  for (int row = 1; row <= rows; ++row) csv += "山田太郎" + std::to_string(row) + ",御祝\r\n";
  QFile file(m_root.filePath(QStringLiteral("rows-%1.csv").arg(rows)));
  if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), static_cast<qint64>(csv.size())) < 0)
    qFatal("cannot write the CSV file");
  return file.fileName();
}

void BenchWindow::loadCsv(const QString& path) {
  TThNoshiManager& document = m_session->document();
  // The mode button is pressed only when the document is in some other mode.
  if (document.DrawMode != DrawMode::Csv) click("pngBtnChangeDrawModeToCsv");
  m_files.Choice = path;
  click("pngBtnLoadCsvFile");
  if (document.CsvManager.Count() == 0) qFatal("the CSV command read no rows");
  // Column 0 holds the names and column 1 the titles, as writeCsv lays them out; RefreshView and
  // processEvents then show them before the call returns.
  document.CsvManager.SetColumnName(0);
  document.CsvManager.SetColumnTitle(1);
  m_window->RefreshView(false);
  QCoreApplication::processEvents();
}

void BenchWindow::click(const char* objectName) const { QTest::mouseClick(&control(objectName), Qt::LeftButton); }
