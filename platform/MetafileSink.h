// What a metafile turns into when it is replayed: fills, pictures and placed glyphs.
#pragma once

#include "render/Metafile.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

class FontFace;

// Glyphs of one face along one baseline, as the screen draws them.
struct PlacedGlyphRun {
  FontFace* Face = nullptr;
  QList<quint32> Glyphs;
  QList<QPointF> Positions;  // em, from Origin along the glyphs' own baseline
  QList<QString> Texts;      // the character each glyph stands for
  QPointF Origin;            // sheet units of the metafile being replayed
  double Em = 0;             // sheet units per em
  bool Vertical = false;     // one character of a column of vertical text
  bool Turned = false;       // turned 90° clockwise about Origin
  bool SyntheticBold = false;
  QColor Color;
  QTransform SheetToTarget;  // from sheet units to the target's coordinates
};

// Receives a replayed metafile, in the order of reading: a painter draws it, a PDF page writes it.
class MetafileSink {
 public:
  virtual ~MetafileSink() = default;
  // rect in sheet units, placed on the target by sheetToTarget.
  virtual void fillRect(const QRectF& rect, const QTransform& sheetToTarget, const QColor& color) = 0;
  // picture stretched onto rect, in sheet units, placed on the target by sheetToTarget.
  virtual void drawPicture(const StretchPictureCommand& picture, const QRectF& rect,
                           const QTransform& sheetToTarget) = 0;
  virtual void drawGlyphs(const PlacedGlyphRun& run) = 0;
  // Around the content of one column of vertical text, from its top to its bottom.
  virtual void beginColumn() {}
  virtual void endColumn() {}
};
