// The background images of the data folder, numbered from 0 without gaps.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include "model/TThBackGroundImage.h"

#include <memory>
#include <string>
#include <vector>

// Position i holds the image numbered i.
class TThBackGroundImageList {
 public:
  // Loads N.png with Ns.png for N = 0, 1, 2, … as long as N.png exists; the scan stops at the first
  // missing number. A missing or damaged file of a scanned number fails the whole load, leaving
  // the list empty and LastError holding the message for the user.
  [[nodiscard]] bool LoadFromFolder(const LocalPath& folder);

  // Null for an index out of range.
  TThBackGroundImage* Items(int index) const;
  int Count() const { return static_cast<int>(m_images.size()); }
  // The image after index, or the first one past the last; null for an empty list.
  TThBackGroundImage* NextOf(int index) const;
  void Clear();
  const Utf8Text& LastError() const { return m_lastError; }

 private:
  std::vector<std::unique_ptr<TThBackGroundImage>> m_images;
  Utf8Text m_lastError;
};
