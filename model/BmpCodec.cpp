// Device-independent bitmap (BMP) file images, as documents of the original platform carry them.
#include "model/BmpCodec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The file header is 14 bytes; the info header after it must have at least 40, and a longer one is
// read only through its first 40 bytes.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Uncompressed = 0;  // BI_RGB
constexpr std::uint32_t RunLength8 = 1;    // BI_RLE8
constexpr std::uint32_t RunLength4 = 2;    // BI_RLE4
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

using Color = std::array<std::uint8_t, 3>;  // red, green, blue

// How one channel sits in a 16- or 32-bit pixel.
struct Channel {
  unsigned Shift = 0;
  unsigned Bits = 0;
  // Scales the field to 8 bits: an 8-bit field is taken as it is, and a narrower one is stretched
  // so that its largest value gives 255. At 5 bits, 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
  std::uint8_t From(std::uint32_t pixel) const {
    const std::uint32_t value = (pixel >> Shift) & ((1u << Bits) - 1);
    return static_cast<std::uint8_t>(Bits >= 8 ? value >> (Bits - 8) : value * 255 / ((1u << Bits) - 1));
  }
};

// A contiguous mask of 1 to 8 bits, as every real 16- and 32-bit bitmap has; any other is refused.
bool ChannelOf(std::uint32_t mask, Channel& channel) {
  if (mask == 0) return false;
  channel.Shift = 0;
  // Shift counts the zeros below the mask and Bits the run of ones above them: 0x03E0 gives Shift
  // 5 and Bits 5.
  while ((mask & 1u) == 0) {
    mask >>= 1;
    ++channel.Shift;
  }
  channel.Bits = 0;
  while ((mask & 1u) != 0) {
    mask >>= 1;
    ++channel.Bits;
  }
  // Anything left over means a second run of ones, as in 0x0F0F, which is refused.
  return mask == 0 && channel.Bits <= 8;
}

struct BmpLayout {
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // pixels, always positive
  bool TopDown = false;
  unsigned BitCount = 0;
  std::uint32_t Compression = Uncompressed;
  std::size_t PixelOffset = 0;
  std::size_t Stride = 0;           // bytes per row of an uncompressed image, padded to four
  std::vector<Color> Palette;       // for 1, 4 and 8 bits
  std::array<Channel, 3> Channels;  // for 16 and 32 bits: red, green, blue
};

// Only 1-, 4- and 8-bit images carry a palette, right after the info header at four bytes per
// entry; a colours-used count of 0 means all 2^BitCount colours, which is 16 at 4 bits.
bool ReadPalette(std::string_view data, std::uint32_t headerSize, BmpLayout& layout) {
  if (layout.BitCount > 8) return true;
  const std::uint32_t used = U32(data, 46);
  const std::size_t count = used == 0 ? (std::size_t{1} << layout.BitCount) : used;
  const std::size_t start = FileHeaderSize + headerSize;
  // More than 256 entries, or a table running past the data, is refused; start is checked first so
  // that the subtraction cannot wrap.
  if (count > 256 || start > data.size() || count * 4 > data.size() - start) return false;
  layout.Palette.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* entry = reinterpret_cast<const std::uint8_t*>(data.data() + start + i * 4);
    // Entries are stored as blue, green, red and a reserved byte.
    layout.Palette[i] = {entry[2], entry[1], entry[0]};
  }
  return true;
}

bool ReadChannels(std::string_view data, std::uint32_t headerSize, BmpLayout& layout) {
  std::array<std::uint32_t, 3> masks{};
  if (layout.Compression == BitFields) {
    // The masks follow a 40-byte header, or are part of a longer one.
    const std::size_t at = FileHeaderSize + InfoHeaderSize;
    if (headerSize == InfoHeaderSize && data.size() < at + 12) return false;
    masks = {U32(data, at), U32(data, at + 4), U32(data, at + 8)};
  } else if (layout.BitCount == 16) {
    masks = {0x7C00, 0x03E0, 0x001F};  // 5-5-5
  } else {
    // Without masks, a 32-bit pixel has 8 bits per channel, with blue in the lowest byte.
    masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
  }
  for (std::size_t i = 0; i < 3; ++i)
    if (!ChannelOf(masks[i], layout.Channels[i])) return false;
  return true;
}

