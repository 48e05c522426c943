// One numbered background image of the data folder, in its full and its small size.
#include "model/TThBackGroundImage.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"

namespace {

bool LoadPng(const std::string& path, TThPicture& picture, bool decodeNow, std::string& error) {
  std::string data;
  std::string reason;
  if (!ReadWholeFile(path, data, reason, MaxPictureFileBytes) || !picture.Assign(PictureKind::Png, std::move(data)) ||
      (decodeNow && !picture.Image())) {
    error = "「" + path + "」が存在しないか破損しています";
    return false;
  }
  return true;
}

}  // namespace

bool TThBackGroundImage::Load(std::int32_t number, const std::string& folder, std::string& error) {
  const std::string base = (folder.ends_with('/') ? folder : folder + '/') + std::to_string(number);
  // Both files must be there before either is decoded, as the message names the first one missing.
  for (const std::string& path : {base + ".png", base + "s.png"}) {
    if (!FileExists(path)) {
      error = "「" + path + "」が存在しないか破損しています";
      return false;
    }
  }
  if (!LoadPng(base + ".png", FullImage, false, error) || !LoadPng(base + "s.png", SmallImage, true, error))
    return false;
  Number = number;
  return true;
}
