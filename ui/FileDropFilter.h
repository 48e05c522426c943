// Takes files dropped anywhere on a window, also on its text boxes, which would insert their names.
#pragma once

#include <QObject>

#include <functional>

class QMimeData;
class QString;

// Installed on a window and its controls: a drag of one local file is accepted wherever it is, and
// its drop hands the file's path on; text and anything else dragged keep their usual handling.
class FileDropFilter : public QObject {
  Q_OBJECT

 public:
  FileDropFilter(std::function<void(const QString&)> dropped, QObject* parent);

  // The local file data carries, or an empty string when it carries anything else.
  static QString droppedFile(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> m_dropped;
};
