// Conversions between millimetres, inches, device pixels and percentages, and box fitting.
#include "common/UnitConversion.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {
constexpr double MmPerInch = 25.4;
}

std::int64_t RoundHalfEven(double value) {
  // A damaged file may hold any double: NaN counts as 0 and the rest is held to what an int64
  // can take (2^63 is the first double beyond it).
  if (std::isnan(value)) return 0;
  constexpr double Limit = 9223372036854775808.0;
  if (value >= Limit) return std::numeric_limits<std::int64_t>::max();
  if (value < -Limit) return std::numeric_limits<std::int64_t>::min();
  // nearbyint follows the default rounding mode, which is to nearest with ties to even.
  return static_cast<std::int64_t>(std::nearbyint(value));
}

double MmToInch(double mm) { return mm / MmPerInch; }

double InchToMm(double inches) { return inches * MmPerInch; }

double PixelToMm(std::int64_t pixels, double resolution) { return InchToMm(static_cast<double>(pixels) / resolution); }

std::int64_t MmToPixel(double resolution, double mm) { return RoundHalfEven(MmToInch(mm) * resolution); }

double Percentage(double percent, double base) { return percent / 100.0 * base; }

BoxSize FitInBox(double sourceWidth, double sourceHeight, double boxWidth, double boxHeight) {
  BoxSize size;
  // A size of nothing (or a damaged, non-finite one) fits as nothing.
  for (const double length : {sourceWidth, sourceHeight, boxWidth, boxHeight})
    if (!(length > 0) || !std::isfinite(length)) return size;
  if (sourceWidth > sourceHeight) {
    size.Width = RoundHalfEven(boxWidth);
    size.Height = RoundHalfEven(sourceHeight * boxWidth / sourceWidth);
    if (size.Height > boxHeight) {
      size.Width = RoundHalfEven(sourceWidth * boxHeight / sourceHeight);
      size.Height = RoundHalfEven(boxHeight);
    }
  } else {
    size.Width = RoundHalfEven(sourceWidth * boxHeight / sourceHeight);
    size.Height = RoundHalfEven(boxHeight);
    if (size.Width > boxWidth) {
      size.Width = RoundHalfEven(boxWidth);
      size.Height = RoundHalfEven(sourceHeight * boxWidth / sourceWidth);
    }
  }
  return size;
}
