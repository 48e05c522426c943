// The little-endian primitives of the program's files.
#include "model/StreamReader.h"
#include "model/StreamWriter.h"

#include "SjisLiteral.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <limits>

namespace {}  // namespace

// The expected bytes are AB, then 01 for true, then -2 as FE FF FF FF. 0x00C0FFEE follows low byte
// first as EE FF C0 00, and 1.0 as an IEEE double ends in F0 3F. That makes 18 bytes with nothing
// between the values.
TEST(StreamWriter, LaysValuesOutLittleEndianWithoutPadding) {
  StreamWriter stream;
  stream.WriteByte(0xAB);
  stream.WriteBool(true);
  stream.WriteInt32(-2);
  stream.WriteUInt32(0x00C0FFEE);
  stream.WriteDouble(1.0);
  EXPECT_EQ(stream.Buffer(),
            Bytes({0xAB, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0xEE, 0xFF, 0xC0, 0x00, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

// A four-byte count comes first, then the raw bytes. 御祝 is two double-byte characters, so the
// count is 4.
TEST(StreamWriter, StringsAreByteCounted) {
  const struct {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"", Bytes({0, 0, 0, 0})},
      {SjisBytes("御祝"), Bytes({4, 0, 0, 0}) + SjisBytes("御祝")},  // the count is in bytes, not characters
  };
  for (const auto& c : cases) {
    StreamWriter stream;
    stream.WriteString(c.text);
    EXPECT_EQ(stream.Buffer(), c.bytes);
  }
}

TEST(StreamWriter, FileHeaderIsTheStringAndVersion100) {
  StreamWriter stream;
  stream.WriteFileHeader("NOSHI_MANAGER");
  // The 13 is the length of "NOSHI_MANAGER", and 0x64 is the version 100.
  EXPECT_EQ(stream.Buffer(), Bytes({13, 0, 0, 0}) + "NOSHI_MANAGER" + Bytes({0x64, 0, 0, 0}));
}

TEST(StreamReader, ReadsWhatTheWriterWrote) {
  StreamWriter writer;
  writer.WriteFileHeader("FILE_HEADER_TEMPLATE_LIST");
  writer.WriteByte(7);
  writer.WriteBool(false);
  writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
  writer.WriteDouble(297.0 / 7);
  writer.WriteString(Sjis("表示"));
  StreamReader reader(writer.Buffer());
  std::uint8_t byte = 0;
  bool flag = true;
  std::int32_t integer = 0;
  double real = 0;
  Cp932Text text;
  // The header is read without being named, and every value must then come back in the order it
  // was written.
  ASSERT_TRUE(reader.ReadFileHeader());
  ASSERT_TRUE(reader.ReadByte(byte) && reader.ReadBool(flag) && reader.ReadInt32(integer) && reader.ReadDouble(real) &&
              reader.ReadString(text));
  EXPECT_EQ(byte, 7);
  EXPECT_FALSE(flag);
  EXPECT_EQ(integer, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(real, 297.0 / 7);
  EXPECT_EQ(text, Sjis("表示"));
  // AtEnd confirms that the reads took exactly the bytes the writer produced.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(StreamReader, NegativeCountIsAnEmptyString) {
  // FB FF FF FF is -5 read little-endian; the 'x' after it must stay unread.
  const std::string bytes = Bytes({0xFB, 0xFF, 0xFF, 0xFF, 'x'});  // -5
  StreamReader reader(bytes);
  std::string text = "old";
  ASSERT_TRUE(reader.ReadString(text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(reader.Remaining(), 1u);  // only the four count bytes were consumed
}

TEST(StreamReader, FailureIsStickyAndLeavesTargetsUnchanged) {
  // After the four count bytes only 6 remain, fewer than the 10 the count asks for.
  const std::string bytes = Bytes({10, 0, 0, 0, 'a', 'b', 1, 0, 0, 0});  // a string of 10 bytes with 6 left
  StreamReader reader(bytes);
  std::string text = "old";
  EXPECT_FALSE(reader.ReadString(text));
  EXPECT_EQ(text, "old");
  EXPECT_TRUE(reader.Failed());
  EXPECT_FALSE(reader.Error().empty());
  std::int32_t value = 42;
  EXPECT_FALSE(reader.ReadInt32(value));  // bytes are left, but the stream has failed
  EXPECT_EQ(value, 42);
}

TEST(StreamReader, ShortFixedValueFails) {
  // Three bytes cannot make a four-byte integer, so the read fails and the target keeps its 9.
  const std::string bytes = Bytes({1, 2, 3});
  StreamReader reader(bytes);
  std::int32_t value = 9;
  EXPECT_FALSE(reader.ReadInt32(value));
  EXPECT_EQ(value, 9);
}

TEST(StreamReader, HugeCountFailsWithoutAllocating) {
  // 00 94 35 77 read little-endian is 0x77359400, two thousand million.
  const std::string count = Bytes({0x00, 0x94, 0x35, 0x77});  // 2,000,000,000
  StreamReader reader(count);
  std::string text;
  EXPECT_FALSE(reader.ReadString(text));
  const std::string small(200, '\0');
  StreamReader records(small);
  // CanHold compares count × record size with the bytes left. 200 bytes cannot hold 2,000,000,000
  // records of 60 bytes, but 120 bytes hold two and not three. A negative count is accepted.
  EXPECT_FALSE(records.CanHold(2'000'000'000, 60));
  const std::string twoRecords(120, '\0');
  StreamReader fits(twoRecords);
  EXPECT_TRUE(fits.CanHold(2, 60));
  EXPECT_TRUE(fits.CanHold(-3, 60));
  EXPECT_FALSE(fits.CanHold(3, 60));
}
