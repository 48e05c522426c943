// Device-independent bitmap (BMP) file images, as documents of the original platform carry them:
// 1, 4 and 8 bits with a palette (8 and 4 also run-length encoded), 16, 24 and 32 bits.
#pragma once

#include "model/RasterImage.h"

#include <string_view>

// Reads only the headers: the picture's size in pixels. False when data is not a BMP file image
// of a supported kind or is too short for its pixels.
bool ReadBmpSize(std::string_view data, int& width, int& height);
bool DecodeBmp(std::string_view data, RasterImage& image);
