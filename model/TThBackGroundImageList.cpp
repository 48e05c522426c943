// The background images of the data folder, numbered from 0 without gaps.
#include "model/TThBackGroundImageList.h"

#include "model/FileIo.h"

bool TThBackGroundImageList::LoadFromFolder(const LocalPath& folder) {
  Clear();
  const LocalPath prefix = folder.bytes().ends_with('/') ? folder : folder + "/";
  std::vector<std::unique_ptr<TThBackGroundImage>> images;
  // Whatever stands at a number counts, so that a pipe or a folder there is reported, not taken as the end.
  for (std::int32_t number = 0; PathExists(prefix + std::to_string(number) + ".png"); ++number) {
    auto image = std::make_unique<TThBackGroundImage>();
    if (!image->Load(number, prefix, m_lastError)) return false;
    images.push_back(std::move(image));
  }
  m_images = std::move(images);
  m_lastError.clear();
  return true;
}

TThBackGroundImage* TThBackGroundImageList::Items(int index) const {
  return index >= 0 && index < Count() ? m_images[static_cast<std::size_t>(index)].get() : nullptr;
}

TThBackGroundImage* TThBackGroundImageList::NextOf(int index) const {
  if (m_images.empty()) return nullptr;
  return Items(index >= -1 && index < Count() - 1 ? index + 1 : 0);
}

void TThBackGroundImageList::Clear() {
  while (!m_images.empty()) m_images.pop_back();
}
