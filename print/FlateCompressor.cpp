// One zlib compressor kept for all the streams of a file.
#include "print/FlateCompressor.h"

FlateCompressor::FlateCompressor() { m_ready = deflateInit(&m_stream, m_level) == Z_OK; }

FlateCompressor::~FlateCompressor() {
  if (m_ready) deflateEnd(&m_stream);
}

const QByteArray& FlateCompressor::compress(const QByteArray& data, int level) {
  m_packed.resize(0);
  if (!m_ready || deflateReset(&m_stream) != Z_OK) return m_packed;
  // With nothing pending after the reset, a new level takes effect at once.
  if (level != m_level) {
    if (deflateParams(&m_stream, level, Z_DEFAULT_STRATEGY) != Z_OK) return m_packed;
    m_level = level;
  }
  const uLong bound = deflateBound(&m_stream, static_cast<uLong>(data.size()));
  m_packed.resize(static_cast<qsizetype>(bound));
  QByteArray& packed = m_packed;
  m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  m_stream.avail_in = static_cast<uInt>(data.size());
  m_stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  m_stream.avail_out = static_cast<uInt>(bound);
  // The bound leaves room for all of it, so one call finishes the stream.
  if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END) {
    packed.resize(0);
    return packed;
  }
  packed.resize(static_cast<qsizetype>(m_stream.total_out));
  return packed;
}
