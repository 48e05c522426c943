// The files of the program's data folder, and filling it from the factory files.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

// Paths below the data folder; folder names end in "/".
class DataFolder {
 public:
  explicit DataFolder(LocalPath folder);

  const LocalPath& Path() const { return m_folder; }
  LocalPath BasicConfigPath() const { return m_folder + "basic.dat"; }
  LocalPath PrintConfigPath() const { return m_folder + "print.dat"; }
  LocalPath DefaultDocumentPath() const { return m_folder + "default.dat"; }
  LocalPath TemplateListPath() const { return m_folder + "template.dat"; }
  LocalPath DefaultTemplateListPath() const { return m_folder + "template_default.dat"; }
  LocalPath BackGroundFolder() const { return m_folder + "bg/"; }
  LocalPath RecentDocumentsPath() const { return m_folder + "recent.txt"; }

  // Creates the folder with its missing parents, then copies every factory file it lacks from
  // factoryFolder (bg/, default.dat, template_default.dat, template.dat), as an installer would;
  // whatever else lies there, such as the manual, stays with the program.
  // A file the user already has is never overwritten. error names what could not be copied.
  [[nodiscard]] bool InstallFactoryFiles(const LocalPath& factoryFolder, Utf8Text& error) const;

 private:
  LocalPath m_folder;
};
