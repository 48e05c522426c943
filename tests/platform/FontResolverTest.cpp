// Stored face names resolved to installed fonts, and text measured with them.
#include "SjisLiteral.h"

#include "model/TThStringFrame.h"
#include "platform/FontFace.h"
#include "platform/FontResolver.h"
#include "platform/QtTextMetrics.h"
#include "render/VerticalText.h"

#include <QTest>

class FontResolverTest : public QObject {
  Q_OBJECT

 private slots:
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
    QTest::newRow("installed, other case") << u"@ipapmincho"_qs << u"IPAPMincho"_qs;
    QTest::newRow("installed japanese") << u"@IPAPGothic"_qs << u"IPAPGothic"_qs;
    QTest::newRow("installed latin") << u"DejaVu Serif"_qs << u"DejaVu Serif"_qs;
  }
  void resolvesStoredNames() {
    QFETCH(QString, stored);
    QFETCH(QString, family);
    const std::string face = Sjis(stored.toStdString());
    QCOMPARE(m_fonts.family(face), family);
    QCOMPARE(m_fonts.choice(face, 400).Primary->family(), family);
  }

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

  void columnWidthAndTextHeightAt20Points() {
    TThStringFrame frame(FrameKind::Title);
    const FontDescription font = CreateVerticalFont(frame);
    QCOMPARE(font.Face, std::string(DefaultFrameFontName));
    QCOMPARE(m_metrics.TextHeight(font), 27);
    QCOMPARE(m_metrics.TextWidth(font, Sjis("あ")), 27);
    QCOMPARE(FrameWidth(frame, m_metrics), 37);
  }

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
    QCOMPARE(m_metrics.TextWidth(font, Sjis(text.toStdString())), width);
    QCOMPARE(m_metrics.TextHeight(font), height);
  }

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
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
};

QTEST_MAIN(FontResolverTest)
#include "FontResolverTest.moc"
