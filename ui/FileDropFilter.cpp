// Takes files dropped anywhere on a window, also on its text boxes, which would insert their names.
#include "ui/FileDropFilter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <utility>

FileDropFilter::FileDropFilter(std::function<void(const QString&)> dropped, QObject* parent)
    : QObject(parent), m_dropped(std::move(dropped)) {}

// Only exactly one URL naming a local file yields a path; two files or a web link give an empty
// string, which eventFilter treats as not its own.
QString FileDropFilter::droppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  return urls.size() == 1 && urls[0].isLocalFile() ? urls[0].toLocalFile() : QString();
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (droppedFile(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      // Consuming the event keeps a text box from taking the drag as text to insert.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = droppedFile(drop->mimeData());
      if (path.isEmpty()) break;
      drop->acceptProposedAction();
      // The callback runs after the drop is accepted and before the event is consumed.
      m_dropped(path);
      return true;
    }
    default:
      break;
  }
  // Anything that is not one local file keeps the watched object's usual handling.
  return QObject::eventFilter(watched, event);
}
