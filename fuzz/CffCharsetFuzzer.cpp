// Fuzz target: the charset reader of CFF font tables.
#include "print/CffCharset.h"

#include <cstdint>
#include <cstdlib>

// The first two bytes give the font's glyph count, the rest is its 'CFF ' table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int glyphCount = (data[0] << 8) | data[1];
  CffCharset charset;
  const bool read =
      charset.read(QByteArray(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2)), glyphCount);
  // A table that is not read leaves every glyph its own id.
  if (!read && (charset.isCidKeyed() || charset.cid(7) != 7)) std::abort();
  for (std::uint32_t glyph = 0; glyph < static_cast<std::uint32_t>(glyphCount) + 2; ++glyph) (void)charset.cid(glyph);
  return 0;
}
