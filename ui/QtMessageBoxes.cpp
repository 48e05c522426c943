// The program's message boxes shown with Qt's, buttons labelled in Japanese.
#include "ui/QtMessageBoxes.h"

#include "common/PhraseWrap.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The widest a line is let grow before it is broken: about 36 full-width characters, and never
// wider than most of the screen.
int LineWidthLimit(const QFontMetrics& metrics, const QWidget* parent) {
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const int limit = 36 * metrics.horizontalAdvance(QChar(0x3042));
  return screen != nullptr ? std::min(limit, screen->availableGeometry().width() * 3 / 4) : limit;
}

// The messages separate their lines with CR LF; the box wants plain line breaks. The label is
// made as wide as the widest line, so that the box wraps none of them again.
void SetMessage(QMessageBox& box, QString text, const QWidget* parent) {
  QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (label == nullptr) {
    box.setText(text);
    return;
  }
  const QFontMetrics metrics = label->fontMetrics();
  const int limit = LineWidthLimit(metrics, parent);
  // Japanese has no spaces between words, and the box's own wrapping breaks between any two
  // characters (できませ / ん): the lines are broken between phrases here, before the box sees them.
  const auto width = [&metrics](std::u16string_view piece) {
    return static_cast<double>(metrics.horizontalAdvance(QString::fromUtf16(piece.data(), std::ssize(piece))));
  };
  QStringList lines;
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    for (const std::u16string& wrapped : WrapBetweenPhrases(line.toStdU16String(), width, limit)) {
      lines += QString::fromStdU16String(wrapped);
      widest = std::max(widest, metrics.horizontalAdvance(lines.last()));
    }
  }
  box.setText(lines.join(u'\n'));
  // A few pixels over the text's own width: the label needs them for its frame.
  label->setMinimumWidth(std::min(widest, limit) + metrics.averageCharWidth());
}

}  // namespace

void QtMessageBoxes::information(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, QString(), QMessageBox::NoButton, parent);
  SetMessage(box, text, parent);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

bool QtMessageBoxes::question(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, QString(), QMessageBox::NoButton, parent);
  SetMessage(box, text, parent);
  QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}
