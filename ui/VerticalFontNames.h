// The faces the font lists of the dialogs offer: the vertical-writing ("@") variants installed.
#pragma once

#include <QStringList>

class FontResolver;

// The installed "@" faces in the font list's order. "@ＭＳ 明朝", every frame's default face and
// the one documents from elsewhere name, comes first whenever an installed Japanese Mincho face
// draws it, so that a default frame finds its face in the list.
QStringList VerticalFontNames(FontResolver& fonts);
