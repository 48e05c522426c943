// The picture holder: one encoded graphic of a known kind, decoded once on first use.
#include "model/TThPicture.h"

#include "model/BmpCodec.h"
#include "model/JpegCodec.h"
#include "model/PngCodec.h"

// With no data it returns a static empty string, so the reference stays valid after the call.
const std::string& TThPicture::Encoded() const {
  static const std::string none;
  return m_data ? m_data->Encoded() : none;
}

// Resets kind, data and the drawable flag together; copies that share the data keep it.
void TThPicture::Clear() { *this = TThPicture(); }

bool TThPicture::Assign(PictureKind kind, std::string encoded) {
  // Unreadable bytes are not kept by Assign: the holder is emptied instead.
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
      // A metafile's size is never read: any non-empty bytes count as readable, and width and
      // height stay 0.
      readable = !encoded.empty();
      break;
    case PictureKind::None:
      break;
  }
  m_kind = kind;
  m_data = std::make_shared<const PictureData>(kind, std::move(encoded), width, height);
  // Only readable raster kinds become drawable, which Image and Data test.
  m_drawable = readable && kind != PictureKind::Metafile;
  return readable;
}

bool TThPicture::AssignImage(const RasterImage& image) {
  std::string encoded;
  // Encoded before Clear, so a failed encode leaves the old picture in place.
  if (!EncodePng(image, encoded)) return false;
  Clear();
  m_kind = PictureKind::Png;
  m_data = std::make_shared<const PictureData>(PictureKind::Png, std::move(encoded),
                                               std::make_shared<const RasterImage>(image));
  m_drawable = true;
  return true;
}

// m_drawable is true only while m_data is set, so the dereference always has data.
std::shared_ptr<const RasterImage> TThPicture::Image() const { return m_drawable ? m_data->Image() : nullptr; }
