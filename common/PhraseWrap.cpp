// Breaking a line of Japanese text between phrases, never inside a word.
#include "common/PhraseWrap.h"

#include <unicode/ubrk.h>

#include <memory>

namespace {

// Closes the ICU iterator when the unique_ptr holding it is destroyed, including on the early
// return below.
struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// The text in pieces that end where ICU's Japanese phrase breaking lets a line end.
std::vector<std::u16string_view> IcuPhrases(std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBreakIterator, BreakIteratorCloser> breaks(
      ubrk_open(UBRK_LINE, "ja@lw=phrase", reinterpret_cast<const UChar*>(text.data()),
                static_cast<int32_t>(text.size()), &status));
  // When ICU cannot open the line breaker, the whole text stays one piece, so no character is
  // lost.
  if (U_FAILURE(status)) return {text};
  std::vector<std::u16string_view> pieces;
  std::size_t start = 0;
  // ubrk_following from 0 gives the first boundary after the start; each boundary ends a piece,
  // the last normally at text.size().
  for (int32_t end = ubrk_following(breaks.get(), 0); end != UBRK_DONE; end = ubrk_next(breaks.get())) {
    pieces.push_back(text.substr(start, static_cast<std::size_t>(end) - start));
    start = static_cast<std::size_t>(end);
  }
  // Keeps any tail after the last boundary, so the pieces joined are the text.
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

// The text in pieces that each end after 、 or 。, the last with whatever follows.
std::vector<std::u16string_view> CommaPhrases(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'、' && text[i] != u'。') continue;
    pieces.push_back(text.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

class GreedyLines {
 public:
  GreedyLines(const std::function<double(std::u16string_view)>& width, double limit) : m_width(width), m_limit(limit) {}

  bool Fits(std::u16string_view piece) const { return m_width(piece) <= m_limit; }

  void Add(std::u16string_view piece) {
    // A new line starts only when the current one holds something, so a piece wider than the limit
    // sits alone on its line instead of being split.
    if (!m_current.empty() && m_width(m_current + std::u16string(piece)) > m_limit) {
      m_lines.push_back(std::move(m_current));
      m_current.clear();
    }
    m_current += piece;
  }

  std::vector<std::u16string> Finish() {
    // An empty input still yields one empty line rather than none.
    if (!m_current.empty() || m_lines.empty()) m_lines.push_back(std::move(m_current));
    return std::move(m_lines);
  }

 private:
  // Held by reference: the width function must outlive this object, as it does within
  // WrapBetweenPhrases.
  const std::function<double(std::u16string_view)>& m_width;
  double m_limit;
  std::vector<std::u16string> m_lines;
  std::u16string m_current;
};

}  // namespace

std::vector<std::u16string> WrapBetweenPhrases(std::u16string_view line,
                                               const std::function<double(std::u16string_view)>& width,
                                               double limit) {
  GreedyLines lines(width, limit);
  for (const std::u16string_view phrase : CommaPhrases(line)) {
    // With a limit of 10, a comma phrase of width 8 is added whole, while one of width 12 is cut
    // into ICU phrases that are added one by one.
    if (lines.Fits(phrase)) {
      lines.Add(phrase);
      continue;
    }
    for (const std::u16string_view piece : IcuPhrases(phrase)) lines.Add(piece);
  }
  return lines.Finish();
}
