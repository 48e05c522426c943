// The fonts of the windows: the Gothic faces of the designs, found among the installed ones.
#include "ui/WindowFonts.h"

#include <QStringList>

namespace {

// The designed face first, then installed Japanese Gothics that stand for it.
QFont Gothic(const QStringList& families, int pixelSize, bool fixedPitch) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  font.setFixedPitch(fixedPitch);
  font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
  return font;
}

}  // namespace

QFont FormFont(int pixelSize) {
  return Gothic({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                 QStringLiteral("Noto Sans CJK JP")},
                pixelSize, false);
}

QFont InputFont(int pixelSize) {
  return Gothic({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")},
                pixelSize, true);
}
