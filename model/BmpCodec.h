// Device-independent bitmap (BMP) file images: uncompressed 24-bit and 32-bit pictures.
#pragma once

#include "model/RasterImage.h"

#include <string_view>

// Reads only the headers: the picture's size in pixels. False when data is not a BMP file image
// of a supported kind or is too short for its pixels.
bool ReadBmpSize(std::string_view data, int& width, int& height);
bool DecodeBmp(std::string_view data, RasterImage& image);
