// Conversions between millimetres, inches, device pixels and percentages, and box fitting.
#pragma once

#include <cstdint>

// Rounds to the nearest integer, a half going to the even neighbour (2.5 → 2, 3.5 → 4).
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
// mm as whole sheet units, and sheet units as mm.
inline std::int64_t MmToSheetUnits(double mm) { return MmToPixel(SheetUnitsPerInch, mm); }
inline double SheetUnitsToMm(std::int64_t units) { return PixelToMm(units, SheetUnitsPerInch); }

struct BoxSize {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  bool operator==(const BoxSize&) const = default;
};

// The largest whole size with the source's aspect ratio that fits the box; 0 × 0 when a length
// is not positive.
BoxSize FitInBox(double sourceWidth, double sourceHeight, double boxWidth, double boxHeight);
