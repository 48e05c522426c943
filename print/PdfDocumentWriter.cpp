// A PDF document written page by page: its pages, the fonts and pictures they share, its title.
#include "print/PdfDocumentWriter.h"

#include "model/RasterImage.h"
#include "print/PdfContentStream.h"
#include "print/PdfEmbeddedFont.h"
#include "print/PdfPictureFile.h"

#include <algorithm>

namespace {

// The alpha value of a pixel that lets nothing behind it show through.
constexpr std::uint8_t Opaque = 255;

}  // namespace

PdfDocumentWriter::PdfDocumentWriter(QIODevice& device) : m_file(device) {}

PdfDocumentWriter::~PdfDocumentWriter() = default;

void PdfDocumentWriter::begin() {
  m_file.begin();
  // Reserved before any page, so every page dictionary can refer to the page tree and the shared
  // resources, which only finish() writes.
  m_pages = m_file.reserveObject();
  m_resources = m_file.reserveObject();
}

void PdfDocumentWriter::addPage(const QSizeF& size, const PdfContentStream& content) {
  const int contents = m_file.reserveObject();
  const int page = m_file.reserveObject();
  // The content stream goes out before the page that points to it; both numbers are reserved
  // first, so the order does not matter.
  m_file.writeStream(contents, "", content.data(), PdfFileWriter::Packing::Fast);
  // The part every page of a size shares is made once.
  if (size != m_pageSize || m_pageHead.isEmpty()) {
    m_pageSize = size;
    m_pageHead = "<< /Type /Page /Parent " + PdfFileWriter::reference(m_pages) + " /MediaBox [0 0 " +
                 PdfContentStream::number(size.width()) + ' ' + PdfContentStream::number(size.height()) +
                 "] /Resources " + PdfFileWriter::reference(m_resources) + " /Contents ";
  }
  m_file.writeObject(page, m_pageHead + PdfFileWriter::reference(contents) + " >>");
  m_pageObjects.push_back(page);
}

PdfEmbeddedFont& PdfDocumentWriter::font(FontFace& face) {
  // operator[] inserts an empty pointer on a face's first request, and it is filled here; later
  // requests for the face get the same font with the glyphs it has recorded.
  std::unique_ptr<PdfEmbeddedFont>& font = m_fonts[&face];
  if (!font) font = std::make_unique<PdfEmbeddedFont>(face, m_file);
  return *font;
}

QByteArray PdfDocumentWriter::fontName(int fontObject) { return "F" + QByteArray::number(fontObject); }

QByteArray PdfDocumentWriter::imageName(const StretchPictureCommand& picture) {
  // A picture with a file is keyed by that file, so every command showing it shares one image; a
  // picture without a file is keyed by its image.
  const void* key = picture.Picture ? static_cast<const void*>(picture.Picture.get()) : picture.Image.get();
  auto found = m_images.find(key);
  // A picture with nothing to show is recorded too, with object 0, so it is not tried again on a
  // later page.
  if (found == m_images.end()) found = m_images.emplace(key, WrittenImage{picture, writePicture(picture)}).first;
  if (found->second.Object == 0) return {};
  return "Im" + QByteArray::number(found->second.Object);
}

int PdfDocumentWriter::writePicture(const StretchPictureCommand& picture) {
  // The file's bytes as they are, where the PDF can show them so: no decoding, no compressing.
  PdfPictureFile file;
  // When there is no file, or the file cannot be taken as it is, the picture's pixels are written
  // instead.
  if (picture.Picture && file.read(*picture.Picture)) {
    const int object = m_file.reserveObject();
    m_file.writeEncodedStream(object, file.dictionary(), file.data());
    return object;
  }
  const std::shared_ptr<const RasterImage> pixels = picture.Pixels();
  // A missing or empty raster gives 0, which imageName() turns into an empty name.
  if (!pixels || pixels->Width <= 0 || pixels->Height <= 0) return 0;
  return writePixels(*pixels);
}

