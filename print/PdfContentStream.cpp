// The drawing operators of one PDF page.
#include "print/PdfContentStream.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cmath>

namespace {

constexpr int Decimals = 5;  // a hundred-thousandth of a unit: far below a printer's dot at any scale used

}  // namespace

QByteArray PdfContentStream::number(double value) {
  if (!std::isfinite(value)) return "0";
  QByteArray text = QByteArray::number(value, 'f', Decimals);
  if (text.contains('.')) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
  }
  if (text == "-0") return "0";
  return text;
}

QByteArray PdfContentStream::textString(const QString& text) {
  QByteArray bytes = "<FEFF";
  for (const QChar unit : text) bytes += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
  return bytes + '>';
}

void PdfContentStream::numbers(std::initializer_list<double> values) {
  for (const double value : values) m_data += number(value) + ' ';
}

void PdfContentStream::append(const PdfContentStream& other) { m_data += other.m_data; }

void PdfContentStream::saveState() { m_data += "q\n"; }

void PdfContentStream::restoreState() { m_data += "Q\n"; }

void PdfContentStream::transform(const QTransform& t) {
  numbers({t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()});
  m_data += "cm\n";
}

void PdfContentStream::fillColor(const QColor& color) {
  numbers({color.redF(), color.greenF(), color.blueF()});
  m_data += "rg\n";
}

void PdfContentStream::strokeColor(const QColor& color) {
  numbers({color.redF(), color.greenF(), color.blueF()});
  m_data += "RG\n";
}

void PdfContentStream::lineWidth(double width) {
  numbers({width});
  m_data += "w\n";
}

void PdfContentStream::fillRectangle(const QRectF& rect) {
  numbers({rect.x(), rect.y(), rect.width(), rect.height()});
  m_data += "re f\n";
}

void PdfContentStream::drawImage(const QByteArray& name) { m_data += '/' + name + " Do\n"; }

void PdfContentStream::beginText() { m_data += "BT\n"; }

void PdfContentStream::endText() { m_data += "ET\n"; }

void PdfContentStream::font(const QByteArray& name) { m_data += '/' + name + " 1 Tf\n"; }

void PdfContentStream::textRenderMode(int mode) { m_data += QByteArray::number(mode) + " Tr\n"; }

void PdfContentStream::textMatrix(const QTransform& t) {
  numbers({t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()});
  m_data += "Tm\n";
}

void PdfContentStream::showGlyph(quint32 glyph) {
  m_data += '<' + QByteArray::number(glyph & 0xFFFF, 16).rightJustified(4, '0').toUpper() + "> Tj\n";
}

void PdfContentStream::beginActualText(const QString& text) {
  m_data += "/Span << /ActualText " + textString(text) + " >> BDC\n";
}

void PdfContentStream::endActualText() { m_data += "EMC\n"; }
