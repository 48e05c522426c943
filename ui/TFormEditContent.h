// The dialog that edits one frame's text and font.
#pragma once

#include <QDialog>
#include <QStringList>

#include <cstdint>

class ColorSwatch;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class NoshiSession;
class QToolButton;
class TThBasicConfig;
class TThStringFrame;

// Every change goes into the edited frame at once and the sheet is redrawn; there is no OK or
// Cancel. In CSV mode, where the texts come from the table, only the font controls are shown.
class TFormEditContent : public QDialog {
  Q_OBJECT

 public:
  // Works on the session's document; each change is one step of its history.
  TFormEditContent(NoshiSession& session, QWidget* parent = nullptr);

  // Shows the dialog modally on frame, which it edits until it is closed.
  int Execute(TThStringFrame& frame, const TThBasicConfig& basicConfig, std::uint8_t drawMode);
  // The first half of Execute: takes the frame and fills the controls from it, without showing.
  void prepare(TThStringFrame& frame, const TThBasicConfig& basicConfig, std::uint8_t drawMode);
  TThStringFrame* editedFrame() const { return m_editedFrame; }

 protected:
  void done(int result) override;

 private:
  void buildControls();
  void LoadControls();
  void InputAreaChange(QObject* sender);
  void ShapeFontColorMouseDown();
  void pngBtnInsertMergeStringClick();
  void fitToDrawMode();

  NoshiSession& m_session;
  TThStringFrame* m_editedFrame = nullptr;
  const TThBasicConfig* m_basicConfig = nullptr;
  std::uint8_t m_drawMode = 0;

  QComboBox* m_fontList = nullptr;
  QStringList m_fontNames;  // the font list's items
  QComboBox* m_fontSize = nullptr;
  ColorSwatch* m_fontColor = nullptr;
  QToolButton* m_fontBold = nullptr;
  QButtonGroup* m_layout = nullptr;
  QComboBox* m_lineSpace = nullptr;
  QLabel* m_contentLabel = nullptr;
  QPlainTextEdit* m_content = nullptr;
  QLabel* m_mergeLabel = nullptr;
  QPlainTextEdit* m_mergeString = nullptr;
  QPushButton* m_insertMerge = nullptr;
};
