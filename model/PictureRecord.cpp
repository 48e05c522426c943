// The picture record of the program's files: size, kind, then the encoded file image.
#include "model/PictureRecord.h"

#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThPicture.h"

#include <limits>

bool WritePicture(const TThPicture& picture, StreamWriter& stream) {
  const std::string& encoded = picture.Encoded();
  if (picture.IsEmpty() || encoded.empty() ||
      encoded.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    stream.WriteInt32(0);
    return !stream.Failed();
  }
  stream.WriteInt32(static_cast<std::int32_t>(encoded.size()));
  stream.WriteInt32(static_cast<std::int32_t>(picture.Kind()));
  stream.WriteBytes(encoded);
  return !stream.Failed();
}

bool ReadPicture(TThPicture& picture, StreamReader& stream) {
  std::int32_t size = 0;
  if (!stream.ReadInt32(size)) return false;
  if (size == 0) {
    picture.Clear();
    return true;
  }
  std::int32_t kind = 0;
  if (!stream.ReadInt32(kind)) return false;
  if (size < 0) return stream.Fail("画像の大きさが正しくありません");
  std::string encoded;
  if (!stream.ReadBytes(static_cast<std::size_t>(size), encoded)) return false;
  if (kind < static_cast<std::int32_t>(PictureKind::Bitmap) || kind > static_cast<std::int32_t>(PictureKind::Png)) {
    picture.Clear();
    return true;
  }
  // A picture that cannot be decoded costs the sheet its background, never the document its texts.
  picture.AssignKeepingUnreadable(static_cast<PictureKind>(kind), std::move(encoded));
  return true;
}
