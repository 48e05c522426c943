// Whole-buffer Flate compressors kept for all the streams of a file.
#pragma once

#include <QByteArray>

#include <array>
#include <memory>

struct libdeflate_compressor;

// Compresses one buffer after another into zlib streams with a compressor kept per level: a page's
// content is about a kilobyte, so any setup per stream would cost as much as compressing it.
class FlateCompressor {
 public:
  static constexpr int FastestLevel = 1;
  // As small as zlib's default level makes it, and faster.
  static constexpr int BalancedLevel = 6;
  static constexpr int SmallestLevel = 12;

  // data as one zlib stream at level (0 to SmallestLevel), valid until the next call; empty when
  // out of memory.
  const QByteArray& compress(const QByteArray& data, int level);

 private:
  struct Release {
    void operator()(libdeflate_compressor* compressor) const;
  };
  using Compressor = std::unique_ptr<libdeflate_compressor, Release>;

  std::array<Compressor, SmallestLevel + 1> m_compressors;  // made when their level is first asked for
  QByteArray m_packed;                                      // kept, so that its room is made once
};
