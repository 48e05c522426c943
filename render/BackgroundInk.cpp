// Where a background picture shows something other than its plain paper, in sheet units.
#include "render/BackgroundInk.h"

#include <algorithm>

namespace {

// Pixels are 4 bytes each, with the alpha byte at index 3.
constexpr int Channels = 4;
constexpr std::uint8_t OpaqueFrom = 128;  // fainter pixels leave the paper showing

// The channel value that half of the counted pixels do not exceed.
std::uint8_t Median(const std::array<std::int64_t, 256>& histogram, std::int64_t count) {
  // Example: count 5 with two pixels at 10 and three at 200; at 10 seen is 2 and 4 < 5, at 200
  // seen is 5 and 10 >= 5, so the median is 200. 255 is reached only if count exceeds the
  // histogram's total.
  std::int64_t seen = 0;
  for (int value = 0; value < 256; ++value) {
    seen += histogram[value];
    if (2 * seen >= count) return static_cast<std::uint8_t>(value);
  }
  return 255;
}

}  // namespace

BackgroundInk::BackgroundInk(const RasterImage& image, const SheetRect& target) : m_target(target) {
  const std::int64_t width = std::int64_t{target.Right} - target.Left;
  const std::int64_t height = std::int64_t{target.Bottom} - target.Top;
  const std::int64_t pixels = std::int64_t{image.Width} * image.Height;
  // A damaged document may stretch its picture over an absurd sheet; such a sheet shows no ink.
  if (pixels <= 0 || image.Pixels.size() < static_cast<size_t>(pixels * Channels) ||
      !RasterImage::SizeAllowed(width + 1, height + 1))
    return;

  // Only pixels from OpaqueFrom up vote for the paper colour; a picture with none leaves m_sums
  // empty, so InkIn() answers 0 everywhere.
  std::array<std::array<std::int64_t, 256>, 3> histograms{};
  std::int64_t opaque = 0;
  for (std::int64_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &image.Pixels[static_cast<size_t>(i * Channels)];
    if (p[3] < OpaqueFrom) continue;
    ++opaque;
    for (int c = 0; c < 3; ++c) ++histograms[c][p[c]];
  }
  if (opaque == 0) return;
  for (int c = 0; c < 3; ++c) m_paper[c] = Median(histograms[c], opaque);

  const auto isInk = [&](std::int64_t x, std::int64_t y) {
    const std::uint8_t* p = &image.Pixels[static_cast<size_t>((y * image.Width + x) * Channels)];
    if (p[3] < OpaqueFrom) return false;
    int distance = 0;
    for (int c = 0; c < 3; ++c) distance += (p[c] - m_paper[c]) * (p[c] - m_paper[c]);
    // Squared distances avoid a square root: a pixel 20 off paper in each channel gives 1200,
    // above 32 × 32 = 1024, so it is ink.
    return distance > PaperTolerance * PaperTolerance;
  };
  // The picture pixels a sheet unit covers, along one axis: at least one, also when enlarging.
  const auto first = [](std::int64_t unit, std::int64_t units, std::int64_t size) { return unit * size / units; };
  // The end rounds up, so a picture pixel split between two units belongs to both; shrinking 10
  // pixels onto 3 units gives unit 1 pixels 3 to 6, and enlarging 2 pixels onto 5 units gives unit
  // 0 pixel 0.
  const auto last = [](std::int64_t unit, std::int64_t units, std::int64_t size) {
    return std::max((unit + 1) * size / units + ((unit + 1) * size % units != 0), unit * size / units + 1);
  };

  const std::int64_t stride = width + 1;
  // Row 0 and column 0 stay 0; entry (v + 1, u + 1) counts the ink units in rows up to v and
  // columns up to u.
  m_sums.assign(static_cast<size_t>(stride * (height + 1)), 0);
  std::vector<std::uint8_t> rowInk(static_cast<size_t>(width));
  for (std::int64_t v = 0; v < height; ++v) {
    std::fill(rowInk.begin(), rowInk.end(), 0);
    for (std::int64_t y = first(v, height, image.Height); y < last(v, height, image.Height); ++y) {
      for (std::int64_t u = 0; u < width; ++u) {
        // A unit already found ink in an earlier picture row is skipped, and the search of a unit
        // stops at its first ink pixel.
        if (rowInk[u]) continue;
        for (std::int64_t x = first(u, width, image.Width); x < last(u, width, image.Width); ++x) {
          if (isInk(x, y)) {
            rowInk[u] = 1;
            break;
          }
        }
      }
    }
    // run counts the ink of this row up to u; adding the entry above extends the count over all
    // earlier rows.
    std::int32_t run = 0;
    for (std::int64_t u = 0; u < width; ++u) {
      run += rowInk[u];
      m_sums[(v + 1) * stride + u + 1] = m_sums[v * stride + u + 1] + run;
    }
  }
}

std::int64_t BackgroundInk::InkIn(const SheetRect& rect) const {
  if (m_sums.empty()) return 0;
  const std::int64_t width = std::int64_t{m_target.Right} - m_target.Left;
  const std::int64_t height = std::int64_t{m_target.Bottom} - m_target.Top;
  // Coordinates become relative to the target and are clamped onto it: with target Left 100, a
  // rect from 90 to 130 becomes 0 to 30.
  const std::int64_t left = std::clamp<std::int64_t>(std::int64_t{rect.Left} - m_target.Left, 0, width);
  const std::int64_t right = std::clamp<std::int64_t>(std::int64_t{rect.Right} - m_target.Left, 0, width);
  const std::int64_t top = std::clamp<std::int64_t>(std::int64_t{rect.Top} - m_target.Top, 0, height);
  const std::int64_t bottom = std::clamp<std::int64_t>(std::int64_t{rect.Bottom} - m_target.Top, 0, height);
  if (left >= right || top >= bottom) return 0;
  const std::int64_t stride = width + 1;
  // The four corners of the table give the count inside the rectangle: the whole area to its
  // bottom-right, less the strips above and to the left, plus the corner removed twice.
  return m_sums[bottom * stride + right] - m_sums[top * stride + right] - m_sums[bottom * stride + left] +
         m_sums[top * stride + left];
}
