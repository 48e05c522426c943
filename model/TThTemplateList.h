// The templates of the template dialogs' 40 slots, and their file.
#pragma once

#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include "model/TThTemplate.h"

#include <memory>
#include <string>
#include <vector>

class TThTemplateList {
 public:
  // The dialogs show this many slots; entry i is slot i.
  static constexpr int SlotCount = 40;

  int Add(std::unique_ptr<TThTemplate> entry);
  // Null for an index out of range.
  TThTemplate* Items(int index) const;
  int Count() const { return static_cast<int>(m_templates.size()); }
  // Destroys the templates, from the last to the first.
  void Clear();

  // Replaces the list by the file's entries. The list is emptied first, so a file that cannot be
  // read leaves it empty; a damaged file leaves the entries read before the damage. LastError
  // tells why a load or save failed.
  bool LoadFromFile(const LocalPath& path);
  // Writes the list without ever destroying the previous file: a failed save keeps it.
  bool SaveToFile(const LocalPath& path) const;
  const Utf8Text& LastError() const { return m_lastError; }

 private:
  std::vector<std::unique_ptr<TThTemplate>> m_templates;
  mutable Utf8Text m_lastError;
};
