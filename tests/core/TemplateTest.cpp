// Background images, templates and their list file, and filling the data folder from the factory files.
#include "model/DataFolder.h"
#include "model/PngCodec.h"
#include "model/StreamWriter.h"
#include "model/TThBackGroundImageList.h"
#include "model/TThTemplateList.h"

#include "SjisLiteral.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The list file begins with the count-prefixed name and the version 100. Its size, 4 + 25 + 4, is
// checked in ListIsByteExact.
const std::string ListHeader = Str("FILE_HEADER_TEMPLATE_LIST") + Int32(100);

// This is the error text LoadFromFolder is expected to give: the path in corner brackets followed
// by the message that the file does not exist or is damaged.
Utf8Text Missing(const LocalPath& path) { return Utf8Text("「" + path.bytes() + "」が存在しないか破損しています"); }

// A flat picture whose size and shade tell which file it came from.
RasterImage Flat(int width, int height, std::uint8_t shade) {
  RasterImage image;
  image.Width = width;
  image.Height = height;
  // The multiplication is done in size_t, at four bytes per pixel with every byte set to the
  // shade.
  image.Pixels.assign(static_cast<std::size_t>(width) * height * 4, shade);
  return image;
}

std::string Png(int width, int height, std::uint8_t shade) {
  std::string png;
  // The EXPECT marks the test as failed but still returns whatever was encoded, so a bad encoding
  // shows up in the comparisons that follow.
  EXPECT_TRUE(EncodePng(Flat(width, height, shade), png));
  return png;
}

// A PNG whose signature and header are sound but whose image data is not: it passes the header
// check and fails only when decoded.
std::string PngWithDamagedData() {
  // 16 × 16 pixels give enough image data for eight bytes after the IDAT tag to be overwritten.
  std::string png = Png(16, 16, 90);
  const std::size_t data = png.find("IDAT") + 4;
  // The eight bytes from the end of the tag must lie inside the file before they are overwritten.
  EXPECT_LT(data + 8, png.size());
  for (std::size_t i = data; i < data + 8; ++i) png[i] = static_cast<char>(0xFF);
  return png;
}

std::unique_ptr<TThTemplate> Template(std::int32_t number, const Cp932Text& title) {
  auto entry = std::make_unique<TThTemplate>();
  entry->BackGroundImageNo = number;
  entry->Title = title;
  return entry;
}

class TemplateFolderTest : public FolderTest {
 protected:
  // Every regular file below folder with its contents, by path relative to folder.
  static std::map<std::string, std::string> filesBelow(const LocalPath& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.bytes()))
      if (entry.is_regular_file())
        files[entry.path().lexically_relative(folder.bytes()).string()] = readFile(LocalPath(entry.path().string()));
    return files;
  }
  // A background folder with images 0 to count - 1: image N is (N + 4) × 2 pixels, its small
  // version (N + 1) × 1.
  LocalPath backgrounds(const std::string& name, int count) const {
    const LocalPath folder = path(name);
    fs::create_directories(folder.bytes());
    for (int n = 0; n < count; ++n) {
      // Image N is (N + 4) × 2 in shade 10N, and its small version is (N + 1) × 1 in shade 10N +
      // 5. The widths alone then tell which file was loaded.
      writeFile(folder + "/" + std::to_string(n) + ".png", Png(n + 4, 2, static_cast<std::uint8_t>(10 * n)));
      writeFile(folder + "/" + std::to_string(n) + "s.png", Png(n + 1, 1, static_cast<std::uint8_t>(10 * n + 5)));
    }
    return folder;
  }
};

}  // namespace

