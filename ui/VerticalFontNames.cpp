// The faces the font lists of the dialogs offer: the vertical-writing ("@") variants installed.
#include "ui/VerticalFontNames.h"

#include "model/TThStringFrame.h"
#include "platform/Cp932Text.h"
#include "platform/FontList.h"
#include "platform/FontResolver.h"

QStringList VerticalFontNames(FontResolver& fonts) {
  QStringList names;
  GetFontNames(names);
  QStringList vertical;
  for (const QString& name : names)
    if (name.startsWith(u'@')) vertical << name;
  const QString standard = SjisToQString(DefaultFrameFontName);
  const QString mincho = fonts.japaneseFamily(FontResolver::Kind::Mincho);
  if (!vertical.contains(standard) && FontResolver::kindOf(mincho) == FontResolver::Kind::Mincho)
    vertical.prepend(standard);
  return vertical;
}
