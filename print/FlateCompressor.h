// One zlib compressor kept for all the streams of a file.
#pragma once

#include <QByteArray>

#include <zlib.h>

// Compresses one buffer after another with the same deflate state: setting a compressor up costs
// more than compressing a small page's content, so it is reset between streams, never made anew.
class FlateCompressor {
 public:
  FlateCompressor();
  ~FlateCompressor();
  FlateCompressor(const FlateCompressor&) = delete;
  FlateCompressor& operator=(const FlateCompressor&) = delete;

  // data as one zlib stream at level (0 to 9), valid until the next call; empty when zlib fails
  // (out of memory).
  const QByteArray& compress(const QByteArray& data, int level);

 private:
  z_stream m_stream{};
  bool m_ready = false;
  int m_level = Z_DEFAULT_COMPRESSION;
  QByteArray m_packed;  // kept, so that its room is made once
};
