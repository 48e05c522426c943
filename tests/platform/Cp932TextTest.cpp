// Code page 932 text crossing into QString and back.
#include "platform/Cp932Text.h"

#include <QTest>

class Cp932TextTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row must come back unchanged after a trip through code page 932 bytes; the 0x5C row holds
  // a character whose second byte has the backslash's value.
  void roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("kanji and kana") << u"御祝　山田太郎"_qs;
    QTest::newRow("trail byte 0x5C") << u"表示ソ能"_qs;
    QTest::newRow("half-width") << u"ABC ｶﾞｷﾞ"_qs;
    QTest::newRow("full-width tilde") << u"10時～12時"_qs;
    QTest::newRow("line breaks") << u"山田\r\n花子"_qs;
    QTest::newRow("empty") << QString();
  }
  void roundTrip() {
    QFETCH(QString, text);
    const Cp932Conversion conversion = QStringToSjis(text);
    QVERIFY(conversion.Ok);
    QCOMPARE(SjisToQString(conversion.Bytes), text);
  }

  // Input methods produce Unicode characters the code page has no place for; each is stored as the
  // code page's look-alike, so the trip back yields the stored form rather than the typed one.
  void inputMethodVariantsBecomeCodePageCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("wave dash") << u"10時〜12時"_qs << u"10時～12時"_qs;
    QTest::newRow("minus") << u"−5"_qs << u"－5"_qs;
    QTest::newRow("double vertical line") << u"‖"_qs << u"∥"_qs;
    QTest::newRow("em dash") << u"—"_qs << u"―"_qs;
    QTest::newRow("cent pound not") << u"¢£¬"_qs << u"￠￡￢"_qs;
  }
  void inputMethodVariantsBecomeCodePageCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const Cp932Conversion conversion = QStringToSjis(typed);
    QVERIFY(conversion.Ok);
    QCOMPARE(SjisToQString(conversion.Bytes), stored);
  }

  // The yen sign becomes the single byte 0x5C.
  void yenSignIsTheSmallLineMarkByte() { QCOMPARE(QStringToSjis(u"¥株式会社"_qs).Bytes.front(), '\x5C'); }

  // Positions count UTF-16 units before the refused character: in the emoji row 御祝 takes two
  // units, so the failure is at 2.
  void refusesWhatTheCodePageCannotHold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("character");
    QTest::newRow("surrogate pair") << u"吉𠮷野"_qs << 1 << u"𠮷"_qs;
    QTest::newRow("emoji") << u"御祝😀"_qs << 2 << u"😀"_qs;
    QTest::newRow("hangul") << u"가"_qs << 0 << u"가"_qs;
  }
  void refusesWhatTheCodePageCannotHold() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, character);
    const Cp932Conversion conversion = QStringToSjis(text);
    // A refusal gives no partial bytes, only the position and the character.
    QVERIFY(!conversion.Ok);
    QVERIFY(conversion.Bytes.empty());
    QCOMPARE(conversion.FailedPosition, position);
    QCOMPARE(conversion.FailedCharacter, character);
  }

  // Each undecodable byte, the lone lead byte 0x81 as well as 0xFF, becomes exactly one U+FFFD,
  // and the space after 0x81 is kept.
  void badBytesBecomeOneReplacementEach() { QCOMPARE(SjisToQString("A\x81 \xFF"), u"A\uFFFD \uFFFD"_qs); }
};

QTEST_GUILESS_MAIN(Cp932TextTest)
#include "Cp932TextTest.moc"
