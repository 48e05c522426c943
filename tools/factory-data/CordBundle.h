// CordBundle.h — how many cords lie side by side in a 水引 strand, how wide, in which colours.
#pragma once

#include "CordPalette.h"

enum class CordTone { Light, Dark };  // the left (白, 銀) or the right (紅, 黒, 黄, 金) half of the cords

// The cross-section shared by every strand of one knot. Lengths are sheet pixels.
class CordBundle {
 public:
  CordBundle(int cordCount, double cordWidth, const CordPalette& light, const CordPalette& dark, double plainLeft,
             double plainRight);

  int cordCount() const { return m_cordCount; }
  double cordWidth() const { return m_cordWidth; }
  double width() const { return m_cordCount * m_cordWidth; }
  const CordPalette& palette(CordTone tone) const;
  // The same bundle in plain black, to draw a knot's silhouette for its shadow.
  CordBundle silhouette() const;
  // The same bundle for a small picture: darker outlines, so white cords stay visible on the
  // paper once reduced, and no twist lines, which would only blur.
  CordBundle thumbnail() const;

  // 0 to 1: how strongly the twist lines show at sheet x. They fade out towards the sheet's edges so
  // the outermost columns are plain horizontal bands, which the program repeats to widen a sheet.
  double twistStrength(double x) const;

 private:
  int m_cordCount;
  double m_cordWidth;
  CordPalette m_light;
  CordPalette m_dark;
  double m_plainLeft;
  double m_plainRight;
};
