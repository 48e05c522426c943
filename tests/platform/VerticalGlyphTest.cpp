// Vertical glyphs: which characters stand upright, take the font's vertical form or lie turned.
#include "InkImage.h"
#include "SjisLiteral.h"

#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "render/Metafile.h"

#include <QPainter>
#include <QTest>

namespace {

// At 4 pixels per unit this gives CellPixels = 27 × 4 = 108, and the whole picture, 3 Em = 81
// units, is 324 pixels square.
constexpr int Em = 27;       // sheet units: 20 points
constexpr double Scale = 4;  // device pixels per sheet unit
constexpr int CellPixels = static_cast<int>(Em * Scale);
// The cell lies in the middle of a picture three cells square, so that ink outside it shows.
const QRect Cell(CellPixels, CellPixels, CellPixels, CellPixels);

// SameAsHorizontal compares the vertical drawing with the horizontal one as it is.
// TurnedHorizontal compares it with the horizontal drawing turned clockwise and then moved onto
// the vertical ink's centre.
enum class Expect { SameAsHorizontal, TurnedHorizontal };
// Each value names one branch of the switch in verticalForms, so a character needing two checks
// gets two rows.
enum class Form { TallerThanWide, UnlikeTurned, UpperRightQuadrant, AspectSwapped, ShiftedUpRight };

// The height is one Em, so the character fills one cell. Weight defaults to 400, and
// boldDrawsMoreInk passes 700 for its bold rendering.
FontDescription fontOf(const char* face, int weight = 400) {
  FontDescription font;
  font.Face = Sjis(face);
  font.Height = Em;
  font.Weight = weight;
  return font;
}

// The picture is three Em square, so the middle cell spans Em to 2 Em on both axes and matches
// Cell once scaled.
Metafile oneCell(MetafileCommand command) {
  Metafile picture;
  picture.SetSize(3 * Em, 3 * Em);
  picture.Add(std::move(command));
  return picture;
}

// The character as a vertical font draws it in the middle cell.
QImage vertical(MetafilePainter& painter, const FontDescription& font, const Cp932Text& character) {
  // The vertical command is given (2 Em, Em), the middle cell's top-right corner, while horizontal
  // below gives (Em, Em), its top-left corner.
  return renderOnWhite(painter, oneCell(VerticalCharCommand{font, 2 * Em, Em, character}), Scale);
}

// The character set horizontally from the middle cell's top-left corner, in the face without "@".
QImage horizontal(MetafilePainter& painter, FontDescription font, const Cp932Text& character) {
  // Only one leading '@' is stripped: "@ＭＳ 明朝" becomes "ＭＳ 明朝", and a face without it passes
  // unchanged.
  if (font.Face.view().starts_with('@')) font.Face = Cp932Text(font.Face.view().substr(1));
  return renderOnWhite(painter, oneCell(HorizontalTextCommand{font, Em, Em, character}), Scale);
}

// The picture turned 90° clockwise about its centre, which is the middle cell's centre.
QImage turnedClockwise(const QImage& image) { return image.transformed(QTransform().rotate(90)); }

// The picture moved so that its ink is centred where other's is: compares shapes, not places.
QImage inkMovedOnto(const QImage& image, const QImage& other) {
  // The shift is rounded to whole pixels by toPoint. The new picture is filled white first so that
  // the strip the image no longer covers holds no ink.
  const QPointF shift = inkCentre(other) - inkCentre(image);
  QImage moved(image.size(), image.format());
  moved.fill(Qt::white);
  QPainter painter(&moved);
  painter.drawImage(shift.toPoint(), image);
  return moved;
}

}  // namespace

// These declarations let QTest::addColumn and QFETCH carry the two enums as column values.
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(Form)

class VerticalGlyphTest : public QObject {
  Q_OBJECT

