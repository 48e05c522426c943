// The drawn button icons and the image button: ink stays in its box, states look apart, labels fit.
#include "ui/ButtonArt.h"
#include "ui/ImageButton.h"

#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

// Q_DECLARE_METATYPE lets QTest data columns and QFETCH carry ButtonIcon and ImageButton::Shape
// values. Without it, addColumn<ButtonIcon> and addColumn<ImageButton::Shape> would not compile.
Q_DECLARE_METATYPE(ButtonIcon)
Q_DECLARE_METATYPE(ImageButton::Shape)

namespace {

// Pairs an icon with a printable name, which serves as the data row tag and appears in failure
// messages.
struct NamedIcon {
  ButtonIcon icon;
  const char* name;
};

// The icons every loop below walks. An icon not listed here is drawn by none of the checks. The 23
// entries give kIconCount.
constexpr NamedIcon kIcons[] = {
    {ButtonIcon::New, "New"},
    {ButtonIcon::Open, "Open"},
    {ButtonIcon::Save, "Save"},
    {ButtonIcon::PenColor, "PenColor"},
    {ButtonIcon::BackGround, "BackGround"},
    {ButtonIcon::Adjust, "Adjust"},
    {ButtonIcon::Layout, "Layout"},
    {ButtonIcon::BasicConfig, "BasicConfig"},
    {ButtonIcon::TemplateConfig, "TemplateConfig"},
    {ButtonIcon::Manual, "Manual"},
    {ButtonIcon::SelectTemplate, "SelectTemplate"},
    {ButtonIcon::CsvMode, "CsvMode"},
    {ButtonIcon::NormalMode, "NormalMode"},
    {ButtonIcon::LoadCsv, "LoadCsv"},
    {ButtonIcon::ClearCsv, "ClearCsv"},
    {ButtonIcon::PrevLine, "PrevLine"},
    {ButtonIcon::NextLine, "NextLine"},
    {ButtonIcon::FirstLine, "FirstLine"},
    {ButtonIcon::LastLine, "LastLine"},
    {ButtonIcon::Print, "Print"},
    {ButtonIcon::PdfSave, "PdfSave"},
    {ButtonIcon::BrushFont, "BrushFont"},
    {ButtonIcon::Cancel, "Cancel"},
};

// 23 entries. writeSheetForInspection lays them out in rows of seven, so (23 + 6) / 7 = 4 rows.
constexpr int kIconCount = static_cast<int>(std::size(kIcons));

// The one ink colour the icons are drawn in throughout these tests, so the images differ only by
// shape.
const QColor kTestInk(0x33, 0x33, 0x33);

// Every button under test gets this family, so label widths and size hints are measured in one
// font. The point size defaults to the 10 that sizeHintFitsTheBar's expected sizes assume.
QFont japaneseFont(int points = 10) { return QFont(u"IPAGothic"_qs, points); }

// The icon drawn in box on a transparent image with margin empty pixels around the box.
QImage iconImage(ButtonIcon icon, const QSize& box, int margin, qreal ratio = 1.0) {
  // The size is in device pixels: the box plus a margin on each side, times the ratio. For
  // example, a 24x24 box with margin 8 at ratio 2 gives 80x80 pixels. The device pixel ratio then
  // lets the painter work in logical units, so the logical box at (8, 8) lands on device pixels 16
  // to 63.
  QImage image(((box + QSize(2 * margin, 2 * margin)) * ratio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // Starting fully transparent means that any pixel with alpha above zero afterwards was put there
  // by paintIcon.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  ButtonArt::paintIcon(painter, icon, QRectF(QPointF(margin, margin), box), kTestInk);
  return image;
}

// Counts the pixels with any coverage, inside region (device pixels) or outside it.
int inkedPixels(const QImage& image, const QRect& region, bool inside) {
  // Any alpha above zero counts, so faint antialiased edges count too. The inside flag picks which
  // side of region is counted. With an empty QRect and inside false, every inked pixel in the
  // image counts, since an empty rectangle contains no point.
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0 && region.contains(x, y) == inside) ++count;
  return count;
}

// Images of different sizes count as wholly different: the result is the whole area of a.
int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// Equal red, green and blue. Any tinted pixel, such as one from an accent colour, fails.
bool isGrey(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel); }

// Sends the enter event straight to the widget, with its centre given as the local, window and
// global position. The hover state then changes without a real mouse or a shown window.
void sendEnter(QWidget& widget) {
  const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
  QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
  QCoreApplication::sendEvent(&widget, &enter);
}

// A leave event carries no position, so a plain QEvent of type Leave is enough.
void sendLeave(QWidget& widget) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&widget, &leave);
}

