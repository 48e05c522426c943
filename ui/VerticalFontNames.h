// The faces the font lists of the dialogs offer: the vertical-writing ("@") variants installed.
#pragma once

#include <QString>
#include <QStringList>

class FontResolver;

// The installed "@" faces in the font list's order, named as the user's locale names them.
// "@ＭＳ 明朝", every frame's default face and the one documents from elsewhere name, comes first
// whenever an installed Japanese Mincho face draws it, so that a default frame finds its face in the list.
QStringList VerticalFontNames(FontResolver& fonts);

// The entry of names that stands for the stored face name: the name itself when listed, else the
// listed name of the same family in another language (a document saved as "@IPAMincho" shows
// "@IPA明朝" under a Japanese locale), else storedFace unchanged.
QString ListedFontName(const QStringList& names, const QString& storedFace, const FontResolver& fonts);
