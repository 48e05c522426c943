// The dialog of the frame layout settings: the five percentages that place the frames.
#pragma once

#include <QDialog>
#include <QMetaObject>

#include <array>
#include <vector>

class ImageButton;
class LayoutDiagram;
class QComboBox;
class NoshiSession;
class TThNoshiLayout;

// Edits the open document's layout in place; there is no OK or Cancel. Every change places all
// frames anew, those moved by hand included, and marks the document modified. The post and name
// shares are kept at a sum of 39.
class TFormConfigLayout : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  TFormConfigLayout(NoshiSession& session, QWidget* parent = nullptr);

  // Shows the dialog modally on layout, which it edits until it is closed. The result means nothing.
  int Execute(TThNoshiLayout& layout);
  // The first half of Execute: takes layout and fills the lists, without showing.
  void prepare(TThNoshiLayout& layout);
  // Selects each field's value in its list, or the field's default when the list lacks it; the
  // change handlers are detached meanwhile.
  void LoadControls();

 protected:
  // Lets go of the layout: the document that holds it may be replaced while the dialog is closed.
  void done(int result) override;

 private:
  // The lists in the order of the layout's fields.
  enum List { HorizontalSpace, CenterMargin, UpDownMargin, Post, Name, ListCount };

  void InputAreaChange(QObject* sender);
  void pngBtnResetClick();

  NoshiSession& m_session;
  TThNoshiLayout* m_layout = nullptr;

  LayoutDiagram* m_diagram = nullptr;
  std::array<QComboBox*, ListCount> m_lists{};
  ImageButton* m_reset = nullptr;
};
