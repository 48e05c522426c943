// The picture holder, its codecs and the picture record.
#include "model/PictureRecord.h"
#include "model/PngCodec.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"
#include "model/TThPicture.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// A 3 × 2 picture with a different colour in every pixel.
RasterImage SamplePixels() {
  RasterImage image;
  image.Width = 3;
  image.Height = 2;
  // Pixels are RGBA, four bytes each with alpha 255; pixel i has red 40i, green 255 − 30i and blue
  // 7i, so the last pixel (i = 5) is 200, 105, 35, 255.
  for (int i = 0; i < 6; ++i)
    image.Pixels.insert(image.Pixels.end(),
                        {std::uint8_t(40 * i), std::uint8_t(255 - 30 * i), std::uint8_t(7 * i), 255});
  return image;
}

std::string SamplePng() {
  std::string png;
  // A failed encode is reported through EXPECT_TRUE, and the function still returns whatever png
  // holds.
  EXPECT_TRUE(EncodePng(SamplePixels(), png));
  return png;
}

// A flat grey JPEG of the given size, made with libjpeg.
std::string GreyJpeg(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest has libjpeg allocate the output buffer itself and report its length in size once
  // compression finishes; the buffer is released with free below.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the size, component count and colour space must be
  // set before it.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  // One row of 128s is reused for every scanline, so every sample of the picture is mid grey.
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The bytes are copied out before the compressor and its buffer are released.
  std::string jpeg(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}

// Overwrites four bytes at offset with value in the machine's byte order; data must already reach
// offset + 4.
void Put32(std::string& data, std::size_t offset, std::uint32_t value) { std::memcpy(data.data() + offset, &value, 4); }

// A 2 × 2 bitmap, bottom-up for a positive height: top row red, white; bottom row blue, green.
// Both 24-bit rows (6 bytes) and 32-bit rows (8 bytes) take 8 bytes padded to four.
std::string SampleBmp(std::int32_t height = 2, std::uint16_t bitCount = 24) {
  constexpr std::size_t stride = 8;
  // A 14-byte file header and a 40-byte info header make the 54 bytes before the pixels; the zero
  // fill leaves compression at 0, uncompressed.
  std::string data(54 + stride * 2, '\0');
  data[0] = 'B';
  data[1] = 'M';
  // Header offsets used here: 2 file size, 10 pixel data offset, 14 info header size, 18 width, 22
  // height, 26 planes, 28 bits per pixel.
  Put32(data, 2, static_cast<std::uint32_t>(data.size()));
  Put32(data, 10, 54);
  Put32(data, 14, 40);
  Put32(data, 18, 2);
  Put32(data, 22, static_cast<std::uint32_t>(height));
  data[26] = 1;
  data[28] = static_cast<char>(bitCount);
  const std::size_t pixelSize = bitCount / 8u;
  const unsigned char bgr[4][3] = {{0, 0, 255}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}};
  for (int pixel = 0; pixel < 4; ++pixel) {
    const int row = pixel / 2;  // 0 top, 1 bottom
    // Bottom-up files store the bottom row first: for height 2 the top row (row 0) goes to file
    // row 1, while a top-down file keeps row 0 first.
    const std::size_t fileRow = height > 0 ? 1 - row : row;
    // Only three bytes are copied, so in 32-bit rows the fourth byte of each pixel stays zero.
    std::memcpy(data.data() + 54 + fileRow * stride + (pixel % 2) * pixelSize, bgr[pixel], 3);
  }
  return data;
}

// A bitmap file of the given kind: extra is the palette (4 bytes an entry) or the bit-field masks
// that follow the 40-byte header, pixels the stored pixel data.
std::string Bmp(std::int32_t width, std::int32_t height, std::uint16_t bitCount, std::uint32_t compression,
                const std::string& extra, const std::string& pixels) {
  std::string data(54, '\0');
  data[0] = 'B';
  data[1] = 'M';
  // Pixels start right after the palette or masks: with FourColours (16 bytes) that is offset 70.
  Put32(data, 10, static_cast<std::uint32_t>(54 + extra.size()));
  Put32(data, 14, 40);
  Put32(data, 18, static_cast<std::uint32_t>(width));
  Put32(data, 22, static_cast<std::uint32_t>(height));
  data[26] = 1;
  data[28] = static_cast<char>(bitCount);
  Put32(data, 30, compression);
  // For 8 bits or fewer the colours-used field holds the palette entry count, 16 / 4 = 4 for
  // FourColours.
  if (bitCount <= 8) Put32(data, 46, static_cast<std::uint32_t>(extra.size() / 4));
  data += extra + pixels;
  // The file size is written last, once the palette and pixels have been appended.
  Put32(data, 2, static_cast<std::uint32_t>(data.size()));
  return data;
}

