// The faces the font lists of the dialogs offer: the vertical-writing ("@") variants installed.
#include "ui/VerticalFontNames.h"

#include "model/TThStringFrame.h"
#include "platform/Cp932QString.h"
#include "platform/FontList.h"
#include "platform/FontResolver.h"

QStringList VerticalFontNames(FontResolver& fonts) {
  QStringList names;
  GetFontNames(names);
  QStringList vertical;
  for (const QString& name : names)
    if (name.startsWith(u'@')) vertical << name;
  const QString standard = Cp932ToQString(DefaultFrameFontName);
  const QString mincho = fonts.japaneseFamily(FontResolver::Kind::Mincho);
  // The default face is added only when it is not listed already and the family the resolver gives
  // for Mincho is itself classed as Mincho.
  if (!vertical.contains(standard) && fonts.kindOf(mincho) == FontResolver::Kind::Mincho) vertical.prepend(standard);
  return vertical;
}

QString ListedFontName(const QStringList& names, const QString& storedFace, const FontResolver& fonts) {
  // The match ignores case, and the name comes back as stored, not as the list spells it.
  if (names.contains(storedFace, Qt::CaseInsensitive)) return storedFace;
  const bool vertical = storedFace.startsWith(u'@');
  const QString family = vertical ? storedFace.mid(1) : storedFace;
  for (const QString& name : names)
    if (name.startsWith(u'@') == vertical && fonts.sameFamily(vertical ? name.mid(1) : name, family)) return name;
  return storedFace;
}
