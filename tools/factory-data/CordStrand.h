// CordStrand.h — one strand of 水引: a bundle of cords following a centreline, drawn as paper cord.
#pragma once

#include "CordBundle.h"

#include <QPainterPath>
#include <QPointF>
#include <vector>

class QPainter;

// How a strand ends: tucked under another strand, cut straight across, or turning away behind the
// knot (a wrap, whose outer cords end sooner so the end looks rounded).
enum class CordEnd { Hidden, Cut, Rounded };

// A centreline resampled about every pixel, and the drawing of the cords laid along it. Coordinates
// and lengths are sheet pixels; the painter may scale them (thumbnails).
class CordStrand {
 public:
  CordStrand(const QPainterPath& centreline, CordTone tone, CordEnd start = CordEnd::Hidden,
             CordEnd end = CordEnd::Hidden);

  CordTone tone() const { return m_tone; }
  double length() const { return m_step * (m_points.size() - 1); }
  double step() const { return m_step; }
  const std::vector<QPointF>& points() const { return m_points; }
  const std::vector<QPointF>& directions() const { return m_directions; }

  // The area the strand covers between two arc lengths, for clipping, crossings and shadows.
  QPainterPath footprint(double width, double from, double to) const;

  void paint(QPainter& painter, const CordBundle& bundle) const { paint(painter, bundle, 0, length()); }
  void paint(QPainter& painter, const CordBundle& bundle, double from, double to) const;

 private:
  int trim(CordEnd kind, const CordBundle& bundle, double across, int inward) const;
  QPainterPath offsetLine(int first, int last, double offset, double towardLight) const;
  void paintCord(QPainter& painter, const CordBundle& bundle, double offset, int first, int last) const;
  void paintTwist(QPainter& painter, const CordBundle& bundle, double offset, int first, int last) const;
  void paintEnd(QPainter& painter, const CordBundle& bundle, double offset, int index, CordEnd kind, int inward) const;

  std::vector<QPointF> m_points;
  std::vector<QPointF> m_directions;  // unit tangents
  double m_step = 1;                  // px between samples
  CordTone m_tone;
  CordEnd m_start;
  CordEnd m_end;
};
