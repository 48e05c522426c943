// One CSV row as the six CSV-fed frames show it.
#pragma once

#include <array>
#include "common/Cp932Text.h"

#include <cstdint>

class TThNoshiCsv {
 public:
  // The text for a frame of kind Title (1) to NameRight (6).
  Cp932Text& Text(std::uint8_t frameKind) { return Texts.at(frameKind - 1u); }
  const Cp932Text& Text(std::uint8_t frameKind) const { return Texts.at(frameKind - 1u); }
  void Reset() { Texts = {}; }

  // Texts of the frames Title, TitleLeft, TitleRight, Name, NameLeft, NameRight.
  std::array<Cp932Text, 6> Texts;
};
