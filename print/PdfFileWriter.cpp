// The objects of one PDF file written in order, with their cross-reference table and trailer.
#include "print/PdfFileWriter.h"

#include <QIODevice>

PdfFileWriter::PdfFileWriter(QIODevice& device) : m_device(device) {}

QByteArray PdfFileWriter::reference(int number) { return QByteArray::number(number) + " 0 R"; }

void PdfFileWriter::begin() {
  // The comment of high bytes tells transfer programs that the file is binary.
  write("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFileWriter::reserveObject() {
  // Object numbers start at 1, so the n-th reserved object is number n and sits at m_offsets[n -
  // 1]; -1 marks it as not yet written.
  m_offsets.push_back(-1);
  return static_cast<int>(m_offsets.size());
}

void PdfFileWriter::startObject(int number) {
  // A number that was never reserved fails the file instead of writing an object the table cannot
  // list.
  if (number < 1 || number > static_cast<int>(m_offsets.size())) {
    fail(QStringLiteral("PDFの中の参照が壊れています"));
    return;
  }
  // The byte offset where the object starts is recorded for the cross-reference table.
  m_offsets[static_cast<std::size_t>(number - 1)] = m_offset;
  write(QByteArray::number(number) + " 0 obj\n");
}

void PdfFileWriter::writeObject(int number, const QByteArray& body) {
  startObject(number);
  write(body + "\nendobj\n");
}

void PdfFileWriter::writeStream(int number, const QByteArray& dictionary, const QByteArray& data, Packing packing) {
  const QByteArray& stored = m_compressor.compress(data, packing == Packing::Fast ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION);
  // An empty result from the compressor counts as a failure.
  if (stored.isEmpty()) {
    fail(QStringLiteral("データを圧縮できませんでした"));
    return;
  }
  writeEncodedStream(number, dictionary + " /Filter /FlateDecode", stored);
}

void PdfFileWriter::writeEncodedStream(int number, const QByteArray& dictionary, const QByteArray& data) {
  startObject(number);
  write("<<" + dictionary + " /Length " + QByteArray::number(data.size()) + ">>\nstream\n");
  write(data);
  write("\nendstream\nendobj\n");
}

void PdfFileWriter::finish(int root, int info) {
  const qint64 table = m_offset;
  // Entry 0 heads the free list, so the table and /Size count one more than the objects.
  QByteArray xref = "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (const qint64 offset : m_offsets) {
    // Every reserved object must have been written, or the file would refer to nothing.
    if (offset < 0) fail(QStringLiteral("PDFの中の参照が壊れています"));
    // Each entry is a ten-digit offset, generation zero and "n", on a line of fixed length.
    xref += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  }
  write(xref);
  write("trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " + reference(root) + " /Info " +
        reference(info) + " >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n");
}

void PdfFileWriter::write(const QByteArray& bytes) {
  // Once the file has failed, writes are dropped and m_offset stops advancing.
  if (m_failed) return;
  if (m_device.write(bytes) != bytes.size()) {
    fail(m_device.errorString());
    return;
  }
  // m_offset counts only bytes fully written, so it stays the true position of the next object.
  m_offset += bytes.size();
}

void PdfFileWriter::fail(const QString& reason) {
  // Only the first reason is kept.
  if (m_failed) return;
  m_failed = true;
  m_errorString = reason;
}
