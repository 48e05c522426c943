// JPEG (JFIF) file images through libjpeg.
#pragma once

#include "model/RasterImage.h"

#include <string_view>

// Reads only the header: the picture's size in pixels. False when data is not a JPEG file image.
bool ReadJpegSize(std::string_view data, int& width, int& height);
bool DecodeJpeg(std::string_view data, RasterImage& image);
// Reads only the header: how many colour components a decoder gives, 1 (grey) or 3 (RGB, from
// YCbCr or stored as such); 0 for any other picture (CMYK, YCCK, arithmetic coding) and for data
// that is no JPEG.
int ReadJpegComponents(std::string_view data);
