// The CIDs a CID-keyed CFF font gives its glyphs.
#include "print/CffCharset.h"

#include <optional>

namespace {

constexpr int EscapeOperator = 12;
constexpr int RosOperator = 30;  // after the escape: Registry, Ordering, Supplement make the font CID-keyed
constexpr int CharsetOperator = 15;
constexpr int ShortInteger = 28;
constexpr int LongInteger = 29;
constexpr int RealNumber = 30;
constexpr int LargestOperator = 21;
constexpr int PredefinedCharsets = 2;  // offsets 0 to 2 name built-in charsets, never a CID font's

// Big-endian reads that fail past the end instead of reading beyond it.
class Bytes {
 public:
  explicit Bytes(const QByteArray& data) : m_data(data) {}
  std::optional<std::uint32_t> read(qsizetype at, int size) const {
    // Compared against size() - size rather than at + size so the sum cannot overflow; with 10
    // bytes and size 2, at 8 reads bytes 8 and 9, and at 9 fails.
    if (at < 0 || size < 1 || at > m_data.size() - size) return std::nullopt;
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k) value = (value << 8) | static_cast<std::uint8_t>(m_data[at + k]);
    return value;
  }

 private:
  const QByteArray& m_data;
};

// The data of an INDEX's first entry and where the INDEX ends, or nothing when it is damaged.
struct IndexEntry {
  qsizetype Start = 0;
  qsizetype End = 0;
  qsizetype IndexEnd = 0;
};

std::optional<IndexEntry> firstEntry(const Bytes& bytes, qsizetype at) {
  const auto count = bytes.read(at, 2);
  if (!count) return std::nullopt;
  // An empty INDEX is only its two-byte count, so count 0 at offset 4 gives Start, End and
  // IndexEnd all at 6.
  if (*count == 0) return IndexEntry{at + 2, at + 2, at + 2};
  const auto offSize = bytes.read(at + 2, 1);
  if (!offSize || *offSize < 1 || *offSize > 4) return std::nullopt;
  const qsizetype offsets = at + 3;
  // Offsets count from the byte before the data: at 4 with count 1 and offSize 1, the offsets sit
  // at 7 and 8 and dataBefore is 7 + 2 - 1 = 8, so offset 1 is byte 9.
  const qsizetype dataBefore = offsets + static_cast<qsizetype>(*count + 1) * *offSize - 1;  // offsets count from 1
  const auto first = bytes.read(offsets, static_cast<int>(*offSize));
  const auto second = bytes.read(offsets + *offSize, static_cast<int>(*offSize));
  const auto last = bytes.read(offsets + static_cast<qsizetype>(*count) * *offSize, static_cast<int>(*offSize));
  // Only the first, second and last offsets are read; each must not fall before the one read ahead
  // of it.
  if (!first || !second || !last || *first < 1 || *second < *first || *last < *second) return std::nullopt;
  return IndexEntry{dataBefore + *first, dataBefore + *second, dataBefore + *last};
}

}  // namespace

