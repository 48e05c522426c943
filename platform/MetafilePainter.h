// Replays a metafile onto any QPainter: the screen, an image, a PDF or a printer page.
#pragma once

#include "platform/VerticalGlyphShaper.h"
#include "render/Metafile.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class FontFace;
class FontResolver;
class QPainter;

// Draws every command of a metafile in sheet units (1/100 inch) through one transform from the
// sheet to the painter's logical pixels. Glyphs are drawn from raw fonts made at the device's pixel
// size, so the screen is crisp and a PDF keeps text as text; raw fonts and shaped glyphs are cached.
// One painter serves one thread, the GUI thread.
class MetafilePainter {
 public:
  explicit MetafilePainter(FontResolver& resolver);

  // Stretches the metafile's frame, (0, 0) to (Width, Height) in sheet units, onto target, in the
  // painter's coordinates; the painter's state is left as it was found.
  void draw(QPainter& painter, const Metafile& metafile, const QRectF& target);

 private:
  struct GlyphRun {
    FontFace* Face = nullptr;
    QList<quint32> Glyphs;
    QList<QPointF> Positions;  // em, from the run's origin
  };

  void replay(QPainter& painter, const Metafile& metafile, const QTransform& sheetToLogical, int depth);
  void drawFill(QPainter& painter, const FillRectCommand& command, const QTransform& sheetToLogical);
  void drawVerticalChar(QPainter& painter, const VerticalCharCommand& command, const QTransform& sheetToLogical);
  void drawHorizontalText(QPainter& painter, const HorizontalTextCommand& command, const QTransform& sheetToLogical);
  // Draws run with its origin at origin (sheet units), at em sheet units per em, optionally turned
  // 90° clockwise about the origin.
  void drawRun(QPainter& painter, const GlyphRun& run, const QTransform& sheetToLogical, QPointF origin, double em,
               bool turned, bool syntheticBold);

  void drawPicture(QPainter& painter, const StretchPictureCommand& command, const QTransform& sheetToLogical);
  // The picture onto a raster device without rotation: scaled once per size and then only copied,
  // so that a preview redrawn on every keystroke never scales it again.
  void drawScaledPicture(QPainter& painter, const QRectF& logicalRect);

  FontResolver& m_resolver;
  VerticalGlyphShaper m_shaper;
  // The image of the last picture drawn, kept so that every page of a job draws the same QImage
  // and a PDF stores it once; the shared pixels stay alive while it is kept.
  std::shared_ptr<const RasterImage> m_pictureSource;
  QImage m_picture;
  // m_picture in the form the smooth scaling works in, made once, so no resize converts it again.
  QImage m_scalingSource;
  QImage m_scaledPicture;   // m_picture at the device size it was last drawn at
  double m_pixelRatio = 1;  // device pixels per logical pixel of the painter being drawn on
};
