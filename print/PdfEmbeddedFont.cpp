// One font face embedded in a PDF: the glyphs used, what each stands for, and the subset font.
#include "print/PdfEmbeddedFont.h"

#include "platform/FontFace.h"
#include "print/PdfContentStream.h"
#include "print/PdfFileWriter.h"

#include <hb-subset.h>
#include <hb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

// The tables a PDF reader draws a TrueType or CFF font from; layout tables are not needed, as the
// page names every glyph itself.
constexpr std::array<hb_tag_t, 14> EmbeddedTables = {
    HB_TAG('h', 'e', 'a', 'd'), HB_TAG('h', 'h', 'e', 'a'), HB_TAG('m', 'a', 'x', 'p'), HB_TAG('h', 'm', 't', 'x'),
    HB_TAG('l', 'o', 'c', 'a'), HB_TAG('g', 'l', 'y', 'f'), HB_TAG('c', 'v', 't', ' '), HB_TAG('f', 'p', 'g', 'm'),
    HB_TAG('p', 'r', 'e', 'p'), HB_TAG('O', 'S', '/', '2'), HB_TAG('p', 'o', 's', 't'), HB_TAG('C', 'F', 'F', ' '),
    HB_TAG('c', 'm', 'a', 'p'), HB_TAG('g', 'a', 's', 'p'),
};
// Glyph widths and metrics in a PDF font are given in thousandths of an em.
constexpr int GlyphSpace = 1000;  // PDF glyph space units per em
// Together with the 880 of /DW2, this is the default vertical metric of every glyph in the
// vertical font.
constexpr int VerticalAdvance = -GlyphSpace;  // every glyph of the vertical font, downwards
// The most entries put into one beginbfchar block of the ToUnicode map; further glyphs go into
// further blocks.
constexpr int BfCharsPerBlock = 100;

// One deleter type with an overload for each HarfBuzz object, so each unique_ptr below releases
// its object with the matching destroy call.
struct HarfBuzzDeleter {
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
using FacePointer = std::unique_ptr<hb_face_t, HarfBuzzDeleter>;
using BlobPointer = std::unique_ptr<hb_blob_t, HarfBuzzDeleter>;
using InputPointer = std::unique_ptr<hb_subset_input_t, HarfBuzzDeleter>;

// The bytes are copied, so the result stays valid after the blob is destroyed.
QByteArray bytesOf(hb_blob_t* blob) {
  unsigned int length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  return QByteArray(data, static_cast<qsizetype>(length));
}

// The low 16 bits as four upper-case hexadecimal digits, padded with zeros.
QByteArray hex4(quint32 value) { return QByteArray::number(value & 0xFFFF, 16).rightJustified(4, '0').toUpper(); }

// A big-endian signed 16-bit word, the byte order font tables use; an offset past the end gives 0.
int signedWord(const QByteArray& table, int offset) {
  if (table.size() < offset + 2) return 0;
  return static_cast<std::int16_t>((static_cast<quint8>(table[offset]) << 8) | static_cast<quint8>(table[offset + 1]));
}

// The 'CFF ' table of face; empty for a TrueType face.
QByteArray compactFontTable(hb_face_t* face) {
  // HarfBuzz gives an empty blob for a table the face lacks, hence the empty array for a TrueType
  // face.
  const BlobPointer table(hb_face_reference_table(face, HB_TAG('C', 'F', 'F', ' ')));
  return bytesOf(table.get());
}

}  // namespace

PdfEmbeddedFont::PdfEmbeddedFont(FontFace& face, PdfFileWriter& file)
    : m_face(face), m_file(file), m_horizontal(file.reserveObject()), m_vertical(file.reserveObject()) {
  hb_face_t* source = hb_font_get_face(face.harfBuzzFont());
  // A TrueType face has no CFF table and needs no charset, so it counts as read.
  const QByteArray table = compactFontTable(source);
  // A font whose charset cannot be read is drawn with glyph ids as codes and refused when it is written.
  m_charsetRead = table.isEmpty() || m_charset.read(table, static_cast<int>(hb_face_get_glyph_count(source)));
}

bool PdfEmbeddedFont::use(quint32 glyph, const QString& text) {
  // emplace leaves an existing entry alone, so a glyph keeps the text of its first use; a later
  // use with the same text still succeeds.
  const auto [entry, added] = m_texts.emplace(glyph, text);
  return added || entry->second == text;
}

