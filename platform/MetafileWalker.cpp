// Replays a metafile for a sink: nested pictures, transforms, and the glyph of every character.
#include "platform/MetafileWalker.h"

#include "common/ShiftJis.h"
#include "platform/BgrColor.h"
#include "platform/Cp932QString.h"
#include "platform/FontFace.h"
#include "platform/FontResolver.h"
#include "platform/MetafileSink.h"

#include <climits>
#include <utility>
#include <vector>

namespace {

// Depth is 0 for the walked metafile and rises by one per nested picture; a nested picture met at
// depth 8 is skipped, so a picture that holds itself is drawn 8 times over instead of recursing
// without end.
constexpr int MaxNesting = 8;  // a picture that holds itself stops here

// Right and bottom of a sheet rectangle are exclusive, so its size is their difference.
QRectF toRectF(const SheetRect& rect) {
  // A rectangle from Left 10 to Right 30 is 20 wide.
  return QRectF(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// The transform that stretches a frame of width × height from (0, 0) onto target.
QTransform frameOnto(int width, int height, const QRectF& target) {
  // A frame of 200 × 100 onto a target at (5, 5) sized 400 × 300 scales by 2 and 3, so the frame's
  // corner (200, 100) lands on (405, 305). Callers pass only positive width and height.
  return QTransform(target.width() / width, 0, 0, target.height() / height, target.x(), target.y());
}

// What a column holds after its mark: characters and merge pictures.
bool isColumnContent(const MetafileCommand& command) {
  // A column's content ends at the first command that is neither, so a following column mark
  // starts the next column.
  return std::holds_alternative<VerticalCharCommand>(command) ||
         std::holds_alternative<StretchMetafileCommand>(command);
}

}  // namespace

MetafileWalker::MetafileWalker(FontResolver& resolver) : m_resolver(resolver), m_shaper(resolver) {}

void MetafileWalker::walk(const Metafile& metafile, const QRectF& target, MetafileSink& sink) {
  // This also keeps frameOnto from dividing by zero.
  if (metafile.Width() <= 0 || metafile.Height() <= 0 || target.isEmpty()) return;
  replay(metafile, frameOnto(metafile.Width(), metafile.Height(), target), 0, sink);
}

// Each pass of the outer loop either gathers a run of column marks and their content or replays
// one other command, so next advances by at least one every pass.
void MetafileWalker::replay(const Metafile& metafile, const QTransform& sheetToTarget, int depth, MetafileSink& sink) {
  const std::vector<MetafileCommand>& commands = metafile.Commands();
  std::size_t next = 0;
  while (next < commands.size()) {
    // A frame's columns follow one another with falling line numbers; they are handed on from the
    // first line, the rightmost column.
    std::vector<std::pair<std::size_t, std::size_t>> columns;  // [first, end) of each column's content
    // INT_MAX lets the first mark of a group start it.
    int previousLine = INT_MAX;
    while (next < commands.size()) {
      const auto* mark = std::get_if<TextColumnCommand>(&commands[next]);
      if (mark == nullptr || mark->Line >= previousLine) break;
      previousLine = mark->Line;
      std::size_t end = next + 1;
      while (end < commands.size() && isColumnContent(commands[end])) ++end;
      // The range leaves out the mark itself; a mark with no content still yields one beginColumn
      // and endColumn pair.
      columns.emplace_back(next + 1, end);
      next = end;
    }
    // Columns are stored with falling lines, so reversed they come out lowest line first: marks 2,
    // 1, 0 reach the sink as 0, 1, 2.
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
      sink.beginColumn();
      for (std::size_t k = column->first; k < column->second; ++k)
        replayCommand(commands[k], sheetToTarget, depth, sink);
      sink.endColumn();
    }
    // A command that starts no column is replayed alone.
    if (columns.empty()) replayCommand(commands[next++], sheetToTarget, depth, sink);
  }
}

void MetafileWalker::replayCommand(const MetafileCommand& command, const QTransform& sheetToTarget, int depth,
                                   MetafileSink& sink) {
  // A command of any other type matches no branch and draws nothing.
  if (const auto* fill = std::get_if<FillRectCommand>(&command)) {
    sink.fillRect(toRectF(fill->Rect), sheetToTarget, QColorFromBgr(fill->Color));
  } else if (const auto* character = std::get_if<VerticalCharCommand>(&command)) {
    verticalChar(*character, sheetToTarget, sink);
  } else if (const auto* text = std::get_if<HorizontalTextCommand>(&command)) {
    horizontalText(*text, sheetToTarget, sink);
  } else if (const auto* stretch = std::get_if<StretchMetafileCommand>(&command)) {
    const Metafile* picture = stretch->Picture.get();
    const QRectF rect = toRectF(stretch->Rect);
    if (picture == nullptr || picture->IsEmpty() || picture->Width() <= 0 || picture->Height() <= 0 || rect.isEmpty() ||
        depth >= MaxNesting)
      return;
    // The picture's frame is first stretched onto rect in the parent's sheet units, then carried
    // by the parent's transform. A 100 × 100 picture in a rect 50 wide is drawn at half the
    // parent's scale.
    replay(*picture, frameOnto(picture->Width(), picture->Height(), rect) * sheetToTarget, depth + 1, sink);
  } else if (const auto* picture = std::get_if<StretchPictureCommand>(&command)) {
    const QRectF rect = toRectF(picture->Rect);
    const bool pixels = picture->Image && picture->Image->Width > 0 && picture->Image->Height > 0;
    // A picture is handed on when it has pixels of positive size or a Picture.
    if ((!pixels && !picture->Picture) || rect.isEmpty()) return;
    sink.drawPicture(*picture, rect, sheetToTarget);
  }
}

void MetafileWalker::verticalChar(const VerticalCharCommand& command, const QTransform& sheetToTarget,
                                  MetafileSink& sink) {
  const double em = command.Font.Height;
  const VerticalGlyph& glyph = m_shaper.shape(command.Font, command.Char.view());
  // With no face from the shaper or no positive em, the character draws nothing.
  if (glyph.Face == nullptr || em <= 0) return;
  PlacedGlyphRun run;
  run.Face = glyph.Face;
  run.Glyphs = {glyph.Glyph};
  run.Positions = {QPointF()};
  run.Texts = {Cp932ToQString(SjisFirstChar(command.Char.view()))};
  // The shaper's origin is in em: at em 27, an origin of (0.5, 0.8) lands 13.5 right of X and 21.6
  // below Y.
  run.Origin = QPointF(command.X + glyph.Origin.x() * em, command.Y + glyph.Origin.y() * em);
  run.Em = em;
  run.Vertical = true;
  run.Turned = glyph.Turned;
  run.SyntheticBold = glyph.SyntheticBold;
  run.Color = QColorFromBgr(command.Font.Color);
  run.SheetToTarget = sheetToTarget;
  sink.drawGlyphs(run);
}

void MetafileWalker::horizontalText(const HorizontalTextCommand& command, const QTransform& sheetToTarget,
                                    MetafileSink& sink) {
  const double em = command.Font.Height;
  if (em <= 0) return;
  const FaceChoice& choice = m_resolver.choice(command.Font.Face, command.Font.Weight);
  PlacedGlyphRun run;
  // One baseline for the line, where the resolved face's ascent ends when ascent and descent span the em.
  run.Origin = QPointF(command.X, command.Y + choice.Primary->ascentShare() * em);
  run.Em = em;
  run.Color = QColorFromBgr(command.Font.Color);
  run.SheetToTarget = sheetToTarget;
  // flush emits the glyphs gathered for one face and empties the lists but keeps Origin, since
  // positions count from the line's start. Emboldening is decided per face, as the Japanese face
  // may lack a bold design that Primary has.
  auto flush = [&] {
    if (run.Face == nullptr) return;
    run.SyntheticBold = choice.needsSyntheticBold(*run.Face);
    sink.drawGlyphs(run);
    run.Glyphs.clear();
    run.Positions.clear();
    run.Texts.clear();
  };
  double x = 0;  // em
  for (const QChar character : Cp932ToQString(command.Text)) {
    FontFace& face = choice.faceFor(character.unicode());
    // A change of face ends the run, so each run holds one face.
    if (run.Face != &face) flush();
    run.Face = &face;
    const quint32 glyph = face.glyph(character.unicode());
    run.Glyphs.append(glyph);
    run.Positions.append(QPointF(x, 0));
    run.Texts.append(QString(character));
    // Advances of 1.0 and 0.5 em give positions 0, 1.0 and 1.5.
    x += face.advance(glyph);
  }
  flush();
}
