// Fuzz target: the PNG, JPEG and BMP decoders behind the picture holder.
#include "model/PngCodec.h"
#include "model/TThPicture.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// The first byte chooses the kind, as the kind number of a picture record does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto kind = static_cast<PictureKind>(1 + data[0] % 4);
  TThPicture picture;
  if (!picture.Assign(kind, std::string(reinterpret_cast<const char*>(data) + 1, size - 1))) return 0;
  const auto image = picture.Image();
  if (!image) return 0;
  if (image->Width != picture.Width() || image->Height != picture.Height() ||
      image->Pixels.size() != static_cast<std::size_t>(image->Width) * image->Height * 4)
    std::abort();
  // Re-encoding a picture as large as a tiny file may claim would only slow the search.
  constexpr std::size_t ReencodeLimit = 1 << 20;
  TThPicture reencoded;
  if (image->Pixels.size() / 4 <= ReencodeLimit && !reencoded.AssignImage(*image)) std::abort();
  return 0;
}
