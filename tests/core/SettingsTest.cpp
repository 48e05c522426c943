// The basic and print settings: their files byte for byte, the ink cycle, damaged files and safe saving.
#include "model/TThBasicConfig.h"
#include "model/TThPrintConfig.h"

#include "FileSizeLimit.h"
#include "SjisLiteral.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <vector>

namespace {

// Bit for bit, so that -0.0 and 0.0 differ.
std::string Raw(double value) { return Double(value); }

// Ends in a delimiter; the default save folder is this plus "Kelvane/", as
// BasicDefaultsComeBackExactly checks.
Cp932Text DocumentsFolder() { return Sjis("/home/user/ドキュメント/"); }

// One field of a settings file in file order: its stored size and how to tell whether two records agree on it.
template <typename Record>
struct Field {
  const char* name;
  // Bytes the field takes in the file: a string is a 4-byte count plus its bytes, a flag 1, an
  // int32 4, a double 8.
  std::size_t size;
  // The equality rule for the field, so that doubles can be compared bit for bit.
  std::function<bool(const Record&, const Record&)> same;
};

// Sizes come from the given record because string lengths depend on its values; the order must
// match the file's order.
std::vector<Field<TThBasicConfig>> BasicFields(const TThBasicConfig& file) {
  using R = const TThBasicConfig&;
  return {
      {"BaseSaveDir", 4 + file.BaseSaveDir.size(), [](R a, R b) { return a.BaseSaveDir == b.BaseSaveDir; }},
      {"StartUpFilePath", 4 + file.StartUpFilePath.size(),
       [](R a, R b) { return a.StartUpFilePath == b.StartUpFilePath; }},
      {"UseStartUpFile", 1, [](R a, R b) { return a.UseStartUpFile == b.UseStartUpFile; }},
      {"UseConvertHan2Zen", 1, [](R a, R b) { return a.UseConvertHan2Zen == b.UseConvertHan2Zen; }},
      {"FontName", 4 + file.FontName.size(), [](R a, R b) { return a.FontName == b.FontName; }},
      {"LineSpace", 4, [](R a, R b) { return a.LineSpace == b.LineSpace; }},
      {"FontBold", 1, [](R a, R b) { return a.FontBold == b.FontBold; }},
      {"FontColorHappy", 4, [](R a, R b) { return a.FontColorHappy == b.FontColorHappy; }},
      {"FontColorSad", 4, [](R a, R b) { return a.FontColorSad == b.FontColorSad; }},
      {"FontColorEtc", 4, [](R a, R b) { return a.FontColorEtc == b.FontColorEtc; }},
  };
}

std::vector<Field<TThPrintConfig>> PrintFields(const TThPrintConfig& file) {
  using R = const TThPrintConfig&;
  // Doubles bit for bit: a position must come back exactly as it was typed.
  return {
      {"PrinterName", 4 + file.PrinterName.size(), [](R a, R b) { return a.PrinterName == b.PrinterName; }},
      {"ContainBGImage", 1, [](R a, R b) { return a.ContainBGImage == b.ContainBGImage; }},
      {"PrintNum", 4, [](R a, R b) { return a.PrintNum == b.PrintNum; }},
      {"PrintPosLeft", 8, [](R a, R b) { return Raw(a.PrintPosLeft) == Raw(b.PrintPosLeft); }},
      {"PrintPosTop", 8, [](R a, R b) { return Raw(a.PrintPosTop) == Raw(b.PrintPosTop); }},
  };
}

template <typename Record>
bool SameRecord(const std::vector<Field<Record>>& fields, const Record& a, const Record& b) {
  // Stops at the first differing field; an empty field list counts as the same.
  for (const auto& field : fields)
    if (!field.same(a, b)) return false;
  return true;
}

// Two basic settings records that differ from each other and from the defaults in every field.
TThBasicConfig BasicInFile() {
  // Every value differs both from BasicBefore and from the defaults, so a cut test can tell which
  // one each field holds.
  TThBasicConfig config(DocumentsFolder());
  config.BaseSaveDir = Sjis("/home/user/ドキュメント/のし/");
  config.StartUpFilePath = Sjis("/home/user/ドキュメント/のし/御祝.kvd");
  config.UseStartUpFile = true;
  config.UseConvertHan2Zen = false;
  config.FontName = Sjis("@ＭＳ ゴシック");
  // −30 lies inside −100..100 and is a multiple of 10, so loading keeps it unchanged.
  config.LineSpace = -30;
  config.FontBold = true;
  config.FontColorHappy = 0x00112233;
  config.FontColorSad = 0x00445566;
  config.FontColorEtc = 0x00778899;
  return config;
}

TThBasicConfig BasicBefore() {
  TThBasicConfig config(DocumentsFolder());
  config.BaseSaveDir = Cp932Text("/before/");
  config.StartUpFilePath = Cp932Text("/before/start.kvd");
  config.UseStartUpFile = false;
  config.UseConvertHan2Zen = true;
  config.FontName = Cp932Text("before");
  config.LineSpace = 50;
  config.FontBold = false;
  config.FontColorHappy = 0x000000AA;
  config.FontColorSad = 0x000000BB;
  config.FontColorEtc = 0x000000CC;
  return config;
}

TThPrintConfig PrintInFile() {
  TThPrintConfig config;
  config.PrinterName = Sjis("事務所のプリンタ");
  config.ContainBGImage = false;
  config.PrintNum = 99;
  config.PrintPosLeft = 1.5;
  config.PrintPosTop = -0.1;
  return config;
}

TThPrintConfig PrintBefore() {
  TThPrintConfig config;
  config.PrinterName = Cp932Text("before");
  config.ContainBGImage = true;
  config.PrintNum = 3;
  config.PrintPosLeft = 7;
  config.PrintPosTop = 8;
  return config;
}

class SettingsFileTest : public FolderTest {
 protected:
  // Loads every cut of the file saved from inFile into a record holding before: a field that lies
  // wholly before the cut has the file's value, every other field keeps its previous one, and only
  // the whole file reads without error.
  template <typename Record>
  void checkEveryCut(const Record& inFile, const Record& before, const std::vector<Field<Record>>& fields,
                     std::size_t headerSize) {
    // A field equal in both records would pass whichever value it held, so each must differ.
    for (const auto& field : fields) ASSERT_FALSE(field.same(inFile, before)) << field.name;
    ASSERT_TRUE(inFile.SaveToFile(path("whole.dat")));
    const std::string bytes = readFile(path("whole.dat"));
    std::size_t size = headerSize;
    for (const auto& field : fields) size += field.size;
    // headerSize plus the field sizes must equal the saved length, which checks the Field table
    // against the real layout.
    ASSERT_EQ(bytes.size(), size);

    // Every prefix from empty to whole, both ends included.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
      writeFile(path("cut.dat"), bytes.substr(0, length));
      Record record = before;
      const bool read = record.LoadFromFile(path("cut.dat"));
      EXPECT_EQ(read, length == bytes.size()) << length;
      // LastError is empty exactly when the load succeeds.
      EXPECT_EQ(record.LastError().empty(), read) << length;
      std::size_t end = headerSize;
      for (const auto& field : fields) {
        end += field.size;
        // For print.dat: header 26 bytes, PrinterName 4 + 16 to byte 46, ContainBGImage to 47,
        // PrintNum to 51; a cut at 50 must show the file's name and flag but the previous count 3.
        EXPECT_TRUE(field.same(record, end <= length ? inFile : before)) << field.name << " after a cut at " << length;
      }
    }
  }