 private slots:
  // The same characters appear under both faces: with the '@' face only some turn, while the face
  // without '@' turns every character, kanji included.
  void orientation_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("character");
    QTest::addColumn<Expect>("expect");
    const QString vertical = u"@ＭＳ 明朝"_qs;
    const QString horizontal = u"ＭＳ 明朝"_qs;
    QTest::newRow("kanji upright") << vertical << u"御"_qs << Expect::SameAsHorizontal;
    QTest::newRow("kana upright") << vertical << u"あ"_qs << Expect::SameAsHorizontal;
    QTest::newRow("full-width letter upright") << vertical << u"Ａ"_qs << Expect::SameAsHorizontal;
    QTest::newRow("full-width minus turned") << vertical << u"－"_qs << Expect::TurnedHorizontal;
    QTest::newRow("full-width colon turned") << vertical << u"："_qs << Expect::TurnedHorizontal;
    QTest::newRow("full-width semicolon turned") << vertical << u"；"_qs << Expect::TurnedHorizontal;
    QTest::newRow("half-width letter turned") << vertical << u"A"_qs << Expect::TurnedHorizontal;
    QTest::newRow("half-width digit turned") << vertical << u"7"_qs << Expect::TurnedHorizontal;
    QTest::newRow("half-width katakana turned") << vertical << u"ｱ"_qs << Expect::TurnedHorizontal;
    QTest::newRow("face without @ turns kanji") << horizontal << u"御"_qs << Expect::TurnedHorizontal;
    QTest::newRow("face without @ turns long vowel") << horizontal << u"ー"_qs << Expect::TurnedHorizontal;
    QTest::newRow("face without @ turns letter") << horizontal << u"A"_qs << Expect::TurnedHorizontal;
  }
  void orientation() {
    QFETCH(QString, face);
    QFETCH(QString, character);
    QFETCH(Expect, expect);
    const FontDescription font = fontOf(face.toStdString().c_str());
    // The test data's text goes through UTF-8 into Sjis, which yields the Cp932Text that both
    // commands take.
    const Cp932Text bytes = Sjis(character.toStdString());
    const QImage drawn = vertical(m_painter, font, bytes);
    const QImage flat = horizontal(m_painter, font, bytes);
    // Turned characters are centred in their cells, so only their shape is compared.
    const QImage expected = expect == Expect::SameAsHorizontal ? flat : inkMovedOnto(turnedClockwise(flat), drawn);
    // There are three checks: some ink falls in the cell; the whole picture's ink count equals the
    // cell's, so no ink lies outside it; and at least 90% of the ink overlaps, with the measured
    // overlap printed on failure.
    QVERIFY(inkCount(drawn, Cell) > 0);
    QCOMPARE(inkCount(drawn), inkCount(drawn, Cell));
    QVERIFY2(inkOverlap(drawn, expected) > 0.9, qPrintable(QString::number(inkOverlap(drawn, expected))));
  }

  // Both glyph tests use the '@' Mincho face, except for the proportional and Droid rows at the
  // end.
  void verticalForms_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("character");
    QTest::addColumn<Form>("form");
    const QString mincho = u"@ＭＳ 明朝"_qs;
    QTest::newRow("long vowel bar") << mincho << u"ー"_qs << Form::TallerThanWide;
    QTest::newRow("long vowel bar of its own design") << mincho << u"ー"_qs << Form::UnlikeTurned;
    QTest::newRow("wave dash") << mincho << u"～"_qs << Form::TallerThanWide;
    QTest::newRow("wave dash mirrored, not turned") << mincho << u"～"_qs << Form::UnlikeTurned;
    QTest::newRow("ellipsis") << mincho << u"…"_qs << Form::TallerThanWide;
    QTest::newRow("horizontal bar") << mincho << u"―"_qs << Form::TallerThanWide;
    QTest::newRow("ideographic full stop") << mincho << u"。"_qs << Form::UpperRightQuadrant;
    QTest::newRow("ideographic comma") << mincho << u"、"_qs << Form::UpperRightQuadrant;
    QTest::newRow("full-width comma") << mincho << u"，"_qs << Form::UpperRightQuadrant;
    QTest::newRow("full-width full stop") << mincho << u"．"_qs << Form::UpperRightQuadrant;
    QTest::newRow("corner bracket") << mincho << u"「"_qs << Form::AspectSwapped;
    QTest::newRow("closing corner bracket") << mincho << u"」"_qs << Form::AspectSwapped;
    QTest::newRow("white corner bracket") << mincho << u"『"_qs << Form::AspectSwapped;
    QTest::newRow("parenthesis") << mincho << u"（"_qs << Form::AspectSwapped;
    QTest::newRow("closing parenthesis") << mincho << u"）"_qs << Form::AspectSwapped;
    QTest::newRow("lenticular bracket") << mincho << u"【"_qs << Form::AspectSwapped;
    QTest::newRow("tortoise shell bracket") << mincho << u"〔"_qs << Form::AspectSwapped;
    QTest::newRow("small tsu") << mincho << u"っ"_qs << Form::ShiftedUpRight;
    QTest::newRow("small a") << mincho << u"ぁ"_qs << Form::ShiftedUpRight;
    QTest::newRow("small katakana ya") << mincho << u"ャ"_qs << Form::ShiftedUpRight;
    // A proportional face's substitute for these is its full-width glyph, no vertical design.
    QTest::newRow("proportional minus turned") << u"@IPAPGothic"_qs << u"－"_qs << Form::TallerThanWide;
    QTest::newRow("proportional colon turned") << u"@IPAPGothic"_qs << u"："_qs << Form::AspectSwapped;
    // This face's vert table points at unrelated glyphs, so it is left unused.
    QTest::newRow("unsound vertical forms") << u"@Droid Sans Fallback"_qs << u"ー"_qs << Form::TallerThanWide;
  }
  void verticalForms() {
    QFETCH(QString, face);
    QFETCH(QString, character);
    QFETCH(Form, form);
    const FontDescription font = fontOf(face.toStdString().c_str());
    const Cp932Text bytes = Sjis(character.toStdString());
    const QImage drawn = vertical(m_painter, font, bytes);
    const QImage flat = horizontal(m_painter, font, bytes);
    // The boxes come from different renderings, so the branches compare shapes and sizes rather
    // than positions, except for UpperRightQuadrant and ShiftedUpRight.
    const QRect box = inkBox(drawn);
    const QRect flatBox = inkBox(flat);
    // A null box means nothing was drawn, and the containment check would then prove nothing.
    QVERIFY(!box.isNull());
    QVERIFY2(Cell.contains(box), "ink leaves the cell");
    switch (form) {
      case Form::TallerThanWide:
        QVERIFY(flatBox.width() > flatBox.height());
        // The vertical ink must be more than twice as tall as it is wide: for example, a box 10
        // pixels wide needs a height of at least 21.
        QVERIFY(box.height() > 2 * box.width());
        break;
      case Form::UnlikeTurned:
        // The turned picture is not moved onto the drawn ink here, so a glyph only rotated would
        // overlap well. An overlap under half shows that the glyph is a different design or sits
        // elsewhere.
        QVERIFY(inkOverlap(drawn, turnedClockwise(flat)) < 0.5);
        break;
      case Form::UpperRightQuadrant:
        // With Cell at (108, 108, 108, 108), its centre x is (108 + 215) / 2 = 161, so the
        // quadrant runs from x = 161 and y = 108 and is 54 pixels square.
        QVERIFY(QRect(Cell.center().x(), Cell.top(), CellPixels / 2, CellPixels / 2).contains(box));
        break;
      case Form::AspectSwapped:
        QVERIFY(flatBox.height() > flatBox.width());
        // A bracket that is taller than wide set horizontally must come out wider than tall, as
        // the vertical form, not the same shape.
        QVERIFY(box.width() > box.height());
        break;
      case Form::ShiftedUpRight:
        // The ink centre must move more than one sheet unit, 4 pixels, right and up compared with
        // the horizontal setting in the same cell.
        QVERIFY(inkCentre(drawn).x() > inkCentre(flat).x() + Scale);
        QVERIFY(inkCentre(drawn).y() < inkCentre(flat).y() - Scale);
        break;
    }
  }

  // A turned colon's dots lie across the column's axis; a turned half-width letter, half an em
  // long, lies in the middle of its cell's height.
  void turnedCharactersAreCentred_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("acrossAxis");
    QTest::addColumn<bool>("alongColumn");
    // acrossAxis checks the ink's x centre and alongColumn its y centre, so half-width rows check
    // only that they are centred along the column.
    QTest::newRow("full-width colon") << u"："_qs << true << true;
    QTest::newRow("full-width semicolon") << u"；"_qs << true << true;
    QTest::newRow("half-width letter") << u"H"_qs << false << true;
    QTest::newRow("half-width digit") << u"8"_qs << false << true;
  }
  void turnedCharactersAreCentred() {
    QFETCH(QString, character);
    QFETCH(bool, acrossAxis);
    QFETCH(bool, alongColumn);
    const QImage drawn = vertical(m_painter, fontOf("@ＭＳ 明朝"), Sjis(character.toStdString()));
    const QPointF centre = inkCentre(drawn);
    // The tolerance is 108 × 0.04 = 4.32 pixels on either side of the cell's centre, which is
    // (161, 161).
    const double tolerance = CellPixels * 0.04;
    // The picture is named by the character's code point in hexadecimal: "：" U+FF1A is saved as
    // "turned-ff1a".
    saveForInspection(drawn, u"turned-"_qs + QString::number(character.front().unicode(), 16));
    if (acrossAxis)
      QVERIFY2(std::abs(centre.x() - Cell.center().x()) < tolerance, qPrintable(QString::number(centre.x())));
    if (alongColumn)
      QVERIFY2(std::abs(centre.y() - Cell.center().y()) < tolerance, qPrintable(QString::number(centre.y())));
  }

  void boldDrawsMoreInk_data() {
    QTest::addColumn<QString>("character");
    QTest::newRow("upright kanji") << u"御"_qs;
    QTest::newRow("turned letter") << u"A"_qs;
    QTest::newRow("vertical form") << u"「"_qs;
  }
  void boldDrawsMoreInk() {
    QFETCH(QString, character);
    const Cp932Text bytes = Sjis(character.toStdString());
    const QImage regular = vertical(m_painter, fontOf("@ＭＳ 明朝", 400), bytes);
    const QImage bold = vertical(m_painter, fontOf("@ＭＳ 明朝", 700), bytes);
    // Bold must draw more than 15% more ink than regular: 1000 regular pixels need more than 1150
    // bold ones.
    QVERIFY(inkCount(bold) > inkCount(regular) * 1.15);
    // Emboldening widens a glyph by 1/32 em along its own baseline and moves nothing else.
    const QRect grown = inkBox(regular).adjusted(-2, -2, 2 + CellPixels / 32, 2 + CellPixels / 32);
    QVERIFY(grown.contains(inkBox(bold)));
  }

 private:
  // m_fonts is declared before m_painter, so it is constructed first and already exists when
  // m_painter is given it.
  FontResolver m_fonts;
  MetafilePainter m_painter{m_fonts};
};

// The class is declared in this .cpp, so the moc output included below supplies its Q_OBJECT code.
QTEST_MAIN(VerticalGlyphTest)
#include "VerticalGlyphTest.moc"
