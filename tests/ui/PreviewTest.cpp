// Working on frames in the preview: selecting, dragging with the right button, the arrow keys.
#include "Cp932Literal.h"
#include "MainWindowSession.h"

#include "common/UnitConversion.h"
#include "model/TThNoshiManager.h"
#include "platform/Cp932QString.h"
#include "ui/PreviewPanel.h"
#include "ui/SheetPreview.h"
#include "ui/TFormEditContent.h"
#include "ui/NoshiSession.h"
#include "ui/TFormMain.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

// Converts millimetres to inches (divide by 25.4), scales by the preview's pixels per inch and
// rounds with RoundHalfEven; e.g. 10 mm at 50 ppi is 19.685, which gives pixel 20.
int Pixels(double mm, double pixelsPerInch) { return static_cast<int>(RoundHalfEven(mm / 25.4 * pixelsPerInch)); }

// Plain paper, one pixel per millimetre, with a red knot band from 97 to 113 mm (46 % to 54 %).
RasterImage KnotPicture() {
  // RGBA, four bytes per pixel, row after row; 297 × 210 pixels, so one pixel stands for one
  // millimetre of an A4 landscape sheet.
  RasterImage image;
  image.Width = 297;
  image.Height = 210;
  for (int y = 0; y < image.Height; ++y) {
    // Rows 97 to 112 form the 16-row band; 97/210 and 113/210 give the 46 % and 54 % of the header
    // comment.
    const bool knot = y >= 97 && y < 113;
    for (int x = 0; x < image.Width; ++x)
      image.Pixels.insert(image.Pixels.end(), {std::uint8_t(knot ? 200 : 252), std::uint8_t(knot ? 24 : 250),
                                               std::uint8_t(knot ? 40 : 244), 255});
  }
  return image;
}

// Converts each of Left, Top, Width and Height to sheet units separately and adds the truncated
// parts, so right and bottom can differ by one unit from converting Left + Width at once; the
// comparison with framesOnInk is exact.
SheetRect Box(const TThStringFrame& frame) {
  const auto units = [](double mm) { return static_cast<int>(MmToSheetUnits(mm)); };
  return {units(frame.Left), units(frame.Top), units(frame.Left) + units(frame.Width),
          units(frame.Top) + units(frame.Height)};
}

}  // namespace

// Each test gets a fresh main window from init, so frame positions, the selection and the modified
// flag never carry over between tests.
class PreviewTest : public QObject {
  Q_OBJECT

  MainWindowSession* m_session = nullptr;

  TFormMain& window() const { return m_session->window(); }
  QWidget* preview() const { return m_session->widget("ImgPreview"); }
  QWidget* shape() const { return m_session->widget("ShapeStringFrame"); }
  // Recomputed from the preview's current size on every call, so after a resize or a paper change
  // it gives the new scale and offsets.
  PreviewFitResult fit() const { return window().session().document().PreviewFit(preview()->width(), preview()->height()); }
  // Dereferences the item at index without a check, so the document must hold that many frames.
  TThStringFrame& frame(int index) const { return *window().session().document().StringFrames.Items(index); }

  // The point of the preview at (x, y) mm on the sheet.
  QPoint at(double x, double y) const {
    // The fit offsets are truncated to whole pixels before the rounded millimetre offset is added,
    // the same sum expectedShape uses.
    const PreviewFitResult f = fit();
    return QPoint(static_cast<int>(f.Left) + Pixels(x, f.PixelsPerInch),
                  static_cast<int>(f.Top) + Pixels(y, f.PixelsPerInch));
  }
  // The frame's centre point, used wherever a click must land well inside a frame rather than on
  // an edge.
  QPoint centreOf(const TThStringFrame& f) const { return at(f.Left + f.Width / 2, f.Top + f.Height / 2); }

  // Where the rectangle belongs for a frame: its pixels, the 4-pixel pen centred on the edges.
  QRect expectedShape(const TThStringFrame& f) const {
    // Moves the origin 2 pixels up and left and widens both sides by 4, so half of the 4-pixel pen
    // lies outside the frame's pixels on each edge.
    const PreviewFitResult fit = this->fit();
    const double ppi = fit.PixelsPerInch;
    return QRect(static_cast<int>(fit.Left) + Pixels(f.Left, ppi) - 2,
                 static_cast<int>(fit.Top) + Pixels(f.Top, ppi) - 2, Pixels(f.Width, ppi) + 4,
                 Pixels(f.Height, ppi) + 4);
  }

  // Sends the key to the window handle, so it reaches whatever widget has focus; the name-box test
  // depends on that.
  void pressArrow(Qt::Key key, int times = 1) const {
    for (int i = 0; i < times; ++i) QTest::keyClick(window().windowHandle(), key);
  }

