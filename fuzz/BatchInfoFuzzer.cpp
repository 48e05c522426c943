// Fuzz target: kelvane-batch info --layout from end to end, on a document file of any bytes: the
// file read, every frame sized with the real fonts, the document written out as JSON.
#include "BatchArguments.h"
#include "BatchCommands.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <unistd.h>

namespace {

QString InputPath() { return QDir::tempPath() + QStringLiteral("/kelvane-batch-info-fuzz-%1.kvd").arg(getpid()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  // The JSON of every input would drown libFuzzer's own report.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = InputPath();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  QString error;
  // A data folder that does not exist: the defaults of the settings, as on a first start.
  const std::optional<BatchArguments> arguments =
      BatchArguments::parse({QStringLiteral("info"), path, QStringLiteral("--layout"), QStringLiteral("--data-dir"),
                             QDir::tempPath() + QStringLiteral("/kelvane-no-data")},
                            error);
  if (!arguments) std::abort();
  const int status = BatchCommands(*arguments).run();
  // 0 for a document, 1 for bytes that are not one; anything else is a fault.
  if (status != 0 && status != 1) std::abort();
  return 0;
}
