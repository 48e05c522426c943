// The picture holder: one encoded graphic of a known kind, decoded once on first use.
#include "model/TThPicture.h"

#include "model/BmpCodec.h"
#include "model/JpegCodec.h"
#include "model/PngCodec.h"

void TThPicture::Clear() { *this = TThPicture(); }

bool TThPicture::Assign(PictureKind kind, std::string encoded) {
  if (AssignKeepingUnreadable(kind, std::move(encoded))) return true;
  Clear();
  return false;
}

bool TThPicture::AssignKeepingUnreadable(PictureKind kind, std::string encoded) {
  Clear();
  int width = 0;
  int height = 0;
  bool readable = false;
  switch (kind) {
    case PictureKind::Bitmap:
      readable = ReadBmpSize(encoded, width, height);
      break;
    case PictureKind::Jpeg:
      readable = ReadJpegSize(encoded, width, height);
      break;
    case PictureKind::Png:
      readable = ReadPngSize(encoded, width, height);
      break;
    case PictureKind::Metafile:
      readable = !encoded.empty();
      break;
    case PictureKind::None:
      break;
  }
  m_kind = kind;
  m_encoded = std::move(encoded);
  if (!readable) {
    m_decodeTried = true;  // nothing to decode: the bytes are only kept
    return false;
  }
  m_width = width;
  m_height = height;
  return true;
}

bool TThPicture::AssignImage(const RasterImage& image) {
  std::string encoded;
  if (!EncodePng(image, encoded)) return false;
  Clear();
  m_kind = PictureKind::Png;
  m_encoded = std::move(encoded);
  m_width = image.Width;
  m_height = image.Height;
  m_image = std::make_shared<const RasterImage>(image);
  m_decodeTried = true;
  return true;
}

std::shared_ptr<const RasterImage> TThPicture::Image() const {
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
    case PictureKind::Metafile:
    case PictureKind::None:
      break;
  }
  if (decoded) m_image = std::move(image);
  return m_image;
}
