// The noshi document and its file: byte-exact records, round trips, damaged files and safe saving.
#include "model/PngCodec.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThNoshiManager.h"

#include "FileSizeLimit.h"
#include "SjisLiteral.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Serializes the whole document into memory so tests can compare documents byte for byte. A failed
// save is recorded as a test failure, but whatever bytes were written are still returned.
std::string Serialized(const TThNoshiManager& document) {
  StreamWriter stream;
  EXPECT_TRUE(document.SaveToStream(stream));
  return stream.TakeBuffer();
}

// A document with something in every field: seven frames, a PNG background, CSV lines.
void FillDocument(TThNoshiManager& document) {
  document.BackGroundImageNo = 3;
  document.CsvManager.BackGroundImageNo = 3;  // as taking a background sets both
  RasterImage pixels;
  pixels.Width = 4;
  pixels.Height = 2;
  // Four by two pixels at four bytes each makes 32 bytes, all set to 200.
  pixels.Pixels.assign(4 * 2 * 4, 200);
  EXPECT_TRUE(document.Picture.AssignImage(pixels));
  // Each kind from Title to Post gets one frame in kind order, so later tests can find frames both
  // by kind and by list index.
  for (std::uint8_t kind = FrameKind::Title; kind <= FrameKind::Post; ++kind) {
    auto frame = std::make_unique<TThStringFrame>(kind);
    frame->Content = Sjis(kind == FrameKind::Title ? "御祝" : "山田太郎\r\n花子");
    frame->MergeString = kind == FrameKind::Name ? Sjis("株式\r\n会社") : Cp932Text();
    // Left grows with the kind, so if frames were swapped on reading, a comparison would show it.
    // Width 9.398 has no exact binary form, so the round trip also proves doubles are stored bit
    // for bit.
    frame->Left = kind * 10.25;
    frame->Top = 21;
    frame->Width = 9.398;
    frame->Height = 63;
    frame->FontColor = 0x000000FF;
    frame->LineSpace = -30;
    frame->FontLayout = FontLayout::Center;
    frame->FontSize = 28;
    // Bold alternates from frame to frame, so a fixed default for the flag would not pass the
    // round trip.
    frame->FontBold = kind % 2;
    frame->PositionFixed = kind == FrameKind::Post;
    document.StringFrames.Add(std::move(frame));
  }
  document.Layout.NamePercentage = 29;
  document.Layout.PostPercentage = 10;
  document.PaperConfig.PaperName = Cp932Text("A4");
  document.PaperConfig.PaperWidth = 297;
  document.PaperConfig.PaperHeight = 210;
  // Two CSV rows. The first column is used for the title and the second for the name, so the first
  // row's name reads 山田太郎.
  document.CsvManager.Lines.SetTextStr(SjisBytes("御祝,山田太郎\r\n寿,\"表示\"\r\n"));
  document.CsvManager.SetColumnTitle(0);
  document.CsvManager.SetColumnName(1);
}

// Built on FolderTest, so each test works with files under path() and can count what its folder
// holds.
class DocumentFileTest : public FolderTest {};

}  // namespace

// A default title frame comes to 5 + 32 + 8 + 1 + 14 + 4 + 4 + 2 = 70 bytes. The expected buffer
// fixes each field's width and order, so any change to the record's layout breaks this test.
TEST(FrameRecord, FreshTitleFrameIs70Bytes) {
  StreamWriter stream;
  ASSERT_TRUE(TThStringFrame(FrameKind::Title).SaveToStream(stream));
  const std::string expected = Bytes({0, 0, 0, 0, 1}) + std::string(32, '\0') + std::string(8, '\0') + Bytes({3}) +
                               Bytes({10, 0, 0, 0, 0x40, 0x82, 0x6C, 0x82, 0x72, 0x20, 0x96, 0xBE, 0x92, 0xA9}) +
                               Bytes({20, 0, 0, 0}) + Bytes({0, 0, 0, 0}) + Bytes({0, 0});
  EXPECT_EQ(expected.size(), 70u);
  EXPECT_EQ(stream.Buffer(), expected);
}

