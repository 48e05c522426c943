// The files of the program's data folder, and filling it from the factory files.
#pragma once

#include <string>

// Paths below the data folder; folder names end in "/". Paths are the file system's bytes.
class DataFolder {
 public:
  explicit DataFolder(std::string folder);

  const std::string& Path() const { return m_folder; }
  std::string BasicConfigPath() const { return m_folder + "basic.dat"; }
  std::string PrintConfigPath() const { return m_folder + "print.dat"; }
  std::string DefaultDocumentPath() const { return m_folder + "default.dat"; }
  std::string TemplateListPath() const { return m_folder + "template.dat"; }
  std::string DefaultTemplateListPath() const { return m_folder + "template_default.dat"; }
  std::string BackGroundFolder() const { return m_folder + "bg/"; }
  std::string RecentDocumentsPath() const { return m_folder + "recent.txt"; }

  // Creates the folder with its missing parents, then copies every factory file it lacks from
  // factoryFolder (bg/, default.dat, template_default.dat, template.dat), as an installer would;
  // whatever else lies there, such as the manual, stays with the program.
  // A file the user already has is never overwritten. error names what could not be copied.
  [[nodiscard]] bool InstallFactoryFiles(const std::string& factoryFolder, std::string& error) const;

 private:
  std::string m_folder;
};