QByteArray PdfEmbeddedFont::subsetFont(bool& compactFontFormat) const {
  hb_face_t* source = hb_font_get_face(m_face.harfBuzzFont());
  // The new face is built from only the tables in EmbeddedTables, so the source's layout tables
  // never reach the subsetter.
  const FacePointer builder(hb_face_builder_create());
  compactFontFormat = false;
  for (const hb_tag_t tag : EmbeddedTables) {
    const BlobPointer table(hb_face_reference_table(source, tag));
    // A table the face lacks comes back empty and is skipped.
    if (hb_blob_get_length(table.get()) == 0) continue;
    hb_face_builder_add_table(builder.get(), tag, table.get());
    // A face with a CFF table is CFF-flavoured, and write() embeds it as FontFile3 of subtype
    // OpenType.
    if (tag == HB_TAG('C', 'F', 'F', ' ')) compactFontFormat = true;
  }
  const InputPointer input(hb_subset_input_create_or_fail());
  if (!input) return {};  // out of memory
  hb_set_t* glyphs = hb_subset_input_glyph_set(input.get());
  // Glyph 0 is always kept, whether or not a page used it.
  hb_set_add(glyphs, 0);
  for (const auto& used : m_texts) hb_set_add(glyphs, used.first);
  // The glyph ids stay as they are, so the codes on the pages need no mapping. The hinting goes, as
  // the screen draws the outlines unhinted too.
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
  const FacePointer subset(hb_subset_or_fail(builder.get(), input.get()));
  // A face the subsetter cannot take is embedded whole rather than failing the document.
  const BlobPointer blob(hb_face_reference_blob(subset ? subset.get() : builder.get()));
  return bytesOf(blob.get());
}

