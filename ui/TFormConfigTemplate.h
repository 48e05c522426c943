// The dialog that edits the templates.
#pragma once

#include "model/TThTemplateList.h"
#include "ui/BackGroundThumbnails.h"

#include <QDialog>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class NoshiSession;
class ThumbnailButton;
class TThBackGroundImageList;

// Forty slots of background and title, in four columns of ten. Every change goes into the template
// list at once; when the dialog closes, whatever its result, the list is written to template.dat.
class TFormConfigTemplate : public QDialog {
  Q_OBJECT

 public:
  // Made once by the main window, whose document and settings it works on.
  TFormConfigTemplate(NoshiSession& session, QWidget* parent = nullptr);

  // Shows the dialog modally on the two lists; the result means nothing to the caller.
  int Execute(TThTemplateList& templates, TThBackGroundImageList& backGroundImages);
  // The first half of Execute: takes the lists and fills the controls, without showing.
  void prepare(TThTemplateList& templates, TThBackGroundImageList& backGroundImages);
  // Fills the slots from the lists taken by prepare, the change handlers detached meanwhile; slots
  // without a template are shown empty and take no input.
  void LoadControls();

 protected:
  void done(int result) override;

 private:
  void buildControls();
  QWidget* buildHelpBox();
  // Stores the title of slot tag; a click on its image also steps its background to the next one.
  void InputAreaChange(int tag, bool imageClicked);
  void pngBtnResetClick();
  void saveTemplates(const TThTemplateList& templates);

  NoshiSession& m_session;
  TThTemplateList* m_templates = nullptr;
  // The background number and title of every entry as the dialog opened: closing without an edit
  // writes nothing.
  std::vector<std::pair<std::int32_t, Cp932Text>> m_openedWith;
  TThBackGroundImageList* m_backGroundImages = nullptr;
  BackGroundThumbnails m_thumbnails;
  double m_scale = 1.0;

  std::array<ThumbnailButton*, TThTemplateList::SlotCount> m_buttons{};
  std::array<QLineEdit*, TThTemplateList::SlotCount> m_edits{};
  std::vector<QLabel*> m_examples;
  std::vector<QLabel*> m_exampleArrows;
};
