// Background picture files in a PDF: taken as they are where the format allows, drawn as before.
#include "PopplerTool.h"
#include "PrintTestSheet.h"

#include "model/JpegCodec.h"
#include "model/TThBasicConfig.h"
#include "model/TThNoshiManager.h"
#include "model/TThPrintConfig.h"
#include "platform/FontResolver.h"
#include "platform/MetafilePainter.h"
#include "platform/QtTextMetrics.h"
#include "print/PdfPrinterDevice.h"
#include "print/PrintJob.h"

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <jpeglib.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Width = 40;
constexpr int Height = 30;
constexpr int Dpi = 150;

enum class PngColour { Grey = 0, Rgb = 2, Palette = 3, RgbAlpha = 6 };

// Which of sixteen colours pixel (x, y) of the test picture has.
int ColourIndex(int x, int y) { return (x * 7 + y * 3 + x * y) % 16; }

// Colour index of the test picture, grey or in colour.
std::array<std::uint8_t, 3> Colour(int index, bool grey) {
  if (grey) return {static_cast<std::uint8_t>(index * 17), static_cast<std::uint8_t>(index * 17),
                    static_cast<std::uint8_t>(index * 17)};
  return {static_cast<std::uint8_t>(index * 16), static_cast<std::uint8_t>(255 - index * 13),
          static_cast<std::uint8_t>((index * 97) % 256)};
}

void AppendChunk(std::string& png, const char* type, const std::string& body) {
  for (const int shift : {24, 16, 8, 0}) png += static_cast<char>((body.size() >> shift) & 0xFF);
  const std::string typed = type + body;
  png += typed;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  for (const int shift : {24, 16, 8, 0}) png += static_cast<char>((crc >> shift) & 0xFF);
}

// The test picture as an 8-bit PNG of colour, each row under the Sub filter so that the predictor
// has work to do, its data split over two IDAT chunks.
std::string Png(PngColour colour, bool grey) {
  std::string rows;
  const int channels = colour == PngColour::Rgb ? 3 : colour == PngColour::RgbAlpha ? 4 : 1;
  for (int y = 0; y < Height; ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < Width; ++x) {
      const auto rgb = Colour(ColourIndex(x, y), grey);
      if (colour == PngColour::Palette)
        row.push_back(static_cast<std::uint8_t>(ColourIndex(x, y)));
      else if (colour == PngColour::Grey)
        row.push_back(rgb[0]);
      else
        row.insert(row.end(), rgb.begin(), rgb.end());
      if (colour == PngColour::RgbAlpha) row.push_back(255);
    }
    rows += '\1';  // Sub
    for (std::size_t k = 0; k < row.size(); ++k)
      rows += static_cast<char>(row[k] - (k >= static_cast<std::size_t>(channels) ? row[k - channels] : 0));
  }
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
            static_cast<uLong>(rows.size()), 9);
  packed.resize(size);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  for (const int value : {Width, Height})
    for (const int shift : {24, 16, 8, 0}) header += static_cast<char>((value >> shift) & 0xFF);
  header += {'\x08', static_cast<char>(colour), '\0', '\0', '\0'};
  AppendChunk(png, "IHDR", header);
  if (colour == PngColour::Palette) {
    std::string palette;
    for (int index = 0; index < 16; ++index)
      for (const std::uint8_t c : Colour(index, grey)) palette += static_cast<char>(c);
    AppendChunk(png, "PLTE", palette);
  }
  AppendChunk(png, "IDAT", packed.substr(0, packed.size() / 2));
  AppendChunk(png, "IDAT", packed.substr(packed.size() / 2));
  AppendChunk(png, "IEND", "");
  return png;
}

// The compressed rows of a PNG: its IDAT chunks' data, joined.
QByteArray PngRows(const std::string& png) {
  QByteArray rows;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = (std::size_t(std::uint8_t(png[at])) << 24) | (std::size_t(std::uint8_t(png[at + 1])) << 16) |
                               (std::size_t(std::uint8_t(png[at + 2])) << 8) | std::size_t(std::uint8_t(png[at + 3]));
    if (png.compare(at + 4, 4, "IDAT") == 0) rows.append(png.data() + at + 8, static_cast<qsizetype>(length));
    at += 12 + length;
  }
  return rows;
}