TEST_F(TemplateFolderTest, ImagesAreNumberedFromZeroAndTheScanStopsAtAGap) {
  const LocalPath folder = backgrounds("bg", 2);
  // There is no image 2, so the scan ends after 1 and image 3 is never loaded even though both of
  // its files are sound.
  writeFile(folder + "/3.png", Png(9, 9, 1));
  writeFile(folder + "/3s.png", Png(3, 3, 1));

  TThBackGroundImageList list;
  ASSERT_TRUE(list.LoadFromFolder(folder)) << list.LastError();
  ASSERT_EQ(list.Count(), 2);
  // Asking past the count gives null instead of failing.
  EXPECT_EQ(list.Items(2), nullptr);
  for (int n = 0; n < 2; ++n) {
    const TThBackGroundImage& image = *list.Items(n);
    EXPECT_EQ(image.Number, n);
    EXPECT_EQ(image.FullImage.Width(), n + 4);
    EXPECT_EQ(image.SmallImage.Width(), n + 1);
    ASSERT_NE(image.FullImage.Image(), nullptr);
    EXPECT_EQ(image.FullImage.Image()->Pixels, Flat(n + 4, 2, static_cast<std::uint8_t>(10 * n)).Pixels);
  }
}

TEST_F(TemplateFolderTest, MissingOrUndecodableFileFailsWithItsPathAndLeavesTheListEmpty) {
  const struct {
    const char* name;
    std::map<std::string, std::string> files;
    const char* culprit;
  } cases[] = {
      {"no small file", {{"0.png", Png(4, 2, 0)}}, "0s.png"},
      {"small file with damaged data", {{"0.png", Png(4, 2, 0)}, {"0s.png", PngWithDamagedData()}}, "0s.png"},
      {"full-size file of garbage", {{"0.png", "GIF89a, or anything but a PNG"}, {"0s.png", Png(1, 1, 0)}}, "0.png"},
      {"empty full-size file", {{"0.png", ""}, {"0s.png", Png(1, 1, 0)}}, "0.png"},
      {"small file of a later image",
       {{"0.png", Png(4, 2, 0)}, {"0s.png", Png(1, 1, 0)}, {"1.png", Png(4, 2, 0)}},
       "1s.png"},
  };
  int caseNumber = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, so files written by one case cannot satisfy the next.
    const LocalPath folder = path("bg" + std::to_string(caseNumber++));
    for (const auto& [name, bytes] : c.files) writeFile(folder + "/" + name, bytes);
    TThBackGroundImageList list;
    // The good load first shows that a failed load also drops what the list held before.
    ASSERT_TRUE(list.LoadFromFolder(backgrounds("good", 2)));
    // Given without a trailing delimiter: the message names the file as the list put the path together.
    EXPECT_FALSE(list.LoadFromFolder(folder));
    EXPECT_EQ(list.LastError(), Missing(folder + "/" + c.culprit));
    EXPECT_EQ(list.Count(), 0);
    // The failed list is empty, so NextOf has no image to give.
    EXPECT_EQ(list.NextOf(0), nullptr);
  }
}

TEST_F(TemplateFolderTest, DamagedFullImageIsFoundWhenFirstUsed) {
  // Start-up checks only the full-size header; decoding all of them would cost most of its time.
  const LocalPath folder = backgrounds("bg", 1);
  // Only the full-size file is damaged here; a damaged small file fails at load, as the previous
  // test shows.
  writeFile(folder + "/0.png", PngWithDamagedData());
  TThBackGroundImageList list;
  ASSERT_TRUE(list.LoadFromFolder(folder));
  // The list loaded, but the damaged full-size image decodes to nothing on first use, while the
  // small one decoded at load.
  EXPECT_EQ(list.Items(0)->FullImage.Image(), nullptr);
  EXPECT_NE(list.Items(0)->SmallImage.Image(), nullptr);
}

TEST_F(TemplateFolderTest, EmptyOrMissingFolderGivesAnEmptyList) {
  fs::create_directories(path("empty").bytes());
  // A small file with no full-size 0.png ends the scan at once, so the folder counts as empty and
  // not as an error. A full-size file whose small file is absent is an error, as the cases above
  // show.
  writeFile(path("only-small/0s.png"), Png(1, 1, 0));
  for (const char* name : {"empty", "absent", "only-small"}) {
    TThBackGroundImageList list;
    EXPECT_TRUE(list.LoadFromFolder(path(name))) << name;
    EXPECT_EQ(list.Count(), 0) << name;
  }
}