// Reads and checks the headers for ReadBmpSize and DecodeBmp alike: the 'BM' mark, a supported
// pair of bit depth and compression, an allowed size, and pixel data and palette within the file.
bool ReadLayout(std::string_view data, BmpLayout& layout) {
  if (data.size() < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t headerSize = U32(data, 14);
  if (headerSize < InfoHeaderSize || headerSize > data.size() - FileHeaderSize) return false;
  const auto width = static_cast<std::int32_t>(U32(data, 18));
  const auto height = static_cast<std::int32_t>(U32(data, 22));
  layout.BitCount = U16(data, 28);
  layout.Compression = U32(data, 30);
  const bool known = (layout.Compression == Uncompressed &&
                      (layout.BitCount == 1 || layout.BitCount == 4 || layout.BitCount == 8 || layout.BitCount == 16 ||
                       layout.BitCount == 24 || layout.BitCount == 32)) ||
                     (layout.Compression == RunLength8 && layout.BitCount == 8) ||
                     (layout.Compression == RunLength4 && layout.BitCount == 4) ||
                     (layout.Compression == BitFields && (layout.BitCount == 16 || layout.BitCount == 32));
  if (!known) return false;
  layout.Width = width;
  // The negation is done in 64 bits, so the least int32 height does not overflow.
  layout.Height = height < 0 ? -static_cast<std::int64_t>(height) : height;
  layout.TopDown = height < 0;
  // Run-length images are stored from the bottom only.
  if (layout.TopDown && (layout.Compression == RunLength8 || layout.Compression == RunLength4)) return false;
  if (!RasterImage::SizeAllowed(layout.Width, layout.Height)) return false;
  // Rows are padded to four bytes: 3 pixels at 24 bits take 72 bits, and (72 + 31) / 32 * 4 = 12
  // bytes.
  layout.Stride = static_cast<std::size_t>((layout.Width * layout.BitCount + 31) / 32 * 4);
  layout.PixelOffset = U32(data, 10);
  // PixelOffset is held within the data so that data.size() - PixelOffset cannot wrap.
  if (layout.PixelOffset > data.size()) return false;
  // Uncompressed images must hold every row in full; run-length data is checked as it is read.
  if (layout.Compression != RunLength8 && layout.Compression != RunLength4 &&
      layout.Stride * layout.Height > data.size() - layout.PixelOffset)
    return false;
  // The palette is read only for 8 bits or fewer, and masks only for 16 and 32 bits, because
  // 24-bit pixels are always blue, green and red bytes.
  return ReadPalette(data, headerSize, layout) &&
         (layout.BitCount < 16 || layout.BitCount == 24 || ReadChannels(data, headerSize, layout));
}

// The palette's colour for index; an index past the palette takes black, as the system shows it.
Color PaletteColor(const BmpLayout& layout, unsigned index) {
  return index < layout.Palette.size() ? layout.Palette[index] : Color{0, 0, 0};
}

void Put(std::uint8_t* pixel, const Color& color) {
  pixel[0] = color[0];
  pixel[1] = color[1];
  pixel[2] = color[2];
  pixel[3] = 255;
}

void DecodeRow(const BmpLayout& layout, const std::uint8_t* source, std::uint8_t* target) {
  for (std::int64_t x = 0; x < layout.Width; ++x, target += 4) {
    switch (layout.BitCount) {
      case 1:
      case 4:
      case 8: {
        // Indexed pixels are packed from the high bits: at 4 bits, pixel 3 lies in byte 12 / 8 = 1
        // with shift 8 - 4 - 4 = 0, which is the low nibble.
        const std::int64_t bit = x * layout.BitCount;
        const unsigned shift = 8 - layout.BitCount - static_cast<unsigned>(bit % 8);
        Put(target, PaletteColor(layout, (source[bit / 8] >> shift) & ((1u << layout.BitCount) - 1)));
        break;
      }
      case 16:
      case 32: {
        const unsigned bytes = layout.BitCount / 8;
        std::uint32_t pixel = 0;
        // The first byte of a pixel is its lowest.
        for (unsigned k = 0; k < bytes; ++k) pixel |= std::uint32_t{source[x * bytes + k]} << (8 * k);
        Put(target, {layout.Channels[0].From(pixel), layout.Channels[1].From(pixel), layout.Channels[2].From(pixel)});
        break;
      }
      default: {  // 24
        const std::uint8_t* bgr = source + x * 3;
        Put(target, {bgr[2], bgr[1], bgr[0]});
      }
    }
  }
}

// Run-length data from the bottom row up: runs of one index, literal runs, line ends and jumps.
// Pixels the data never reaches keep the palette's first colour.
bool DecodeRunLength(const BmpLayout& layout, std::string_view data, std::vector<std::uint8_t>& pixels) {
  const auto* code = reinterpret_cast<const std::uint8_t*>(data.data() + layout.PixelOffset);
  const std::size_t size = data.size() - layout.PixelOffset;
  const bool fourBits = layout.Compression == RunLength4;
  const Color background = PaletteColor(layout, 0);
  // Every pixel starts as palette colour 0, which jumps and early ends leave in place.
  for (std::size_t i = 0; i < pixels.size(); i += 4) Put(&pixels[i], background);
  std::int64_t x = 0;
  std::int64_t row = 0;  // from the bottom
  // Draws at x in the current row, counted from the bottom and flipped for the top-down buffer; a
  // pixel past the width or the top is dropped but still moves x.
  auto put = [&](unsigned index) {
    if (x < layout.Width && row < layout.Height)
      Put(&pixels[static_cast<std::size_t>(((layout.Height - 1 - row) * layout.Width + x) * 4)],
          PaletteColor(layout, index));
    ++x;
  };
  std::size_t at = 0;
  // Each code is two bytes; decoding stops when the data runs out or the rows are past the top.
  while (at + 2 <= size && row < layout.Height) {
    const unsigned count = code[at];
    const unsigned value = code[at + 1];
    at += 2;
    if (count > 0) {
      // An encoded run repeats value count times, alternating the high and low nibble at 4 bits:
      // count 3 with value 0x12 draws 1, 2, 1.
      for (unsigned k = 0; k < count; ++k) put(fourBits ? (k % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      // A jump moves right by its next byte and up by the byte after that.
      if (at + 2 > size) return false;
      x += code[at];
      row += code[at + 1];
      at += 2;
    } else {
      // At 4 bits two literal pixels share a byte, so value 5 takes 3 bytes, padded to 4.
      const std::size_t bytes = fourBits ? (value + 1) / 2 : value;
      if (bytes > size - at) return false;
      for (unsigned k = 0; k < value; ++k)
        put(fourBits ? (k % 2 == 0 ? code[at + k / 2] >> 4 : code[at + k / 2] & 0x0F) : code[at + k]);
      at += (bytes + 1) / 2 * 2;  // literal runs end on a 16-bit boundary
    }
  }
  return true;  // data that ends without its end mark keeps what it drew
}

}  // namespace

// Reads only the headers, with every check that decoding makes, and leaves width and height as
// they were on failure.
bool ReadBmpSize(std::string_view data, int& width, int& height) {
  BmpLayout layout;
  if (!ReadLayout(data, layout)) return false;
  width = static_cast<int>(layout.Width);
  height = static_cast<int>(layout.Height);
  return true;
}

// Decodes to RGBA rows from the top, four bytes per pixel; image changes only on success.
bool DecodeBmp(std::string_view data, RasterImage& image) {
  BmpLayout layout;
  if (!ReadLayout(data, layout)) return false;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(layout.Width * layout.Height * 4));
  if (layout.Compression == RunLength8 || layout.Compression == RunLength4) {
    if (!DecodeRunLength(layout, data, pixels)) return false;
  } else {
    for (std::int64_t y = 0; y < layout.Height; ++y) {
      // Bottom-up files store the last image row first.
      const std::int64_t sourceRow = layout.TopDown ? y : layout.Height - 1 - y;
      const auto* source =
          reinterpret_cast<const std::uint8_t*>(data.data() + layout.PixelOffset) + sourceRow * layout.Stride;
      DecodeRow(layout, source, pixels.data() + y * layout.Width * 4);
    }
  }
  image.Width = static_cast<int>(layout.Width);
  image.Height = static_cast<int>(layout.Height);
  image.Pixels = std::move(pixels);
  return true;
}
