// The picture holder: one encoded graphic of a known kind, decoded once on first use.
#pragma once

#include "model/RasterImage.h"

#include <cstdint>
#include <memory>
#include <string>

enum class PictureKind : std::int32_t { None = 0, Bitmap = 1, Metafile = 2, Jpeg = 3, Png = 4 };

// Keeps the encoded bytes it was given, so a document saved again writes its picture unchanged
// (re-encoding a JPEG would lose quality at every save). Copies share the decoded image.
class TThPicture {
 public:
  bool IsEmpty() const { return m_kind == PictureKind::None; }
  PictureKind Kind() const { return m_kind; }
  const std::string& Encoded() const { return m_encoded; }
  int Width() const { return m_width; }    // pixels; 0 for a metafile
  int Height() const { return m_height; }  // pixels; 0 for a metafile
  // Same kind and same stored bytes; the decoded copy does not count.
  bool operator==(const TThPicture& other) const { return m_kind == other.m_kind && m_encoded == other.m_encoded; }

  void Clear();
  // Takes a stored file image of kind. A raster image must have a readable header of its kind and
  // a size within RasterImage::MaxPixels; a metafile is kept as bytes and draws nothing. On
  // failure the holder is emptied and false returned.
  bool Assign(PictureKind kind, std::string encoded);
  // Takes a stored file image of kind as Assign does; one this program cannot read is kept as
  // bytes all the same, drawing nothing and saved again unchanged, and false is returned.
  bool AssignKeepingUnreadable(PictureKind kind, std::string encoded);
  // Takes pixels, encoded as PNG; on failure the holder keeps what it had.
  bool AssignImage(const RasterImage& image);

  // The decoded pixels, decoded on the first call and shared from then on; null for an empty
  // holder, a metafile, or data that fails to decode.
  std::shared_ptr<const RasterImage> Image() const;

 private:
  PictureKind m_kind = PictureKind::None;
  std::string m_encoded;
  int m_width = 0;
  int m_height = 0;
  mutable std::shared_ptr<const RasterImage> m_image;
  mutable bool m_decodeTried = false;
};
