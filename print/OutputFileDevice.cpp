// A Qt device over the program's checked output file.
#include "print/OutputFileDevice.h"

#include "platform/LocalPathQString.h"
#include "platform/Utf8QString.h"

namespace {

constexpr qsizetype BufferSize = 1 << 16;  // bytes gathered before each write to the system

}  // namespace

bool OutputFileDevice::openFile(const QString& path) {
  if (!m_file.Open(QStringToLocalPath(path))) {
    setErrorString(Utf8ToQString(m_file.Error()));
    return false;
  }
  m_buffer.reserve(BufferSize);
  return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool OutputFileDevice::flushBuffer() {
  if (m_buffer.isEmpty()) return true;
  const bool written = m_file.Write(std::string_view(m_buffer.constData(), static_cast<std::size_t>(m_buffer.size())));
  // Emptied, not freed: the next writes fill the same room.
  m_buffer.resize(0);
  if (!written) setErrorString(Utf8ToQString(m_file.Error()));
  return written;
}

bool OutputFileDevice::commit() {
  const bool committed = flushBuffer() && m_file.Commit();
  if (!committed) setErrorString(Utf8ToQString(m_file.Error()));
  close();
  return committed;
}

qint64 OutputFileDevice::readData(char*, qint64) { return -1; }

qint64 OutputFileDevice::writeData(const char* data, qint64 size) {
  m_buffer.append(data, size);
  if (m_buffer.size() >= BufferSize && !flushBuffer()) return -1;
  return size;
}
