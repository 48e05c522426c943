// CordBundle.cpp — the shared cross-section of a knot's strands.
#include "CordBundle.h"

#include <algorithm>

namespace {
constexpr double TwistFade = 80;  // px over which the twist lines fade in from a plain edge band
}

CordBundle::CordBundle(int cordCount, double cordWidth, const CordPalette& light, const CordPalette& dark,
                       double plainLeft, double plainRight)
    : m_cordCount(cordCount),
      m_cordWidth(cordWidth),
      m_light(light),
      m_dark(dark),
      m_plainLeft(plainLeft),
      m_plainRight(plainRight) {}

const CordPalette& CordBundle::palette(CordTone tone) const { return tone == CordTone::Light ? m_light : m_dark; }

CordBundle CordBundle::silhouette() const {
  const QColor black(Qt::black);
  const CordPalette ink{black, black, black, black, black, black};
  return CordBundle(m_cordCount, m_cordWidth, ink, ink, m_plainLeft, m_plainRight);
}

CordBundle CordBundle::thumbnail() const {
  CordPalette light = m_light;
  CordPalette dark = m_dark;
  light.edge = light.edge.darker(150);
  dark.edge = dark.edge.darker(150);
  return CordBundle(m_cordCount, m_cordWidth, light, dark, 0, 0);
}

double CordBundle::twistStrength(double x) const {
  // A groove reaches about a cord's width either side of the point it is drawn at.
  const double fromEdge = std::min(x - m_plainLeft, m_plainRight - x) - m_cordWidth;
  return std::clamp(fromEdge / TwistFade, 0.0, 1.0);
}
