// A font as the renderer asks for it; every size is in sheet units (1/100 inch).
#pragma once

#include "common/Cp932Text.h"

#include <cstdint>

// Font weights as the renderer asks for them.
inline constexpr int RegularWeight = 400;
inline constexpr int BoldWeight = 700;

struct FontDescription {
  Cp932Text Face;           // face name as stored; a leading "@" asks for vertical writing
  int Height = 0;           // em height, sheet units
  int Weight = 400;         // 400 regular, 700 bold
  std::uint32_t Color = 0;  // 0x00BBGGRR
  int Escapement = 0;       // tenths of a degree counter-clockwise; 2700 runs the text downwards

  bool operator==(const FontDescription&) const = default;
};
