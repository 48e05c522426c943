// Running poppler's command-line tools on the PDF files the tests write.
#include "PopplerTool.h"

#include <QProcess>

namespace {

constexpr int ToolTimeout = 30000;  // ms

}  // namespace

QByteArray RunPopplerTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(ToolTimeout) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return {};
  }
  return process.readAllStandardOutput();
}
