// The small background pictures as pixmaps, for the slots of the template dialogs.
#include "ui/BackGroundThumbnails.h"

#include "model/TThBackGroundImageList.h"

#include <QImage>

namespace {

QPixmap PixmapOf(const TThPicture& picture) {
  const std::shared_ptr<const RasterImage> raster = picture.Image();
  if (!raster) return {};
  // The raster's rows are packed RGBA; QImage only borrows them, and fromImage copies them.
  const QImage image(raster->Pixels.data(), raster->Width, raster->Height, raster->Width * 4, QImage::Format_RGBA8888);
  return QPixmap::fromImage(image);
}

}  // namespace

void BackGroundThumbnails::Load(const TThBackGroundImageList& images) {
  m_pixmaps.clear();
  m_pixmaps.reserve(static_cast<std::size_t>(images.Count()));
  for (int i = 0; i < images.Count(); ++i) m_pixmaps.push_back(PixmapOf(images.Items(i)->SmallImage));
}

QPixmap BackGroundThumbnails::Of(std::int32_t number) const {
  if (number < 0 || number >= Count()) return {};
  return m_pixmaps[static_cast<std::size_t>(number)];
}
