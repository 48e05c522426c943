// One numbered background image of the data folder, in its full and its small size.
#include "model/TThBackGroundImage.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"

namespace {

Utf8Text Missing(const LocalPath& path) { return Utf8Text("「" + path.bytes() + "」が存在しないか破損しています"); }

bool LoadPng(const LocalPath& path, TThPicture& picture, bool decodeNow, Utf8Text& error) {
  std::string data;
  Utf8Text reason;
  if (!ReadWholeFile(path, data, reason, MaxPictureFileBytes) || !picture.Assign(PictureKind::Png, std::move(data)) ||
      (decodeNow && !picture.Image())) {
    error = Missing(path);
    return false;
  }
  return true;
}

}  // namespace

bool TThBackGroundImage::Load(std::int32_t number, const LocalPath& folder, Utf8Text& error) {
  const LocalPath base = (folder.bytes().ends_with('/') ? folder : folder + "/") + std::to_string(number);
  // Both files must be there before either is decoded, as the message names the first one missing.
  for (const LocalPath& path : {base + ".png", base + "s.png"}) {
    if (!FileExists(path)) {
      error = Missing(path);
      return false;
    }
  }
  if (!LoadPng(base + ".png", FullImage, false, error) || !LoadPng(base + "s.png", SmallImage, true, error))
    return false;
  Number = number;
  return true;
}
