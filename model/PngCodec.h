// PNG file images through libpng.
#pragma once

#include "model/RasterImage.h"

#include <string>
#include <string_view>

// Reads only the header: the picture's size in pixels. False when data is not a PNG file image.
bool ReadPngSize(std::string_view data, int& width, int& height);
bool DecodePng(std::string_view data, RasterImage& image);
bool EncodePng(const RasterImage& image, std::string& data);
