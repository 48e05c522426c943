// One installed font face: its design metrics read through HarfBuzz and its raw fonts for drawing.
#include "platform/FontFace.h"

#include <QFont>

#include <hb.h>
#include <unicode/uchar.h>

namespace {

constexpr int BasePixelSize = 64;
// A preview zoomed through many sizes would otherwise keep a raw font for each of them.
constexpr qsizetype MaxCachedSizes = 48;
constexpr qreal SizeKeyResolution = 64;  // sizes closer than 1/64 device pixel share a raw font

// HarfBuzz reads each table once, through Qt, so the font file's path is never needed.
hb_blob_t* referenceTable(hb_face_t*, hb_tag_t tag, void* userData) {
  if (tag == 0) return nullptr;
  const char name[4] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
  auto* table = new QByteArray(static_cast<const QRawFont*>(userData)->fontTable(name));
  if (table->isEmpty()) {
    delete table;
    return nullptr;
  }
  return hb_blob_create(table->constData(), static_cast<unsigned>(table->size()), HB_MEMORY_MODE_READONLY, table,
                        [](void* data) { delete static_cast<QByteArray*>(data); });
}

}  // namespace

FontFace::FontFace(const QString& family, bool bold) {
  QFont font(family);
  font.setStyleStrategy(QFont::NoFontMerging);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(BasePixelSize);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  m_base = QRawFont::fromFont(font);
  // A face without these tables (Type 1) cannot be shaped or measured in design units.
  if (!m_base.isValid() || m_base.fontTable("head").isEmpty() || m_base.fontTable("cmap").isEmpty()) return;

  m_hbFace = hb_face_create_for_tables(referenceTable, &m_base, nullptr);
  m_hbFont = hb_font_create(m_hbFace);
  m_unitsPerEm = static_cast<int>(hb_face_get_upem(m_hbFace));
  hb_font_extents_t extents{};
  hb_font_get_h_extents(m_hbFont, &extents);
  const double span = static_cast<double>(extents.ascender) - extents.descender;
  if (extents.ascender > 0 && span > 0) m_ascentShare = extents.ascender / span;
}

FontFace::~FontFace() {
  hb_font_destroy(m_hbFont);
  hb_face_destroy(m_hbFace);
}

bool FontFace::isBold() const { return m_base.weight() >= QFont::DemiBold; }

quint32 FontFace::glyph(char32_t character) const {
  hb_codepoint_t glyph = 0;
  if (m_hbFont == nullptr || !hb_font_get_nominal_glyph(m_hbFont, character, &glyph)) return 0;
  return glyph;
}

bool FontFace::hasGlyph(char32_t character) const {
  const auto known = m_drawn.constFind(character);
  if (known != m_drawn.constEnd()) return *known;
  hb_codepoint_t glyph = 0;
  bool drawn = m_hbFont != nullptr && hb_font_get_nominal_glyph(m_hbFont, character, &glyph);
  if (drawn && !u_isUWhiteSpace(static_cast<UChar32>(character))) {
    hb_glyph_extents_t extents{};
    drawn = hb_font_get_glyph_extents(m_hbFont, glyph, &extents) && extents.width != 0 && extents.height != 0;
  }
  m_drawn.insert(character, drawn);
  return drawn;
}

double FontFace::advance(quint32 glyph) const {
  if (m_hbFont == nullptr) return 0;
  return static_cast<double>(hb_font_get_glyph_h_advance(m_hbFont, glyph)) / m_unitsPerEm;
}

QRawFont FontFace::rawFont(qreal pixelSize) {
  const qint64 key = qRound64(pixelSize * SizeKeyResolution);
  const auto found = m_sizes.constFind(key);
  if (found != m_sizes.constEnd()) return *found;
  if (m_sizes.size() >= MaxCachedSizes) m_sizes.clear();
  QRawFont sized = m_base;
  sized.setPixelSize(key / SizeKeyResolution);
  m_sizes.insert(key, sized);
  return sized;
}
