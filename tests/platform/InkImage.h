// Replaying metafiles onto white images and finding where their ink lies, for the glyph tests.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

class Metafile;
class MetafilePainter;

// The metafile's frame replayed onto white at pixelsPerUnit device pixels per sheet unit.
QImage renderOnWhite(MetafilePainter& painter, const Metafile& metafile, double pixelsPerUnit);

// A pixel is ink when it is covered more than half (darker than mid grey).
bool isInk(QRgb pixel);
// Counts, bounding box and centre of the ink inside area; a null area means the whole image.
int inkCount(const QImage& image, QRect area = {});
QRect inkBox(const QImage& image, QRect area = {});
QPointF inkCentre(const QImage& image, QRect area = {});
// Ink present in both images as a part of ink present in either (1 for identical ink).
double inkOverlap(const QImage& a, const QImage& b);

// Writes image as name.png into the folder named by KELVANE_TEST_OUTPUT, when it is set.
void saveForInspection(const QImage& image, const QString& name);
