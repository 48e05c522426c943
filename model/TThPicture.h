// The picture holder: one encoded graphic of a known kind, decoded once on first use.
#pragma once

#include "model/PictureData.h"
#include "model/RasterImage.h"

#include <memory>
#include <string>

// Keeps the encoded bytes it was given, so a document saved again writes its picture unchanged
// (re-encoding a JPEG would lose quality at every save). Copies share the bytes and the decoded image.
class TThPicture {
 public:
  bool IsEmpty() const { return m_kind == PictureKind::None; }
  PictureKind Kind() const { return m_kind; }
  const std::string& Encoded() const;
  int Width() const { return m_data ? m_data->Width() : 0; }    // pixels; 0 for a metafile
  int Height() const { return m_data ? m_data->Height() : 0; }  // pixels; 0 for a metafile
  // Same kind and same stored bytes; the decoded copy does not count.
  bool operator==(const TThPicture& other) const {
    return m_kind == other.m_kind && (m_data == other.m_data || Encoded() == other.Encoded());
  }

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
  // The raster picture with a readable header, not yet decoded; null for an empty holder, a
  // metafile, or bytes kept unread.
  std::shared_ptr<const PictureData> Data() const { return m_drawable ? m_data : nullptr; }

 private:
  PictureKind m_kind = PictureKind::None;
  // A metafile's and an unreadable file's bytes are kept here too, with no size.
  std::shared_ptr<const PictureData> m_data;
  bool m_drawable = false;
};
