// The CIDs a CID-keyed CFF font gives its glyphs.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// Reads the charset of a CFF table. A PDF reader selects the glyphs of a CID-keyed CFF font by
// the CIDs its charset gives them, and those of any other font by glyph id; cid() answers for both.
class CffCharset {
 public:
  // Reads table, a font's 'CFF ' table, for a font of glyphCount glyphs; false, and every glyph
  // its own CID, when the table is damaged. Every count and offset is checked before it is used.
  [[nodiscard]] bool read(const QByteArray& table, int glyphCount);

  bool isCidKeyed() const { return !m_cids.empty(); }
  // The CID of glyph: the charset's for a CID-keyed font, glyph itself otherwise.
  std::uint32_t cid(std::uint32_t glyph) const;

 private:
  bool readCharset(const QByteArray& table, qsizetype offset, int glyphCount);

  std::vector<std::uint16_t> m_cids;  // by glyph id, for a CID-keyed font
};
