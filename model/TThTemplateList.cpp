// The templates of the template dialogs' 40 slots, and their file.
#include "model/TThTemplateList.h"

#include "model/FileIo.h"
#include "model/FileLimits.h"
#include "model/StreamReader.h"
#include "model/StreamWriter.h"

namespace {
constexpr const char* TemplateListHeader = "FILE_HEADER_TEMPLATE_LIST";
}  // namespace

int TThTemplateList::Add(std::unique_ptr<TThTemplate> entry) {
  m_templates.push_back(std::move(entry));
  return Count() - 1;
}

TThTemplate* TThTemplateList::Items(int index) const {
  return index >= 0 && index < Count() ? m_templates[static_cast<std::size_t>(index)].get() : nullptr;
}

void TThTemplateList::Clear() {
  while (!m_templates.empty()) m_templates.pop_back();
}

bool TThTemplateList::LoadFromFile(const LocalPath& path) {
  Clear();
  std::string data;
  if (!ReadWholeFile(path, data, m_lastError, MaxTemplateListFileBytes)) return false;
  StreamReader stream(data);
  std::int32_t count = 0;
  // The count is not trusted: every entry takes at least eight bytes or fails the stream, and the
  // loop stops at the first failure, so no more entries are made than the bytes can hold.
  if (stream.ReadFileHeader() && stream.ReadInt32(count)) {
    for (std::int32_t i = 0; i < count; ++i) {
      // Kept whatever its reader reports: a damaged entry holds what could be read.
      auto entry = std::make_unique<TThTemplate>();
      const bool read = entry->LoadFromStream(stream);
      Add(std::move(entry));
      if (!read) break;
    }
  }
  m_lastError = stream.Error();
  return !stream.Failed();
}

bool TThTemplateList::SaveToFile(const LocalPath& path) const {
  StreamWriter stream;
  stream.WriteFileHeader(TemplateListHeader);
  stream.WriteInt32(Count());
  for (const auto& entry : m_templates) entry->SaveToStream(stream);
  if (stream.Failed()) {
    m_lastError = Utf8Text("テンプレートが大きすぎて保存できません");
    return false;
  }
  return ReplaceFileContents(path, stream.Buffer(), m_lastError);
}