 private slots:
  // Qt Test calls this before every test function, and cleanup after it.
  void init() {
    m_session = new MainWindowSession;
    m_session->start();
  }

  void cleanup() {
    delete m_session;
    m_session = nullptr;
  }

  void leftClickSelectsTheFrameUnderIt() {
    QList<TThStringFrame*> edits;
    // Records every editRequested emission, so the test can check that exactly one edit was asked
    // for and on which frame.
    connect(m_session->find<PreviewPanel>("PanelMain"), &PreviewPanel::editRequested, this,
            [&edits](TThStringFrame* edited) { edits.append(edited); });
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    // THEN the frame is selected and the edit dialog opens on it
    TThStringFrame* edited = nullptr;
    // The second lambda runs while the modal edit dialog is up, so the edited frame and the
    // screenshot are taken before the dialog closes.
    QVERIFY(MainWindowSession::whileModal([&] { QTest::mouseClick(preview(), Qt::LeftButton, {}, centreOf(title)); },
                                          [&](QDialog& dialog) {
                                            edited = qobject_cast<TFormEditContent*>(&dialog)->editedFrame();
                                            m_session->saveScreenshot(u"preview-selection.png"_qs);
                                          }));
    QCOMPARE(edited, &title);
    QVERIFY(shape()->isVisible());
    QCOMPARE(shape()->geometry(), expectedShape(title));
    QCOMPARE(edits, QList<TThStringFrame*>{&title});
    // Selecting a frame and opening its editor must not mark the document as changed.
    QVERIFY(!window().session().isModified());

    // Empty sheet: the rectangle goes, and the arrow keys move nothing.
    QTest::mouseClick(preview(), Qt::LeftButton, {}, at(2, 2));
    // A click at 2 mm from the corner hits no frame and clears the selection.
    QVERIFY(!shape()->isVisible());
    const double left = title.Left;
    // With nothing selected, the arrow must leave every frame where it is and must not ask for
    // another edit.
    pressArrow(Qt::Key_Right);
    QCOMPARE(title.Left, left);
    QCOMPARE(edits.size(), 1);
  }

  void textDraggedOntoTheKnotIsOutlinedAndNoticed() {
    // GIVEN a background with a knot across the middle and a name placed below it
    TThNoshiManager& document = window().session().document();
    // The knot image is 297 × 210, so the band covers about 97 to 113 mm of a 210 mm high sheet.
    QVERIFY(document.Picture.AssignImage(KnotPicture()));
    TThStringFrame& name = *document.StringFrames.FindByKind(FrameKind::Name);
    name.Content = Cp932(QStringLiteral("山田太郎"));
    name.FontLayout = FontLayout::Top;  // the first character at the frame's top
    // An adjusting redraw places the name anew below the knot, which is why no notice or outline
    // is expected before the drag.
    window().RefreshView(true);
    QWidget* notice = m_session->widget("LblTextOnKnot");
    auto* sheet = m_session->find<SheetPreview>("ImgPreview");
    QVERIFY(!notice->isVisible());
    QVERIFY(sheet->framesOnInk().empty());
    // WHEN the name is dragged up until its first character lies on the knot, at 100 mm
    const QPoint start = centreOf(name);
    // Moves up by the distance from the name's top to 100 mm, converted to pixels; with
    // FontLayout::Top the first character then sits inside the 97 to 113 mm band.
    const QPoint end = start - QPoint(0, Pixels(name.Top - 100, fit().PixelsPerInch));
    QTest::mousePress(preview(), Qt::RightButton, {}, start);
    QTest::mouseMove(preview(), end);
    QTest::mouseRelease(preview(), Qt::RightButton, {}, end);
    // THEN the notice shows and the name's box, and only it, is outlined
    QVERIFY(qAbs(name.Top - 100) < 1);
    QVERIFY(notice->isVisible());
    QCOMPARE(sheet->framesOnInk().size(), size_t{1});
    // Only the name's box is outlined, compared in sheet units via Box.
    QVERIFY(sheet->framesOnInk().front() == Box(name));
    // The notice has to lie inside the preview widget.
    QVERIFY(preview()->geometry().contains(notice->geometry()));
    m_session->saveScreenshot(u"text-on-knot.png"_qs);
    // WHEN the frames are placed anew THEN the notice and the outline are gone
    window().RefreshView(true);
    QVERIFY(!notice->isVisible());
    QVERIFY(sheet->framesOnInk().empty());
  }