bool CffCharset::read(const QByteArray& table, int glyphCount) {
  m_cids.clear();
  const Bytes bytes(table);
  // Header byte 2 gives the header's size, which is where the Name INDEX starts.
  const auto headerSize = bytes.read(2, 1);
  if (!headerSize || glyphCount < 1) return false;
  const auto names = firstEntry(bytes, *headerSize);
  if (!names) return false;
  const auto topDict = firstEntry(bytes, names->IndexEnd);
  // firstEntry checks only the offsets it reads, not the data they point to, so the entry's end is
  // checked against the table here.
  if (!topDict || topDict->End > table.size()) return false;

  // The Top DICT: operands, each followed by the operator they belong to.
  bool cidKeyed = false;
  std::optional<qsizetype> charset;
  std::int64_t operand = 0;
  for (qsizetype at = topDict->Start; at < topDict->End;) {
    // at stays below End, which is within the table, so this read returns a value.
    const std::uint32_t b0 = *bytes.read(at, 1);
    if (b0 >= 32 && b0 <= 246) {
      // One-byte operands store value + 139: byte 139 is 0 and byte 32 is -107.
      operand = static_cast<std::int64_t>(b0) - 139;
      at += 1;
    } else if (b0 >= 247 && b0 <= 254) {
      const auto b1 = bytes.read(at + 1, 1);
      if (!b1) return false;
      // Byte 247 with next byte 0 gives 108, and byte 251 with 0 gives -108; 254 with 255 gives
      // -(3 × 256 + 255 + 108) = -1131.
      const std::int64_t magnitude = (static_cast<std::int64_t>(b0) - (b0 <= 250 ? 247 : 251)) * 256 + *b1 + 108;
      operand = b0 <= 250 ? magnitude : -magnitude;
      at += 2;
    } else if (b0 == ShortInteger || b0 == LongInteger) {
      const int size = b0 == ShortInteger ? 2 : 4;
      const auto value = bytes.read(at + 1, size);
      if (!value) return false;
      // The casts restore the sign, so 0xFFFF read as a short integer is -1.
      operand = size == 2 ? static_cast<std::int16_t>(*value) : static_cast<std::int32_t>(*value);
      at += 1 + size;
    } else if (b0 == RealNumber) {
      // Nibbles up to the one that ends the number; its value is not needed here.
      for (++at;; ++at) {
        const auto pair = bytes.read(at, 1);
        if (!pair || at >= topDict->End) return false;
        // Either nibble equal to 0xF ends the number.
        if ((*pair & 0x0F) == 0x0F || (*pair >> 4) == 0x0F) break;
      }
      ++at;
    } else if (b0 == EscapeOperator) {
      const auto b1 = bytes.read(at + 1, 1);
      if (!b1) return false;
      cidKeyed = cidKeyed || *b1 == RosOperator;
      at += 2;
    } else if (b0 <= LargestOperator) {
      // Only the last operand before an operator is kept, which is enough for charset's single
      // offset.
      if (b0 == CharsetOperator) charset = operand;
      at += 1;
    } else {
      return false;
    }
  }
  // A font that is not CID-keyed leaves m_cids empty, so cid() returns each glyph id unchanged.
  if (!cidKeyed) return true;
  return charset && *charset > PredefinedCharsets && readCharset(table, *charset, glyphCount);
}

bool CffCharset::readCharset(const QByteArray& table, qsizetype offset, int glyphCount) {
  const Bytes bytes(table);
  const auto format = bytes.read(offset, 1);
  if (!format || *format > 2) return false;
  std::vector<std::uint16_t> cids{0};  // glyph 0, .notdef, is CID 0 and not listed
  cids.reserve(static_cast<std::size_t>(glyphCount));
  qsizetype at = offset + 1;
  while (static_cast<int>(cids.size()) < glyphCount) {
    const auto first = bytes.read(at, 2);
    if (!first) return false;
    if (*format == 0) {
      // Format 0 lists one two-byte CID for each glyph after .notdef.
      cids.push_back(static_cast<std::uint16_t>(*first));
      at += 2;
      continue;
    }
    const int countSize = *format == 1 ? 1 : 2;
    const auto left = bytes.read(at + 2, countSize);
    // Formats 1 and 2 give ranges: first 100 with 2 left covers CIDs 100, 101 and 102. A range
    // reaching past 0xFFFF is refused, so the cast below never wraps.
    if (!left || *first + *left > 0xFFFF) return false;
    for (std::uint32_t k = 0; k <= *left && static_cast<int>(cids.size()) < glyphCount; ++k)
      cids.push_back(static_cast<std::uint16_t>(*first + k));
    at += 2 + countSize;
  }
  // m_cids is set only once the whole charset has been read; after a failure it stays empty, as
  // read left it.
  m_cids = std::move(cids);
  return true;
}

std::uint32_t CffCharset::cid(std::uint32_t glyph) const {
  if (m_cids.empty()) return glyph;
  // A glyph beyond the charset gets CID 0, the one .notdef has.
  return glyph < m_cids.size() ? m_cids[glyph] : 0;
}
