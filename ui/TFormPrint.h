// The print dialog with its preview.
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class PrinterDevice;
class PrinterList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QUrl;
class QWidget;
class SheetPreview;
class FileDialogs;
class NoshiSession;
class PrinterService;
class TThBasicConfig;
class TThNoshiManager;
class TThPrintConfig;
class ImageButton;

// Chooses the printer, copies, position offsets, the background and in CSV mode the rows, with a
// live preview of the printed sheet; prints one job, or writes the same pages into a PDF file.
// The settings change in memory as they are edited; the dialog ends with 1 only after a job went.
class TFormPrint : public QDialog {
  Q_OBJECT

 public:
  // Prints with the session's fonts on the printers of printers; asks for a PDF file through files.
  TFormPrint(NoshiSession& session, FileDialogs& files, PrinterService& printers, QWidget* parent = nullptr);

  int Execute(TThNoshiManager& document, TThPrintConfig& printConfig, const TThBasicConfig& basicConfig);
  // The first half of Execute: takes the three and fills the dialog, without showing it.
  void prepare(TThNoshiManager& document, TThPrintConfig& printConfig, const TThBasicConfig& basicConfig);
  // The printer the job goes to; empty when the system has none.
  const QString& currentPrinter() const { return m_currentPrinter; }
  // What opens a saved PDF file when the user asks for it; the desktop's viewer unless replaced.
  void setFileOpener(std::function<void(const QUrl&)> opener) { m_openFile = std::move(opener); }

 protected:
  void done(int result) override;

 private:
  QWidget* buildSettings();
  QWidget* buildCsvControl();
  QWidget* buildButtons();
  enum class Offset { Left, Top };
  enum class PageStep { Previous, Next };

  QWidget* offsetRow(const char* caption, QLineEdit*& field, const char* upDownName, Offset offset);
  void connectChangeEvents();
  void LoadPrinterList();
  // The list read again as it opens; a printer that went is replaced by the default one.
  void refreshPrinterList();
  void LoadControls();
  void UpdatePreview();
  void InputAreaChange();
  void pngBtnPrinterConfigClick();
  void UpDownAdjustPosClick(Offset offset, bool up);
  void pngBtnPageChangeClick(PageStep step);
  void pngBtnPrintClick();
  void pngBtnSavePdfClick();
  // The job of rows from to to on printer; false, with the user told why, when it did not go through.
  bool runJob(PrinterDevice& printer, int from, int to);
  // The 0-based rows to print, or false with the user told when the range is not valid.
  bool pageRange(int& from, int& to);

  NoshiSession& m_session;
  FileDialogs& m_files;
  PrinterService& m_printers;
  TThNoshiManager* m_document = nullptr;
  TThPrintConfig* m_printConfig = nullptr;
  const TThBasicConfig* m_basicConfig = nullptr;
  QString m_currentPrinter;
  std::function<void(const QUrl&)> m_openFile;

  PrinterList* m_printerList = nullptr;
  QLabel* m_noPrinterNote = nullptr;
  ImageButton* m_printerConfig = nullptr;
  QSpinBox* m_printNum = nullptr;
  QLineEdit* m_posLeft = nullptr;
  QLineEdit* m_posTop = nullptr;
  QCheckBox* m_containBGImage = nullptr;
  QWidget* m_csvControl = nullptr;
  QSpinBox* m_pageFrom = nullptr;
  QSpinBox* m_pageTo = nullptr;
  QSpinBox* m_pageNo = nullptr;
  QLabel* m_pageCount = nullptr;
  SheetPreview* m_preview = nullptr;
};
