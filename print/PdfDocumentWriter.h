// A PDF document written page by page: its pages, the fonts and pictures they share, its title.
#pragma once

#include "print/PdfFileWriter.h"
#include "render/Metafile.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class FontFace;
class PdfContentStream;
class PdfEmbeddedFont;
class QIODevice;
struct RasterImage;

// Writes each page as it is added and each picture once, on its first use, so that a job of many
// pages over one background holds it once: a picture file's own bytes where the PDF can take them,
// else its pixels; the fonts, which learn their glyphs from every
// page, are subset and written when the document ends. All pages share one resource dictionary.
class PdfDocumentWriter {
 public:
  explicit PdfDocumentWriter(QIODevice& device);
  ~PdfDocumentWriter();
  PdfDocumentWriter(const PdfDocumentWriter&) = delete;
  PdfDocumentWriter& operator=(const PdfDocumentWriter&) = delete;

  // The file's header; first of all.
  void begin();
  // A page of size points whose content draws in points from the page's bottom-left corner.
  void addPage(const QSizeF& size, const PdfContentStream& content);
  // face embedded in the document.
  PdfEmbeddedFont& font(FontFace& face);
  // The resource name of a font object of font().
  static QByteArray fontName(int fontObject);
  // The resource name of picture's image, written into the file on its first use; empty when the
  // picture has no pixels to show.
  QByteArray imageName(const StretchPictureCommand& picture);
  // Writes the fonts, the shared resources, the page tree and the document's title; false when
  // anything of the document could not be written.
  [[nodiscard]] bool finish(const QString& title);

  // True once a write has failed; nothing written after it counts.
  bool failed() const { return m_file.failed(); }
  // Why the document could not be written.
  QString errorString() const;

 private:
  // The image object of picture; 0 when there is nothing to show.
  int writePicture(const StretchPictureCommand& picture);
  int writePixels(const RasterImage& image);

  struct WrittenImage {
    StretchPictureCommand Picture;  // kept, so that its address is not taken by another one
    int Object = 0;
  };

  PdfFileWriter m_file;
  int m_pages = 0;      // the page tree's object
  int m_resources = 0;  // the resource dictionary every page refers to
  std::vector<int> m_pageObjects;
  QSizeF m_pageSize;       // the size of the page written last
  QByteArray m_pageHead;   // its dictionary up to its content's reference
  std::map<const FontFace*, std::unique_ptr<PdfEmbeddedFont>> m_fonts;
  // By the picture file, or the pixels for a picture of no file.
  std::map<const void*, WrittenImage> m_images;
  QString m_errorString;
};