// grab renders the widget even when it is not shown. Converting to one format makes pixel reads
// and QImage equality compare like with like.
QImage look(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// The button's looks at rest, under the mouse, held down and disabled, left to right.
QList<QImage> everyLook(ImageButton& button) {
  // The looks are taken in a fixed order: at rest, hovered, pressed while still hovered, then
  // disabled after the mouse has left. The pressed and hover states are cleared before disabling
  // so the disabled look is not mixed with them.
  QList<QImage> looks{look(button)};
  sendEnter(button);
  looks << look(button);
  button.setDown(true);
  looks << look(button);
  button.setDown(false);
  sendLeave(button);
  button.setEnabled(false);
  looks << look(button);
  // Re-enabled at the end so the caller gets the button back at rest. statesLookApart relies on
  // this when it compares a fresh look with looks[0].
  button.setEnabled(true);
  return looks;
}

// The font is set before resizing because sizeHint is measured with the button's font. Resizing to
// the hint gives each grab the size the button asks for.
std::unique_ptr<ImageButton> makeButton(const QString& label, ButtonIcon icon, ImageButton::Shape shape) {
  auto button = std::make_unique<ImageButton>(u"pngBtnTest"_qs, label, icon, shape);
  button->setFont(japaneseFont());
  button->resize(button->sizeHint());
  return button;
}

}  // namespace

class ImageButtonTest : public QObject {
  Q_OBJECT

 private slots:
  // For each icon, five boxes: three squares, the non-square 40x24, and 24x24 at device ratio 2.
  // With 23 icons that makes 115 rows.
  void iconStaysInsideItsBox_data() {
    QTest::addColumn<ButtonIcon>("icon");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    for (const NamedIcon& named : kIcons) {
      QTest::addRow("%s 18", named.name) << named.icon << QSize(18, 18) << 1.0;
      QTest::addRow("%s 32", named.name) << named.icon << QSize(32, 32) << 1.0;
      QTest::addRow("%s 48", named.name) << named.icon << QSize(48, 48) << 1.0;
      QTest::addRow("%s 40x24", named.name) << named.icon << QSize(40, 24) << 1.0;
      QTest::addRow("%s 24 at 2x", named.name) << named.icon << QSize(24, 24) << 2.0;
    }
  }
  void iconStaysInsideItsBox() {
    QFETCH(ButtonIcon, icon);
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    // GIVEN a transparent image with an 8-pixel margin around the box
    constexpr int kMargin = 8;
    // WHEN the icon is drawn into the box
    const QImage image = iconImage(icon, box, kMargin, ratio);
    // THEN a fair share of the box is inked, and not one pixel around it
    const QRect boxPixels(QPoint(kMargin, kMargin) * ratio, box * ratio);
    const int inside = inkedPixels(image, boxPixels, true);
    // Works in device pixels from the box's shorter side. For 40x24 at ratio 1, side is 24, so
    // more than 576 / 10 = 57 pixels must be inked. For 24 at 2x, side is 48, so more than 230.
    const int side = qMin(box.width(), box.height()) * ratio;
    QVERIFY2(inside > side * side / 10, qPrintable(QString::number(inside)));
    // No ink may fall in the margin, so any stroke or antialiased edge that spills past the box
    // fails here.
    QCOMPARE(inkedPixels(image, boxPixels, false), 0);
  }

