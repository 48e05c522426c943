// The bytes of one raster picture file, and its pixels once they are needed.
#include "model/PictureData.h"

#include "model/BmpCodec.h"
#include "model/JpegCodec.h"
#include "model/PngCodec.h"

PictureData::PictureData(PictureKind kind, std::string encoded, int width, int height)
    : m_kind(kind), m_encoded(std::move(encoded)), m_width(width), m_height(height) {}

// image must not be null: its size is read from it, and the decode is marked done so Image() hands
// it out as it is.
PictureData::PictureData(PictureKind kind, std::string encoded, std::shared_ptr<const RasterImage> image)
    : m_kind(kind),
      m_encoded(std::move(encoded)),
      m_width(image->Width),
      m_height(image->Height),
      m_image(std::move(image)),
      m_decodeTried(true) {}

std::shared_ptr<const RasterImage> PictureData::Image() const {
  // A failed decode is remembered too, so a picture that cannot be decoded is tried only once and
  // stays null.
  if (m_decodeTried) return m_image;
  m_decodeTried = true;
  auto image = std::make_shared<RasterImage>();
  bool decoded = false;
  switch (m_kind) {
    case PictureKind::Bitmap:
      decoded = DecodeBmp(m_encoded, *image);
      break;
    case PictureKind::Jpeg:
      decoded = DecodeJpeg(m_encoded, *image);
      break;
    case PictureKind::Png:
      decoded = DecodePng(m_encoded, *image);
      break;
    // A metafile or no picture has no raster decoder and always gives null.
    case PictureKind::Metafile:
    case PictureKind::None:
      break;
  }
  // m_image changes only on success, so a failed decode leaves it null.
  if (decoded) m_image = std::move(image);
  return m_image;
}
