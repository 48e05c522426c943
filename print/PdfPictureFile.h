// A picture file's bytes as the data of a PDF image, where the format allows it.
#pragma once

#include <QByteArray>

class PictureData;

// The entries and the data of an image XObject that shows a picture file without decoding it:
// a JPEG as DCTDecode, a PNG's compressed rows under Flate with the PNG predictor. Only pictures
// that decode to the same pixels either way are taken: JPEG in grey or RGB (from YCbCr or stored
// so); PNG that is not interlaced, has no transparency and no gamma but sRGB's, in grey of 1, 2,
// 4 or 8 bits, RGB of 8 bits or a palette of 1 to 8 bits. Others (and BMP) are decoded as before.
// A file is checked as far as its structure goes (signature, chunk lengths and CRCs, header, JPEG
// markers); its compressed data is left to the reader, as decoding it is what this avoids.
class PdfPictureFile {
 public:
  // False when picture must be decoded to go into a PDF.
  bool read(const PictureData& picture);

  // The image dictionary's entries, without << >> and /Length.
  const QByteArray& dictionary() const { return m_dictionary; }
  const QByteArray& data() const { return m_data; }

 private:
  bool readJpeg(const PictureData& picture);
  bool readPng(const PictureData& picture);

  QByteArray m_dictionary;
  QByteArray m_data;
};
