// An ordered list of code page 932 texts that cuts CSV text into records and records into fields.
#pragma once

#include "common/Cp932Text.h"

#include <string>
#include <string_view>
#include <vector>

// Each text is one CSV record, quotes and all, taken and given as a view of its code page 932 bytes;
// fields are split from it afresh on every request, each a text of its own.
// The records lie end to end in one buffer, so that a list of millions of short records costs
// little more than its text.
class TThStringList {
 public:
  int Count() const { return static_cast<int>(m_ends.size()); }
  // The empty text for an index out of range; valid until the list changes.
  std::string_view Strings(int index) const;
  void Add(std::string_view text);
  void Clear();

  // Replaces the list by the records of text: a CR, an LF or a CR LF outside double quotes ends a
  // record, a line break at the very end adds none, and a zero byte ends the text.
  void SetTextStr(std::string_view text);

  // Full-width spaces become "#SPACE_ZEN#", then half-width ones "#SPACE_HAN#".
  static std::string ProtectSpaces(std::string_view text);
  // The reverse, ignoring letter case, so that either token written in the data becomes a space.
  static std::string RestoreSpaces(std::string_view text);

  // Field column of record index, without its enclosing quotes and with doubled quotes reduced;
  // empty when either index is out of range.
  Cp932Text Field(int index, int column) const;
  // How many fields Field finds in record index; 0 for an empty record or an index out of range.
  int FieldCount(int index) const;
  // Every field of record index, as Field gives them, from one pass over the record.
  std::vector<Cp932Text> Fields(int index) const;

  bool operator==(const TThStringList&) const = default;

 private:
  std::string m_text;               // the records one after another
  std::vector<std::size_t> m_ends;  // where each record ends in m_text
};
