// JPEG (JFIF) file images through libjpeg.
#pragma once

#include "model/RasterImage.h"

#include <string_view>

// Reads only the header: the picture's size in pixels. False when data is not a JPEG file image.
bool ReadJpegSize(std::string_view data, int& width, int& height);
bool DecodeJpeg(std::string_view data, RasterImage& image);
