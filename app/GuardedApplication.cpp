// The desktop application, whose event loop survives a command that runs out of memory.
#include "GuardedApplication.h"

#include "platform/ApplicationTitle.h"
#include "platform/MessageBoxes.h"

#include <cstdio>
#include <exception>
#include <new>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Catching around the base notify keeps an exception from unwinding through Qt's event loop;
// bad_alloc comes first since it is itself a std::exception.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  QString reason;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    reason = QStringLiteral("メモリが足りないため、この操作を完了できませんでした。");
  } catch (const std::exception& error) {
    reason = QStringLiteral("この操作を完了できませんでした（%1）。").arg(QString::fromLocal8Bit(error.what()));
  }
  std::fprintf(stderr, "kelvane: %s\n", qPrintable(reason));
  // Before setMessages is given a box, the failure goes to stderr only; false reports the event as
  // not handled.
  if (m_messages != nullptr) m_messages->information(activeWindow(), ApplicationTitle(), reason);
  return false;
}
