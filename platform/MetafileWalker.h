// Replays a metafile for a sink: nested pictures, transforms, and the glyph of every character.
#pragma once

#include "platform/VerticalGlyphShaper.h"
#include "render/Metafile.h"

#include <QRectF>
#include <QTransform>

class FontResolver;
class MetafileSink;

// Turns the commands of a metafile, in sheet units (1/100 inch), into fills, pictures and glyph
// runs on a target: the faces, glyphs, origins, turns and emboldening the screen shows, so that
// every output draws the same glyphs. The columns of each frame come out from the rightmost, the
// order in which they are read; drawing them in another order than the display list's changes
// nothing, as a frame's text has one colour. Shaped glyphs are cached; one walker serves one thread.
class MetafileWalker {
 public:
  explicit MetafileWalker(FontResolver& resolver);

  // Stretches the metafile's frame, (0, 0) to (Width, Height) in sheet units, onto target, in the
  // sink's coordinates, and hands every command to sink.
  void walk(const Metafile& metafile, const QRectF& target, MetafileSink& sink);

 private:
  void replay(const Metafile& metafile, const QTransform& sheetToTarget, int depth, MetafileSink& sink);
  void replayCommand(const MetafileCommand& command, const QTransform& sheetToTarget, int depth, MetafileSink& sink);
  void verticalChar(const VerticalCharCommand& command, const QTransform& sheetToTarget, MetafileSink& sink);
  void horizontalText(const HorizontalTextCommand& command, const QTransform& sheetToTarget, MetafileSink& sink);

  FontResolver& m_resolver;
  VerticalGlyphShaper m_shaper;
};
