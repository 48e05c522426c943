// One CSV row as the six CSV-fed frames show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TThNoshiCsv {
 public:
  // The text for a frame of kind Title (1) to NameRight (6).
  std::string& Text(std::uint8_t frameKind) { return Texts.at(frameKind - 1u); }
  const std::string& Text(std::uint8_t frameKind) const { return Texts.at(frameKind - 1u); }
  void Reset() { Texts = {}; }

  // Code page 932 texts of the frames Title, TitleLeft, TitleRight, Name, NameLeft, NameRight.
  std::array<std::string, 6> Texts;
};
