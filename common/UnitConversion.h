// Conversions between millimetres, inches, device pixels and percentages, and box fitting.
#pragma once

#include <cstdint>

// Rounds to the nearest integer, a half going to the even neighbour (2.5 → 2, 3.5 → 4); NaN gives
// 0 and values beyond the int64 range its nearest end.
std::int64_t RoundHalfEven(double value);

double MmToInch(double mm);
double InchToMm(double inches);
// pixels at resolution pixels per inch, in mm.
double PixelToMm(std::int64_t pixels, double resolution);
// mm as whole pixels at resolution pixels per inch.
std::int64_t MmToPixel(double resolution, double mm);
double Percentage(double percent, double base);

// The drawing surface of a sheet has 100 units per inch.
inline constexpr double SheetUnitsPerInch = 100;
// Sheet geometry never reaches beyond this many units (1 km) either way, so that the sums and
// casts of a damaged document's positions stay within int.
inline constexpr std::int64_t SheetUnitLimit = 100'000'000;
// mm as whole sheet units, held within SheetUnitLimit, and sheet units as mm.
inline std::int64_t MmToSheetUnits(double mm) {
  const std::int64_t units = MmToPixel(SheetUnitsPerInch, mm);
  return units < -SheetUnitLimit ? -SheetUnitLimit : units > SheetUnitLimit ? SheetUnitLimit : units;
}
inline double SheetUnitsToMm(std::int64_t units) { return PixelToMm(units, SheetUnitsPerInch); }

struct BoxSize {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  bool operator==(const BoxSize&) const = default;
};

// The largest whole size with the source's aspect ratio that fits the box; 0 × 0 when a length
// is not positive.
BoxSize FitInBox(double sourceWidth, double sourceHeight, double boxWidth, double boxHeight);