TEST_F(TemplateFolderTest, NextOfWrapsAroundToTheFirstImage) {
  const struct {
    int count;
    int index;
    int next;  // -1: no image
  } cases[] = {
      {3, 0, 1}, {3, 1, 2}, {3, 2, 0}, {3, -1, 0}, {3, 7, 0}, {1, 0, 0}, {0, 0, -1},
  };
  // NextOf goes from the last image and from any index outside the list, such as -1 or 7, to image
  // 0. A single image follows itself, and an empty list gives null.
  for (const auto& c : cases) {
    TThBackGroundImageList list;
    ASSERT_TRUE(list.LoadFromFolder(backgrounds("bg" + std::to_string(c.count), c.count)));
    const TThBackGroundImage* next = list.NextOf(c.index);
    // Items(-1) is null, so the same comparison covers the case with no image.
    EXPECT_EQ(next, list.Items(c.next)) << c.count << " images, after " << c.index;
    // When an image is expected, null is ruled out too, so the comparison cannot pass with both
    // sides null.
    if (c.next >= 0) {
      EXPECT_NE(next, nullptr);
    }
  }
}

// An entry is its image number as a four-byte integer, then the title counted in bytes: 御祝 takes
// 4.
TEST(TemplateRecord, EntryIsTheNumberThenTheTitle) {
  const struct {
    const char* name;
    std::int32_t number;
    Cp932Text title;
    std::string bytes;
  } cases[] = {
      {"title in code page 932", 3, Sjis("御祝"), Int32(3) + Int32(4) + SjisBytes("御祝")},
      {"empty title is a zero length", 10, Cp932Text(), Int32(10) + Int32(0)},
  };
  for (const auto& c : cases) {
    StreamWriter writer;
    ASSERT_TRUE(Template(c.number, c.title)->SaveToStream(writer));
    EXPECT_EQ(writer.Buffer(), c.bytes) << c.name;
  }
}

TEST_F(TemplateFolderTest, ListFileIsByteExact) {
  TThTemplateList list;
  ASSERT_TRUE(list.SaveToFile(path("template.dat")));
  // An empty list is the header followed by a count of 0.
  EXPECT_EQ(readFile(path("template.dat")), ListHeader + Int32(0));
  // 25 is the length of "FILE_HEADER_TEMPLATE_LIST" between its four-byte count and the four-byte
  // version.
  ASSERT_EQ(ListHeader.size(), 4u + 25 + 4);

  list.Add(Template(3, Sjis("御祝")));
  list.Add(Template(0, Cp932Text()));
  ASSERT_TRUE(list.SaveToFile(path("template.dat")));
  EXPECT_EQ(readFile(path("template.dat")),
            ListHeader + Int32(2) + Int32(3) + Str(SjisBytes("御祝")) + Int32(0) + Int32(0));
}

TEST_F(TemplateFolderTest, FortyTemplatesComeBackInOrder) {
  const char* titles[] = {"御祝", "寿",   "御礼",   "内祝",   "御霊前", "志",
                          "",     "粗品", "御見舞", "快気祝", "御中元", "御歳暮"};
  TThTemplateList list;
  // (i × 7) % 11 varies the numbers over 0 to 10, and i % 12 cycles the titles, the empty one
  // among them, across all 40 slots.
  for (int i = 0; i < TThTemplateList::SlotCount; ++i) list.Add(Template((i * 7) % 11, Sjis(titles[i % 12])));
  ASSERT_TRUE(list.SaveToFile(path("template.dat")));

  TThTemplateList read;
  // The stale entry must be gone after the load, leaving exactly the 40 that were read.
  read.Add(Template(5, Cp932Text("stale")));
  ASSERT_TRUE(read.LoadFromFile(path("template.dat"))) << read.LastError();
  ASSERT_EQ(read.Count(), 40);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(read.Items(i)->BackGroundImageNo, (i * 7) % 11) << i;
    EXPECT_EQ(Utf8(read.Items(i)->Title), titles[i % 12]) << i;
  }
}

