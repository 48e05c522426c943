// SoftShadow.cpp — three-pass box blur of the alpha channel.
#include "SoftShadow.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// Blurs count alpha values spaced stride bytes apart, starting at first.
void boxBlur(uchar* first, int count, int stride, int radius, std::vector<int>& scratch) {
  scratch.assign(count, 0);
  for (int i = 0; i < count; ++i) scratch[i] = first[i * stride];
  int sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += scratch[std::clamp(i, 0, count - 1)];
  const int window = 2 * radius + 1;
  for (int i = 0; i < count; ++i) {
    first[i * stride] = uchar(sum / window);
    sum += scratch[std::min(i + radius + 1, count - 1)] - scratch[std::max(i - radius, 0)];
  }
}

}  // namespace

void SoftShadow::blur(QImage& silhouette, int radius) {
  if (radius < 1) return;
  silhouette = silhouette.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Black with premultiplied alpha: only the alpha byte is non-zero, so blurring it is enough.
  const int alpha = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
  std::vector<int> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < silhouette.height(); ++y)
      boxBlur(silhouette.scanLine(y) + alpha, silhouette.width(), 4, radius, scratch);
    for (int x = 0; x < silhouette.width(); ++x)
      boxBlur(silhouette.bits() + 4 * x + alpha, silhouette.height(), int(silhouette.bytesPerLine()), radius, scratch);
  }
}
