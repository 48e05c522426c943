// The small background pictures as pixmaps, for the slots of the template dialogs.
#pragma once

#include <QPixmap>

#include <cstdint>
#include <vector>

class TThBackGroundImageList;

// Converts the decoded small pictures once per filling of a dialog, so that forty slots sharing a
// few backgrounds share their pixmaps too.
class BackGroundThumbnails {
 public:
  // Takes the SmallImage of every image of the list; one that cannot be decoded gets a null pixmap.
  void Load(const TThBackGroundImageList& images);
  // The picture of background number; a null pixmap for a number outside the list.
  QPixmap Of(std::int32_t number) const;
  int Count() const { return static_cast<int>(m_pixmaps.size()); }

 private:
  std::vector<QPixmap> m_pixmaps;
};
