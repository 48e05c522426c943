// The image of the preview: the rendered sheet stretched proportionally and centred.
#pragma once

#include "model/TThNoshiManager.h"
#include "render/Metafile.h"

#include <QWidget>

#include <vector>

class MetafilePainter;

// Shows the last rendered sheet where the document's PreviewFit places it in this widget, so that
// what is drawn and what a click hits are reckoned alike. Frames whose text lies on the background's
// knot or pattern are outlined in red here, on the screen only.
class SheetPreview : public QWidget {
  Q_OBJECT

 public:
  SheetPreview(MetafilePainter& painter, QWidget* parent = nullptr);
  // document gives the paper the sheet is fitted by; it must outlive the next setDocument.
  void setDocument(const TThNoshiManager* document);
  // framesOnInk: the boxes to outline, sheet units.
  void setSheet(Metafile sheet, std::vector<SheetRect> framesOnInk = {});
  const std::vector<SheetRect>& framesOnInk() const { return m_framesOnInk; }
  // The sheet fitted into the widget's current size.
  PreviewFitResult placement() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MetafilePainter& m_painter;
  const TThNoshiManager* m_document = nullptr;
  Metafile m_sheet;
  std::vector<SheetRect> m_framesOnInk;
};
