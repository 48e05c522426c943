// The objects of one PDF file written in order, with their cross-reference table and trailer.
#pragma once

#include "print/FlateCompressor.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QIODevice;

// Writes numbered objects to a device as they come and ends the file with the table of where each
// one starts. An object may be numbered before it is written, so that others can refer to it. The
// first failed write is kept and every later write skipped: one check at the end covers them all.
class PdfFileWriter {
 public:
  explicit PdfFileWriter(QIODevice& device);

  // The file's header; first of all.
  void begin();
  // The number of an object to be written later.
  int reserveObject();
  // Writes object number with body, a dictionary, array or other direct object.
  void writeObject(int number, const QByteArray& body);
  // How a stream is compressed: Fast for what is written per page or is large and hardly packs
  // (zlib level 1, which makes a page's few hundred bytes as small as any level does), Small for
  // what each file holds once and is read many times, as fonts.
  enum class Packing { Fast, Small };
  // Writes object number as a stream compressed with Flate: dictionary holds its entries without
  // << >>, /Length and /Filter.
  void writeStream(int number, const QByteArray& dictionary, const QByteArray& data, Packing packing);
  // Writes object number as a stream of data already encoded as dictionary's /Filter says:
  // dictionary holds its entries without << >> and /Length.
  void writeEncodedStream(int number, const QByteArray& dictionary, const QByteArray& data);
  // The cross-reference table and the trailer, naming the catalog root and the information info.
  void finish(int root, int info);

  bool failed() const { return m_failed; }
  // Why the first write failed, as the system tells it.
  const QString& errorString() const { return m_errorString; }

  // A reference to object number, "n 0 R".
  static QByteArray reference(int number);

 private:
  void write(const QByteArray& bytes);
  // Keeps the first reason only.
  void fail(const QString& reason);
  void startObject(int number);

  QIODevice& m_device;
  FlateCompressor m_compressor;
  qint64 m_offset = 0;
  std::vector<qint64> m_offsets;  // where each object starts, by number - 1; -1 before it is written
  bool m_failed = false;
  QString m_errorString;
};
