// A display list of drawing commands in sheet units (1/100 inch), replayed at any scale.
#pragma once

#include "model/PictureData.h"
#include "model/RasterImage.h"
#include "render/FontDescription.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class Metafile;

// Right and bottom are exclusive, as in a device rectangle; sheet units.
struct SheetRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const SheetRect&) const = default;
};

struct FillRectCommand {
  SheetRect Rect;
  std::uint32_t Color = 0;  // 0x00BBGGRR
};

// One character of vertical text. Its cell is the square of Font.Height that extends to the left
// of (X, Y) and downwards from it; Char holds the one character.
struct VerticalCharCommand {
  FontDescription Font;
  int X = 0;
  int Y = 0;
  Cp932Text Char;
};

// A line of text set horizontally with its top-left corner at (X, Y).
struct HorizontalTextCommand {
  FontDescription Font;
  int X = 0;
  int Y = 0;
  Cp932Text Text;
};

// Another metafile stretched, without keeping its aspect ratio, onto Rect.
struct StretchMetafileCommand {
  std::shared_ptr<const Metafile> Picture;
  SheetRect Rect;
};

// A picture stretched onto Rect. Pages of one job share the same picture, so a printer or PDF
// receives it once.
struct StretchPictureCommand {
  // The decoded pixels; null on a sheet composed for printing, whose output decodes Picture only
  // where it must (a PDF takes most picture files as they are).
  std::shared_ptr<const RasterImage> Image;
  SheetRect Rect;
  // The picture file the pixels come from; null for pixels of no file.
  std::shared_ptr<const PictureData> Picture;

  // Image, or else Picture decoded; null when neither gives pixels.
  std::shared_ptr<const RasterImage> Pixels() const { return Image || !Picture ? Image : Picture->Image(); }
};

// Marks the start of one column of vertical text; draws nothing. The characters and merge pictures
// that follow, up to the next mark, are the Line-th line of their frame (0 the first, drawn
// rightmost). A frame draws its columns from the last line to the first, so whoever reads the text
// back (a PDF's text layer) reverses each such run to read from the right.
struct TextColumnCommand {
  int Line = 0;
};

using MetafileCommand = std::variant<FillRectCommand, VerticalCharCommand, HorizontalTextCommand,
                                     StretchMetafileCommand, StretchPictureCommand, TextColumnCommand>;

class Metafile {
 public:
  // The picture's frame, from (0, 0); whoever shows the metafile stretches this frame to its target.
  void SetSize(int width, int height);
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  void Add(MetafileCommand command);
  const std::vector<MetafileCommand>& Commands() const { return m_commands; }
  bool IsEmpty() const { return m_commands.empty(); }

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<MetafileCommand> m_commands;
};
