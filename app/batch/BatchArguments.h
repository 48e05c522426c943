// The command line of kelvane-batch, parsed and checked.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct BatchArguments {
  enum class Command { Info, Csv, Png, Pdf, Print };

  Command command = Command::Info;
  QString input;                             // the document, or the CSV file of the csv command
  QString output;                            // -o
  QString dataDir;                           // --data-dir; empty for the program's data folder
  bool layout = false;                       // info --layout
  double dpi = 100;                          // png --dpi
  std::optional<int> row;                    // png --row, 1-based
  QString mode = QStringLiteral("preview");  // png --mode
  QString csv;                               // pdf --csv
  QList<int> columns;                        // pdf --columns, 1-based, 0 for none
  std::optional<int> from;                   // pdf --from, 1-based
  std::optional<int> to;                     // pdf --to, 1-based
  bool noBackground = false;                 // pdf --no-background
  double offsetX = 0;                        // pdf --offset-x, mm
  double offsetY = 0;                        // pdf --offset-y, mm
  std::optional<int> copies;                 // pdf --copies
  QString printer;                           // print --printer

  // pdf and print take the same options of a merge print.
  bool printsMerge() const { return command == Command::Pdf || command == Command::Print; }

  // Parses the arguments after the program name; on failure error holds a one-line message.
  static std::optional<BatchArguments> parse(const QStringList& arguments, QString& error);
  static QString usage();
};