TEST(FrameRecord, RoundTripKeepsEveryFieldAndTheKind) {
  TThNoshiManager source;
  FillDocument(source);
  // Items(3) is the fourth frame in FillDocument's order, and the test expects it to be the Name
  // frame.
  const TThStringFrame& frame = *source.StringFrames.Items(3);
  StreamWriter writer;
  ASSERT_TRUE(frame.SaveToStream(writer));
  // The frame starts with kind 0, so a matching kind afterwards can only have come from the
  // stream.
  TThStringFrame read(0);
  StreamReader reader(writer.Buffer());
  ASSERT_TRUE(read.LoadFromStream(reader));
  // The frame must read exactly the bytes it wrote, no fewer.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(read.FrameKind, FrameKind::Name);
  EXPECT_EQ(read.MergeString, frame.MergeString);
  EXPECT_EQ(read.Content, frame.Content);
  EXPECT_EQ(read.Left, frame.Left);
  EXPECT_EQ(read.Width, frame.Width);
  EXPECT_EQ(read.FontColor, frame.FontColor);
  EXPECT_EQ(read.LineSpace, frame.LineSpace);
  EXPECT_EQ(read.FontLayout, frame.FontLayout);
  EXPECT_EQ(read.FontSize, frame.FontSize);
  EXPECT_EQ(read.FontBold, frame.FontBold);
  EXPECT_EQ(read.PositionFixed, frame.PositionFixed);
}

TEST(FrameListRecord, EmptyListIsAZeroCountAndReadingReplacesTheFrames) {
  TThStringFrameList empty;
  StreamWriter writer;
  ASSERT_TRUE(empty.SaveToStream(writer));
  // An empty list is nothing but an Int32 count of zero.
  EXPECT_EQ(writer.Buffer(), Int32(0));

  TThStringFrameList list;
  list.Add(std::make_unique<TThStringFrame>(FrameKind::Title));
  StreamReader reader(writer.Buffer());
  // Loading an empty record into a list that already holds a frame leaves the list empty, so
  // loading replaces the frames rather than adding to them.
  ASSERT_TRUE(list.LoadFromStream(reader));
  EXPECT_EQ(list.Count(), 0);
}

TEST(PaperRecord, DoublesStayBitIdentical) {
  TThPaperConfig paper;
  paper.PaperName = Cp932Text("A4");
  paper.PaperWidth = 297;
  paper.PaperHeight = 210.0000000001;
  StreamWriter writer;
  ASSERT_TRUE(paper.SaveToStream(writer));
  // The size is a four-byte name length, the two name bytes, then two eight-byte doubles.
  EXPECT_EQ(writer.Buffer().size(), 4u + 2 + 16);
  TThPaperConfig read;
  StreamReader reader(writer.Buffer());
  ASSERT_TRUE(read.LoadFromStream(reader));
  EXPECT_EQ(read.PaperName, Cp932Text("A4"));
  // memcmp compares bit patterns, so any rounding through text or float conversion would show
  // here.
  EXPECT_EQ(std::memcmp(&read.PaperHeight, &paper.PaperHeight, sizeof(double)), 0);
  EXPECT_EQ(read.PaperWidth, 297);
}

TEST(DocumentRecord, FreshDocumentIs107Bytes) {
  TThNoshiManager document;
  // The sizes add up as 4 + 13 + 4 + 1 + 4 + 4 + 4 + 20 + 20 + 1 + 28 + 4 = 107 bytes.
  const std::string expected = Bytes({13, 0, 0, 0}) + "NOSHI_MANAGER" + Int32(100) + Bytes({0}) + Int32(0) +
                               Int32(0) +                                                    // empty picture
                               Int32(0) +                                                    // no frames
                               Int32(4) + Int32(10) + Int32(10) + Int32(14) + Int32(25) +    // layout
                               Int32(0) + std::string(16, '\0') +                            // paper
                               Bytes({1}) + Int32(-1) + Int32(-1) + Int32(-1) + Int32(-1) +  // CSV block
                               Int32(-1) + Int32(-1) + Int32(-1) + Int32(0);
  ASSERT_EQ(expected.size(), 107u);
  EXPECT_EQ(Serialized(document), expected);

  TThNoshiManager read;
  // 99 is a value the stored 0 must overwrite, which proves the field is read from the stream.
  read.BackGroundImageNo = 99;
  StreamReader reader(expected);
  ASSERT_TRUE(read.LoadFromStream(reader));
  EXPECT_EQ(read.BackGroundImageNo, 0);
  EXPECT_EQ(read.CsvManager.BackGroundImageNo, 0);  // the document's number, not the stored -1
  // In normal draw mode no CSV row is current.
  EXPECT_EQ(read.CsvManager.CurrentLine, -1);
  EXPECT_EQ(read.Layout.PostPercentage, 14);
}

