// Where a background picture shows something other than its plain paper, in sheet units.
#pragma once

#include "model/RasterImage.h"
#include "render/Metafile.h"

#include <array>
#include <cstdint>
#include <vector>

// Classifies a picture's pixels against its paper colour, estimated as the per-channel median,
// since plain paper covers most of any noshi background. A sheet unit is ink when any picture pixel
// that the stretch onto Target puts into it is ink; rectangles are answered from a summed-area
// table, so a query costs the same whatever its size.
class BackgroundInk {
 public:
  // Distance in 8-bit RGB up to which a pixel still counts as paper: above the grain and fibres of a
  // washi texture, below the outline of a white cord.
  static constexpr int PaperTolerance = 32;

  BackgroundInk() = default;  // no picture, no ink
  // image stretched onto target (sheet units), as the sheet's background is drawn.
  BackgroundInk(const RasterImage& image, const SheetRect& target);

  const SheetRect& Target() const { return m_target; }
  std::array<std::uint8_t, 3> Paper() const { return m_paper; }  // red, green, blue
  // Sheet units of ink inside rect (sheet units, right and bottom exclusive); 0 outside the target.
  std::int64_t InkIn(const SheetRect& rect) const;
  bool Touches(const SheetRect& rect) const { return InkIn(rect) > 0; }

 private:
  SheetRect m_target;
  std::array<std::uint8_t, 3> m_paper{255, 255, 255};
  std::vector<std::int32_t> m_sums;  // (width + 1) × (height + 1) ink units above and left of each corner
};
