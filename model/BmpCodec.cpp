// Device-independent bitmap (BMP) file images: uncompressed 24-bit and 32-bit pictures.
#include "model/BmpCodec.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Uncompressed = 0;  // BI_RGB
constexpr std::uint32_t BitFields = 3;     // BI_BITFIELDS

std::uint32_t U32(std::string_view data, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, data.data() + offset, 4);
  return value;
}

std::uint16_t U16(std::string_view data, std::size_t offset) {
  std::uint16_t value = 0;
  std::memcpy(&value, data.data() + offset, 2);
  return value;
}

struct BmpLayout {
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // pixels, always positive
  bool TopDown = false;
  unsigned BytesPerPixel = 0;
  std::size_t PixelOffset = 0;
  std::size_t Stride = 0;  // bytes per row, padded to four
};

// Only BGR and BGRX layouts are read: any other bit-field masks are refused rather than guessed.
bool HasStandardMasks(std::string_view data, std::uint32_t headerSize) {
  const std::size_t masks = FileHeaderSize + (headerSize >= 52 ? InfoHeaderSize : headerSize);
  if (data.size() < masks + 12) return false;
  return U32(data, masks) == 0x00FF0000 && U32(data, masks + 4) == 0x0000FF00 && U32(data, masks + 8) == 0x000000FF;
}

bool ReadLayout(std::string_view data, BmpLayout& layout) {
  if (data.size() < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t headerSize = U32(data, 14);
  if (headerSize < InfoHeaderSize || headerSize > data.size() - FileHeaderSize) return false;
  const auto width = static_cast<std::int32_t>(U32(data, 18));
  const auto height = static_cast<std::int32_t>(U32(data, 22));
  const std::uint16_t bitCount = U16(data, 28);
  const std::uint32_t compression = U32(data, 30);
  if (bitCount != 24 && bitCount != 32) return false;
  if (compression != Uncompressed &&
      !(compression == BitFields && bitCount == 32 && HasStandardMasks(data, headerSize)))
    return false;
  layout.Width = width;
  layout.Height = height < 0 ? -static_cast<std::int64_t>(height) : height;
  layout.TopDown = height < 0;
  if (!RasterImage::SizeAllowed(layout.Width, layout.Height)) return false;
  layout.BytesPerPixel = bitCount / 8u;
  layout.Stride = static_cast<std::size_t>((layout.Width * bitCount + 31) / 32 * 4);
  layout.PixelOffset = U32(data, 10);
  return layout.PixelOffset <= data.size() && layout.Stride * layout.Height <= data.size() - layout.PixelOffset;
}

}  // namespace

bool ReadBmpSize(std::string_view data, int& width, int& height) {
  BmpLayout layout;
  if (!ReadLayout(data, layout)) return false;
  width = static_cast<int>(layout.Width);
  height = static_cast<int>(layout.Height);
  return true;
}

bool DecodeBmp(std::string_view data, RasterImage& image) {
  BmpLayout layout;
  if (!ReadLayout(data, layout)) return false;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(layout.Width * layout.Height * 4));
  for (std::int64_t y = 0; y < layout.Height; ++y) {
    const std::int64_t sourceRow = layout.TopDown ? y : layout.Height - 1 - y;
    const auto* source =
        reinterpret_cast<const std::uint8_t*>(data.data() + layout.PixelOffset) + sourceRow * layout.Stride;
    std::uint8_t* target = pixels.data() + y * layout.Width * 4;
    for (std::int64_t x = 0; x < layout.Width; ++x, source += layout.BytesPerPixel, target += 4) {
      target[0] = source[2];
      target[1] = source[1];
      target[2] = source[0];
      target[3] = 255;  // the fourth byte of an uncompressed 32-bit bitmap is unused
    }
  }
  image.Width = static_cast<int>(layout.Width);
  image.Height = static_cast<int>(layout.Height);
  image.Pixels = std::move(pixels);
  return true;
}
