// What the desktop program answers on the command line without starting: its usage and its version.
#include "InformationRequest.h"

#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>

namespace {

QString Usage() {
  if (QLocale::system().language() == QLocale::Japanese)
    return QStringLiteral(
        "使い方: kelvane [文書ファイル.kvd]\n"
        "のし紙を作成・印刷するケルヴァンを起動します。文書ファイルを指定すると、それを開きます。\n"
        "\n"
        "  -h, --help     この説明を表示して終了します\n"
        "  -v, --version  バージョンを表示して終了します\n"
        "\n"
        "ウィンドウを使わない変換と印刷は kelvane-batch で行います。\n");
  return QStringLiteral(
      "Usage: kelvane [document.kvd]\n"
      "Starts Kelvane, which composes and prints noshi sheets, and opens the document if one is given.\n"
      "\n"
      "  -h, --help     show this text and exit\n"
      "  -v, --version  show the version and exit\n"
      "\n"
      "kelvane-batch converts and prints documents without a window.\n");
}

}  // namespace

std::optional<int> AnswerInformationRequest(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  // Single-dash words stay whole, so that Qt's -reverse is never read as -r -e -v ….
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  // Options that are not ours are Qt's or mistakes; the application deals with them.
  static_cast<void>(parser.parse(arguments));
  if (parser.isSet(help)) {
    std::fputs(Usage().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("kelvane %s\n", KELVANE_VERSION);
    return 0;
  }
  return std::nullopt;
}