TEST(DocumentRecord, RoundTripGivesTheSameBytes) {
  TThNoshiManager source;
  FillDocument(source);
  // CSV mode is set so the round trip also covers the draw mode and the row chosen on loading.
  source.DrawMode = DrawMode::Csv;
  const std::string bytes = Serialized(source);
  TThNoshiManager read;
  StreamReader reader(bytes);
  ASSERT_TRUE(read.LoadFromStream(reader));
  EXPECT_TRUE(reader.AtEnd());
  // Saving, loading and saving again must give identical bytes, so no field is dropped or changed
  // on either path.
  EXPECT_EQ(Serialized(read), bytes);
  EXPECT_EQ(read.DrawMode, DrawMode::Csv);
  EXPECT_EQ(read.StringFrames.Count(), 7);
  EXPECT_EQ(read.Picture.Encoded(), source.Picture.Encoded());
  EXPECT_EQ(read.CsvManager.Lines.Count(), 2);
  EXPECT_EQ(read.CsvManager.CurrentLine, 0);  // CSV mode starts on the first row
  EXPECT_EQ(read.CsvManager.CurrentRow().Text(FrameKind::Name), Sjis("山田太郎"));
}

TEST_F(DocumentFileTest, SaveAndLoadThroughAFile) {
  TThNoshiManager source;
  FillDocument(source);
  ASSERT_TRUE(source.SaveToFile(path("sheet.kvd")));
  // A file save writes exactly the in-memory serialization.
  EXPECT_EQ(readFile(path("sheet.kvd")), Serialized(source));
  EXPECT_EQ(filesInFolder(), 1u);  // no temporary file left behind

  TThNoshiManager loaded;
  ASSERT_TRUE(loaded.LoadFromFile(path("sheet.kvd")));
  EXPECT_EQ(Serialized(loaded), Serialized(source));
}

TEST_F(DocumentFileTest, LoadingReplacesTheCsvLines) {
  TThNoshiManager source;
  FillDocument(source);
  ASSERT_TRUE(source.SaveToFile(path("sheet.kvd")));
  TThNoshiManager document;
  // Four lines that must be gone after loading a file that holds two.
  document.CsvManager.Lines.SetTextStr("a\r\nb\r\nc\r\nd\r\n");
  document.CsvManager.RebuildRows();
  ASSERT_TRUE(document.LoadFromFile(path("sheet.kvd")));
  EXPECT_EQ(document.CsvManager.Lines.Count(), 2);
}

// Every prefix of a valid file, from empty to one byte short, must fail, set LastError and leave
// the document as it was. The document is first given a frame with text, so a half-applied load
// would change its bytes. The length is printed with each failure to name the cut.
TEST_F(DocumentFileTest, EveryCutShortFileFailsAndChangesNothing) {
  TThNoshiManager source;
  FillDocument(source);
  const std::string bytes = Serialized(source);
  TThNoshiManager document;
  document.StringFrames.Add(std::make_unique<TThStringFrame>(FrameKind::Title));
  document.StringFrames.Items(0)->Content = Sjis("寿");
  const std::string before = Serialized(document);
  // The loop stops before bytes.size(), so the full, valid file is never tried.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    writeFile(path("cut.kvd"), bytes.substr(0, length));
    ASSERT_FALSE(document.LoadFromFile(path("cut.kvd"))) << length;
    ASSERT_FALSE(document.LastError().empty()) << length;
    ASSERT_EQ(Serialized(document), before) << length;
  }
}