TEST_F(TemplateFolderTest, UnreadableFileLeavesAnEmptyList) {
  const struct {
    const char* name;
    bool exists;
    std::string bytes;
  } cases[] = {
      {"missing file", false, ""},
      {"0-byte file", true, ""},
      {"header only", true, ListHeader},
      {"header string longer than the file", true, Int32(2'000'000'000) + "FILE_HEADER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path("template.dat").bytes());
    if (c.exists) writeFile(path("template.dat"), c.bytes);
    TThTemplateList list;
    // The entry added beforehand must be gone after the failed load, whatever kind of failure it
    // was.
    list.Add(Template(1, Cp932Text("before")));
    EXPECT_FALSE(list.LoadFromFile(path("template.dat")));
    EXPECT_FALSE(list.LastError().empty());
    EXPECT_EQ(list.Count(), 0);
  }
}

TEST_F(TemplateFolderTest, HugeCountFailsAtOnce) {
  // A count of two thousand million is followed by only the bytes up to 200.
  std::string bytes = ListHeader + Int32(2'000'000'000);
  bytes.resize(200, '\0');
  writeFile(path("template.dat"), bytes);
  TThTemplateList list;
  EXPECT_FALSE(list.LoadFromFile(path("template.dat")));
  EXPECT_FALSE(list.LastError().empty());
  // Never more entries than the bytes could hold, whatever the count claims.
  EXPECT_LE(list.Count(), 200 / 8);
}

TEST_F(TemplateFolderTest, DamagedFileKeepsTheEntriesReadBeforeTheDamage) {
  const std::string whole = ListHeader + Int32(3) + Int32(4) + Str(SjisBytes("御祝")) + Int32(5) +
                            Str(SjisBytes("寿")) + Int32(6) + Str(SjisBytes("御霊前"));
  // The third entry starts 14 bytes before the end: 4 for its number and 10 for the count-prefixed
  // 御霊前.
  const std::size_t third = whole.size() - 4 - Str(SjisBytes("御霊前")).size();
  const struct {
    const char* name;
    std::size_t length;
    std::int32_t thirdNumber;  // the third entry as far as it was read
  } cases[] = {
      {"cut before the third entry", third, 0},
      {"cut inside the third number", third + 2, 0},
      {"cut inside the third title's count", third + 6, 6},
      {"cut inside the third title", third + 9, 6},
  };
  // The third entry exists in every case, so the list adds an entry before reading it and keeps it
  // when the read fails. At third + 2 the number is incomplete and stays 0. At third + 6 the
  // number 6 has been read and the title count has not. At third + 9 the count is complete but
  // only one of the six title bytes is there, so the title stays empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(path("template.dat"), whole.substr(0, c.length));
    TThTemplateList list;
    EXPECT_FALSE(list.LoadFromFile(path("template.dat")));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0)->Title, Sjis("御祝"));
    EXPECT_EQ(list.Items(1)->BackGroundImageNo, 5);
    EXPECT_EQ(list.Items(1)->Title, Sjis("寿"));
    EXPECT_EQ(list.Items(2)->BackGroundImageNo, c.thirdNumber);
    EXPECT_TRUE(list.Items(2)->Title.empty());
  }
}

TEST_F(TemplateFolderTest, TemplateOfAnImageNumberPastTheListIsKept) {
  TThTemplateList list;
  // Numbers that point past the images or below zero are saved and read back unchanged.
  list.Add(Template(15, Sjis("御祝")));
  list.Add(Template(-1, Sjis("寿")));
  ASSERT_TRUE(list.SaveToFile(path("template.dat")));
  TThTemplateList read;
  ASSERT_TRUE(read.LoadFromFile(path("template.dat")));
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Items(0)->BackGroundImageNo, 15);
  EXPECT_EQ(read.Items(1)->BackGroundImageNo, -1);

  TThBackGroundImageList images;
  ASSERT_TRUE(images.LoadFromFolder(backgrounds("bg", 2)));
  // Both numbers fall outside a two-image list, so looking them up gives null rather than a wrong
  // image.
  for (int i = 0; i < read.Count(); ++i) EXPECT_EQ(images.Items(read.Items(i)->BackGroundImageNo), nullptr);
}

