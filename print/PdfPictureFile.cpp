// A picture file's bytes as the data of a PDF image, where the format allows it.
#include "print/PdfPictureFile.h"

#include "model/JpegCodec.h"
#include "model/PictureData.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::uint32_t SrgbGamma = 45455;  // 1/2.2 × 100000, which a decoder takes as sRGB
constexpr int ChunkOverhead = 12;           // length, type and CRC
constexpr int HeaderLength = 13;
constexpr int ColourGrey = 0;
constexpr int ColourRgb = 2;
constexpr int ColourPalette = 3;

// Reads four bytes from at as an unsigned big-endian number, so bytes 00 00 01 00 give 256; the
// caller must leave at least four bytes from at.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Two upper-case hex digits per byte, the form a PDF hexadecimal string takes for the palette.
QByteArray hex(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toUpper();
}

// A bit depth the PNG's colour type allows and the PDF takes as it is.
bool depthTaken(int colour, int depth) {
  if (colour == ColourRgb) return depth == 8;
  if (colour == ColourGrey || colour == ColourPalette) return depth == 1 || depth == 2 || depth == 4 || depth == 8;
  return false;
}

}  // namespace

// Both outputs are emptied first, and each reader sets them only on success, so after false they
// stay empty.
bool PdfPictureFile::read(const PictureData& picture) {
  m_dictionary.clear();
  m_data.clear();
  switch (picture.Kind()) {
    case PictureKind::Jpeg:
      return readJpeg(picture);
    case PictureKind::Png:
      return readPng(picture);
    default:
      return false;
  }
}

bool PdfPictureFile::readJpeg(const PictureData& picture) {
  const int components = ReadJpegComponents(picture.Encoded());
  // No usable component count gives 0; 1 means grey, any other count is taken as RGB.
  if (components == 0) return false;
  m_dictionary = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.Width()) + " /Height " +
                 QByteArray::number(picture.Height()) + (components == 1 ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB") +
                 " /BitsPerComponent 8 /Interpolate true /Filter /DCTDecode";
  // The JPEG goes into the PDF byte for byte, since DCTDecode reads the file itself.
  m_data = QByteArray(picture.Encoded().data(), static_cast<qsizetype>(picture.Encoded().size()));
  return true;
}

bool PdfPictureFile::readPng(const PictureData& picture) {
  const std::string_view png = picture.Encoded();
  if (!png.starts_with(PngSignature)) return false;
  std::size_t at = PngSignature.size();
  std::string_view header;
  std::string_view palette;
  QByteArray rows;
  bool ended = false;
  // Each pass needs at least the 12 bytes of a chunk's frame; reading stops at IEND, and bytes
  // after it are ignored.
  while (!ended && png.size() - at >= ChunkOverhead) {
    const std::uint32_t length = bigEndian32(png, at);
    // Compared against what remains rather than by adding to at, so a huge length cannot overflow:
    // with 100 bytes left, a length of 89 exceeds 88 and is refused.
    if (length > png.size() - at - ChunkOverhead) return false;
    const std::string_view type = png.substr(at + 4, 4);
    const std::string_view body = png.substr(at + 8, length);
    // A damaged chunk is left to the decoder, which decides what of it shows.
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(type.data()), 4 + length);
    if (crc != bigEndian32(png, at + 8 + length)) return false;
    if (header.empty() != (type == "IHDR")) return false;  // the header comes first, and once
    if (type == "IHDR") {
      header = body;
    } else if (type == "PLTE") {
      palette = body;
    } else if (type == "IDAT") {
      // The IDAT bodies joined in order form one zlib stream, which FlateDecode then reads
      // unchanged.
      rows.append(body.data(), static_cast<qsizetype>(body.size()));
    } else if (type == "tRNS") {
      return false;  // transparency needs a mask made from the pixels
    } else if (type == "gAMA") {
      if (length != 4 || bigEndian32(body, 0) != SrgbGamma) return false;  // the decoder corrects other gammas
    } else if (type == "IEND") {
      ended = true;
    }
    at += ChunkOverhead + length;
  }
  // A usable file has reached IEND, has a 13-byte header and holds at least one IDAT.
  if (!ended || header.size() != HeaderLength || rows.isEmpty()) return false;
  const std::uint32_t width = bigEndian32(header, 0);
  const std::uint32_t height = bigEndian32(header, 4);
  const int depth = static_cast<unsigned char>(header[8]);
  const int colour = static_cast<unsigned char>(header[9]);
  // Compression and filter methods other than 0 are not what FlateDecode with the PNG predictor
  // reads.
  const bool standard = header[10] == 0 && header[11] == 0;
  const bool interlaced = header[12] != 0;
  if (width != static_cast<std::uint32_t>(picture.Width()) || height != static_cast<std::uint32_t>(picture.Height()) ||
      !standard || interlaced || !depthTaken(colour, depth))
    return false;

  QByteArray colourSpace;
  if (colour == ColourPalette) {
    const std::size_t entries = palette.size() / 3;
    // A palette must be whole RGB triples, at least one and no more than the depth can index:
    // depth 4 allows 16 entries, 48 bytes.
    if (palette.size() % 3 != 0 || entries == 0 || entries > (1u << depth)) return false;
    // The Indexed space takes the highest index, one less than the number of entries.
    colourSpace = "[/Indexed /DeviceRGB " + QByteArray::number(entries - 1) + " <" + hex(palette) + ">]";
  } else {
    colourSpace = colour == ColourRgb ? "/DeviceRGB" : "/DeviceGray";
  }
  const QByteArray columns = QByteArray::number(width);
  const QByteArray bits = QByteArray::number(depth);
  // Predictor 15 lets each row carry its own PNG filter byte; Colors is 1 for grey and for palette
  // indices, which are single samples.
  m_dictionary = "/Type /XObject /Subtype /Image /Width " + columns + " /Height " + QByteArray::number(height) +
                 " /ColorSpace " + colourSpace + " /BitsPerComponent " + bits +
                 " /Interpolate true /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors " +
                 (colour == ColourRgb ? "3" : "1") + " /BitsPerComponent " + bits + " /Columns " + columns + " >>";
  m_data = std::move(rows);
  return true;
}