  // Every pair of the 23 icons is compared, 253 pairs in all. Each pair must differ in more than
  // 32 * 32 / 10 = 102 of the 1024 pixels.
  void everyIconIsDistinct() {
    const QSize box(32, 32);
    QList<QImage> images;
    // With margin 0 each image is exactly the 32x32 box.
    for (const NamedIcon& named : kIcons) images << iconImage(named.icon, box, 0);
    for (qsizetype a = 0; a < images.size(); ++a)
      for (qsizetype b = a + 1; b < images.size(); ++b) {
        const int differing = differingPixels(images[a], images[b]);
        QVERIFY2(differing > box.width() * box.height() / 10,
                 qPrintable(QStringLiteral("%1 vs %2: %3").arg(kIcons[a].name, kIcons[b].name).arg(differing)));
      }
  }

  // Gives the painter unusual pen, brush, transform and opacity settings. After each icon, checks
  // that paintIcon left them exactly as set, so a single icon that leaks state is caught by name.
  void paintingAnIconLeavesThePainterAsItWas() {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPen pen(Qt::green, 3, Qt::DashLine);
    const QBrush brush(Qt::blue, Qt::Dense4Pattern);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.translate(3, 4);
    painter.setOpacity(0.75);
    // Captured after the translate, so the expected transform includes the (3, 4) shift.
    const QTransform transform = painter.transform();
    for (const NamedIcon& named : kIcons) {
      ButtonArt::paintIcon(painter, named.icon, QRectF(2, 2, 30, 30), Qt::black);
      QCOMPARE(painter.pen(), pen);
      QCOMPARE(painter.brush(), brush);
      QCOMPARE(painter.transform(), transform);
      QCOMPARE(painter.opacity(), 0.75);
      QVERIFY(!painter.hasClipping());
      // A fresh painter has Antialiasing off, so this shows that any antialiasing paintIcon
      // switched on was switched off again.
      QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
    }
  }

  void anEmptyBoxPaintsNothing() {
    // A zero-width box, and with an empty QRect and inside false every inked pixel in the 8x28
    // image is counted. There must be none.
    QCOMPARE(inkedPixels(iconImage(ButtonIcon::Print, QSize(0, 20), 4), QRect(), false), 0);
  }

