// Which frames of a preview sheet have characters drawn on the ink of its background.
#pragma once

#include "render/BackgroundInk.h"
#include "render/Metafile.h"

#include <vector>

// The square a vertical character is drawn in: Font.Height to the left of (X, Y) and downwards.
SheetRect CharacterCell(const VerticalCharCommand& command);

// The sheet's background picture and the rectangle it is stretched onto; null without one.
const StretchPictureCommand* SheetBackground(const Metafile& sheet);

// The boxes of the frames, in list order, with a character cell or merge picture touching ink; a
// space marks nothing. previewSheet must be a RenderMode::Preview sheet, where each frame's box is
// drawn just before its characters, so every character belongs to the box before it.
std::vector<SheetRect> FramesOnInk(const Metafile& previewSheet, const BackgroundInk& ink);