// Red, white, blue and green as palette entries (blue, green, red, unused).
const std::string FourColours = Bytes({0, 0, 255, 0, 255, 255, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0});

}  // namespace

TEST(TThPicture, PaletteRunLengthAndSixteenBitBitmapsDecode) {
  // Every picture is 2 × 2: red, white on top; blue, green below (rows stored from the bottom).
  const std::vector<std::uint8_t> square = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 255};
  // Rows are stored bottom first and padded to four bytes, so the 8-bit data 2, 3, 0, 0, 0, 1, 0,
  // 0 is blue, green, then red, white. The 4-bit case packs two indices a byte, high nibble first
  // (0x23). Run-length pairs are a count then an index; 0, 0 ends a line, 0, 1 ends the picture,
  // and 0, 3 opens a literal run of three indices padded to even length. The 5-5-5 words 0x001F,
  // 0x03E0, 0x7C00 and 0x7FFF are blue, green, red and white; the 5-6-5 case gives its masks after
  // the header.
  const struct {
    const char* name;
    std::string data;
    std::vector<std::uint8_t> pixels;
  } cases[] = {
      {"8 bits with a palette", Bmp(2, 2, 8, 0, FourColours, Bytes({2, 3, 0, 0, 0, 1, 0, 0})), square},
      {"4 bits with a palette", Bmp(2, 2, 4, 0, FourColours, Bytes({0x23, 0, 0, 0, 0x01, 0, 0, 0})), square},
      {"1 bit with a palette",
       Bmp(2, 2, 1, 0, Bytes({0, 0, 0, 0, 255, 255, 255, 0}), Bytes({0x40, 0, 0, 0, 0x80, 0, 0, 0})),
       {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
      {"8 bits run-length encoded", Bmp(2, 2, 8, 1, FourColours, Bytes({1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1})), square},
      {"4 bits run-length encoded", Bmp(2, 2, 4, 2, FourColours, Bytes({2, 0x23, 0, 0, 2, 0x01, 0, 1})), square},
      {"8 bits run-length, a literal run",
       Bmp(3, 1, 8, 1, FourColours, Bytes({0, 3, 0, 1, 2, 0, 0, 1})),
       {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255}},
      {"run-length ending early keeps the first colour",
       Bmp(2, 1, 8, 1, FourColours, Bytes({1, 3})),
       {0, 255, 0, 255, 255, 0, 0, 255}},
      {"16 bits 5-5-5", Bmp(2, 2, 16, 0, "", Bytes({0x1F, 0, 0xE0, 0x03, 0, 0x7C, 0xFF, 0x7F})), square},
      {"16 bits 5-6-5",
       Bmp(2, 2, 16, 3, Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}),
           Bytes({0x1F, 0, 0xE0, 0x07, 0, 0xF8, 0xFF, 0xFF})),
       square},
  };
  // In the early-ending case the second pixel is never written and is expected as palette entry 0,
  // red.
  for (const auto& c : cases) {
    TThPicture picture;
    ASSERT_TRUE(picture.Assign(PictureKind::Bitmap, c.data)) << c.name;
    const auto image = picture.Image();
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_EQ(image->Pixels, c.pixels) << c.name;
  }
}

TEST(PictureRecord, UndecodablePictureIsKeptAsBytesAndTheDocumentReads) {
  // A picture whose kind this program cannot decode: it draws nothing, and is saved again unchanged.
  const std::string unknownBmp = Bmp(2, 2, 8, 4, FourColours, "JPEG in a bitmap");
  StreamWriter stored;
  // A picture record is an int32 byte count, an int32 kind, then the file bytes.
  stored.WriteInt32(static_cast<std::int32_t>(unknownBmp.size()));
  stored.WriteInt32(static_cast<std::int32_t>(PictureKind::Bitmap));
  stored.WriteBytes(unknownBmp);
  TThPicture picture;
  StreamReader reader(stored.Buffer());
  ASSERT_TRUE(ReadPicture(picture, reader));
  EXPECT_EQ(picture.Kind(), PictureKind::Bitmap);
  EXPECT_EQ(picture.Image(), nullptr);
  StreamWriter saved;
  ASSERT_TRUE(WritePicture(picture, saved));
  // Identical bytes show that the undecodable file is kept verbatim.
  EXPECT_EQ(saved.Buffer(), stored.Buffer());
}

TEST(PictureRecord, EmptyHolderIsFourZeroBytesAndReadsBackEmpty) {
  TThPicture empty;
  StreamWriter writer;
  ASSERT_TRUE(WritePicture(empty, writer));
  // An empty holder writes only a zero size and no kind.
  EXPECT_EQ(writer.Buffer(), std::string(4, '\0'));

  TThPicture target;
  // The target starts out holding a PNG, so the test shows that reading an empty record clears it
  // rather than keeping the old picture.
  ASSERT_TRUE(target.Assign(PictureKind::Png, SamplePng()));
  StreamReader reader(writer.Buffer());
  ASSERT_TRUE(ReadPicture(target, reader));
  EXPECT_TRUE(target.IsEmpty());
}