TEST(DataFolder, PathsLieInTheFolder) {
  // With or without a trailing slash the folder ends up with exactly one, and every file path is
  // the folder plus a fixed name.
  for (const char* folder : {"/home/user/.local/share/kelvane", "/home/user/.local/share/kelvane/"}) {
    const DataFolder data{LocalPath(folder)};
    const LocalPath base("/home/user/.local/share/kelvane/");
    EXPECT_EQ(data.Path(), base);
    EXPECT_EQ(data.BasicConfigPath(), base + "basic.dat");
    EXPECT_EQ(data.PrintConfigPath(), base + "print.dat");
    EXPECT_EQ(data.DefaultDocumentPath(), base + "default.dat");
    EXPECT_EQ(data.TemplateListPath(), base + "template.dat");
    EXPECT_EQ(data.DefaultTemplateListPath(), base + "template_default.dat");
    EXPECT_EQ(data.BackGroundFolder(), base + "bg/");
  }
}

TEST_F(TemplateFolderTest, FactoryFilesAreInstalledOnceAndNeverOverwritten) {
  // GIVEN a factory folder with backgrounds, a document and both template lists
  const LocalPath factory = backgrounds("factory/bg", 2);
  TThTemplateList templates;
  templates.Add(Template(1, Sjis("御祝")));
  ASSERT_TRUE(templates.SaveToFile(path("factory/template_default.dat")));
  ASSERT_TRUE(templates.SaveToFile(path("factory/template.dat")));
  writeFile(path("factory/default.dat"), "the factory document");
  const auto factoryFiles = filesBelow(path("factory"));
  // Two images with their small versions make four files, and with the two lists and the document
  // that is seven.
  ASSERT_EQ(factoryFiles.size(), 7u);
  // and the manual, which the program opens where it was installed
  fs::create_directories(path("factory/manual").bytes());
  // The manual is added after the snapshot, and the data folder must still equal that snapshot, so
  // the manual is never copied.
  writeFile(path("factory/manual/index.html"), "<html></html>");

  // WHEN it is installed into a data folder whose parents do not exist yet
  const DataFolder data(path("home/.local/share/kelvane"));
  Utf8Text error;
  ASSERT_TRUE(data.InstallFactoryFiles(path("factory"), error)) << error;

  // THEN the data folder holds a copy of every factory file, and nothing else
  EXPECT_EQ(filesBelow(data.Path()), factoryFiles);
  TThBackGroundImageList images;
  ASSERT_TRUE(images.LoadFromFolder(data.BackGroundFolder()));
  EXPECT_EQ(images.Count(), 2);

  // WHEN the user edits the templates, replaces a background and deletes the document, then it runs again
  TThTemplateList edited;
  edited.Add(Template(0, Sjis("寿")));
  ASSERT_TRUE(edited.SaveToFile(data.TemplateListPath()));
  writeFile(data.BackGroundFolder() + "1.png", Png(5, 5, 200));
  fs::remove(data.DefaultDocumentPath().bytes());
  // What the user left, plus the factory document in the place of the deleted one, is what the
  // second install must produce.
  auto expected = filesBelow(data.Path());
  expected["default.dat"] = factoryFiles.at("default.dat");
  ASSERT_TRUE(data.InstallFactoryFiles(path("factory"), error)) << error;

  // THEN the user's files are untouched and only the deleted one is back
  EXPECT_EQ(filesBelow(data.Path()), expected);
  // The edited list differs from the factory one, so the equality above shows that the list was
  // not overwritten.
  EXPECT_NE(expected.at("template.dat"), factoryFiles.at("template.dat"));
}

TEST_F(TemplateFolderTest, MissingFactoryFolderFailsWithAReason) {
  const DataFolder data(path("data"));
  Utf8Text error;
  EXPECT_FALSE(data.InstallFactoryFiles(path("no-factory"), error));
  // The error names the factory folder it could not find.
  EXPECT_NE(error.bytes().find(path("no-factory").bytes()), std::string::npos) << error;
}
