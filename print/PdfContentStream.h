// The drawing operators of one PDF page.
#pragma once

#include <QByteArray>

#include <initializer_list>

class QColor;
class QRectF;
class QString;
class QTransform;

// Collects the operators of a page's content stream, with numbers written as short as they can
// be at the precision a page needs.
class PdfContentStream {
 public:
  void saveState();
  void restoreState();
  // Concatenates transform with the current one (cm).
  void transform(const QTransform& transform);
  void fillColor(const QColor& color);
  void strokeColor(const QColor& color);
  void lineWidth(double width);
  void fillRectangle(const QRectF& rect);
  // Paints the image XObject named name (without "/") over the unit square.
  void drawImage(const QByteArray& name);

  void beginText();
  void endText();
  // Font name (without "/") at size 1, so that the text matrix alone sizes the glyphs.
  void font(const QByteArray& name);
  // 0 fills the glyphs; 2 fills and strokes them.
  void textRenderMode(int mode);
  void textMatrix(const QTransform& matrix);
  // Starts the next line at (x, y) of the current line's space (Td).
  void moveText(double x, double y);
  // Shows the glyphs of a two-byte CID font whose glyphCode()s codes joins, one after the other.
  void showGlyphs(const QByteArray& codes);
  // What the glyphs until endActualText stand for, when their font cannot say it.
  void beginActualText(const QString& text);
  void endActualText();

  // Drops every operator, keeping the room they took for the next page's.
  void clear() { m_data.resize(0); }
  // Adds the operators of other after those written so far.
  void append(const PdfContentStream& other);

  const QByteArray& data() const { return m_data; }

  // A PDF text string of text: UTF-16BE with its byte order mark, in hexadecimal.
  static QByteArray textString(const QString& text);
  static QByteArray number(double value);
  // The two bytes of a glyph's code in a string of showGlyphs, in hexadecimal.
  static QByteArray glyphCode(quint32 glyph);
  // value as a reader reads it back from number().
  static double rounded(double value);

 private:
  void numbers(std::initializer_list<double> values);

  QByteArray m_data;
};