  std::filesystem::path m_folder;
};

}  // namespace

TEST_F(SettingsFileTest, BasicDefaultsAreStoredByteForByte) {
  const TThBasicConfig config(DocumentsFolder());
  ASSERT_TRUE(config.SaveToFile(path("basic.dat")));
  // The 18-character magic string with its count, then version 100.
  const std::string header = Str("NOSHI_BASIC_CONFIG") + Int32(100);
  ASSERT_EQ(header.size(), 4u + 18 + 4);
  // Defaults: save folder under Documents, empty start-up path, start-up off, Han2Zen on, the font
  // name, line space 0, not bold, inks black, grey and red.
  const std::string expected = header + Str(Sjis("/home/user/ドキュメント/Kelvane/")) + Str("") + Bytes({0, 1}) +
                               Str(Sjis("@ＭＳ 明朝")) + Int32(0) + Bytes({0}) + Int32(0x000000) + Int32(0xA0A0A0) +
                               Int32(0x0000FF);
  EXPECT_EQ(readFile(path("basic.dat")), expected);
  EXPECT_EQ(filesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(SettingsFileTest, PrintDefaultsAreStoredByteForByte) {
  const TThPrintConfig config;
  ASSERT_TRUE(config.SaveToFile(path("print.dat")));
  const std::string expected =
      Str("NOSHI_PRINT_CONFIG") + Int32(100) + Str("") + Bytes({1}) + Int32(1) + Double(0) + Double(0);
  // 26 header bytes + 4 for the empty name + 1 flag + 4 copies + 8 + 8.
  ASSERT_EQ(expected.size(), 51u);
  EXPECT_EQ(readFile(path("print.dat")), expected);
}

TEST_F(SettingsFileTest, BasicDefaultsComeBackExactly) {
  const struct {
    const char* name;
    Cp932Text documents;
  } cases[] = {
      {"with a trailing delimiter", DocumentsFolder()},
      {"without one", Sjis("/home/user/ドキュメント")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TThBasicConfig defaults(c.documents);
    // With or without the trailing delimiter, the Documents folder gives the same save folder.
    EXPECT_EQ(defaults.DefaultSaveDir(), Sjis("/home/user/ドキュメント/Kelvane/"));
    EXPECT_EQ(defaults.BaseSaveDir, defaults.DefaultSaveDir());
    ASSERT_TRUE(defaults.SaveToFile(path("basic.dat")));
    // Reading into BasicBefore, which differs everywhere, proves that every field is overwritten.
    TThBasicConfig read = BasicBefore();
    ASSERT_TRUE(read.LoadFromFile(path("basic.dat")));
    EXPECT_TRUE(SameRecord(BasicFields(defaults), read, defaults));
    EXPECT_EQ(read.BaseSaveDir, Sjis("/home/user/ドキュメント/Kelvane/"));
  }
}

TEST(TThBasicConfig, ResetDefaultsUndoesEveryChange) {
  TThBasicConfig config = BasicInFile();
  // ResetDefaults must return every field to what a fresh record built on the same folder holds.
  config.ResetDefaults();
  const TThBasicConfig fresh(DocumentsFolder());
  EXPECT_TRUE(SameRecord(BasicFields(fresh), config, fresh));
}

TEST(TThBasicConfig, NextFontColorStepsThroughTheInks) {
  // Red is 0x0000FF: the low byte holds red.
  constexpr std::uint32_t black = 0x000000, grey = 0xA0A0A0, red = 0x0000FF, green = 0x00FF00;
  const struct {
    const char* name;
    std::uint32_t happy, sad, etc;
    std::uint32_t color;
    // NextFontColor walks the distinct inks in the order happy, sad, etc and wraps, so with the
    // defaults black → grey → red → black; a repeated ink is visited once, and any colour that is
    // none of them goes to happy. With happy and sad both black, black → red and red → black.
    std::uint32_t next;
  } cases[] = {
      {"defaults: black", black, grey, red, black, grey},
      {"defaults: grey", black, grey, red, grey, red},
      {"defaults: red", black, grey, red, red, black},
      {"defaults: none of the three", black, grey, red, 0x123456, black},
      {"defaults: white", black, grey, red, 0xFFFFFF, black},
      {"happy and sad alike: the shared ink", black, black, red, black, red},
      {"happy and sad alike: the other ink", black, black, red, red, black},
      {"happy and sad alike: none of them", black, black, red, grey, black},
      {"happy and etc alike: the single one steps into the pair", red, black, red, black, red},
      {"all three alike: that ink", green, green, green, green, green},
      {"all three alike: another colour", green, green, green, black, green},
  };
  // One record serves every case; each case sets all three inks first.
  TThBasicConfig config(DocumentsFolder());
  for (const auto& c : cases) {
    config.FontColorHappy = c.happy;
    config.FontColorSad = c.sad;
    config.FontColorEtc = c.etc;
    EXPECT_EQ(config.NextFontColor(c.color), c.next) << c.name;
  }
}

TEST(TThBasicConfig, DefaultInksCycleBackToBlack) {
  const TThBasicConfig config(DocumentsFolder());
  std::uint32_t color = 0x000000;
  std::vector<std::uint32_t> seen;
  // Three steps from black, each feeding the last result back in.
  for (int step = 0; step < 3; ++step) seen.push_back(color = config.NextFontColor(color));
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{0xA0A0A0, 0x0000FF, 0x000000}));
}

TEST_F(SettingsFileTest, PrintPositionsKeepTheirFractionsExactly) {
  // −0.0 equals 0.0 under ==, which is why Raw compares bits; 0.1, 0.3 and 297/7 have no exact
  // binary form and must come back unrounded.
  const double positions[] = {1.5, -1.5, 0.1, 0.3, 12.345678901234567, -0.0, 1e-300, 297.0 / 7};
  for (double left : positions) {
    TThPrintConfig config = PrintInFile();
    config.PrintPosLeft = left;
    // Top takes the negation, so both signs of each value are tried.
    config.PrintPosTop = -left;
    ASSERT_TRUE(config.SaveToFile(path("print.dat")));
    TThPrintConfig read;
    ASSERT_TRUE(read.LoadFromFile(path("print.dat")));
    EXPECT_TRUE(SameRecord(PrintFields(config), read, config)) << left;
  }
}

TEST_F(SettingsFileTest, StoredValuesAreBroughtIntoTheDialogsRanges) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    std::int32_t copies, loadedCopies;
    double offset, loadedOffset;
  } printCases[] = {
      {500, 99, 1.5, 1.5}, {0, 1, -2.25, -2.25}, {-3, 1, nan, 0}, {99, 99, infinity, 0}, {7, 7, -1e9, -1000},
  };
  for (const auto& c : printCases) {
    TThPrintConfig stored = PrintInFile();
    stored.PrintNum = c.copies;
    stored.PrintPosLeft = stored.PrintPosTop = c.offset;
    ASSERT_TRUE(stored.SaveToFile(path("print.dat")));
    TThPrintConfig loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path("print.dat")));
    EXPECT_EQ(loaded.PrintNum, c.loadedCopies) << c.copies;
    EXPECT_EQ(loaded.PrintPosLeft, c.loadedOffset) << c.offset;
    EXPECT_EQ(loaded.PrintPosTop, c.loadedOffset) << c.offset;
  }
  const struct {
    std::int32_t lineSpace, loaded;
  } basicCases[] = {
      {30, 30}, {-100, -100}, {250, 100}, {-2000000000, -100}, {std::numeric_limits<std::int32_t>::min(), -100},
      {14, 10}, {-15, -20}};
  for (const auto& c : basicCases) {
    TThBasicConfig stored = BasicInFile();
    stored.LineSpace = c.lineSpace;
    // The top byte of a stored colour is dropped on load: 0xFF123456 → 0x123456.
    stored.FontColorSad = 0xFF123456;
    ASSERT_TRUE(stored.SaveToFile(path("basic.dat")));
    TThBasicConfig loaded(DocumentsFolder());
    ASSERT_TRUE(loaded.LoadFromFile(path("basic.dat")));
    EXPECT_EQ(loaded.LineSpace, c.loaded) << c.lineSpace;
    EXPECT_EQ(loaded.FontColorSad, 0x123456u);
  }
}

