// Breaking a line of Japanese text between phrases, never inside a word.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The line cut into lines no wider than limit (in the unit width measures), filled greedily.
// Lines end after 、 and 。 where they can; a phrase between them wider than the limit is cut where
// ICU's phrase-based line breaking for Japanese allows (起動します|が、 but never できませ|ん), and
// a piece wider than the limit even then stays whole. Nothing is dropped or added: the lines
// joined are the text.
std::vector<std::u16string> WrapBetweenPhrases(std::u16string_view line,
                                               const std::function<double(std::u16string_view)>& width,
                                               double limit);
