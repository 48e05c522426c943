// Whether a Japanese face is a Mincho (serif) or a Gothic (sans serif), as the font itself says.
#include "platform/FontKind.h"

#include "platform/LocalPathQString.h"

#include <QByteArrayView>

#include <hb.h>

namespace {

// Offsets into the OS/2 table, the same in every version of it.
constexpr qsizetype FamilyClassOffset = 30;  // sFamilyClass, class in the high byte
constexpr qsizetype PanoseOffset = 32;       // bFamilyType, then bSerifStyle
constexpr qsizetype RequiredLength = PanoseOffset + 2;

constexpr unsigned char PanoseLatinText = 2;
// PANOSE serif styles 2 (cove) to 10 (triangle) have serifs; 11 (normal sans) to 15 (rounded) have none.
constexpr unsigned char FirstSerifStyle = 2;
constexpr unsigned char LastSerifStyle = 10;
constexpr unsigned char LastSansStyle = 15;

// IBM family classes 1 to 7 are the serif designs, 8 the sans serif ones.
constexpr unsigned char LastSerifClass = 7;
constexpr unsigned char SansSerifClass = 8;

}  // namespace

std::optional<FontKind> KindFromOs2Table(QByteArrayView os2) {
  if (os2.size() < RequiredLength) return std::nullopt;
  const auto byte = [&os2](qsizetype offset) { return static_cast<unsigned char>(os2[offset]); };
  const unsigned char familyType = byte(PanoseOffset);
  const unsigned char serifStyle = byte(PanoseOffset + 1);
  if (familyType == PanoseLatinText && serifStyle >= FirstSerifStyle) {
    if (serifStyle <= LastSerifStyle) return FontKind::Mincho;
    if (serifStyle <= LastSansStyle) return FontKind::Gothic;
  }
  const unsigned char familyClass = byte(FamilyClassOffset);
  if (familyClass >= 1 && familyClass <= LastSerifClass) return FontKind::Mincho;
  if (familyClass == SansSerifClass) return FontKind::Gothic;
  return std::nullopt;
}

std::optional<FontKind> KindOfFontFile(const QString& path, int index) {
  hb_blob_t* file = hb_blob_create_from_file_or_fail(QStringToLocalPath(path).c_str());
  if (file == nullptr) return std::nullopt;
  hb_face_t* face = hb_face_create(file, static_cast<unsigned>(index));
  hb_blob_t* table = hb_face_reference_table(face, HB_TAG('O', 'S', '/', '2'));
  unsigned length = 0;
  const char* data = hb_blob_get_data(table, &length);
  const std::optional<FontKind> kind = KindFromOs2Table(QByteArrayView(data, length));
  hb_blob_destroy(table);
  hb_face_destroy(face);
  hb_blob_destroy(file);
  return kind;
}

FontKind KindFromName(const QString& faceName) {
  const bool gothic = faceName.contains(u"ゴシック") || faceName.contains(u"ｺﾞｼｯｸ") ||
                      faceName.contains(u"gothic", Qt::CaseInsensitive) ||
                      faceName.contains(u"sans", Qt::CaseInsensitive) || faceName.contains(u"メイリオ") ||
                      faceName.contains(u"meiryo", Qt::CaseInsensitive);
  return gothic ? FontKind::Gothic : FontKind::Mincho;
}
