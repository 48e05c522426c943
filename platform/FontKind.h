// Whether a Japanese face is a Mincho (serif) or a Gothic (sans serif), as the font itself says.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

enum class FontKind { Mincho, Gothic };

// The kind an OS/2 table declares: its PANOSE serif style, else its IBM family class. Nothing when
// the table is too short or both say "any" or "no classification", as brush and display faces do.
std::optional<FontKind> KindFromOs2Table(QByteArrayView os2);

// The kind the OS/2 table of face index of the font file at path declares.
std::optional<FontKind> KindOfFontFile(const QString& path, int index);

// The kind a face name suggests: Gothic when it says ゴシック, ｺﾞｼｯｸ, Gothic or Sans, or names
// メイリオ, the sans serif face of many documents that has no kind in its name; else Mincho.
FontKind KindFromName(const QString& faceName);
