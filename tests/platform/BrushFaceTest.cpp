// The brush faces draw every character of the factory titles and of common names, each character
// a face lacks drawn by the Japanese face of its kind.
#include "InkImage.h"
#include "SjisLiteral.h"

#include "model/TThTemplateList.h"
#include "platform/Cp932QString.h"
#include "platform/FontFace.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "render/Metafile.h"

#include <QTest>

namespace {

constexpr int Em = 27;       // sheet units: 20 points
constexpr double Scale = 4;  // device pixels per sheet unit
// A cell's ink below this many pixels is a blank; a kanji at 108 pixels has thousands.
constexpr int MinimumInk = 150;
// Ink that matches the missing-glyph box this closely is that box.
constexpr double TofuOverlap = 0.8;

// Names as they are written on gifts: persons, variant kanji that families keep, companies, groups.
const char16_t* const Names[] = {u"山田太郎", u"佐藤花子", u"鈴木一郎",   u"髙橋", u"高橋",   u"渡邊",
                                 u"渡邉",     u"渡辺",     u"齋藤",       u"斉藤", u"﨑",     u"吉田",
                                 u"株式会社", u"有限会社", u"代表取締役", u"社長", u"外一同", u"社員一同",
                                 u"有志",     u"御中",     u"様"};

FontDescription fontOf(const QString& face) {
  FontDescription font;
  font.Face = Sjis(face.toStdString());
  font.Height = Em;
  font.Weight = 400;
  return font;
}

QImage vertical(MetafilePainter& painter, const FontDescription& font, const Cp932Text& character) {
  Metafile picture;
  picture.SetSize(3 * Em, 3 * Em);
  picture.Add(VerticalCharCommand{font, 2 * Em, Em, character});
  return renderOnWhite(painter, picture, Scale);
}

// Every distinct character of the factory titles and of the names above.
QString tableCharacters() {
  QString text;
  TThTemplateList templates;
  if (templates.LoadFromFile(LocalPath(KELVANE_FACTORY_DIR "/template_default.dat")))
    for (int i = 0; i < templates.Count(); ++i) text += Cp932ToQString(templates.Items(i)->Title);
  for (const char16_t* name : Names) text += QString::fromUtf16(name);
  QString distinct;
  for (const QChar character : std::as_const(text))
    if (!distinct.contains(character)) distinct += character;
  return distinct;
}

}  // namespace

class BrushFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void tableHoldsTheFactoryTitles() {
    for (const char16_t* title : {u"御祝", u"御霊前", u"満中陰志", u"御餞別"})
      for (const QChar character : QString::fromUtf16(title)) QVERIFY(m_characters.contains(character));
  }

  void everyCharacterDrawsInk_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("衡山毛筆フォント") << u"@衡山毛筆フォント"_qs << u"KouzanBrushFont"_qs;
    QTest::newRow("衡山毛筆フォント行書") << u"@KouzanBrushFontGyousyo"_qs << u"KouzanBrushFontGyousyo"_qs;
    QTest::newRow("衡山毛筆フォント草書") << u"@KouzanBrushFontSousyo"_qs << u"KouzanBrushFontSousyo"_qs;
    QTest::newRow("青柳衡山フォントT") << u"@青柳衡山フォントT"_qs << u"AoyagiKouzanFontT"_qs;
    QTest::newRow("青柳疎石フォント2") << u"@AoyagiSosekiFont2"_qs << u"AoyagiSosekiFont2"_qs;
  }
  void everyCharacterDrawsInk() {
    QFETCH(QString, face);
    QFETCH(QString, family);
    const FontDescription font = fontOf(face);
    const FaceChoice& choice = m_fonts.choice(font.Face, font.Weight);
    QCOMPARE(m_fonts.family(font.Face), family);
    // A user-defined character no font has: the missing-glyph box of the face that falls back.
    const QImage tofu = vertical(m_painter, font, Cp932Text("\xF0\x40"));

    QString drawnByFallback;
    for (const QChar character : std::as_const(m_characters)) {
      const QImage drawn = vertical(m_painter, font, Sjis(QString(character).toStdString()));
      const QString what = face + u' ' + character;
      QVERIFY2(inkCount(drawn) >= MinimumInk, qPrintable(what));
      QVERIFY2(inkOverlap(drawn, tofu) < TofuOverlap, qPrintable(what));
      if (&choice.faceFor(character.unicode()) != choice.Primary) drawnByFallback += character;
    }
    saveForInspection(vertical(m_painter, font, Sjis("髙")), u"brush-"_qs + family);
    qInfo("%s lacks %s", qPrintable(family), qPrintable(drawnByFallback.isEmpty() ? u"nothing"_qs : drawnByFallback));
    // The brush face itself writes nearly all of them; the fallback only fills its gaps.
    QVERIFY2(drawnByFallback.size() * 10 < m_characters.size(), qPrintable(drawnByFallback));
  }

 private:
  FontResolver m_fonts;
  MetafilePainter m_painter{m_fonts};
  const QString m_characters = tableCharacters();
};

QTEST_MAIN(BrushFaceTest)
#include "BrushFaceTest.moc"
