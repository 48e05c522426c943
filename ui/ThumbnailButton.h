// A square button showing a background thumbnail, for the slots of the template settings.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// Shows its picture fitted inside a thin frame, lit on hover; a null picture leaves the frame empty.
class ThumbnailButton : public QAbstractButton {
  Q_OBJECT

 public:
  // tag is the number of the slot the button belongs to.
  ThumbnailButton(const QString& objectName, int tag, QWidget* parent = nullptr);

  int tag() const { return m_tag; }
  const QPixmap& picture() const { return m_picture; }
  void setPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_tag;
  QPixmap m_picture;
};
