// A square of one ink colour that the user clicks to change it.
#pragma once

#include <QWidget>

#include <cstdint>

// Shows a colour given as 0x00BBGGRR, the way the documents and settings store it, and reports
// every mouse press; what a press does is up to the dialog.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  ColorSwatch(const QString& objectName, int side, QWidget* parent = nullptr);

  std::uint32_t color() const { return m_color; }
  void setColor(std::uint32_t color);

 signals:
  void pressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::uint32_t m_color = 0;
};
