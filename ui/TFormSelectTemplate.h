// The dialog that makes a sheet from a template.
#pragma once

#include "model/TThTemplateList.h"
#include "ui/BackGroundThumbnails.h"

#include <QDialog>

#include <array>

class QPushButton;
class TemplateSlot;
class TThBackGroundImageList;
class TThNoshiManager;

// Forty slots of thumbnail and title; one press on a slot puts its title into the Title frame and
// its background into the document, and closes the dialog with the result 1.
class TFormSelectTemplate : public QDialog {
  Q_OBJECT

 public:
  // Works only on the objects Execute is given.
  explicit TFormSelectTemplate(QWidget* parent = nullptr);

  // Shows the dialog modally on the three objects; 1 when a template was applied to document.
  int Execute(TThTemplateList& templates, TThBackGroundImageList& backGroundImages, TThNoshiManager& document);
  // The first half of Execute: takes the objects and fills the slots, without showing.
  void prepare(TThTemplateList& templates, TThBackGroundImageList& backGroundImages, TThNoshiManager& document);
  // Fills the slots from the lists taken by prepare; slots without a template are shown unfilled.
  void FillTemplateSlots();
  // Applies template tag and closes the dialog; a slot without a template does nothing.
  void TemplateObjMouseDown(int tag);

 protected:
  void done(int result) override;

 private:
  void buildControls();

  TThTemplateList* m_templates = nullptr;
  TThBackGroundImageList* m_backGroundImages = nullptr;
  TThNoshiManager* m_document = nullptr;
  BackGroundThumbnails m_thumbnails;
  std::array<TemplateSlot*, TThTemplateList::SlotCount> m_slots{};
  QPushButton* m_btnClose = nullptr;
};