TEST_F(SettingsFileTest, MissingFileKeepsTheCurrentValues) {
  TThPrintConfig print;
  EXPECT_FALSE(print.LoadFromFile(path("print.dat")));
  EXPECT_FALSE(print.LastError().empty());
  // The print defaults: no printer name, background on, 1 copy, offsets 0; the failed load must
  // leave them.
  EXPECT_TRUE(print.PrinterName.empty());
  EXPECT_TRUE(print.ContainBGImage);
  EXPECT_EQ(print.PrintNum, 1);
  EXPECT_EQ(print.PrintPosLeft, 0);
  EXPECT_EQ(print.PrintPosTop, 0);

  TThBasicConfig basic = BasicBefore();
  EXPECT_FALSE(basic.LoadFromFile(path("basic.dat")));
  EXPECT_FALSE(basic.LastError().empty());
  // A failed load leaves every basic field as it was.
  EXPECT_TRUE(SameRecord(BasicFields(basic), basic, BasicBefore()));
}

TEST_F(SettingsFileTest, FileEndingAfterItsHeaderKeepsTheStartUpValues) {
  // Only the header: the load fails at the first field, and every field keeps its start-up value.
  writeFile(path("basic.dat"), Str("NOSHI_BASIC_CONFIG") + Int32(100));
  TThBasicConfig basic(DocumentsFolder());
  EXPECT_FALSE(basic.LoadFromFile(path("basic.dat")));
  const TThBasicConfig defaults(DocumentsFolder());
  EXPECT_TRUE(SameRecord(BasicFields(defaults), basic, defaults));

  writeFile(path("print.dat"), Str("NOSHI_PRINT_CONFIG") + Int32(100));
  TThPrintConfig print;
  EXPECT_FALSE(print.LoadFromFile(path("print.dat")));
  EXPECT_TRUE(SameRecord(PrintFields(print), print, TThPrintConfig()));
}

