// Whole-buffer Flate compressors kept for all the streams of a file.
#include "print/FlateCompressor.h"

#include <libdeflate.h>

#include <algorithm>

void FlateCompressor::Release::operator()(libdeflate_compressor* compressor) const {
  libdeflate_free_compressor(compressor);
}

const QByteArray& FlateCompressor::compress(const QByteArray& data, int level) {
  m_packed.resize(0);
  const int kept = std::clamp(level, 0, SmallestLevel);
  Compressor& compressor = m_compressors[static_cast<std::size_t>(kept)];
  if (!compressor) compressor.reset(libdeflate_alloc_compressor(kept));
  if (!compressor) return m_packed;
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), static_cast<std::size_t>(data.size()));
  m_packed.resize(static_cast<qsizetype>(bound));
  // The bound leaves room for all of it, so nothing but a failed allocation makes it fail.
  const std::size_t size = libdeflate_zlib_compress(compressor.get(), data.constData(),
                                                    static_cast<std::size_t>(data.size()), m_packed.data(), bound);
  m_packed.resize(static_cast<qsizetype>(size));
  return m_packed;
}
