// The print dialog's list of printers, read afresh each time the user opens it.
#pragma once

#include <QComboBox>

// A printer added while the dialog is open shows as soon as the list is opened again.
class PrinterList : public QComboBox {
  Q_OBJECT

 public:
  explicit PrinterList(QWidget* parent = nullptr);

  void showPopup() override;

 signals:
  // The list is about to open: its items may be replaced before it shows them.
  void aboutToOpen();
};
