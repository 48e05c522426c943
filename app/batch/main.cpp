// kelvane-batch: the documents of the desktop program read, rendered and printed from the command line.
#include "BatchArguments.h"
#include "BatchCommands.h"

#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
  // No window is ever shown: the program runs where there is no display too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a session's runtime folder Qt warns on stderr, which is kept for the program's own
  // one-line messages; the folder Qt would fall back to is named here instead.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/runtime-") + qgetenv("USER").append(QByteArray::number(::getuid())));
  QGuiApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("Kelvane"));

  QString error;
  const std::optional<BatchArguments> arguments = BatchArguments::parse(application.arguments().mid(1), error);
  if (!arguments) {
    std::fprintf(stderr, "kelvane-batch: %s\n%s", qPrintable(error), qPrintable(BatchArguments::usage()));
    return 2;
  }
  BatchCommands commands(*arguments);
  const int status = commands.run();
  if (status != 0) std::fprintf(stderr, "kelvane-batch: %s\n", qPrintable(commands.error()));
  return status;
}
