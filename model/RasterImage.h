// A decoded picture in memory.
#pragma once

#include <cstdint>
#include <vector>

// 8-bit RGBA pixels, rows from top to bottom with no padding between them.
struct RasterImage {
  int Width = 0;   // pixels
  int Height = 0;  // pixels
  std::vector<std::uint8_t> Pixels;

  // The largest picture any decoder accepts: 64 megapixels (256 MB decoded) is far above a 600 dpi
  // A4 sheet, and a damaged header asking for more fails before anything is allocated.
  static constexpr std::int64_t MaxPixels = 64LL * 1024 * 1024;
  static bool SizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxPixels && height <= MaxPixels && width * height <= MaxPixels;
  }
};
