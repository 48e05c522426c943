// PNG file images through libpng.
#include "model/PngCodec.h"

#include <png.h>

#include <algorithm>

namespace {

// libpng's simplified interface: it reports errors through the image's status, never by longjmp
// into our frames.
struct PngImage {
  png_image image{};
  // The version must be set before any read; the rest of the structure starts zeroed.
  PngImage() { image.version = PNG_IMAGE_VERSION; }
  // Frees whatever begin_read_from_memory allocated, on every path out.
  ~PngImage() { png_image_free(&image); }
  bool begin(std::string_view data) {
    // The 8-byte signature is checked first, so other data is refused before libpng parses it.
    return data.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(data.data()), 0, 8) == 0 &&
           png_image_begin_read_from_memory(&image, data.data(), data.size()) != 0;
  }
};

bool IsOpaque(const RasterImage& image) {
  // k starts at 3 and steps by 4, visiting the alpha byte of each RGBA pixel.
  for (std::size_t k = 3; k < image.Pixels.size(); k += 4)
    if (image.Pixels[k] != 255) return false;
  return true;
}

std::vector<std::uint8_t> WithoutAlpha(const RasterImage& image) {
  // Two pixels, 8 RGBA bytes, give 6 RGB bytes.
  std::vector<std::uint8_t> colour(image.Pixels.size() / 4 * 3);
  for (std::size_t k = 0, c = 0; k < image.Pixels.size(); k += 4, c += 3)
    std::copy(&image.Pixels[k], &image.Pixels[k] + 3, &colour[c]);
  return colour;
}

}  // namespace

bool ReadPngSize(std::string_view data, int& width, int& height) {
  PngImage png;
  if (!png.begin(data) || !RasterImage::SizeAllowed(png.image.width, png.image.height)) return false;
  width = static_cast<int>(png.image.width);
  height = static_cast<int>(png.image.height);
  return true;
}

bool DecodePng(std::string_view data, RasterImage& image) {
  PngImage png;
  if (!png.begin(data) || !RasterImage::SizeAllowed(png.image.width, png.image.height)) return false;
  // The format must be set before PNG_IMAGE_SIZE, which derives width × height × 4 from it.
  png.image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png.image));
  if (png_image_finish_read(&png.image, nullptr, pixels.data(), 0, nullptr) == 0) return false;
  image.Width = static_cast<int>(png.image.width);
  image.Height = static_cast<int>(png.image.height);
  image.Pixels = std::move(pixels);
  return true;
}

bool EncodePng(const RasterImage& image, std::string& data) {
  // The pixel buffer must hold exactly width × height × 4 bytes.
  if (!RasterImage::SizeAllowed(image.Width, image.Height) ||
      image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height * 4)
    return false;
  PngImage png;
  png.image.width = static_cast<png_uint_32>(image.Width);
  png.image.height = static_cast<png_uint_32>(image.Height);
  // An opaque picture is written without its alpha: the file is smaller, and a PDF can take its
  // data as it is.
  std::vector<std::uint8_t> colour;
  const std::uint8_t* pixels = image.Pixels.data();
  png.image.format = PNG_FORMAT_RGBA;
  if (IsOpaque(image)) {
    colour = WithoutAlpha(image);
    pixels = colour.data();
    png.image.format = PNG_FORMAT_RGB;
  }
  png_alloc_size_t size = 0;
  // With a null buffer this call only measures: size receives the bytes the file will need.
  if (png_image_write_to_memory(&png.image, nullptr, &size, 0, pixels, 0, nullptr) == 0) return false;
  std::string encoded(size, '\0');
  if (png_image_write_to_memory(&png.image, encoded.data(), &size, 0, pixels, 0, nullptr) == 0) return false;
  // The second call sets size to the bytes actually written, which may be fewer than measured.
  encoded.resize(size);
  data = std::move(encoded);
  return true;
}
