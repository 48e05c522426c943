// The command bar across the top of the main window.
#pragma once

#include <QWidget>

class ImageButton;
class QMenu;
class QToolButton;

// The document, sheet and settings commands, left to right, on the bar's background.
class CommandBar : public QWidget {
  Q_OBJECT

 public:
  explicit CommandBar(QWidget* parent = nullptr);

  ImageButton& pngBtnNew() const { return *m_new; }
  ImageButton& pngBtnOpen() const { return *m_open; }
  ImageButton& pngBtnSave() const { return *m_save; }
  ImageButton& pngBtnChangePenColor() const { return *m_penColor; }
  ImageButton& pngBtnChangeBGImage() const { return *m_backGround; }
  ImageButton& pngBtnAdjustStrFrame() const { return *m_adjust; }
  ImageButton& pngBtnConfigLayout() const { return *m_layout; }
  ImageButton& pngBtnConfigBasic() const { return *m_basic; }
  ImageButton& pngBtnConfigNoshiTemplate() const { return *m_templates; }
  ImageButton& pngBtnManual() const { return *m_manual; }
  // The arrow beside 開く and its menu of the documents used last, which the commands fill.
  QToolButton& recentDocumentsButton() const { return *m_recentButton; }
  QMenu& recentDocumentsMenu() const { return *m_recentMenu; }

 private:
  ImageButton* m_new = nullptr;
  ImageButton* m_open = nullptr;
  ImageButton* m_save = nullptr;
  ImageButton* m_penColor = nullptr;
  ImageButton* m_backGround = nullptr;
  ImageButton* m_adjust = nullptr;
  ImageButton* m_layout = nullptr;
  ImageButton* m_basic = nullptr;
  ImageButton* m_templates = nullptr;
  ImageButton* m_manual = nullptr;
  QToolButton* m_recentButton = nullptr;
  QMenu* m_recentMenu = nullptr;
};