TEST_F(SettingsFileTest, EveryCutOfBasicDatKeepsTheFieldsBeforeItAndNothingAfter) {
  // Both headers are 26 bytes because both magic strings have 18 characters.
  checkEveryCut(BasicInFile(), BasicBefore(), BasicFields(BasicInFile()), 4 + 18 + 4);
}

TEST_F(SettingsFileTest, EveryCutOfPrintDatKeepsTheFieldsBeforeItAndNothingAfter) {
  checkEveryCut(PrintInFile(), PrintBefore(), PrintFields(PrintInFile()), 4 + 18 + 4);
}

TEST_F(SettingsFileTest, CutInsideTheFontNameKeepsWhatCameBefore) {
  const TThBasicConfig inFile = BasicInFile();
  // FontName claims 12 bytes but only 5 follow ("@" 1, two full-width letters 2 each), so the read
  // fails inside it.
  const std::string bytes = Str("NOSHI_BASIC_CONFIG") + Int32(100) + Str(inFile.BaseSaveDir) +
                            Str(inFile.StartUpFilePath) + Bytes({1, 0}) + Int32(12) + SjisBytes("@ＭＳ");
  writeFile(path("basic.dat"), bytes);
  TThBasicConfig config = BasicBefore();
  EXPECT_FALSE(config.LoadFromFile(path("basic.dat")));
  // Fields before the font name take the file's values; the font name is not partly taken, and
  // every field after it keeps BasicBefore's value.
  EXPECT_EQ(config.BaseSaveDir, inFile.BaseSaveDir);
  EXPECT_EQ(config.StartUpFilePath, inFile.StartUpFilePath);
  EXPECT_TRUE(config.UseStartUpFile);
  EXPECT_FALSE(config.UseConvertHan2Zen);
  EXPECT_EQ(config.FontName, Cp932Text("before"));
  EXPECT_EQ(config.LineSpace, 50);
  EXPECT_EQ(config.FontColorEtc, 0x000000CCu);
}

