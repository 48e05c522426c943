// The drawing operators of one PDF page.
#include "print/PdfContentStream.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <charconv>
#include <cmath>

namespace {

// One step of this size is the finest difference a written number keeps.
constexpr int Decimals = 5;  // a hundred-thousandth of a unit: far below a printer's dot at any scale used
constexpr double Steps = 100000;  // 10 ^ Decimals
constexpr char HexDigits[] = "0123456789ABCDEF";

// Beyond this a value is no place on any page; it is written whole, without decimals.
constexpr double LargestWithDecimals = 1e12;

// Writes value as number() gives it at text, which has room for 32 characters; the end.
char* writeNumber(char* text, double value) {
  // Rounding first makes the digits say exactly what rounded() reports, so a caller measuring with
  // rounded() agrees with what the page says.
  const double shown = PdfContentStream::rounded(value);
  // Above the limit there is no fraction left to keep, and std::to_chars with zero decimals prints
  // the whole number.
  if (std::abs(shown) >= LargestWithDecimals)
    return std::to_chars(text, text + 32, shown, std::chars_format::fixed, 0).ptr;
  // In whole steps the value is exact, so its digits come from integers.
  long long steps = std::llround(shown * Steps);
  // A value that rounds to nothing is written "0", tiny negatives included, so "-0" never appears.
  if (steps == 0) {
    *text = '0';
    return text + 1;
  }
  if (steps < 0) {
    *text++ = '-';
    steps = -steps;
  }
  // The whole part: for 12.5 the steps are 1250000, giving 12.
  text = std::to_chars(text, text + 32, steps / static_cast<long long>(Steps)).ptr;
  long long fraction = steps % static_cast<long long>(Steps);
  if (fraction == 0) return text;
  // Trailing zeros of the fraction are dropped: for 12.5 the fraction 50000 becomes 5 with one
  // digit, so the number is written "12.5".
  int digits = Decimals;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  *text++ = '.';
  // Digits are filled from the right, so leading zeros stay: 0.00123 has fraction 123 over five
  // places and is written "0.00123".
  for (int k = digits - 1; k >= 0; --k, fraction /= 10) text[k] = static_cast<char>('0' + fraction % 10);
  return text + digits;
}

void appendNumber(QByteArray& out, double value) {
  char text[32];
  out.append(text, writeNumber(text, value) - text);
}

// Appends four hexadecimal digits of value.
void appendHex4(QByteArray& out, quint32 value) {
  // Only the low 16 bits are written, in upper case; any higher bits of value are lost.
  const char digits[] = {HexDigits[(value >> 12) & 0xF], HexDigits[(value >> 8) & 0xF], HexDigits[(value >> 4) & 0xF],
                         HexDigits[value & 0xF]};
  out.append(digits, sizeof digits);
}

void appendTextString(QByteArray& out, const QString& text) {
  out += "<FEFF";
  // Each UTF-16 code unit becomes four digits, so a character outside the basic plane goes out as
  // its surrogate pair.
  for (const QChar unit : text) appendHex4(out, unit.unicode());
  out += '>';
}

}  // namespace

double PdfContentStream::rounded(double value) {
  // NaN and infinities become 0, so a page never carries a number a reader cannot parse.
  if (!std::isfinite(value)) return 0;
  return std::abs(value) < LargestWithDecimals ? std::round(value * Steps) / Steps : value;
}

QByteArray PdfContentStream::number(double value) {
  QByteArray text;
  appendNumber(text, value);
  return text;
}

QByteArray PdfContentStream::textString(const QString& text) {
  QByteArray bytes;
  appendTextString(bytes, text);
  return bytes;
}

void PdfContentStream::numbers(std::initializer_list<double> values) {
  // Gathered first: a page writes thousands of numbers, and one append each is cheaper.
  char text[6 * 33];
  char* end = text;
  for (const double value : values) {
    // The buffer holds six numbers of at most 32 characters plus a space. When less than one more
    // number's room is left, the gathered text is appended and the buffer starts over, so a longer
    // list still fits.
    if (end - text > static_cast<std::ptrdiff_t>(sizeof text) - 33) {
      m_data.append(text, end - text);
      end = text;
    }
    // Each number is followed by a space, so the operator appended after the list can follow
    // directly.
    end = writeNumber(end, value);
    *end++ = ' ';
  }
  m_data.append(text, end - text);
}

void PdfContentStream::append(const PdfContentStream& other) { m_data += other.m_data; }

void PdfContentStream::saveState() { m_data += "q\n"; }

void PdfContentStream::restoreState() { m_data += "Q\n"; }

void PdfContentStream::transform(const QTransform& t) {
  // The operands go in the cm order a b c d e f, which QTransform holds as m11 m12 m21 m22 dx dy.
  numbers({t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()});
  m_data += "cm\n";
}

void PdfContentStream::fillColor(const QColor& color) {
  // The components are fractions from 0 to 1, the range that rg and RG take.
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
  // re adds a rectangle path from its corner and its size, and f fills it.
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

void PdfContentStream::moveText(double x, double y) {
  numbers({x, y});
  m_data += "Td\n";
}

QByteArray PdfContentStream::glyphCode(quint32 glyph) {
  QByteArray code;
  appendHex4(code, glyph);
  return code;
}

void PdfContentStream::showGlyphs(const QByteArray& codes) {
  // codes are already hexadecimal digits, so angle brackets are enough to make them a hex string.
  m_data += '<';
  m_data += codes;
  m_data += "> Tj\n";
}

void PdfContentStream::beginActualText(const QString& text) {
  m_data += "/Span << /ActualText ";
  // Each call must be matched by endActualText, whose EMC closes this marked content.
  appendTextString(m_data, text);
  m_data += " >> BDC\n";
}

void PdfContentStream::endActualText() { m_data += "EMC\n"; }
