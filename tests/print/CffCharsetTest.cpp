// Reading the CIDs of a CFF font's glyphs from its charset, on tables built here byte by byte.
#include "print/CffCharset.h"

#include <QTest>

#include <vector>

namespace {

constexpr int GlyphCount = 4;

// A CFF table of one font named "A": its Top DICT names the charset placed right after it, and
// holds a ROS operator when the font is CID-keyed.
QByteArray cffTable(bool cidKeyed, const QByteArray& charset) {
  QByteArray dict;                                                     // hexadecimal digits, spaced by operand
  if (cidKeyed) dict += QByteArray::fromHex("1C0187 1C0188 8B 0C1E");  // Adobe, Identity, 0, ROS
  const int charsetOffset = 4 + 6 + 5 + static_cast<int>(dict.size()) + 6;
  dict += '\x1D' + QByteArray::fromHex(QByteArray::number(charsetOffset, 16).rightJustified(8, '0')) + '\x0F';
  QByteArray table = QByteArray::fromHex("01000401 0001010102") + 'A';
  table += QByteArray::fromHex("00010101") + static_cast<char>(1 + dict.size()) + dict;
  return table + charset;
}

std::vector<std::uint32_t> cids(const CffCharset& charset) {
  std::vector<std::uint32_t> found;
  for (std::uint32_t glyph = 0; glyph < GlyphCount; ++glyph) found.push_back(charset.cid(glyph));
  return found;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<std::uint32_t>)

class CffCharsetTest : public QObject {
  Q_OBJECT

 private slots:
  void charsetGivesEachGlyphItsCid_data() {
    QTest::addColumn<bool>("cidKeyed");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<std::vector<std::uint32_t>>("expected");
    QTest::newRow("format 0, one CID per glyph")
        << true << QByteArray::fromHex("00 0005 0009 0007") << std::vector<std::uint32_t>{0, 5, 9, 7};
    QTest::newRow("format 1, a range of three")
        << true << QByteArray::fromHex("01 0064 02") << std::vector<std::uint32_t>{0, 100, 101, 102};
    QTest::newRow("format 2, two ranges")
        << true << QByteArray::fromHex("02 000A 0000 0014 0001") << std::vector<std::uint32_t>{0, 10, 20, 21};
    QTest::newRow("not CID-keyed: glyph ids")
        << false << QByteArray::fromHex("00 0005 0009 0007") << std::vector<std::uint32_t>{0, 1, 2, 3};
  }

  void charsetGivesEachGlyphItsCid() {
    QFETCH(bool, cidKeyed);
    QFETCH(QByteArray, charset);
    QFETCH(std::vector<std::uint32_t>, expected);
    CffCharset read;
    QVERIFY(read.read(cffTable(cidKeyed, charset), GlyphCount));
    QCOMPARE(read.isCidKeyed(), cidKeyed);
    QCOMPARE(cids(read), expected);
  }

  void damagedTableFails_data() {
    QTest::addColumn<QByteArray>("table");
    const QByteArray whole = cffTable(true, QByteArray::fromHex("00 0005 0009 0007"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << whole.left(4);
    QTest::newRow("charset cut short") << whole.chopped(1);
    QTest::newRow("unknown charset format") << cffTable(true, QByteArray::fromHex("03 0005"));
    QTest::newRow("range past the last CID") << cffTable(true, QByteArray::fromHex("01 FFFF 02"));
    QByteArray offsets = whole;
    offsets[8] = '\x7F';  // the name's end offset far past the table
    QTest::newRow("index offset past the end") << offsets;
  }

  void damagedTableFails() {
    QFETCH(QByteArray, table);
    CffCharset read;
    QVERIFY(!read.read(table, GlyphCount));
    QVERIFY(!read.isCidKeyed());
    QCOMPARE(read.cid(3), 3u);
  }
};

QTEST_MAIN(CffCharsetTest)
#include "CffCharsetTest.moc"
