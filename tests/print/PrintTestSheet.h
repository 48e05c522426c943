// The document the print tests print: three CSV rows on A4 landscape over a small background.
#pragma once

#include <memory>

class TThNoshiManager;

// One CSV row: its name column comes first in the file and its title column second.
struct PrintTestRow {
  const char* Name;   // UTF-8
  const char* Title;  // UTF-8
};

inline constexpr PrintTestRow PrintTestRows[] = {
    {"山田太郎", "御祝"},
    {"佐藤花子", "御礼"},
    {"鈴木一郎", "内祝"},
};
inline constexpr int PrintTestRowCount = 3;

// The background's single colour, red, green, blue.
inline constexpr int BackgroundRed = 240;
inline constexpr int BackgroundGreen = 200;
inline constexpr int BackgroundBlue = 150;

// All seven frames, paper 297 × 210 mm, a background picture and the rows above in CSV mode
// with the second row current; the Title holds its own typed text "寿".
std::unique_ptr<TThNoshiManager> makePrintTestDocument();
