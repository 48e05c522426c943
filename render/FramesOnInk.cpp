// Which frames of a preview sheet have characters drawn on the ink of its background.
#include "render/FramesOnInk.h"

#include <optional>
#include <string_view>

namespace {

bool IsSpace(std::string_view character) { return character == " " || character == "\x81\x40"; }

}  // namespace

// Example: X 500, Y 200 and a height of 100 give the cell from 400 to 500 across and 200 to 300
// down.
SheetRect CharacterCell(const VerticalCharCommand& command) {
  return {command.X - command.Font.Height, command.Y, command.X, command.Y + command.Font.Height};
}

const StretchPictureCommand* SheetBackground(const Metafile& sheet) {
  // The first picture in list order counts as the background; later pictures are not considered.
  for (const MetafileCommand& command : sheet.Commands()) {
    if (const auto* picture = std::get_if<StretchPictureCommand>(&command)) return picture;
  }
  return nullptr;
}

std::vector<SheetRect> FramesOnInk(const Metafile& previewSheet, const BackgroundInk& ink) {
  std::vector<SheetRect> frames;
  std::optional<SheetRect> box;  // of the frame whose characters come next, until one touches ink
  // Each box is reported at most once: it is cleared after its first touching character, and
  // characters drawn before any box are never reported.
  for (const MetafileCommand& command : previewSheet.Commands()) {
    std::optional<SheetRect> drawn;
    if (const auto* fill = std::get_if<FillRectCommand>(&command)) {
      box = fill->Rect;
    } else if (const auto* character = std::get_if<VerticalCharCommand>(&command)) {
      if (!IsSpace(character->Char.view())) drawn = CharacterCell(*character);
    } else if (const auto* merge = std::get_if<StretchMetafileCommand>(&command)) {
      // A merge command without a picture marks nothing.
      if (merge->Picture) drawn = merge->Rect;
    }
    if (box && drawn && ink.Touches(*drawn)) {
      frames.push_back(*box);
      box.reset();
    }
  }
  return frames;
}
