// The bytes of one raster picture file, and its pixels once they are needed.
#pragma once

#include "model/RasterImage.h"

#include <cstdint>
#include <memory>
#include <string>

enum class PictureKind : std::int32_t { None = 0, Bitmap = 1, Metafile = 2, Jpeg = 3, Png = 4 };

// A BMP, JPEG or PNG file image whose header was read, shared by whatever shows it: a screen
// decodes it once, and a PDF can take its bytes as they are without decoding it at all.
class PictureData {
 public:
  // encoded, of kind, whose header gave width × height pixels.
  PictureData(PictureKind kind, std::string encoded, int width, int height);
  // encoded, of kind, that holds image.
  PictureData(PictureKind kind, std::string encoded, std::shared_ptr<const RasterImage> image);
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;

  PictureKind Kind() const { return m_kind; }
  const std::string& Encoded() const { return m_encoded; }
  int Width() const { return m_width; }    // pixels
  int Height() const { return m_height; }  // pixels

  // The decoded pixels, decoded on the first call and shared from then on; null when the data
  // fails to decode.
  std::shared_ptr<const RasterImage> Image() const;

 private:
  PictureKind m_kind;
  std::string m_encoded;
  int m_width;
  int m_height;
  mutable std::shared_ptr<const RasterImage> m_image;
  mutable bool m_decodeTried = false;
};
