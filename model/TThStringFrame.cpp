// A string frame: one block of vertical text on the sheet with its font, ink and placement.
#include "model/TThStringFrame.h"

TThStringFrame::TThStringFrame(std::uint8_t frameKind) : FrameKind(frameKind) {}