TEST(PictureRecord, PngIsSizeKindAndFileImageAndReadsBackWithIdenticalPixels) {
  const std::string png = SamplePng();
  TThPicture picture;
  ASSERT_TRUE(picture.Assign(PictureKind::Png, png));
  StreamWriter writer;
  ASSERT_TRUE(WritePicture(picture, writer));
  const std::string& bytes = writer.Buffer();
  // Eight bytes of size and kind come before the PNG file.
  ASSERT_EQ(bytes.size(), 8 + png.size());
  std::int32_t size = 0;
  std::memcpy(&size, bytes.data(), 4);
  EXPECT_EQ(static_cast<std::size_t>(size), png.size());
  // The kind stored for a PNG is 4; the metafile test below expects 2.
  EXPECT_EQ(bytes.substr(4, 4), Bytes({4, 0, 0, 0}));
  // The next eight bytes are the PNG signature, so the file follows the two fields unchanged.
  EXPECT_EQ(bytes.substr(8, 8), Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

  TThPicture read;
  StreamReader reader(bytes);
  ASSERT_TRUE(ReadPicture(read, reader));
  EXPECT_EQ(read.Kind(), PictureKind::Png);
  EXPECT_EQ(read.Encoded(), png);  // kept as given, never re-encoded
  ASSERT_NE(read.Image(), nullptr);
  EXPECT_EQ(read.Image()->Pixels, SamplePixels().Pixels);
}

TEST(PictureRecord, UnknownKindLeavesThePictureEmptyAndSkipsItsBytes) {
  // Size 3 and kind 7, which the reader does not know; 'a', 'b', 'c' are the picture's bytes and
  // 42 belongs to whatever follows.
  const std::string bytes = Bytes({3, 0, 0, 0, 7, 0, 0, 0, 'a', 'b', 'c', 42});
  StreamReader reader(bytes);
  TThPicture picture;
  ASSERT_TRUE(picture.Assign(PictureKind::Png, SamplePng()));
  ASSERT_TRUE(ReadPicture(picture, reader));
  EXPECT_TRUE(picture.IsEmpty());
  std::uint8_t next = 0;
  ASSERT_TRUE(reader.ReadByte(next));
  // Reading 42 next proves that exactly the three picture bytes were skipped.
  EXPECT_EQ(next, 42);
}

TEST(PictureRecord, DamagedRecordsFail) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"size beyond the bytes left", Bytes({0x00, 0x94, 0x35, 0x77, 4, 0, 0, 0, 1, 2, 3})},
      {"negative size", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0})},
      {"size without a kind", Bytes({4, 0, 0, 0})},
  };
  for (const auto& c : cases) {
    TThPicture picture;
    StreamReader reader(c.bytes);
    EXPECT_FALSE(ReadPicture(picture, reader)) << c.name;
    // The reader itself is left marked as failed, not only the return value.
    EXPECT_TRUE(reader.Failed()) << c.name;
  }
}

TEST(TThPicture, DecodesEachRasterKind) {
  const struct {
    const char* name;
    PictureKind kind;
    std::string data;
    int width;
    int height;
  } cases[] = {
      {"png", PictureKind::Png, SamplePng(), 3, 2},
      {"jpeg", PictureKind::Jpeg, GreyJpeg(17, 9), 17, 9},
      {"bmp 24 bottom-up", PictureKind::Bitmap, SampleBmp(2), 2, 2},
      {"bmp 24 top-down", PictureKind::Bitmap, SampleBmp(-2), 2, 2},
      {"bmp 32", PictureKind::Bitmap, SampleBmp(2, 32), 2, 2},
  };
  for (const auto& c : cases) {
    TThPicture picture;
    ASSERT_TRUE(picture.Assign(c.kind, c.data)) << c.name;
    EXPECT_EQ(picture.Width(), c.width) << c.name;
    EXPECT_EQ(picture.Height(), c.height) << c.name;
    const auto image = picture.Image();
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_EQ(image->Pixels.size(), static_cast<std::size_t>(c.width * c.height * 4)) << c.name;
    // A second call returns the same pointer, so the decoded pixels are kept and shared rather
    // than decoded again.
    EXPECT_EQ(picture.Image(), image) << c.name;  // decoded once, then shared
  }
}

