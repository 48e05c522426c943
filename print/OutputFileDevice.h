// A Qt device over the program's checked output file.
#pragma once

#include "model/OutputFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Lets Qt-side writers (a PDF) write through OutputFile: only regular files, links followed, every
// write, the flush and the close checked, and the target replaced only by commit().
class OutputFileDevice : public QIODevice {
 public:
  // Opens for writing; false, with errorString() set, when the target may not be written.
  [[nodiscard]] bool openFile(const QString& path);
  // Writes what is buffered and puts the file in place; false when any of it failed.
  [[nodiscard]] bool commit();
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  bool flushBuffer();

  OutputFile m_file;
  QByteArray m_buffer;
};
