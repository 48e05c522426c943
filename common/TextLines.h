// Splitting text into lines.
#pragma once

#include <string_view>
#include <vector>

// Splits at CR LF, a lone CR and a lone LF. A break at the very end adds no empty last line, and an
// empty text has no lines. CR and LF never occur as trail bytes of code page 932, so bytes suffice.
std::vector<std::string_view> SplitLines(std::string_view text);