TEST(TThPicture, BitmapRowsComeOutTopFirstInRgba) {
  const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 255};
  const struct {
    std::int32_t height;
    std::uint16_t bitCount;
  } cases[] = {{2, 24}, {-2, 24}, {2, 32}};
  for (const auto& c : cases) {
    TThPicture picture;
    ASSERT_TRUE(picture.Assign(PictureKind::Bitmap, SampleBmp(c.height, c.bitCount)));
    EXPECT_EQ(picture.Image()->Pixels, expected) << c.height << " " << c.bitCount;
  }
}

TEST(TThPicture, JpegGreyStaysGrey) {
  TThPicture picture;
  ASSERT_TRUE(picture.Assign(PictureKind::Jpeg, GreyJpeg(8, 8)));
  const auto image = picture.Image();
  ASSERT_NE(image, nullptr);
  // JPEG is lossy, so grey 128 may come back within 2; alpha must be 255.
  EXPECT_NEAR(image->Pixels[0], 128, 2);
  EXPECT_EQ(image->Pixels[3], 255);
}

TEST(TThPicture, MetafileIsKeptAsBytesAndDrawsNothing) {
  TThPicture picture;
  ASSERT_TRUE(picture.Assign(PictureKind::Metafile, "\x01\x00\x00\x00 some EMF records"));
  EXPECT_EQ(picture.Kind(), PictureKind::Metafile);
  EXPECT_EQ(picture.Image(), nullptr);
  StreamWriter writer;
  ASSERT_TRUE(WritePicture(picture, writer));
  EXPECT_EQ(writer.Buffer().substr(4, 4), Bytes({2, 0, 0, 0}));
}

TEST(TThPicture, RefusesDamagedOrHugeImagesBeforeDecoding) {
  std::string hugeBmp = SampleBmp();
  // 100000 × 100000 is 10^10 pixels, the "10 gigapixels" case.
  Put32(hugeBmp, 18, 100000);
  Put32(hugeBmp, 22, 100000);
  std::string shortBmp = SampleBmp();
  // 60 bytes keep the 54-byte headers but only 6 of the 16 pixel bytes.
  shortBmp.resize(60);
  std::string truncatedPng = SamplePng();
  truncatedPng.resize(20);
  std::string hugePng = SamplePng();
  // The IHDR width and height, big-endian, follow the signature and the chunk's length and type.
  const unsigned char big[] = {0x00, 0x01, 0x00, 0x00};
  // Offset 16 is 8 signature bytes plus the 4-byte length and 4-byte type; 0x00010000 big-endian
  // is 65536, written for both width and height.
  std::memcpy(hugePng.data() + 16, big, 4);
  std::memcpy(hugePng.data() + 20, big, 4);
  const struct {
    const char* name;
    PictureKind kind;
    std::string data;
  } cases[] = {
      {"bmp of 10 gigapixels", PictureKind::Bitmap, hugeBmp},
      {"bmp cut inside its pixels", PictureKind::Bitmap, shortBmp},
      {"bmp of 8 bits without its palette", PictureKind::Bitmap, SampleBmp(2, 8)},
      {"png cut inside its header", PictureKind::Png, truncatedPng},
      {"png claiming 65536 squared", PictureKind::Png, hugePng},
      {"jpeg that is a png", PictureKind::Jpeg, SamplePng()},
      {"jpeg cut to its marker", PictureKind::Jpeg, "\xFF\xD8\xFF"},
      {"empty", PictureKind::Png, ""},
  };
  for (const auto& c : cases) {
    TThPicture picture;
    EXPECT_FALSE(picture.Assign(c.kind, c.data)) << c.name;
    // A refused Assign must leave the holder empty.
    EXPECT_TRUE(picture.IsEmpty()) << c.name;
  }
}

TEST(TThPicture, JpegCutInsideItsDataDecodesToNothingWithoutCrashing) {
  std::string jpeg = GreyJpeg(64, 64);
  jpeg.resize(jpeg.size() - 10);  // inside the scan data, after the headers
  TThPicture picture;
  ASSERT_TRUE(picture.Assign(PictureKind::Jpeg, jpeg));  // its header is whole
  // The decode may yield nothing or a whole image; either is accepted, but a whole one must still
  // be 64 × 64 RGBA.
  if (const auto image = picture.Image()) {
    EXPECT_EQ(image->Pixels.size(), 64u * 64 * 4);
  }
}

TEST(TThPicture, AssignImageStoresAPng) {
  TThPicture picture;
  // AssignImage stores the pixels PNG-encoded; PNG is lossless, so decoding gives back exactly the
  // same pixels.
  ASSERT_TRUE(picture.AssignImage(SamplePixels()));
  EXPECT_EQ(picture.Kind(), PictureKind::Png);
  RasterImage decoded;
  ASSERT_TRUE(DecodePng(picture.Encoded(), decoded));
  EXPECT_EQ(decoded.Pixels, SamplePixels().Pixels);
}
