// Combo-box helpers, the font list and the shell folders.
#include "platform/FontList.h"
#include "platform/FontResolver.h"
#include "platform/ShellFolders.h"
#include "ui/ComboHelpers.h"
#include "ui/VerticalFontNames.h"

#include <QCollator>
#include <QComboBox>
#include <QTest>

class UiHelpersTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs this before every test function and data row, so each starts from sizes 8 to 100
  // with 30 selected.
  void init() {
    m_sizes.clear();
    for (int size = 8; size <= 100; ++size) m_sizes.addItem(QString::number(size));
    m_sizes.setCurrentIndex(m_sizes.findText(u"30"_qs));
  }

  void selectComboItem_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("selected");
    QTest::newRow("value present") << u"15"_qs << u"20"_qs << u"15"_qs;
    QTest::newRow("fallback") << u"7"_qs << u"20"_qs << u"20"_qs;
    // When neither value is listed, the selection stays at the 30 that init chose.
    QTest::newRow("neither: unchanged") << u"7"_qs << u"7"_qs << u"30"_qs;
  }
  void selectComboItem() {
    QFETCH(QString, value);
    QFETCH(QString, fallback);
    QFETCH(QString, selected);
    SelectComboItem(&m_sizes, value, fallback);
    QCOMPARE(m_sizes.currentText(), selected);
  }

  void selectComboItemIgnoresLetterCase() {
    QComboBox fonts;
    fonts.addItems({u"@IPAMincho"_qs, u"@IPAGothic"_qs});
    // The lowercase value must find the mixed-case item at index 1.
    SelectComboItem(&fonts, u"@ipagothic"_qs, QString());
    QCOMPARE(fonts.currentIndex(), 1);
  }

  void comboItemOr() {
    QCOMPARE(ComboItemOr(&m_sizes, 0, u"x"_qs), u"8"_qs);
    // Index -1 and index count() both lie outside the list, so the default comes back.
    QCOMPARE(ComboItemOr(&m_sizes, -1, u"x"_qs), u"x"_qs);
    QCOMPARE(ComboItemOr(&m_sizes, m_sizes.count(), u"x"_qs), u"x"_qs);
  }

  void fontEntriesListJapaneseFacesTwice() {
    QStringList entries;
    // Entries take the form name:128, and each face appears once with @ and once without.
    EnumFontEntries(entries, true);
    QVERIFY(entries.contains(u"IPAMincho:128"_qs));
    QVERIFY(entries.contains(u"@IPAMincho:128"_qs));
    QVERIFY(entries.contains(u"@IPAGothic:128"_qs));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < entries.size(); ++i)
      QVERIFY2(collator.compare(entries[i - 1], entries[i]) < 0, qPrintable(entries[i]));  // sorted, no duplicates
  }

  void fontNamesAreBare() {
    QStringList names;
    GetFontNames(names);
    QVERIFY(names.contains(u"IPAMincho"_qs));
    QVERIFY(names.contains(u"@IPAMincho"_qs));
    // Unlike the entries, names carry no :128 suffix.
    for (const QString& name : names) QVERIFY2(!name.contains(u':'), qPrintable(name));
  }

  void listedFontNameFindsTheFamilyUnderAnyName_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("listed");
    QTest::newRow("listed as stored") << u"@IPAPMincho"_qs << u"@IPAPMincho"_qs;
    // Only the letter case differs, so the stored spelling comes back and the combo's
    // case-insensitive search finds the item.
    QTest::newRow("other letter case, selected as it is") << u"@ipamincho"_qs << u"@ipamincho"_qs;
    QTest::newRow("japanese name") << u"@IPA明朝"_qs << u"@IPAMincho"_qs;
    QTest::newRow("japanese name, proportional") << u"@IPA P明朝"_qs << u"@IPAPMincho"_qs;
    QTest::newRow("brush") << u"@衡山毛筆フォント"_qs << u"@KouzanBrushFont"_qs;
    // Without @ the face is horizontal and must not match a vertical name, so it comes back
    // unchanged.
    QTest::newRow("horizontal face is not the vertical one") << u"IPA明朝"_qs << u"IPA明朝"_qs;
    // A face with no listed family comes back as stored.
    QTest::newRow("not installed") << u"@ＭＳ ゴシック"_qs << u"@ＭＳ ゴシック"_qs;
  }
  void listedFontNameFindsTheFamilyUnderAnyName() {
    QFETCH(QString, stored);
    QFETCH(QString, listed);
    // The names given as listed; ListedFontName picks one of them or returns the stored name.
    const QStringList names = {u"@ＭＳ 明朝"_qs, u"@IPAMincho"_qs, u"@IPAPMincho"_qs, u"@KouzanBrushFont"_qs};
    QCOMPARE(ListedFontName(names, stored, m_fonts), listed);
  }

  void shellFoldersEndWithADelimiter() {
    QVERIFY(MyDocumentsFolder().endsWith(u'/'));
    QVERIFY(CommonAppDataFolder().endsWith(u'/'));
    // The common folder must be more than just the root delimiter.
    QVERIFY(CommonAppDataFolder().size() > 1);
  }

 private:
  QComboBox m_sizes;
  FontResolver m_fonts;
};

QTEST_MAIN(UiHelpersTest)
#include "UiHelpersTest.moc"
