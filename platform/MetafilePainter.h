// Replays a metafile onto any QPainter: the screen, an image or a printer page.
#pragma once

#include "platform/MetafileSink.h"
#include "platform/MetafileWalker.h"
#include "render/Metafile.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

class FontResolver;
class QPainter;

// Draws every command of a metafile in sheet units (1/100 inch) through one transform from the
// sheet to the painter's logical pixels. Glyphs are drawn from raw fonts made at the device's pixel
// size, so the screen is crisp and a vector device keeps text as text; raw fonts and shaped glyphs
// are cached. One painter serves one thread, the GUI thread.
class MetafilePainter : private MetafileSink {
 public:
  explicit MetafilePainter(FontResolver& resolver);

  // Stretches the metafile's frame, (0, 0) to (Width, Height) in sheet units, onto target, in the
  // painter's coordinates; the painter's state is left as it was found.
  void draw(QPainter& painter, const Metafile& metafile, const QRectF& target);

  // The walk this painter draws with, for outputs that must place every glyph as it does.
  MetafileWalker& walker() { return m_walker; }

 private:
  void fillRect(const QRectF& rect, const QTransform& sheetToTarget, const QColor& color) override;
  void drawPicture(const StretchPictureCommand& picture, const QRectF& rect,
                   const QTransform& sheetToTarget) override;
  void drawGlyphs(const PlacedGlyphRun& run) override;

  // The picture onto a raster device without rotation: scaled once per size and then only copied,
  // so that a preview redrawn on every keystroke never scales it again.
  void drawScaledPicture(const QRectF& logicalRect);

  MetafileWalker m_walker;
  QPainter* m_painter = nullptr;  // the painter being drawn on, during draw
  QTransform m_painterTransform;  // its world transform when draw began
  // The image of the last picture drawn, kept so that every page of a job draws the same QImage
  // and a vector device stores it once; the shared pixels stay alive while it is kept.
  std::shared_ptr<const RasterImage> m_pictureSource;
  QImage m_picture;
  // m_picture in the form the smooth scaling works in, made once, so no resize converts it again.
  QImage m_scalingSource;
  QImage m_scaledPicture;   // m_picture at the device size it was last drawn at
  double m_pixelRatio = 1;  // device pixels per logical pixel of the painter being drawn on
};
