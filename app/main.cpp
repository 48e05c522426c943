// The desktop program: for now a preview of a sheet of sample frames.
#include "SampleSheet.h"
#include "SheetPreview.h"

#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("Kelvane"));
  application.setApplicationDisplayName(QStringLiteral("ケルヴァン"));

  FontResolver fonts;
  QtTextMetrics metrics(fonts);
  MetafilePainter painter(fonts);
  TThStringFrameList frames;
  FillSampleFrames(frames);

  SheetPreview preview(painter);
  preview.setWindowTitle(QStringLiteral("ケルヴァン"));
  preview.setMinimumSize(950, 700);
  preview.setSheet(RenderSampleSheet(frames, metrics));
  preview.show();
  return application.exec();
}
