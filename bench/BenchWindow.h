// The main window as the program makes it, on a data folder of its own with the factory files, for
// the benchmarks that time what a user does in it.
#pragma once

#include "ChosenFileDialogs.h"
#include "ui/QtColorDialogs.h"
#include "ui/QtMessageBoxes.h"
#include "ui/QtPrinterService.h"

#include <QTemporaryDir>

#include <memory>

class QWidget;
class NoshiSession;
class TFormMain;

class BenchWindow {
 public:
  BenchWindow();
  ~BenchWindow();

  TFormMain& window() { return *m_window; }
  QWidget& control(const char* objectName) const;
  // A CSV file of rows lines, a name and a title each, in the window's own folder; its path.
  QString writeCsv(int rows) const;
  // In CSV mode, reads the file with the CSV command as a user picking it in the file dialog, and
  // shows names from its column 0 and titles from its column 1.
  void loadCsv(const QString& path);
  // A left click in the middle of the named button.
  void click(const char* objectName) const;

 private:
  QTemporaryDir m_root;
  QtMessageBoxes m_messages;
  ChosenFileDialogs m_files;
  QtColorDialogs m_colors;
  QtPrinterService m_printers;
  std::unique_ptr<NoshiSession> m_session;
  std::unique_ptr<TFormMain> m_window;
};
