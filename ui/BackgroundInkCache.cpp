// The ink of the background last shown, kept while the picture and its place stay the same.
#include "ui/BackgroundInkCache.h"

const BackgroundInk& BackgroundInkCache::inkOf(const StretchPictureCommand& background) {
  if (background.Image != m_image || !(background.Rect == m_ink.Target())) {
    m_image = background.Image;
    m_ink = m_image ? BackgroundInk(*m_image, background.Rect) : BackgroundInk();
  }
  return m_ink;
}
