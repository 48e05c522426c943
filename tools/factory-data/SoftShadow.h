// SoftShadow.h — blurring a black silhouette into a soft shadow.
#pragma once

class QImage;

// A separable box blur repeated three times (close to a Gaussian) on an image whose colour is
// black and whose alpha is the silhouette.
class SoftShadow {
 public:
  static void blur(QImage& silhouette, int radius);  // radius in the image's pixels
};
