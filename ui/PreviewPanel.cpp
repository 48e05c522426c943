// The preview area of the main window: the sheet, the selection rectangle, and moving frames.
#include "ui/PreviewPanel.h"

#include "common/UnitConversion.h"
#include "model/TThNoshiManager.h"
#include "render/FramesOnInk.h"
#include "ui/SelectionShape.h"
#include "ui/SheetPreview.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Integer half of the selection pen's width. The rectangle grows by the pen so the frame's edge
// lies along the middle of the pen, and an odd width loses its remainder.
constexpr int HalfPenWidth = SelectionShape::PenWidth / 2;
// A damaged document may place a frame anywhere; its rectangle stays within what a widget can hold.
constexpr double PixelLimit = 1'000'000;

}  // namespace

PreviewPanel::PreviewPanel(MetafilePainter& painter, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelMain"));
  setAutoFillBackground(true);
  // A black window colour fills the panel around the sheet wherever the preview does not cover it.
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  // A right-button press on a frame takes the keyboard here, so that the arrow keys move the frame
  // without also moving a caret.
  setFocusPolicy(Qt::ClickFocus);

  m_preview = new SheetPreview(painter, this);
  // The panel filters the preview's mouse events and handles them itself.
  m_preview->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_preview);
  // Over the preview, outside the layout: it is placed by hand.
  m_shape = new SelectionShape(this);
  // The notice floats over the preview outside the layout; setSheet shows it and placeNotice
  // positions it.
  m_notice = new QLabel(QStringLiteral("文字が水引や絵柄に重なっています（赤枠）"), this);
  m_notice->setObjectName(QStringLiteral("LblTextOnKnot"));
  m_notice->setStyleSheet(QStringLiteral("QLabel { background: #fffdf9; color: #c00000; border: 2px solid #c00000;"
                                         " border-radius: 4px; padding: 3px 8px; }"));
  // Clicks pass through the notice to the preview beneath it.
  m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_notice->hide();
}

void PreviewPanel::setDocument(TThNoshiManager* document) {
  m_document = document;
  m_preview->setDocument(document);
  // The selected frame points into the previous document, so the selection is cleared.
  clearSelection();
}

void PreviewPanel::setSheet(Metafile sheet) {
  std::vector<SheetRect> onInk;
  // Frames are checked against the ink only when the sheet has a background picture. Without one
  // the list stays empty and the notice is hidden.
  if (const StretchPictureCommand* background = SheetBackground(sheet))
    onInk = FramesOnInk(sheet, m_inks.inkOf(*background));
  m_notice->setVisible(!onInk.empty());
  placeNotice();
  // The notice is placed before the sheet is moved into the preview.
  m_preview->setSheet(std::move(sheet), std::move(onInk));
}

void PreviewPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeNotice();
}

// At the foot of the preview, where a sheet is mostly blank.
void PreviewPanel::placeNotice() {
  m_notice->adjustSize();
  // The notice is centred across the panel with its bottom edge 8 px above the panel's.
  m_notice->move((width() - m_notice->width()) / 2, height() - m_notice->height() - 8);
  m_notice->raise();
}

void PreviewPanel::clearSelection() {
  m_selectedFrame = nullptr;
  m_shape->hide();
}

int PreviewPanel::pixels(double mm) const {
  const double value = MmToInch(mm) * m_previewScale;
  // Millimetres become inches times pixels per inch, rounded half to even. A non-finite value
  // gives 0, and anything else is clamped to ±PixelLimit. Example: 10 mm at 96 px per inch is
  // 37.8, which becomes 38.
  return static_cast<int>(RoundHalfEven(std::isfinite(value) ? std::clamp(value, -PixelLimit, PixelLimit) : 0.0));
}

// Converts pixels back to millimetres with the scale saved by the last ShowSelection, which
// CommitDrag relies on.
double PreviewPanel::millimetres(int pixels) const { return PixelToMm(pixels, m_previewScale); }

