// Stored face names resolved to installed fonts, and text measured with them.
#include "SjisLiteral.h"

#include "model/TThStringFrame.h"
#include "platform/FontFace.h"
#include "platform/FontKind.h"
#include "platform/FontResolver.h"
#include "platform/QtTextMetrics.h"
#include "render/VerticalText.h"

#include <QLocale>
#include <QTest>

#include <optional>

// Registers FontKind so QTest data columns can carry it.
Q_DECLARE_METATYPE(FontKind)

class FontResolverTest : public QObject {
  Q_OBJECT

 private slots:
  // Stored names are code page 932 face names, often with the @ of a vertical face. A name that is
  // not installed becomes IPAGothic when it reads as a gothic or sans face in kana, half-width
  // kana or Latin, or is a known sans face such as メイリオ; anything else becomes IPAMincho, the
  // empty name and a lone @ included. Installed faces resolve to themselves under any of their
  // names or letter cases.
  void resolvesStoredNames_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("family");
    QTest::newRow("default face, not installed") << u"@ＭＳ 明朝"_qs << u"IPAMincho"_qs;
    QTest::newRow("without @") << u"ＭＳ 明朝"_qs << u"IPAMincho"_qs;
    QTest::newRow("unknown name is mincho") << u"@ＨＧ正楷書体"_qs << u"IPAMincho"_qs;
    QTest::newRow("serif") << u"@Noto Serif JP"_qs << u"IPAMincho"_qs;
    QTest::newRow("empty name") << QString() << u"IPAMincho"_qs;
    QTest::newRow("only @") << u"@"_qs << u"IPAMincho"_qs;
    QTest::newRow("gothic in kana") << u"@ＭＳ Ｐゴシック"_qs << u"IPAGothic"_qs;
    QTest::newRow("gothic in half-width kana") << u"@ﾒｲﾘｵｺﾞｼｯｸ"_qs << u"IPAGothic"_qs;
    QTest::newRow("gothic in latin") << u"@MS UI Gothic"_qs << u"IPAGothic"_qs;
    QTest::newRow("sans") << u"@Noto Sans CJK JP"_qs << u"IPAGothic"_qs;
    QTest::newRow("sans without a kind in its name") << u"@メイリオ"_qs << u"IPAGothic"_qs;
    QTest::newRow("japanese name of IPAMincho") << u"@IPA明朝"_qs << u"IPAMincho"_qs;
    QTest::newRow("japanese name of IPAPMincho") << u"@IPA P明朝"_qs << u"IPAPMincho"_qs;
    QTest::newRow("japanese name, no @") << u"IPAゴシック"_qs << u"IPAGothic"_qs;
    QTest::newRow("brush by its english name") << u"@KouzanBrushFont"_qs << u"KouzanBrushFont"_qs;
    QTest::newRow("brush by its japanese name") << u"@衡山毛筆フォント行書"_qs << u"KouzanBrushFontGyousyo"_qs;
    QTest::newRow("installed, other case") << u"@ipapmincho"_qs << u"IPAPMincho"_qs;
    QTest::newRow("installed japanese") << u"@IPAPGothic"_qs << u"IPAPGothic"_qs;
    QTest::newRow("installed latin") << u"DejaVu Serif"_qs << u"DejaVu Serif"_qs;
  }
  // The name must reach the same family through family() and through the primary face of a weight
  // 400 choice.
  void resolvesStoredNames() {
    QFETCH(QString, stored);
    QFETCH(QString, family);
    const Cp932Text face = Sjis(stored.toStdString());
    QCOMPARE(m_fonts.family(face), family);
    QCOMPARE(m_fonts.choice(face, 400).Primary->family(), family);
  }

  // Installed faces report their own kind, whatever their names say; faces that are not installed
  // are judged by name, so ＭＳ ゴシック is Gothic and an unknown name is Mincho.
  void kindComesFromTheFont_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<FontKind>("kind");
    QTest::newRow("IPAMincho") << u"IPAMincho"_qs << FontKind::Mincho;
    QTest::newRow("IPA明朝") << u"IPA明朝"_qs << FontKind::Mincho;
    QTest::newRow("IPA P明朝") << u"IPA P明朝"_qs << FontKind::Mincho;
    QTest::newRow("IPAGothic") << u"IPAGothic"_qs << FontKind::Gothic;
    QTest::newRow("IPA Pゴシック") << u"IPA Pゴシック"_qs << FontKind::Gothic;
    QTest::newRow("DejaVu Sans") << u"DejaVu Sans"_qs << FontKind::Gothic;
    QTest::newRow("DejaVu Serif") << u"DejaVu Serif"_qs << FontKind::Mincho;
    // A brush face declares no kind: its name decides, and brush writing has the Mincho's strokes.
    QTest::newRow("brush face") << u"衡山毛筆フォント"_qs << FontKind::Mincho;
    QTest::newRow("not installed, gothic name") << u"ＭＳ ゴシック"_qs << FontKind::Gothic;
    QTest::newRow("not installed, other name") << u"ＨＧ正楷書体"_qs << FontKind::Mincho;
  }
  void kindComesFromTheFont() {
    QFETCH(QString, face);
    QFETCH(FontKind, kind);
    QCOMPARE(m_fonts.kindOf(face), kind);
  }

  // Rows give the bytes KindFromOs2Table reads: the high byte of sFamilyClass at offset 30, and
  // the PANOSE family type and serif style at 32 and 33. With a text PANOSE family of 2 the serif
  // style decides (11 and 15 give Gothic, 2 and 10 give Mincho, 0 gives nothing) even against the
  // class. With PANOSE 0 the class decides (8 Gothic, 5 Mincho), and a hand-written family gives
  // nothing.
  void kindFromOs2Table_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("familyClass");
    QTest::addColumn<int>("panoseFamily");
    QTest::addColumn<int>("serifStyle");
    QTest::addColumn<int>("kind");  // -1 none, else a FontKind
    const int mincho = int(FontKind::Mincho);
    const int gothic = int(FontKind::Gothic);
    QTest::newRow("meiryo: normal sans, sans class") << 96 << 8 << 2 << 11 << gothic;
    QTest::newRow("ms mincho: cove, no class") << 96 << 0 << 2 << 2 << mincho;
    QTest::newRow("IPAGothic") << 96 << 8 << 2 << 11 << gothic;
    QTest::newRow("IPAMincho: cove, oldstyle class") << 96 << 1 << 2 << 2 << mincho;
    QTest::newRow("rounded sans") << 96 << 0 << 2 << 15 << gothic;
    QTest::newRow("triangle serif") << 96 << 0 << 2 << 10 << mincho;
    QTest::newRow("panose decides over the class") << 96 << 1 << 2 << 11 << gothic;
    QTest::newRow("panose any, sans class") << 96 << 8 << 0 << 0 << gothic;
    QTest::newRow("panose any, slab serif class") << 96 << 5 << 0 << 0 << mincho;
    QTest::newRow("brush: any serif style, no class") << 96 << 0 << 2 << 0 << -1;
    QTest::newRow("hand-written panose, script class") << 96 << 10 << 3 << 2 << -1;
    QTest::newRow("too short for panose") << 33 << 8 << 2 << 11 << -1;
    QTest::newRow("no table") << 0 << 0 << 0 << 0 << -1;
  }
  // truncate cuts the table to the row's length, so 33 bytes lose the serif style and give no kind
  // even with a sans class, and a length of 0 leaves no table at all.
  void kindFromOs2Table() {
    QFETCH(int, length);
    QFETCH(int, familyClass);
    QFETCH(int, panoseFamily);
    QFETCH(int, serifStyle);
    QFETCH(int, kind);
    QByteArray table(96, '\0');
    table[30] = char(familyClass);
    table[32] = char(panoseFamily);
    table[33] = char(serifStyle);
    table.truncate(length);
    const std::optional<FontKind> read = KindFromOs2Table(table);
    QCOMPARE(read ? int(*read) : -1, kind);
  }

  // The fixed-pitch IPA faces stand in for each kind, not their proportional P editions.
  void defaultFacesAreTheFixedPitchIpaFaces() {
    QCOMPARE(m_fonts.japaneseFamily(FontKind::Mincho), u"IPAMincho"_qs);
    QCOMPARE(m_fonts.japaneseFamily(FontKind::Gothic), u"IPAGothic"_qs);
  }

  void brushFaceIsNamedAsTheLocaleNamesIt_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("brush");
    QTest::newRow("C") << QLocale::c() << u"KouzanBrushFont"_qs;
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << u"衡山毛筆フォント"_qs;
  }
  // brushFamily follows the process default locale, so the test sets the locale and puts C back
  // afterwards.
  void brushFaceIsNamedAsTheLocaleNamesIt() {
    QFETCH(QLocale, locale);
    QFETCH(QString, brush);
    QLocale::setDefault(locale);
    QCOMPARE(m_fonts.brushFamily(), brush);
    QLocale::setDefault(QLocale::c());
  }

  // Checked in both orders: a family matches itself under its English and Japanese names and in
  // any letter case, the fixed and proportional editions are different families, and a name not
  // installed matches nothing, not even itself.
  void sameFamilyUnderEveryName_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("english and japanese") << u"IPAMincho"_qs << u"IPA明朝"_qs << true;
    QTest::newRow("letter case") << u"ipagothic"_qs << u"IPAゴシック"_qs << true;
    QTest::newRow("fixed and proportional") << u"IPAMincho"_qs << u"IPA P明朝"_qs << false;
    QTest::newRow("not installed") << u"ＭＳ 明朝"_qs << u"ＭＳ 明朝"_qs << false;
  }
  void sameFamilyUnderEveryName() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(m_fonts.sameFamily(first, second), same);
    QCOMPARE(m_fonts.sameFamily(second, first), same);
  }

  // Characters the primary face lacks come from the Japanese face of the primary's kind: DejaVu
  // Sans is Gothic, so 御 comes from IPAGothic. A Latin letter stays with DejaVu, and a Japanese
  // primary draws its own kanji.
  void drawsMissingCharactersWithTheJapaneseFaceOfTheKind_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("family");
    QTest::newRow("sans without kanji") << u"@DejaVu Sans"_qs << u"御"_qs << u"IPAGothic"_qs;
    QTest::newRow("serif without kana") << u"@DejaVu Serif"_qs << u"あ"_qs << u"IPAMincho"_qs;
    QTest::newRow("latin letter stays") << u"@DejaVu Serif"_qs << u"A"_qs << u"DejaVu Serif"_qs;
    QTest::newRow("japanese face keeps its own") << u"@IPAPGothic"_qs << u"御"_qs << u"IPAPGothic"_qs;
  }
  void drawsMissingCharactersWithTheJapaneseFaceOfTheKind() {
    QFETCH(QString, stored);
    QFETCH(QString, character);
    QFETCH(QString, family);
    const FaceChoice& choice = m_fonts.choice(Sjis(stored.toStdString()), 400);
    QCOMPARE(choice.faceFor(character.front().unicode()).family(), family);
  }

  // Weight 700 on a family with no bold design asks for synthetic emboldening, while DejaVu Sans
  // has a real bold; at weight 400 neither needs it.
  void boldWithoutABoldDesignIsEmboldened_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("synthetic");
    QTest::newRow("IPA has no bold face") << u"@ＭＳ 明朝"_qs << true;
    QTest::newRow("DejaVu has one") << u"DejaVu Sans"_qs << false;
  }
  void boldWithoutABoldDesignIsEmboldened() {
    QFETCH(QString, stored);
    QFETCH(bool, synthetic);
    const FaceChoice& choice = m_fonts.choice(Sjis(stored.toStdString()), 700);
    QCOMPARE(choice.needsSyntheticBold(*choice.Primary), synthetic);
    QCOMPARE(m_fonts.choice(Sjis(stored.toStdString()), 400).needsSyntheticBold(*choice.Primary), false);
  }

  // A title frame's default vertical font at 20 points is 27 units tall, a full-width kana
  // advances one em of 27, and the frame comes to 37 units wide.
  void columnWidthAndTextHeightAt20Points() {
    TThStringFrame frame(FrameKind::Title);
    const FontDescription font = CreateVerticalFont(frame);
    QCOMPARE(font.Face, Cp932Text(DefaultFrameFontName));
    QCOMPARE(m_metrics.TextHeight(font), 27);
    QCOMPARE(m_metrics.TextWidth(font, Sjis("あ").view()), 27);
    QCOMPARE(FrameWidth(frame, m_metrics), 37);
  }

  // Widths are design advances scaled to the height and rounded once over the whole run, with
  // halves going to even: A is half an em, 13.5, giving 14, while ABC sums to 40.5 and gives 40,
  // not the 42 that rounding each letter would give. Bold keeps the advance, two half-width
  // katakana at 16 make one em, and a fallback character is measured with the Japanese face.
  void measuresDesignAdvances_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    const QString mincho = u"@ＭＳ 明朝"_qs;
    QTest::newRow("two kanji") << mincho << 27 << 400 << u"御祝"_qs << 54;
    QTest::newRow("bold keeps the advance") << mincho << 27 << 700 << u"御祝"_qs << 54;
    QTest::newRow("half-width letter, 13.5 rounds to 14") << mincho << 27 << 400 << u"A"_qs << 14;
    QTest::newRow("three letters, 40.5 rounds to 40") << mincho << 27 << 400 << u"ABC"_qs << 40;
    QTest::newRow("half-width katakana") << mincho << 16 << 400 << u"ｱｲ"_qs << 16;
    QTest::newRow("large size") << mincho << 1333 << 400 << u"あ"_qs << 1333;
    QTest::newRow("empty") << mincho << 27 << 400 << QString() << 0;
    QTest::newRow("fallback measures the japanese face") << u"@DejaVu Sans"_qs << 27 << 400 << u"御"_qs << 27;
  }
  // The reported height equals the requested height in every row, up to 1333.
  void measuresDesignAdvances() {
    QFETCH(QString, stored);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(QString, text);
    QFETCH(int, width);
    FontDescription font;
    font.Face = Sjis(stored.toStdString());
    font.Height = height;
    font.Weight = weight;
    QCOMPARE(m_metrics.TextWidth(font, Sjis(text.toStdString()).view()), width);
    QCOMPARE(m_metrics.TextHeight(font), height);
  }

  // The text is passed as raw bytes, since ASCII letters have the same bytes in code page 932.
  void proportionalFaceMeasuresEachCharacter() {
    FontDescription font;
    font.Face = Sjis("@IPAPMincho");
    font.Height = 100;
    // A proportional face's "i" is narrower than its "W", unlike the fixed-pitch IPAMincho.
    QVERIFY(m_metrics.TextWidth(font, "i") < m_metrics.TextWidth(font, "W"));
    font.Face = Sjis("@IPAMincho");
    QCOMPARE(m_metrics.TextWidth(font, "i"), m_metrics.TextWidth(font, "W"));
  }

 private:
  // m_metrics measures through m_fonts, so m_fonts must be declared, and therefore built, first.
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
};

QTEST_MAIN(FontResolverTest)
#include "FontResolverTest.moc"
