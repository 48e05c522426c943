// The command line of kelvane-batch, parsed and checked.
#include "BatchArguments.h"

#include <climits>
#include <cmath>

namespace {

// Takes the value after an option, failing when the arguments end.
bool takeValue(const QStringList& arguments, qsizetype& index, QString& value) {
  // index points at the option; on success it is moved onto the value so the caller's loop goes
  // past it. With {"pdf", "a.kvd", "-o"} and index 2, 3 >= 3 fails.
  if (index + 1 >= arguments.size()) return false;
  value = arguments[++index];
  return true;
}

// A text toInt rejects, or one below minimum, fails; value is written either way.
bool toInt(const QString& text, int& value, int minimum) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= minimum;
}

bool toDouble(const QString& text, double& value) {
  bool ok = false;
  value = text.toDouble(&ok);
  // isfinite also refuses infinite or NaN results.
  return ok && std::isfinite(value);
}

QString badValue(const QString& option) {
  return QStringLiteral("%1 の値が正しくありません / invalid value for %1").arg(option);
}

// Reads one option of the command into arguments; false with error set when it is not valid.
bool readOption(const QStringList& list, qsizetype& index, BatchArguments& arguments, QString& error) {
  using Command = BatchArguments::Command;
  const QString option = list[index];
  QString value;
  // --layout and --no-background are flags; any other option, even an unknown one, takes the next
  // argument first, so an unknown option given last is reported as needing a value.
  const bool hasValue = option != u"--layout" && option != u"--no-background";
  if (hasValue && !takeValue(list, index, value)) {
    error = QStringLiteral("%1 に値がありません / %1 needs a value").arg(option);
    return false;
  }
  const Command command = arguments.command;
  bool ok = true;
  // The target is set even when out of range; ok carries the failure to the single check at the
  // end.
  auto count = [&](std::optional<int>& target, int minimum, int maximum) {
    int number = 0;
    ok = toInt(value, number, minimum) && number <= maximum;
    target = number;
  };
  auto millimetres = [&](double& target) { ok = toDouble(value, target); };
  // --data-dir works with every command; every other option is taken only by the commands named
  // beside it, and falls to the unknown-option error elsewhere.
  if (option == u"--data-dir") {
    arguments.dataDir = value;
  } else if (option == u"-o" && (command == Command::Png || command == Command::Pdf)) {
    arguments.output = value;
  } else if (option == u"--layout" && command == Command::Info) {
    arguments.layout = true;
  } else if (option == u"--dpi" && command == Command::Png) {
    ok = toDouble(value, arguments.dpi) && arguments.dpi >= 10 && arguments.dpi <= 1200;
  } else if (option == u"--row" && command == Command::Png) {
    // Rows count from 1: --row 0 fails the minimum.
    count(arguments.row, 1, INT_MAX);
  } else if (option == u"--mode" && command == Command::Png) {
    ok = value == u"preview" || value == u"print-preview" || value == u"print";
    // The value is kept even when it is not one of the three names; ok false makes the whole parse
    // fail.
    arguments.mode = value;
  } else if (option == u"--printer" && command == Command::Print) {
    arguments.printer = value;
    ok = !value.isEmpty();
  } else if (option == u"--csv" && arguments.printsMerge()) {
    arguments.csv = value;
  } else if (option == u"--columns" && arguments.printsMerge()) {
    const QStringList parts = value.split(u',');
    // Exactly six numbers of 0 or more: "1,0,0,2,0,0" gives columns 1, 0, 0, 2, 0 and 0; a wrong
    // count fails even when every part is a number.
    ok = parts.size() == 6;
    for (const QString& part : parts) {
      int number = 0;
      ok = ok && toInt(part, number, 0);
      arguments.columns << number;
    }
  } else if (option == u"--from" && arguments.printsMerge()) {
    count(arguments.from, 1, INT_MAX);
  } else if (option == u"--to" && arguments.printsMerge()) {
    count(arguments.to, 1, INT_MAX);
  } else if (option == u"--no-background" && arguments.printsMerge()) {
    arguments.noBackground = true;
  } else if (option == u"--offset-x" && arguments.printsMerge()) {
    millimetres(arguments.offsetX);
  } else if (option == u"--offset-y" && arguments.printsMerge()) {
    millimetres(arguments.offsetY);
  } else if (option == u"--copies" && arguments.printsMerge()) {
    // Copies are limited to 1 through 99.
    count(arguments.copies, 1, 99);
  } else {
    error = QStringLiteral("%1 は使えないオプションです / unknown option %1").arg(option);
    return false;
  }
  if (!ok) error = badValue(option);
  return ok;
}

}  // namespace

// The first word picks the command and the second is the input; options follow from the third, and
// the first bad one stops the parse. Required options are checked only after every option is read,
// so -o may come anywhere.
std::optional<BatchArguments> BatchArguments::parse(const QStringList& list, QString& error) {
  BatchArguments arguments;
  // A known command with no file also gets this message.
  if (list.size() < 2) {
    error = QStringLiteral("コマンドとファイルを指定してください / a command and a file are needed");
    return std::nullopt;
  }
  const QString command = list[0];
  if (command == u"info")
    arguments.command = Command::Info;
  else if (command == u"csv")
    arguments.command = Command::Csv;
  else if (command == u"png")
    arguments.command = Command::Png;
  else if (command == u"pdf")
    arguments.command = Command::Pdf;
  else if (command == u"print")
    arguments.command = Command::Print;
  else {
    error = QStringLiteral("%1 というコマンドはありません / unknown command %1").arg(command);
    return std::nullopt;
  }
  arguments.input = list[1];
  for (qsizetype index = 2; index < list.size(); ++index)
    if (!readOption(list, index, arguments, error)) return std::nullopt;
  if ((arguments.command == Command::Png || arguments.command == Command::Pdf) && arguments.output.isEmpty()) {
    error = QStringLiteral("出力ファイルを -o で指定してください / give the output file with -o");
    return std::nullopt;
  }
  // print needs a non-empty --printer; --printer with an empty value has already failed in
  // readOption.
  if (arguments.command == Command::Print && arguments.printer.isEmpty()) {
    error = QStringLiteral("プリンターを --printer で指定してください / give the printer with --printer");
    return std::nullopt;
  }
  return arguments;
}

QString BatchArguments::usage() {
  return QStringLiteral(
      "usage: kelvane-batch info DOC [--layout]\n"
      "       kelvane-batch csv FILE\n"
      "       kelvane-batch png DOC -o OUT.png [--dpi D] [--row N] [--mode preview|print-preview|print]\n"
      "       kelvane-batch pdf DOC -o OUT.pdf [--csv FILE] [--columns T,TL,TR,N,NL,NR] [--from N] [--to M]\n"
      "                         [--no-background] [--offset-x MM] [--offset-y MM] [--copies N]\n"
      "       kelvane-batch print DOC --printer NAME [the options of pdf but -o]\n"
      "       every command: [--data-dir DIR]\n");
}