TEST_F(DocumentFileTest, HugeCountsFailAtOnce) {
  // Header, mode, number, an empty picture, then a frame count of 2,000,000,000 in 200 bytes.
  std::string claimsFrames =
      Bytes({13, 0, 0, 0}) + "NOSHI_MANAGER" + Int32(100) + Bytes({0}) + Int32(0) + Int32(0) + Int32(2'000'000'000);
  // Zero padding puts more bytes after the count, so the file does not simply end where the count
  // stands.
  claimsFrames.resize(200, '\0');
  std::string claimsPicture =
      Bytes({13, 0, 0, 0}) + "NOSHI_MANAGER" + Int32(100) + Bytes({0}) + Int32(0) + Int32(0x7FFFFFFF) + Int32(4);
  claimsPicture.resize(200, '\0');
  for (const std::string& bytes : {claimsFrames, claimsPicture}) {
    writeFile(path("huge.kvd"), bytes);
    TThNoshiManager document;
    EXPECT_FALSE(document.LoadFromFile(path("huge.kvd")));
    // A rejected count leaves no frames behind.
    EXPECT_EQ(document.StringFrames.Count(), 0);
  }
}

TEST_F(DocumentFileTest, MissingFileFailsWithAReason) {
  TThNoshiManager document;
  EXPECT_FALSE(document.LoadFromFile(path("absent.kvd")));
  EXPECT_FALSE(document.LastError().empty());
  // Saving into a folder that does not exist must fail with a reason. Afterwards the test folder
  // holds no file at all, temporary or otherwise.
  EXPECT_FALSE(document.SaveToFile(path("no-such-folder/sheet.kvd")));
  EXPECT_FALSE(document.LastError().empty());
  EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(DocumentFileTest, FailedSaveKeepsThePreviousFileByteForByte) {
  const std::string previous = "the user's previous document";
  writeFile(path("sheet.kvd"), previous);
  TThNoshiManager document;
  FillDocument(document);
  bool saved = true;
  {
    // A file size limit makes the write fail part-way, as a full disk would.
    const FileSizeLimit limit(64);
    // If the limit cannot be set, the test stops rather than passing on a save that never failed.
    ASSERT_TRUE(limit.active());
    // The save runs inside the block, so the limit is lifted before the checks read the file.
    saved = document.SaveToFile(path("sheet.kvd"));
  }
  EXPECT_FALSE(saved);
  EXPECT_FALSE(document.LastError().empty());
  EXPECT_EQ(readFile(path("sheet.kvd")), previous);
  // One file means the failed save left no temporary file beside the old one.
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST(TThNoshiManager, StartNewSheetKeepsOnlyTheTitleText) {
  TThNoshiManager document;
  FillDocument(document);
  document.DrawMode = DrawMode::Csv;
  // Starting a new sheet returns to normal mode and empties every frame's text except the title.
  // Frame formatting, layout and picture stay, the CSV lines go, and the CSV background number
  // becomes -1.
  document.StartNewSheet();
  EXPECT_EQ(document.DrawMode, DrawMode::Normal);
  EXPECT_EQ(document.StringFrames.FindByKind(FrameKind::Title)->Content, Sjis("御祝"));
  for (std::uint8_t kind = FrameKind::TitleLeft; kind <= FrameKind::Post; ++kind)
    EXPECT_TRUE(document.StringFrames.FindByKind(kind)->Content.empty()) << int(kind);
  // Frame formatting survives: FillDocument's font size 28 is still there.
  EXPECT_EQ(document.StringFrames.FindByKind(FrameKind::Name)->FontSize, 28);
  EXPECT_EQ(document.CsvManager.Lines.Count(), 0);
  EXPECT_EQ(document.CsvManager.BackGroundImageNo, -1);
  EXPECT_FALSE(document.Picture.IsEmpty());
  EXPECT_EQ(document.Layout.NamePercentage, 29);
}
