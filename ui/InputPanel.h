// The input panel on the left of the main window: the title and names, or the CSV columns and rows.
#pragma once

#include "ui/DocumentChange.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>

class ImageButton;
class MessageBoxes;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TThNoshiManager;

// Binds its controls to the document's Title and Name frames and to its CSV table. It changes the
// document itself and tells the window through its signals, which redraw the sheet.
class InputPanel : public QWidget {
  Q_OBJECT

 public:
  InputPanel(MessageBoxes& messages, QWidget* parent = nullptr);

  // document must outlive the next setDocument.
  void setDocument(TThNoshiManager* document);
  // The stored face name ("@衡山毛筆フォント") that the brush button gives the title and the names;
  // empty when no brush face is installed, which disables the button.
  void setBrushFace(const QString& face);
  // Fills every control from the document, their signals blocked meanwhile.
  void UpdateInputControls();
  // Clears list and offers "未選択" and one item per column, "1列目" onwards, each followed by the
  // text firstRow has in that column; selects item index when it is one of them, "未選択" otherwise.
  static void FillColumnCombo(QComboBox& list, const QStringList& firstRow, int columnCount, int index);

  ImageButton& selectTemplateButton() const { return *m_selectTemplate; }
  ImageButton& loadCsvButton() const { return *m_loadCsv; }
  ImageButton& clearCsvButton() const { return *m_clearCsv; }
  ImageButton& printButton() const { return *m_print; }
  ImageButton& brushButton() const { return *m_brush; }

 signals:
  // The document changed through the panel: one step of its history, and the sheet must be redrawn.
  void documentEdited(DocumentChange change);
  // Another CSV row became current: the sheet must be redrawn, nothing was modified.
  void lineChanged();

 private:
  // The column lists in the order the CSV table stores its choices.
  enum ColumnList { Title, TitleLeft, TitleRight, Name, NameLeft, NameRight, ColumnListCount };
  enum class LineStep { Previous, Next, First, Last };

  QWidget* buildNormalPage();
  QWidget* buildCsvPage();
  QWidget* buildCsvControl();
  QWidget* buildPrintPanel();
  QComboBox* addColumnList(const char* objectName);
  // A 毛筆で書く button on parent; the normal and the CSV page each have one.
  ImageButton* makeBrushButton(const char* objectName, QWidget* parent);

  // Copies the title and name boxes into the Title and Name frames; change tells which box was typed in.
  void InputAreaChange(DocumentChange change);
  // Stores the six column choices in the CSV table.
  void ColumnChoiceChange();
  // Refuses a text that code page 932 cannot hold: tells the user and shows the stored text again.
  bool acceptsText(const QString& text);
  void pngBtnChangeDrawModeToCsvClick();
  void pngBtnChangeDrawModeToNomalClick();
  // Switches from the mode from to the mode to; any other stored mode is refused with a message.
  void switchDrawMode(std::uint8_t from, std::uint8_t to);
  void pngBtnLineChangeClick(LineStep step);
  // Writes the title and the names in the brush face.
  void pngBtnBrushFontClick();

  MessageBoxes& m_messages;
  TThNoshiManager* m_document = nullptr;

  QTabWidget* m_pages = nullptr;
  QWidget* m_normalPage = nullptr;
  QWidget* m_csvPage = nullptr;
  QLineEdit* m_title = nullptr;
  QPlainTextEdit* m_names = nullptr;
  QWidget* m_csvControl = nullptr;
  std::array<QComboBox*, ColumnListCount> m_columnLists{};
  QLabel* m_lineLabel = nullptr;
  ImageButton* m_selectTemplate = nullptr;
  ImageButton* m_loadCsv = nullptr;
  ImageButton* m_clearCsv = nullptr;
  ImageButton* m_print = nullptr;
  ImageButton* m_brush = nullptr;
  ImageButton* m_brushCsv = nullptr;  // the same command on the CSV page
  QString m_brushFace;
};