void PreviewPanel::ShowSelection() {
  if (m_selectedFrame == nullptr) return;
  const PreviewFitResult fit = m_preview->placement();
  m_previewScale = fit.PixelsPerInch;
  // The scale and the sheet's offset are refreshed from the preview's current fit on every call;
  // the offset's fractions are truncated.
  m_sheetOffset = QPoint(static_cast<int>(fit.Left), static_cast<int>(fit.Top));
  const QPoint topLeft = m_preview->pos() + m_sheetOffset;
  m_shape->setGeometry(topLeft.x() + pixels(m_selectedFrame->Left) - HalfPenWidth,
                       topLeft.y() + pixels(m_selectedFrame->Top) - HalfPenWidth,
                       pixels(m_selectedFrame->Width) + SelectionShape::PenWidth,
                       pixels(m_selectedFrame->Height) + SelectionShape::PenWidth);
  m_shape->show();
  m_shape->raise();
}

bool PreviewPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_preview) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        ImgPreviewMouseDown(static_cast<QMouseEvent&>(*event));
        // Returning true keeps these events from also reaching the preview. A double click is
        // treated like a press.
        return true;
      case QEvent::MouseMove:
        ImgPreviewMouseMove(static_cast<QMouseEvent&>(*event));
        return true;
      case QEvent::MouseButtonRelease:
        ImgPreviewMouseUp(static_cast<QMouseEvent&>(*event));
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PreviewPanel::ImgPreviewMouseDown(QMouseEvent& event) {
  if (m_document == nullptr) return;
  const QPoint point = event.position().toPoint();
  // The hit test is given the preview's own size. A miss clears the selection and hides the
  // rectangle.
  m_selectedFrame = m_document->HitTestFrame(point.x(), point.y(), m_preview->width(), m_preview->height());
  if (m_selectedFrame == nullptr) {
    m_shape->hide();
    return;
  }
  // The left button shows the selection and asks for an edit. The right button starts a drag from
  // the current mouse and rectangle positions. Any other button keeps the hit frame selected
  // without showing it.
  if (event.button() == Qt::LeftButton) {
    ShowSelection();
    emit editRequested(m_selectedFrame);
  } else if (event.button() == Qt::RightButton) {
    ShowSelection();
    m_dragStartMouse = point;
    m_dragStartShape = m_shape->pos();
    setFocus(Qt::MouseFocusReason);
  }
}

void PreviewPanel::ImgPreviewMouseMove(QMouseEvent& event) {
  // The rectangle follows the mouse only while the right button is held.
  if (!(event.buttons() & Qt::RightButton) || m_selectedFrame == nullptr) return;
  const QPoint point = event.position().toPoint();
  m_shape->move(m_dragStartShape + point - m_dragStartMouse);
}

void PreviewPanel::ImgPreviewMouseUp(QMouseEvent& event) {
  if (event.button() != Qt::RightButton || m_shape->isHidden()) return;
  // A right click that ends where it began commits nothing, so it adds no history step.
  if (event.position().toPoint() != m_dragStartMouse) CommitDrag();
}

void PreviewPanel::CommitDrag() {
  if (m_selectedFrame == nullptr) return;
  // Both coordinates come back from the rectangle's pixels, the pen's half width taken off.
  const QPoint corner = m_shape->pos() - m_preview->pos() + QPoint(HalfPenWidth, HalfPenWidth) - m_sheetOffset;
  m_selectedFrame->Left = millimetres(corner.x());
  m_selectedFrame->Top = millimetres(corner.y());
  m_selectedFrame->PositionFixed = true;
  // The frame has already been changed when frameMoved is emitted; a listener records the step.
  emit frameMoved(DocumentChange::FrameMoved);
}

bool PreviewPanel::NudgeSelectedFrame(int key) {
  if (m_selectedFrame == nullptr || m_shape->isHidden()) return false;
  // Each arrow key moves the frame 1 mm. Other keys, or no visible selection, return false and
  // change nothing.
  switch (key) {
    case Qt::Key_Left:
      m_selectedFrame->Left -= 1;
      break;
    case Qt::Key_Up:
      m_selectedFrame->Top -= 1;
      break;
    case Qt::Key_Right:
      m_selectedFrame->Left += 1;
      break;
    case Qt::Key_Down:
      m_selectedFrame->Top += 1;
      break;
    default:
      return false;
  }
  m_selectedFrame->PositionFixed = true;
  emit frameMoved(DocumentChange::FrameNudged);
  return true;
}