TEST_F(SettingsFileTest, HugeStringCountsFailAtOnce) {
  const struct {
    const char* name;
    std::string bytes;
    bool basic;  // which reader gets the file
  } cases[] = {
      {"basic.dat, header string", Int32(2'000'000'000) + "NOSHI", true},
      {"basic.dat, BaseSaveDir", Str("NOSHI_BASIC_CONFIG") + Int32(100) + Int32(2'000'000'000), true},
      {"basic.dat, FontName",
       Str("NOSHI_BASIC_CONFIG") + Int32(100) + Str("/a/") + Str("") + Bytes({1, 1}) + Int32(2'000'000'000), true},
      {"print.dat, header string", Int32(2'000'000'000) + "NOSHI", false},
      {"print.dat, PrinterName", Str("NOSHI_PRINT_CONFIG") + Int32(100) + Int32(2'000'000'000), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = c.bytes;
    // Padding with 'x' to 200 bytes leaves bytes after each count, so the failure comes from the
    // count itself and not from an empty tail.
    bytes.resize(200, 'x');
    writeFile(path("huge.dat"), bytes);
    if (c.basic) {
      TThBasicConfig basic = BasicBefore();
      EXPECT_FALSE(basic.LoadFromFile(path("huge.dat")));
      EXPECT_FALSE(basic.LastError().empty());
      EXPECT_EQ(basic.FontName, Cp932Text("before"));
    } else {
      TThPrintConfig print = PrintBefore();
      EXPECT_FALSE(print.LoadFromFile(path("huge.dat")));
      EXPECT_FALSE(print.LastError().empty());
      EXPECT_EQ(print.PrinterName, Cp932Text("before"));
    }
  }
}

TEST_F(SettingsFileTest, FailedSaveKeepsThePreviousFileByteForByte) {
  const std::string previous = "the user's previous settings, longer than what may be written";
  const TThBasicConfig basic = BasicInFile();
  const TThPrintConfig print = PrintInFile();
  const struct {
    const char* name;
    std::function<bool()> save;
    std::function<Utf8Text()> error;
  } cases[] = {
      {"basic.dat", [&] { return basic.SaveToFile(path("settings.dat")); }, [&] { return basic.LastError(); }},
      {"print.dat", [&] { return print.SaveToFile(path("settings.dat")); }, [&] { return print.LastError(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(path("settings.dat"), previous);
    bool saved = true;
    {
      // Held only inside this block, so the limit is gone before the file is read back; both
      // settings files are longer than 16 bytes, and the save is expected to fail.
      const FileSizeLimit limit(16);
      ASSERT_TRUE(limit.active());
      saved = c.save();
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(c.error().empty());
    // The old file must be untouched, and with one file in the folder no temporary file is left
    // behind.
    EXPECT_EQ(readFile(path("settings.dat")), previous);
    EXPECT_EQ(filesInFolder(), 1u);
  }
}
