// The preview area of the main window: the sheet, the selection rectangle, and moving frames.
#pragma once

#include "ui/BackgroundInkCache.h"
#include "ui/DocumentChange.h"

#include <QPoint>
#include <QWidget>

class MetafilePainter;
class Metafile;
class QLabel;
class SelectionShape;
class SheetPreview;
class TThNoshiManager;
class TThStringFrame;

// Selects the frame under a click, drags it with the right button and nudges it by the arrow keys.
// A move changes the frame's Left and Top and marks it fixed; the window then redraws. Text drawn on
// the background's knot or pattern is outlined and a notice says so, since it would print that way.
class PreviewPanel : public QWidget {
  Q_OBJECT

 public:
  PreviewPanel(MetafilePainter& painter, QWidget* parent = nullptr);

  // Shows document's sheets and hit-tests its frames; forgets the selection, which may belong to
  // frames the previous document discarded. document must outlive the next setDocument.
  void setDocument(TThNoshiManager* document);
  // Shows sheet, a RenderMode::Preview sheet, with the frames whose text lies on its background's ink.
  void setSheet(Metafile sheet);
  // Lays the rectangle over the selected frame at the preview's current size.
  void ShowSelection();
  // No frame selected, the rectangle hidden.
  void clearSelection();
  TThStringFrame* selectedFrame() const { return m_selectedFrame; }
  // Moves the selected frame 1 mm for an arrow key while the rectangle shows; true when it moved.
  bool NudgeSelectedFrame(int key);

 signals:
  // A left click on a frame, after it was selected.
  void editRequested(TThStringFrame* frame);
  // A frame was dragged (FrameMoved) or nudged (FrameNudged) to a new place.
  void frameMoved(DocumentChange change);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ImgPreviewMouseDown(QMouseEvent& event);
  void ImgPreviewMouseMove(QMouseEvent& event);
  void ImgPreviewMouseUp(QMouseEvent& event);
  void CommitDrag();
  void placeNotice();
  int pixels(double mm) const;
  double millimetres(int pixels) const;

  TThNoshiManager* m_document = nullptr;
  SheetPreview* m_preview = nullptr;
  SelectionShape* m_shape = nullptr;
  QLabel* m_notice = nullptr;  // shown while text lies on the background's ink
  BackgroundInkCache m_inks;
  TThStringFrame* m_selectedFrame = nullptr;
  double m_previewScale = 0;  // pixels per inch of the sheet shown, at the last ShowSelection
  QPoint m_sheetOffset;       // the shown sheet's top-left corner in the preview's pixels
  QPoint m_dragStartMouse;
  QPoint m_dragStartShape;
};