// The test picture in colour as a JPEG of libjpeg's defaults.
std::string Jpeg() {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = Width;
  info.image_height = Height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(Width * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < Width; ++x) {
      const auto rgb = Colour(ColourIndex(x, static_cast<int>(info.next_scanline)), false);
      std::copy(rgb.begin(), rgb.end(), row.begin() + x * 3);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string jpeg(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}

// pixels as an 8-bit RGBA PNG, which a PDF cannot take as it is: the writer decodes it and stores
// its pixels, as it did with every picture before.
std::string DecodedReference(const RasterImage& image) {
  std::string rows;
  for (int y = 0; y < image.Height; ++y) {
    rows += '\0';
    rows.append(reinterpret_cast<const char*>(image.Pixels.data()) + static_cast<std::size_t>(y) * image.Width * 4,
                static_cast<std::size_t>(image.Width) * 4);
  }
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
            static_cast<uLong>(rows.size()), 9);
  packed.resize(size);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  for (const int value : {image.Width, image.Height})
    for (const int shift : {24, 16, 8, 0}) header += static_cast<char>((value >> shift) & 0xFF);
  header += {'\x08', '\x06', '\0', '\0', '\0'};
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", "");
  return png;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first page of pdf at Dpi, as an uncompressed image: compressing a PNG would take longer
// than all the rest of the test.
QImage PageImage(const QString& pdf, const QString& prefix) {
  RunPopplerTool(u"pdftoppm"_qs, {u"-r"_qs, QString::number(Dpi), u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs,
                                  u"-singlefile"_qs, pdf, prefix});
  return QImage(prefix + u".ppm"_qs);
}

// The encoding pdfimages tells for each image of pdf: "image" for Flate, "jpeg" for DCT.
QStringList ImageEncodings(const QString& pdf) {
  QStringList encodings;
  for (const QString& line :
       QString::fromUtf8(RunPopplerTool(u"pdfimages"_qs, {u"-list"_qs, pdf})).split(u'\n').mid(2))
    if (const QStringList fields = line.simplified().split(u' '); fields.size() > 8) encodings.append(fields[8]);
  return encodings;
}

}  // namespace

class PdfPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const QString& tool : {u"pdfimages"_qs, u"pdftoppm"_qs})
      if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP("the poppler tools are not installed");
  }

  void pictureFileGoesInAsItIs_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("stored");  // what of the file the PDF must hold once
    QTest::addColumn<QString>("encoding");
    const auto bytes = [](const std::string& data) { return QByteArray(data.data(), static_cast<qsizetype>(data.size())); };
    const std::string rgb = Png(PngColour::Rgb, false);
    const std::string palette = Png(PngColour::Palette, false);
    const std::string grey = Png(PngColour::Grey, true);
    const std::string jpeg = Jpeg();
    const int png = static_cast<int>(PictureKind::Png);
    QTest::newRow("PNG, RGB") << png << bytes(rgb) << PngRows(rgb) << u"image"_qs;
    QTest::newRow("PNG, palette") << png << bytes(palette) << PngRows(palette) << u"image"_qs;
    QTest::newRow("PNG, grey") << png << bytes(grey) << PngRows(grey) << u"image"_qs;
    QTest::newRow("JPEG, colour") << static_cast<int>(PictureKind::Jpeg) << bytes(jpeg) << bytes(jpeg) << u"jpeg"_qs;
  }

  void pictureFileGoesInAsItIs() {
    QFETCH(int, kind);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, stored);
    QFETCH(QString, encoding);
    // GIVEN a sheet over the picture file, printed on three pages
    const auto document = makePrintTestDocument();
    QVERIFY(document->Picture.Assign(static_cast<PictureKind>(kind), file.toStdString()));
    const QString pdf = m_folder.filePath(u"file.pdf"_qs);
    QVERIFY(print(*document, pdf, PrintTestRowCount));
    // THEN the PDF holds the file's data once, as one image all the pages show
    const QByteArray written = ReadFile(pdf);
    QCOMPARE(written.count(stored), 1);
    QCOMPARE(ImageEncodings(pdf), QStringList(PrintTestRowCount, encoding));

    // AND its page is the page the decoded pixels make, pixel for pixel
    const auto reference = makePrintTestDocument();
    QVERIFY(reference->Picture.Assign(PictureKind::Png, DecodedReference(*document->Picture.Image())));
    const QString decoded = m_folder.filePath(u"decoded.pdf"_qs);
    QVERIFY(print(*reference, decoded, 1));
    QCOMPARE(ImageEncodings(decoded), QStringList{u"image"_qs});
    QVERIFY(!ReadFile(decoded).contains(stored));
    const QImage page = PageImage(pdf, m_folder.filePath(u"file"_qs));
    QVERIFY(!page.isNull());
    QVERIFY(page == PageImage(decoded, m_folder.filePath(u"decoded"_qs)));
  }

  void pictureThatMustBeDecodedIsStoredAsPixels() {
    // GIVEN a PNG with an alpha channel, which a PDF image has no place for
    const auto document = makePrintTestDocument();
    const std::string rgba = Png(PngColour::RgbAlpha, false);
    QVERIFY(document->Picture.Assign(PictureKind::Png, rgba));
    const QString pdf = m_folder.filePath(u"alpha.pdf"_qs);
    QVERIFY(print(*document, pdf, 1));
    // THEN the PDF stores the pixels, not the file's rows
    QCOMPARE(ImageEncodings(pdf), QStringList{u"image"_qs});
    QVERIFY(!ReadFile(pdf).contains(PngRows(rgba)));
  }

 private:
  // The first rows of document, in CSV mode, into pdf.
  bool print(TThNoshiManager& document, const QString& pdf, int rows) {
    PdfPrinterDevice printer(pdf, QSizeF(297, 210));
    PrintJob job(document, m_basicConfig, m_printConfig, m_metrics, m_painter);
    return job.print(printer, 0, rows - 1).Success;
  }

  QTemporaryDir m_folder;
  FontResolver m_fonts;
  QtTextMetrics m_metrics{m_fonts};
  MetafilePainter m_painter{m_fonts};
  TThBasicConfig m_basicConfig{Cp932Text("/home/user/")};
  TThPrintConfig m_printConfig;
};

QTEST_MAIN(PdfPictureTest)
#include "PdfPictureTest.moc"