  void constructorSetsNameLabelAndHabits() {
    // A const button that is never shown: the constructor alone must set the name, the label as
    // text and tooltip, the cursor and the focus policy.
    const ImageButton button(u"pngBtnPrint"_qs, u"印刷"_qs, ButtonIcon::Print, ImageButton::Shape::Tall);
    QCOMPARE(button.objectName(), u"pngBtnPrint"_qs);
    QCOMPARE(button.text(), u"印刷"_qs);
    QCOMPARE(button.toolTip(), u"印刷"_qs);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button.focusPolicy(), Qt::TabFocus);
  }

  void sizeHintFitsTheBar_data() {
    QTest::addColumn<ImageButton::Shape>("shape");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("expected");
    // Exact pixel sizes per shape for the 10-point font that makeButton sets. An empty label on
    // the small shape gives the icon-only size of 36x30.
    QTest::newRow("tall") << ImageButton::Shape::Tall << u"印刷"_qs << QSize(78, 64);
    QTest::newRow("wide") << ImageButton::Shape::Wide << u"テンプレートから作成"_qs << QSize(240, 40);
    QTest::newRow("small") << ImageButton::Shape::Small << u"自動調整"_qs << QSize(110, 30);
    QTest::newRow("small, icon only") << ImageButton::Shape::Small << QString() << QSize(36, 30);
  }
  void sizeHintFitsTheBar() {
    QFETCH(ImageButton::Shape, shape);
    QFETCH(QString, label);
    QFETCH(QSize, expected);
    const auto button = makeButton(label, ButtonIcon::Adjust, shape);
    QCOMPARE(button->sizeHint(), expected);
    // The minimum size hint may not exceed the size hint in either direction.
    QVERIFY(button->minimumSizeHint().width() <= expected.width());
    QVERIFY(button->minimumSizeHint().height() <= expected.height());
  }

  void sizeHintMakesRoomForTheLabel_data() {
    QTest::addColumn<ImageButton::Shape>("shape");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("iconWidth");
    // iconWidth is the width the label must share with the icon on the same line. It is 0 for the
    // tall shape, which puts the label under the icon, 24 for wide and 18 for small.
    QTest::newRow("tall") << ImageButton::Shape::Tall << 10 << 0;
    QTest::newRow("wide") << ImageButton::Shape::Wide << 10 << 24;
    // The 18-point row shows that the hint grows with the font rather than being a fixed size.
    QTest::newRow("wide, large font") << ImageButton::Shape::Wide << 18 << 24;
    QTest::newRow("small") << ImageButton::Shape::Small << 10 << 18;
  }
  void sizeHintMakesRoomForTheLabel() {
    QFETCH(ImageButton::Shape, shape);
    QFETCH(int, points);
    QFETCH(int, iconWidth);
    // GIVEN a long label in the button's font
    const QString label = u"テンプレートから作成"_qs;
    // The button is never resized or shown; only its two hints are read.
    ImageButton button(u"pngBtnNew"_qs, label, ButtonIcon::New, shape);
    button.setFont(japaneseFont(points));
    const QFontMetrics metrics(button.font());
    // THEN the button asks for the whole label beside or under the icon, and a line of text
    QVERIFY(button.sizeHint().width() >= metrics.horizontalAdvance(label) + iconWidth);
    QVERIFY(button.minimumSizeHint().width() >= metrics.horizontalAdvance(label) + iconWidth);
    QVERIFY(button.sizeHint().height() >= metrics.height());
  }

  void aNarrowButtonShortensItsLabelToWholeCharacters() {
    // GIVEN a wide button squeezed to 110 pixels; its 8-pixel margins, 24-pixel icon and 8-pixel gap
    // leave the label 62 pixels, where the long label's shortened form ends well short of the edge
    const QString label = u"テンプレートから作成"_qs;
    // Inside a window, as the buttons live: a window of its own would not be made narrower than its
    // minimum size hint when it is drawn.
    QWidget window;
    // Same size as the button, so the window never forces the button wider.
    window.resize(110, 40);
    const auto button = makeButton(label, ButtonIcon::New, ImageButton::Shape::Wide);
    // Parented, the button is drawn at 110 pixels even though that is narrower than its minimum
    // size hint.
    button->setParent(&window);
    button->setGeometry(0, 0, 110, 40);
    // 8 + 24 + 8 = 40, and labelRight is 110 - 8 = 102, which leaves 62 pixels for the label.
    const int labelLeft = 8 + 24 + 8;
    const int labelRight = button->width() - 8;
    const QFontMetrics metrics(button->font());
    // elidedText shortens the label to whole characters plus an ellipsis within 62 pixels.
    // shortened is that text's width.
    const int shortened = metrics.horizontalAdvance(metrics.elidedText(label, Qt::ElideRight, labelRight - labelLeft));
    // The shortened text must end more than 3 pixels before the edge. Otherwise ink ending at the
    // elided text could not be told from ink cut at the edge.
    QVERIFY2(labelLeft + shortened < labelRight - 3, qPrintable(QString::number(shortened)));
    // WHEN it is drawn at rest
    const QImage image = look(*button);
    // THEN the ink ends where the shortened label ends, not at the label's edge where a cut glyph would
    const QRgb background = image.pixel(0, 0);
    // A column counts as inked when any pixel in it differs from the top-left pixel, which is
    // taken as the background.
    const auto inkedColumn = [&](int x) {
      for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != background) return true;
      return false;
    };
    // Scans from the right edge towards the left for the last column with ink. It stops at 0.
    int lastInked = image.width() - 1;
    while (lastInked > 0 && !inkedColumn(lastInked)) --lastInked;
    // The ink must end within the 4 columns up to the elided text's advance. This allows the last
    // glyph's ink to stop a little short of its advance, but not to reach the label's right edge.
    QVERIFY2(lastInked > labelLeft + shortened - 4 && lastInked <= labelLeft + shortened,
             qPrintable(u"ink ends at %1, label at %2"_qs.arg(lastInked).arg(labelLeft + shortened)));
  }

  void statesLookApart_data() {
    QTest::addColumn<ImageButton::Shape>("shape");
    QTest::addColumn<QString>("label");
    // Same shapes and labels as sizeHintFitsTheBar, drawn with the Print icon.
    QTest::newRow("tall") << ImageButton::Shape::Tall << u"印刷"_qs;
    QTest::newRow("wide") << ImageButton::Shape::Wide << u"テンプレートから作成"_qs;
    QTest::newRow("small") << ImageButton::Shape::Small << u"自動調整"_qs;
    QTest::newRow("small, icon only") << ImageButton::Shape::Small << QString();
  }
  void statesLookApart() {
    QFETCH(ImageButton::Shape, shape);
    QFETCH(QString, label);
    const auto button = makeButton(label, ButtonIcon::Print, shape);
    // WHEN the button is drawn at rest, hovered, pressed and disabled
    const QList<QImage> looks = everyLook(*button);
    // THEN every look differs from every other
    for (qsizetype a = 0; a < looks.size(); ++a)
      for (qsizetype b = a + 1; b < looks.size(); ++b)
        QVERIFY2(looks[a] != looks[b], qPrintable(u"%1 %2"_qs.arg(a).arg(b)));
    // AND once the mouse has left it looks as at rest again
    QCOMPARE(look(*button), looks[0]);
  }

  void aDisabledButtonIsGreyAndIgnoresTheMouse() {
    const auto button = makeButton(u"新規作成"_qs, ButtonIcon::New, ImageButton::Shape::Tall);
    button->setEnabled(false);
    // Every pixel must be grey, the background included, so no coloured part of the normal look
    // survives.
    const QImage disabled = look(*button);
    // THEN nothing of the vermilion accent is left
    for (int y = 0; y < disabled.height(); ++y)
      for (int x = 0; x < disabled.width(); ++x) QVERIFY(isGrey(disabled.pixel(x, y)));
    // AND hovering or holding it changes nothing
    sendEnter(*button);
    QCOMPARE(look(*button), disabled);
    // setDown on a disabled button must not produce a pressed look either.
    button->setDown(true);
    QCOMPARE(look(*button), disabled);
  }

  void clickingEmitsClicked() {
    const auto button = makeButton(u"開く"_qs, ButtonIcon::Open, ImageButton::Shape::Tall);
    // Shown and exposed before clicking, so the simulated mouse press and release reach a mapped
    // widget.
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Disabled, a second click emits nothing and the count stays at 1.
    button->setEnabled(false);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
  }

  void keyboardFocusShowsADottedFrame() {
    // GIVEN a window with two buttons, the second one reached with the Tab key
    QWidget window;
    // Both buttons are parented to the window, and the second is moved down 40 pixels so the two
    // do not overlap.
    ImageButton first(u"pngBtnOpen"_qs, u"開く"_qs, ButtonIcon::Open, ImageButton::Shape::Small, &window);
    ImageButton second(u"pngBtnSave"_qs, u"保存"_qs, ButtonIcon::Save, ImageButton::Shape::Small, &window);
    second.move(0, 40);
    window.show();
    window.activateWindow();
    // Focus is only reported inside the active window, so the test waits until the window is
    // active before setting focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Grabbed before focus arrives; this is the look that the focused grab must differ from.
    const QImage unfocused = look(second);
    second.setFocus(Qt::TabFocusReason);
    QVERIFY(second.hasFocus());
    // THEN the focused button looks different from before
    QVERIFY(look(second) != unfocused);
  }

  void writeSheetForInspection() {
    const QString folder = qEnvironmentVariable("KELVANE_TEST_OUTPUT");
    // Runs only when the environment variable names a folder that exists or can be made. Otherwise
    // the test is skipped and nothing is written.
    if (folder.isEmpty() || !QDir().mkpath(folder)) QSKIP("KELVANE_TEST_OUTPUT names no folder");
    constexpr int kColumns = 7;
    constexpr int kCell = 112;
    constexpr int kIconSide = 48;
    // Ceiling division: (23 + 7 - 1) / 7 = 4 rows of icon cells.
    const int iconRows = (kIconCount + kColumns - 1) / kColumns;
    struct Sample {
      QString label;
      ButtonIcon icon;
      ImageButton::Shape shape;
    };
    const QList<Sample> samples{
        {u"新規作成"_qs, ButtonIcon::New, ImageButton::Shape::Tall},
        {u"テンプレート設定"_qs, ButtonIcon::TemplateConfig, ImageButton::Shape::Tall},
        {u"テンプレートから作成"_qs, ButtonIcon::SelectTemplate, ImageButton::Shape::Wide},
        {u"CSVファイル読込"_qs, ButtonIcon::LoadCsv, ImageButton::Shape::Wide},
        {u"自動調整"_qs, ButtonIcon::Adjust, ImageButton::Shape::Small},
        {QString(), ButtonIcon::FirstLine, ImageButton::Shape::Small},
    };
    constexpr int kButtonRow = 76;
    constexpr int kSmallRow = 26;
    // Each row of icon cells gets four small rows. The three sizes sit on the first, and the
    // disabled button 36 pixels lower.
    const int smallRows = iconRows * 4;
    // Width is 7 * 112 + 320 = 1104. Height is 4 * 112 + 16 * 26 + 6 * 76 + 40 = 1360.
    QImage sheet(kColumns * kCell + 320, iconRows * kCell + smallRows * kSmallRow + samples.size() * kButtonRow + 40,
                 QImage::Format_ARGB32);
    sheet.fill(QColor(0xfb, 0xf8, 0xf3));
    QPainter painter(&sheet);
    painter.setFont(japaneseFont(9));
    painter.setPen(Qt::black);
    for (int i = 0; i < kIconCount; ++i) {
      const QPoint cell((i % kColumns) * kCell, (i / kColumns) * kCell);
      // The 48-pixel icon is centred in the 112-pixel cell, (112 - 48) / 2 = 32 from its left, and
      // 14 pixels down. The name goes 70 pixels down.
      const QRectF box(cell + QPointF((kCell - kIconSide) / 2, 14), QSizeF(kIconSide, kIconSide));
      ButtonArt::paintIcon(painter, kIcons[i].icon, box, kTestInk);
      painter.drawText(QRect(cell.x(), cell.y() + 70, kCell, 20), Qt::AlignCenter, QString::fromLatin1(kIcons[i].name));
    }
    // Each icon again at the sizes the buttons use, then disabled.
    int top = iconRows * kCell;
    for (int i = 0; i < kIconCount; ++i) {
      // Each row of seven icons takes 4 * 26 = 104 pixels below the previous one.
      const int row = top + (i / kColumns) * 4 * kSmallRow;
      int x = (i % kColumns) * kCell + 8;
      // Draws sides 18, 24 and 32 left to right, each 4 pixels after the last.
      for (int side : {18, 24, 32}) {
        ButtonArt::paintIcon(painter, kIcons[i].icon, QRectF(x, row, side, side), kTestInk);
        x += side + 4;
      }
      // An icon-only small button, disabled and sized to its hint, then grabbed and pasted under
      // the three sizes.
      ImageButton disabled(u"x"_qs, QString(), kIcons[i].icon, ImageButton::Shape::Small);
      disabled.setEnabled(false);
      disabled.resize(disabled.sizeHint());
      painter.drawImage(QPoint((i % kColumns) * kCell + 8, row + 36), look(disabled));
    }
    top += smallRows * kSmallRow + 20;
    for (const Sample& sample : samples) {
      const auto button = makeButton(sample.label, sample.icon, sample.shape);
      int x = 8;
      // Each sample's four looks from everyLook, left to right with 16 pixels between them.
      for (const QImage& image : everyLook(*button)) {
        painter.drawImage(QPoint(x, top), image);
        x += image.width() + 16;
      }
      top += kButtonRow;
    }
    // Drawing is ended before the image is saved.
    painter.end();
    QVERIFY(sheet.save(QDir(folder).filePath(u"image-buttons.png"_qs)));
  }
};

// QTEST_MAIN supplies main with an application object and runs each private slot as a test. The
// moc include provides the Q_OBJECT code for this class, which is declared only in this file.
QTEST_MAIN(ImageButtonTest)
#include "ImageButtonTest.moc"
