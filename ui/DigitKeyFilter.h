// Typed characters other than those a number field takes are dropped.
#pragma once

#include <QObject>
#include <QString>

// Installed on a field, lets through the digits, "-" and the given extra characters, and every key
// that types nothing (the arrows, backspace, delete, shortcuts); other typed characters are discarded.
class DigitKeyFilter : public QObject {
  Q_OBJECT

 public:
  DigitKeyFilter(const QString& extra, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString m_allowed;
};
