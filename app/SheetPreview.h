// A widget that shows a sheet fitted and centred on a black background.
#pragma once

#include "platform/MetafilePainter.h"
#include "render/Metafile.h"

#include <QWidget>

class SheetPreview : public QWidget {
  Q_OBJECT

 public:
  SheetPreview(MetafilePainter& painter, QWidget* parent = nullptr);
  void setSheet(Metafile sheet);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MetafilePainter& m_painter;
  Metafile m_sheet;
};
