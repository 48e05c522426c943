// Code page 932 text and local paths crossing into QString and back.
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "platform/Utf8QString.h"

#include <QFile>
#include <QTest>

class TextCrossingTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row must convert to code page 932 and come back unchanged.
  void roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("kanji and kana") << u"御祝　山田太郎"_qs;
    QTest::newRow("trail byte 0x5C") << u"表示ソ能"_qs;
    QTest::newRow("half-width") << u"ABC ｶﾞｷﾞ"_qs;
    QTest::newRow("full-width tilde") << u"10時～12時"_qs;
    QTest::newRow("line breaks") << u"山田\r\n花子"_qs;
    // An empty string must also convert successfully, not only come back empty.
    QTest::newRow("empty") << QString();
  }
  void roundTrip() {
    QFETCH(QString, text);
    const Cp932Encoding conversion = QStringToCp932(text);
    QVERIFY(conversion);
    QCOMPARE(Cp932ToQString(*conversion.text()), text);
  }

  void inputMethodVariantsBecomeCodePageCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The typed character has a counterpart in the code page, so what comes back is the stored
    // form, not the typed one.
    QTest::newRow("wave dash") << u"10時〜12時"_qs << u"10時～12時"_qs;
    QTest::newRow("minus") << u"−5"_qs << u"－5"_qs;
    QTest::newRow("double vertical line") << u"‖"_qs << u"∥"_qs;
    QTest::newRow("em dash") << u"—"_qs << u"―"_qs;
    QTest::newRow("cent pound not") << u"¢£¬"_qs << u"￠￡￢"_qs;
  }
  void inputMethodVariantsBecomeCodePageCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const Cp932Encoding conversion = QStringToCp932(typed);
    QVERIFY(conversion);
    QCOMPARE(Cp932ToQString(*conversion.text()), stored);
  }

  void yenSignIsTheSmallLineMarkByte() {
    const Cp932Encoding conversion = QStringToCp932(u"¥株式会社"_qs);
    QVERIFY(conversion);
    // The yen sign must be stored as the single byte 0x5C, the byte that starts a small line.
    QCOMPARE(conversion.text()->bytes().front(), '\x5C');
  }

  void refusesWhatTheCodePageCannotHold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("character");
    // The position counts UTF-16 units before the first character that fails, while the character
    // returned is the whole surrogate pair.
    QTest::newRow("surrogate pair") << u"吉𠮷野"_qs << 1 << u"𠮷"_qs;
    QTest::newRow("emoji") << u"御祝😀"_qs << 2 << u"😀"_qs;
    QTest::newRow("hangul") << u"가"_qs << 0 << u"가"_qs;
  }
  void refusesWhatTheCodePageCannotHold() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, character);
    const Cp932Encoding conversion = QStringToCp932(text);
    QVERIFY(!conversion);
    // A failed conversion holds no text, only where it stopped.
    QCOMPARE(conversion.text(), nullptr);
    QCOMPARE(qsizetype(conversion.failedOffset()), position);
    QCOMPARE(FailedCharacter(conversion), character);
  }

  // The unfinished lead byte before the space and the 0xFF byte each become one U+FFFD, and the
  // space after the lead byte is kept.
  void badBytesBecomeOneReplacementEach() { QCOMPARE(Cp932ToQString("A\x81 \xFF"), u"A\uFFFD \uFFFD"_qs); }

  // A folder name code page 932 cannot hold is still a path the file system takes, unchanged.
  void pathsCrossWhateverTheirNames_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Japanese") << u"/home/山田/ドキュメント/"_qs;
    QTest::newRow("beyond code page 932") << u"/home/𠮷野/書類😀/"_qs;
    QTest::newRow("ASCII") << u"/tmp/kelvane.kvd"_qs;
  }
  void pathsCrossWhateverTheirNames() {
    QFETCH(QString, path);
    const LocalPath local = QStringToLocalPath(path);
    // The bytes must be exactly those that Qt itself uses for the file system, even where the code
    // page cannot hold the name.
    QCOMPARE(QByteArray::fromStdString(local.bytes()), QFile::encodeName(path));
    QCOMPARE(LocalPathToQString(local), path);
  }

  // A character beyond the basic plane shows that four-byte UTF-8 sequences survive.
  void messagesAreUtf8() { QCOMPARE(Utf8ToQString(Utf8Text("保存できません: 𠮷")), u"保存できません: 𠮷"_qs); }
};

QTEST_GUILESS_MAIN(TextCrossingTest)
#include "TextCrossingTest.moc"
