// What kelvane-batch does for each command, with the settings of a data folder.
#pragma once

#include "BatchArguments.h"

#include "model/TThBasicConfig.h"
#include "model/TThPrintConfig.h"
#include "platform/FontResolver.h"
#include "platform/QtTextMetrics.h"

#include <QString>

class TThNoshiManager;

// Each command returns the exit status: 0 done, 1 an input that cannot be read or an output that
// cannot be written. The message of a failure, one line in Japanese and English, is left in error().
class BatchCommands {
 public:
  explicit BatchCommands(const BatchArguments& arguments);

  int run();
  const QString& error() const { return m_error; }

 private:
  int info();
  int csv();
  int png();
  // pdf and print: the document, or one sheet per CSV row, as one job on a PDF file or a printer;
  // print writes the job the print service made of it on stdout.
  int printMerge();
  // Puts the document in CSV mode with the --csv file and --columns; false when they cannot be used.
  bool prepareMergePrinting(TThNoshiManager& document);
  bool loadDocument(TThNoshiManager& document);
  // False, with the reason kept, when -o names the document or the CSV file read.
  bool outputIsNotAnInput();
  int fail(const QString& message);

  const BatchArguments& m_arguments;
  TThBasicConfig m_basicConfig;
  TThPrintConfig m_printConfig;
  FontResolver m_fonts;
  QtTextMetrics m_metrics;
  QString m_error;
};
