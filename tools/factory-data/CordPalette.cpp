// CordPalette.cpp — the cord colours of the factory 水引 designs.
#include "CordPalette.h"

// Each palette lists its colours in field order: edge, shade, body, highlight, sheen, twist. The
// fourth QColor argument is alpha, so sheen and twist are translucent and blend over the strokes
// beneath them.
CordPalette CordPalette::red() {
  return {QColor(112, 8, 20),  QColor(158, 14, 30),        QColor(200, 24, 40),
          QColor(232, 86, 92), QColor(255, 214, 210, 120), QColor(96, 0, 12, 70)};
}

// White needs a visibly grey outline and shade, or it vanishes on the white paper.
CordPalette CordPalette::white() {
  return {QColor(150, 148, 142), QColor(214, 212, 206),      QColor(246, 245, 241),
          QColor(255, 255, 255), QColor(255, 255, 255, 200), QColor(120, 116, 108, 60)};
}

// Gold's sheen is nearly opaque (alpha 220), which gives the metallic cords their strong glint.
CordPalette CordPalette::gold() {
  return {QColor(112, 78, 14),   QColor(164, 120, 34),       QColor(206, 164, 62),
          QColor(240, 212, 122), QColor(255, 246, 206, 220), QColor(96, 62, 6, 70)};
}

CordPalette CordPalette::silver() {
  return {QColor(104, 108, 114), QColor(156, 160, 166),      QColor(196, 200, 205),
          QColor(232, 235, 238), QColor(255, 255, 255, 230), QColor(72, 76, 82, 60)};
}

// Black's highlight and sheen are greys, so the stacked strokes still read as a round cord.
CordPalette CordPalette::black() {
  return {QColor(8, 8, 8),     QColor(24, 24, 26),         QColor(46, 46, 50),
          QColor(96, 96, 102), QColor(190, 190, 196, 110), QColor(0, 0, 0, 80)};
}

CordPalette CordPalette::yellow() {
  return {QColor(132, 96, 8),    QColor(190, 146, 24),       QColor(222, 182, 48),
          QColor(244, 216, 112), QColor(255, 246, 200, 150), QColor(110, 76, 0, 60)};
}