bool PdfEmbeddedFont::keepsCids(const QByteArray& program) const {
  // Only a CID-keyed CFF font shows glyphs by CID; for any other font the codes are glyph ids,
  // which the kept ids already preserve.
  if (!m_charset.isCidKeyed()) return true;
  // The pages already show each glyph by the CID the whole font gives it; the subset must agree.
  const BlobPointer blob(hb_blob_create(program.constData(), static_cast<unsigned>(program.size()),
                                        HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  // The subset program is opened as a face again, to read the charset it ended up with.
  const FacePointer subset(hb_face_create(blob.get(), 0));
  CffCharset charset;
  if (!charset.read(compactFontTable(subset.get()), static_cast<int>(hb_face_get_glyph_count(subset.get()))))
    return false;
  for (const auto& used : m_texts)
    if (charset.cid(used.first) != code(used.first)) return false;
  return true;
}

QByteArray PdfEmbeddedFont::baseFontName() const {
  QByteArray name;
  for (const QChar c : m_face.family())
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
      name += static_cast<char>(c.unicode());
  // Only ASCII letters, digits and hyphens are kept from the family name; a family with none of
  // them is named Font.
  if (name.isEmpty()) name = "Font";
  // A subset is named with a tag of six capitals that stands for its glyph set.
  quint32 hash = 2166136261u;
  // The hash runs over the glyph ids in ascending order, so the same glyph set always gives the
  // same tag.
  for (const auto& used : m_texts) hash = (hash ^ used.first) * 16777619u;
  QByteArray tag;
  // Each of the six letters is the hash's remainder by 26, taken from the lowest base-26 digit
  // upward.
  for (int k = 0; k < 6; ++k, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag + '+' + name;
}

QPointF PdfEmbeddedFont::advance(quint32 glyph, bool vertical) const {
  if (vertical) return QPointF(0, VerticalAdvance / static_cast<double>(GlyphSpace));
  // The width is rounded just as widths() writes it, so text laid out with this advance matches
  // what a reader uses.
  return QPointF(PdfContentStream::rounded(m_face.advance(glyph) * GlyphSpace) / GlyphSpace, 0);
}

QByteArray PdfEmbeddedFont::widths() const {
  QByteArray array = "[";
  // There is one W entry, "code [width]", for each glyph used; any glyph not listed gets the /DW
  // of 1000.
  for (const auto& used : m_texts)
    array += QByteArray::number(code(used.first)) + " [" +
             PdfContentStream::number(m_face.advance(used.first) * GlyphSpace) + "] ";
  return array + ']';
}

QByteArray PdfEmbeddedFont::toUnicode() const {
  QByteArray map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto entry = m_texts.begin();
  // Each pass writes one block of up to BfCharsPerBlock entries; glyphs recorded with empty text
  // are skipped and are not counted.
  while (entry != m_texts.end()) {
    QByteArray block;
    int count = 0;
    for (; entry != m_texts.end() && count < BfCharsPerBlock; ++entry) {
      if (entry->second.isEmpty()) continue;
      QByteArray units;
      for (const QChar unit : entry->second) units += hex4(unit.unicode());
      // A glyph's code maps to all the UTF-16 units of its text, so one glyph can stand for
      // several characters.
      block += '<' + hex4(code(entry->first)) + "> <" + units + ">\n";
      ++count;
    }
    // A block that ends up with no entries, because all its glyphs had empty text, is not written.
    if (count > 0) map += QByteArray::number(count) + " beginbfchar\n" + block + "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

bool PdfEmbeddedFont::write() {
  bool compactFontFormat = false;
  const QByteArray program = subsetFont(compactFontFormat);
  // An unread charset, an empty program or changed CIDs stop the font here, before any further
  // object is reserved or written.
  if (!m_charsetRead || program.isEmpty() || !keepsCids(program)) return false;
  const QByteArray name = baseFontName();
  const int fontFile = m_file.reserveObject();
  const int descriptor = m_file.reserveObject();
  const int cidFont = m_file.reserveObject();
  const int unicodeMap = m_file.reserveObject();

  hb_face_t* face = hb_font_get_face(m_face.harfBuzzFont());
  const BlobPointer head(hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd')));
  const QByteArray headTable = bytesOf(head.get());
  hb_font_extents_t extents{};
  hb_font_get_h_extents(m_face.harfBuzzFont(), &extents);
  // Font units are scaled to thousandths of an em: with 2048 units per em, a value of 1024 becomes
  // 500.
  const double scale = static_cast<double>(GlyphSpace) / m_face.unitsPerEm();
  auto scaled = [scale](int value) { return PdfContentStream::number(value * scale); };

  // A CFF-flavoured program is a whole OpenType file, hence the OpenType subtype; a TrueType
  // program needs none.
  m_file.writeStream(fontFile, compactFontFormat ? " /Subtype /OpenType" : "", program, PdfFileWriter::Packing::Small);
  // The font box comes from four signed words at fixed offsets of the head table; a head table too
  // short gives zeros. CapHeight reuses the ascender.
  m_file.writeObject(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
                                     scaled(signedWord(headTable, 36)) + ' ' + scaled(signedWord(headTable, 38)) + ' ' +
                                     scaled(signedWord(headTable, 40)) + ' ' + scaled(signedWord(headTable, 42)) +
                                     "] /ItalicAngle 0 /Ascent " + scaled(extents.ascender) + " /Descent " +
                                     scaled(extents.descender) + " /CapHeight " + scaled(extents.ascender) +
                                     " /StemV 80 " + (compactFontFormat ? "/FontFile3 " : "/FontFile2 ") +
                                     PdfFileWriter::reference(fontFile) + " >>");
  // Only the TrueType font takes /CIDToGIDMap /Identity, so its codes are read as the glyph ids
  // the subset kept.
  m_file.writeObject(cidFont, QByteArray("<< /Type /Font /Subtype ") +
                                  (compactFontFormat ? "/CIDFontType0" : "/CIDFontType2") + " /BaseFont /" + name +
                                  " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                  " /FontDescriptor " +
                                  PdfFileWriter::reference(descriptor) +
                                  (compactFontFormat ? "" : " /CIDToGIDMap /Identity") + " /DW 1000 /W " + widths() +
                                  " /DW2 [880 " + QByteArray::number(VerticalAdvance) + "] >>");
  m_file.writeStream(unicodeMap, "", toUnicode(), PdfFileWriter::Packing::Small);
  // The horizontal and vertical fonts share one descendant font, one program and one ToUnicode
  // map; they differ only in their encoding.
  for (const auto& [object, encoding] : {std::pair{m_horizontal, "/Identity-H"}, std::pair{m_vertical, "/Identity-V"}})
    m_file.writeObject(object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding " + encoding +
                                   " /DescendantFonts [" + PdfFileWriter::reference(cidFont) + "] /ToUnicode " +
                                   PdfFileWriter::reference(unicodeMap) + " >>");
  return true;
}