  void earlierFrameWins() {
    // GIVEN the second frame laid exactly over the first
    TThStringFrame& first = frame(0);
    TThStringFrame& second = frame(1);
    second.Left = first.Left;
    second.Top = first.Top;
    // PositionFixed keeps the non-adjusting redraw from moving the second frame off the first.
    second.PositionFixed = true;
    window().RefreshView(false);
    // The click lands where both frames overlap; the shape taking the first frame's geometry shows
    // that the frame earlier in the list is picked.
    QTest::mouseClick(preview(), Qt::RightButton, {}, centreOf(first));
    QCOMPARE(shape()->geometry(), expectedShape(first));
  }

  void pointOnAnEdgeIsOutside() {
    // GIVEN a frame alone near the sheet's left edge, its left edge exactly on a pixel column
    TThStringFrame& first = frame(0);
    const PreviewFitResult f = fit();
    // The pixel column of 5 mm; setting Left back from that pixel puts the frame's left edge
    // exactly on the column.
    const int column = at(5, 0).x();
    first.Left = PixelToMm(column - f.Left, f.PixelsPerInch);
    first.Top = 80;
    first.PositionFixed = true;
    window().RefreshView(false);
    const int row = centreOf(first).y();
    // A click right on the left edge counts as outside, so nothing is selected; one pixel further
    // right is inside.
    QTest::mouseClick(preview(), Qt::RightButton, {}, QPoint(column, row));
    QVERIFY(!shape()->isVisible());
    QTest::mouseClick(preview(), Qt::RightButton, {}, QPoint(column + 1, row));
    QVERIFY(shape()->isVisible());
    QCOMPARE(shape()->geometry(), expectedShape(first));
  }

