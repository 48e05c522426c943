// Installed families under all their names, and the font list the dialogs are built from.
#include "platform/FontCatalog.h"
#include "platform/FontList.h"

#include <QLocale>
#include <QTest>

class FontCatalogTest : public QObject {
  Q_OBJECT

 private slots:
  // Restores the C locale after every test, since fontListNamesFacesAsTheLocaleDoes changes the
  // process-wide default and later tests expect English names.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // The rows expect lookup to ignore letter case and a trailing bracketed foundry, and to accept a
  // family's Japanese name as well as its English one; first is the name the family lists first,
  // and fixedPitch tells the IPA faces apart from their proportional P editions.
  void findsAFamilyByEveryName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("english") << u"IPAMincho"_qs << u"IPAMincho"_qs << true;
    QTest::newRow("japanese") << u"IPA明朝"_qs << u"IPAMincho"_qs << true;
    QTest::newRow("proportional, japanese") << u"IPA P明朝"_qs << u"IPAPMincho"_qs << false;
    QTest::newRow("letter case") << u"ipagothic"_qs << u"IPAGothic"_qs << true;
    QTest::newRow("foundry suffix") << u"IPAゴシック [IPA]"_qs << u"IPAGothic"_qs << true;
    QTest::newRow("brush") << u"青柳疎石フォント2"_qs << u"AoyagiSosekiFont2"_qs << false;
  }
  // Each family found must also be marked Japanese and point at a font file.
  void findsAFamilyByEveryName() {
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(bool, fixedPitch);
    const FontCatalog::Family* family = m_catalog.find(name);
    QVERIFY(family != nullptr);
    QCOMPARE(family->Names.front(), first);
    QCOMPARE(family->FixedPitch, fixedPitch);
    QVERIFY(family->Japanese);
    QVERIFY(!family->File.isEmpty());
  }

  // A name no installed family carries, and the empty name, both give null rather than a
  // substitute family.
  void unknownNamesFindNothing() {
    QCOMPARE(m_catalog.find(u"ＭＳ 明朝"_qs), nullptr);
    QCOMPARE(m_catalog.find(QString()), nullptr);
  }

  // Names[i] is the name for Languages[i]. The rows expect a tag with a territory to fall back to
  // its language (ja-jp gives the ja name), an unlisted territory to take the first entry of its
  // language (zh-hk gets the zh-cn name), and an unknown language such as c to take the first
  // name.
  void namesInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("japanese locale") << u"ja-jp"_qs << u"源ノ角ゴシック"_qs;
    QTest::newRow("japanese") << u"ja"_qs << u"源ノ角ゴシック"_qs;
    QTest::newRow("traditional chinese") << u"zh-tw"_qs << u"思源黑體"_qs;
    QTest::newRow("chinese of another territory") << u"zh-hk"_qs << u"思源黑体"_qs;
    QTest::newRow("english locale") << u"en-us"_qs << u"Source Han Sans"_qs;
    QTest::newRow("C locale") << u"c"_qs << u"Source Han Sans"_qs;
  }
  void namesInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, name);
    FontCatalog::Family family;
    family.Names = {u"Source Han Sans"_qs, u"源ノ角ゴシック"_qs, u"思源黑体"_qs, u"思源黑體"_qs};
    family.Languages = {u"en"_qs, u"ja"_qs, u"zh-cn"_qs, u"zh-tw"_qs};
    QCOMPARE(family.nameIn(language), name);
  }

  // The rows expect a pan-CJK family to serve Japanese only in its JP edition or in an edition
  // with no regional suffix; the Japanese flag alone is not enough, and a family without it never
  // serves.
  void panCjkFamiliesServeJapaneseInTheirJapaneseEditionOnly_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<bool>("serves");
    QTest::newRow("Noto JP") << QStringList{u"Noto Sans CJK JP"_qs} << true << true;
    QTest::newRow("Noto SC") << QStringList{u"Noto Sans CJK SC"_qs} << true << false;
    QTest::newRow("Noto TC") << QStringList{u"Noto Serif CJK TC"_qs} << true << false;
    QTest::newRow("Noto HK") << QStringList{u"Noto Sans Mono CJK HK"_qs} << true << false;
    QTest::newRow("Noto KR") << QStringList{u"Noto Sans CJK KR"_qs} << true << false;
    QTest::newRow("Source Han, Japanese default")
        << QStringList{u"Source Han Sans"_qs, u"源ノ角ゴシック"_qs} << true << true;
    QTest::newRow("Source Han K") << QStringList{u"Source Han Sans K"_qs, u"본고딕"_qs} << true << false;
    QTest::newRow("Source Han SC") << QStringList{u"Source Han Serif SC"_qs, u"思源宋体"_qs} << true << false;
    QTest::newRow("IPA") << QStringList{u"IPAMincho"_qs, u"IPA明朝"_qs} << true << true;
    QTest::newRow("latin face") << QStringList{u"DejaVu Sans"_qs} << false << false;
  }
  void panCjkFamiliesServeJapaneseInTheirJapaneseEditionOnly() {
    QFETCH(QStringList, names);
    QFETCH(bool, japanese);
    QFETCH(bool, serves);
    FontCatalog::Family family;
    family.Names = names;
    family.Japanese = japanese;
    QCOMPARE(family.servesJapanese(), serves);
  }

  // Kind -1 stands for no kind: the brush face declares none, so DesignKind stays empty.
  void designKindIsReadForJapaneseFamilies_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");  // -1 none, else a FontKind
    QTest::newRow("IPAMincho") << u"IPAMincho"_qs << int(FontKind::Mincho);
    QTest::newRow("IPAPGothic") << u"IPAPGothic"_qs << int(FontKind::Gothic);
    QTest::newRow("brush face says nothing") << u"KouzanBrushFont"_qs << -1;
  }
  void designKindIsReadForJapaneseFamilies() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    const FontCatalog::Family* family = m_catalog.find(name);
    QVERIFY(family != nullptr);
    QCOMPARE(family->DesignKind ? int(*family->DesignKind) : -1, kind);
  }

  // Entries take the form name:charset, with a leading @ for the vertical form. The rows expect
  // vertical entries only for Japanese families at charset 128, English names under the C locale,
  // and Japanese names in place of the English ones under a Japanese locale.
  void fontListNamesFacesAsTheLocaleDoes_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("unlisted");
    QTest::newRow("C") << QLocale::c()
                       << QStringList{u"IPAMincho:128"_qs, u"@IPAMincho:128"_qs, u"@IPAPGothic:128"_qs,
                                      u"@KouzanBrushFont:128"_qs, u"DejaVu Sans:0"_qs}
                       << QStringList{u"@IPA明朝:128"_qs, u"@DejaVu Sans:0"_qs, u"@DejaVu Sans:128"_qs};
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                              << QStringList{u"IPA明朝:128"_qs, u"@IPA明朝:128"_qs, u"@IPA Pゴシック:128"_qs,
                                             u"@衡山毛筆フォント:128"_qs, u"DejaVu Sans:0"_qs}
                              << QStringList{u"@IPAMincho:128"_qs, u"IPAMincho:128"_qs};
  }
  void fontListNamesFacesAsTheLocaleDoes() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, unlisted);
    // Sets the process-wide default locale; cleanup puts C back after the test.
    QLocale::setDefault(locale);
    QStringList entries;
    EnumFontEntries(entries, true);
    for (const QString& entry : listed) QVERIFY2(entries.contains(entry), qPrintable(entry));
    for (const QString& entry : unlisted) QVERIFY2(!entries.contains(entry), qPrintable(entry));
  }

 private:
  FontCatalog m_catalog;
};

QTEST_MAIN(FontCatalogTest)
#include "FontCatalogTest.moc"