int PdfDocumentWriter::writePixels(const RasterImage& image) {
  const auto pixels = static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height);
  QByteArray colour(static_cast<qsizetype>(pixels * 3), Qt::Uninitialized);
  QByteArray alpha(static_cast<qsizetype>(pixels), Qt::Uninitialized);
  bool transparent = false;
  // Each pixel is four bytes: red, green and blue go to the colour stream, and alpha goes to the
  // mask.
  for (std::size_t k = 0; k < pixels && k * 4 + 3 < image.Pixels.size(); ++k) {
    const std::uint8_t* pixel = &image.Pixels[k * 4];
    std::copy(pixel, pixel + 3, colour.begin() + static_cast<qsizetype>(k * 3));
    alpha[static_cast<qsizetype>(k)] = static_cast<char>(pixel[3]);
    transparent = transparent || pixel[3] != Opaque;
  }
  const QByteArray size = " /Width " + QByteArray::number(image.Width) + " /Height " + QByteArray::number(image.Height);
  const int object = m_file.reserveObject();
  QByteArray mask;
  // The mask is written only when some pixel is not fully opaque; an opaque image is colour alone.
  if (transparent) {
    // The soft mask is a gray image of the same size, tied to the colour image by /SMask.
    const int maskObject = m_file.reserveObject();
    m_file.writeStream(maskObject,
                       "/Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceGray /BitsPerComponent 8", alpha,
                       PdfFileWriter::Packing::Fast);
    mask = " /SMask " + PdfFileWriter::reference(maskObject);
  }
  m_file.writeStream(
      object,
      "/Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Interpolate true" + mask,
      colour, PdfFileWriter::Packing::Fast);
  return object;
}

bool PdfDocumentWriter::finish(const QString& title) {
  QByteArray fonts;
  for (const auto& [face, font] : m_fonts) {
    // Fonts are written first, subset to the glyphs gathered over all the pages; one font that
    // cannot be made stops the document.
    if (!font->write()) {
      m_errorString = QStringLiteral("埋め込むフォントを作れませんでした");
      return false;
    }
    // Each face gives two resource names, for its horizontal and its vertical font, both built by
    // fontName() from their object numbers.
    fonts += '/' + fontName(font->horizontalObject()) + ' ' + PdfFileWriter::reference(font->horizontalObject()) +
             " /" + fontName(font->verticalObject()) + ' ' + PdfFileWriter::reference(font->verticalObject()) + ' ';
  }
  QByteArray images;
  for (const auto& [key, image] : m_images)
    if (image.Object != 0)
      images += "/Im" + QByteArray::number(image.Object) + ' ' + PdfFileWriter::reference(image.Object) + ' ';
  // The one resource dictionary reserved in begin() lists every font and image, so any page can
  // use any of them.
  m_file.writeObject(m_resources, "<< /Font << " + fonts + ">> /XObject << " + images + ">> >>");

  QByteArray kids;
  for (const int page : m_pageObjects) kids += PdfFileWriter::reference(page) + ' ';
  m_file.writeObject(m_pages,
                     "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(m_pageObjects.size()) + " >>");
  // The catalog and info objects are reserved last; the file's finish() then writes the
  // cross-reference table, which needs every reserved object written.
  const int catalog = m_file.reserveObject();
  m_file.writeObject(catalog, "<< /Type /Catalog /Pages " + PdfFileWriter::reference(m_pages) + " >>");
  const int info = m_file.reserveObject();
  m_file.writeObject(info, "<< /Title " + PdfContentStream::textString(title) + " >>");
  m_file.finish(catalog, info);
  return !m_file.failed();
}

// The file's own error is given when it has failed; otherwise the font error set by finish(),
// which is empty when there was none.
QString PdfDocumentWriter::errorString() const { return m_file.failed() ? m_file.errorString() : m_errorString; }