  void rightDragStoresThePositionFromThePixels() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    const double ppi = fit().PixelsPerInch;
    // The position after the drag is rebuilt from these rounded pixels plus the drag, not from the
    // old millimetres plus a delta.
    const int leftPixel = Pixels(title.Left, ppi);
    const int topPixel = Pixels(title.Top, ppi);
    const QPoint start = centreOf(title);
    QTest::mousePress(preview(), Qt::RightButton, {}, start);
    QTest::mouseMove(preview(), start + QPoint(5, 0));
    QTest::mouseMove(preview(), start + QPoint(10, 0));
    // Moves during the drag only update the view; the document is changed on release.
    QVERIFY2(!window().session().isModified(), "dragging changes nothing until the button is let go");
    QTest::mouseRelease(preview(), Qt::RightButton, {}, start + QPoint(10, 0));
    // E.g. at 50 ppi, Left = 10 mm is drawn at pixel 20; a 10-pixel drag gives pixel 30, stored as
    // 30 / 50 × 25.4 = 15.24 mm. QCOMPARE compares doubles fuzzily.
    QCOMPARE(title.Left, (leftPixel + 10) / ppi * 25.4);
    // No vertical movement, yet Top comes back as its rounded pixel row, which can differ slightly
    // from the original millimetres.
    QCOMPARE(title.Top, topPixel / ppi * 25.4);
    QVERIFY(title.PositionFixed);
    QVERIFY(window().session().isModified());
    QCOMPARE(shape()->geometry(), expectedShape(title));
  }

  void dragAtFiftyPixelsPerInch() {
    // GIVEN a sheet exactly as wide as the preview at 50 pixels per inch, the title at 10 mm
    const int width = preview()->width();
    // A sheet width pixels / 50 inches wide fills the preview at exactly 50 ppi; half that height
    // keeps the width as the limiting side.
    window().session().document().PaperConfig.PaperWidth = width / 50.0 * 25.4;
    window().session().document().PaperConfig.PaperHeight = width / 100.0 * 25.4;
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    title.Left = 10;
    title.Top = 5;
    title.PositionFixed = true;
    window().RefreshView(false);
    // Checks that the fit really came out at 50 ppi, since the expected 15.24 mm depends on it.
    QVERIFY(qAbs(fit().PixelsPerInch - 50) < 1e-9);
    // WHEN it is dragged 10 pixels to the right (10 mm is drawn at pixel 20, 19.69 rounded)
    const QPoint start = centreOf(title);
    QTest::mousePress(preview(), Qt::RightButton, {}, start);
    QTest::mouseMove(preview(), start + QPoint(10, 0));
    QTest::mouseRelease(preview(), Qt::RightButton, {}, start + QPoint(10, 0));
    // THEN Left comes back from pixel 30
    QVERIFY2(qAbs(title.Left - 15.24) < 1e-9, qPrintable(QString::number(title.Left, 'g', 17)));
    QVERIFY(title.PositionFixed);
  }

  void clickOnTheBlackBandHitsNothing() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    QTest::mouseClick(preview(), Qt::RightButton, {}, centreOf(title));
    QVERIFY(shape()->isVisible());
    // The sheet must start more than 4 pixels down, so there is a black band above it to click on.
    QVERIFY(fit().Top > 4);
    // Halfway up the black band above the sheet, in the title's column; the click is off the sheet
    // and clears the selection.
    QTest::mouseClick(preview(), Qt::RightButton, {}, QPoint(centreOf(title).x(), static_cast<int>(fit().Top) / 2));
    QVERIFY(!shape()->isVisible());
  }

  void pressAndReleaseOnOnePixelChangesNothing() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    const double left = title.Left;
    const double top = title.Top;
    // Press and release on one pixel selects only: no position change, no fixing and no modified
    // flag.
    QTest::mouseClick(preview(), Qt::RightButton, {}, centreOf(title));
    QVERIFY(shape()->isVisible());
    QCOMPARE(title.Left, left);
    QCOMPARE(title.Top, top);
    QVERIFY(!title.PositionFixed);
    QVERIFY(!window().session().isModified());
  }

  void frameDraggedOffTheSheetKeepsANegativeLeft() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    const QPoint start = centreOf(title);
    QTest::mousePress(preview(), Qt::RightButton, {}, start);
    // x = -40 lies left of the preview widget, so the new position comes out left of the sheet.
    QTest::mouseMove(preview(), QPoint(-40, start.y()));
    QTest::mouseRelease(preview(), Qt::RightButton, {}, QPoint(-40, start.y()));
    QVERIFY(title.Left < 0);
    // A non-adjusting redraw must keep the negative Left rather than clamp it onto the sheet.
    window().RefreshView(false);
    QVERIFY(title.Left < 0);
  }

  void arrowKeysMoveTheSelectedFrameByMillimetres() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    const double left = title.Left;
    const double top = title.Top;
    QTest::mouseClick(preview(), Qt::RightButton, {}, centreOf(title));
    // Each arrow moves the selected frame by 1 mm: four Right add 4 to Left and one Up takes 1
    // from Top.
    pressArrow(Qt::Key_Right, 4);
    pressArrow(Qt::Key_Up);
    QCOMPARE(title.Left, left + 4);
    QCOMPARE(title.Top, top - 1);
    QVERIFY(title.PositionFixed);
    QVERIFY(window().session().isModified());
    QCOMPARE(shape()->geometry(), expectedShape(title));
    // Later redraws leave it there; only an adjusting redraw places it anew.
    window().RefreshView(false);
    QCOMPARE(title.Left, left + 4);
    // An adjusting redraw places the frame back at its computed spot and clears PositionFixed.
    window().RefreshView(true);
    QCOMPARE(title.Left, left);
    QVERIFY(!title.PositionFixed);
  }

  void arrowKeyInTheNameBoxMovesTheFrameOnceAndTheCaretToo() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    QTest::mouseClick(preview(), Qt::RightButton, {}, centreOf(title));
    auto* names = m_session->find<QPlainTextEdit>("MemoNameList");
    names->setPlainText(u"山田\n鈴木"_qs);
    // The name box has focus, so the arrow reaches it first; the frame still moves, once.
    names->setFocus();
    QTextCursor cursor = names->textCursor();
    cursor.setPosition(0);
    names->setTextCursor(cursor);
    const double top = title.Top;
    pressArrow(Qt::Key_Down);
    // Exactly 1 mm, not 2, while the caret also goes down to the second line (block 1).
    QCOMPARE(title.Top, top + 1);
    QCOMPARE(names->textCursor().blockNumber(), 1);
  }

  void selectionFollowsTheFrameWhenTheWindowIsResized() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    QTest::mouseClick(preview(), Qt::RightButton, {}, centreOf(title));
    const QRect before = shape()->geometry();
    window().resize(1280, 860);
    // QTRY_VERIFY waits for the resize to reach the layout before the geometry is compared.
    QTRY_VERIFY(preview()->width() > 900);
    QVERIFY(shape()->geometry() != before);
    // The rectangle is recomputed from the frame at the new scale rather than kept at the old
    // pixels.
    QCOMPARE(shape()->geometry(), expectedShape(title));
  }

  void openingADocumentForgetsTheSelection() {
    TThStringFrame& title = *window().session().document().StringFrames.FindByKind(FrameKind::Title);
    QTest::mouseClick(preview(), Qt::RightButton, {}, centreOf(title));
    // The lambda changes nothing, so a document file with default content is written.
    const QString path = m_session->writeDocument(u"別.kvd"_qs, [](TThNoshiManager&) {});
    window().OpenStartupDocument(path);
    QVERIFY(!shape()->isVisible());
    // After opening, no frame is selected, so the arrow changes nothing and the new document stays
    // unmodified.
    pressArrow(Qt::Key_Left);
    QVERIFY(!window().session().isModified());
  }
};

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
