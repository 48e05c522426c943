// Writing code page 932 test data as readable UTF-8 literals.
#pragma once

#include "common/Cp932Text.h"
#include "common/LocalPath.h"
#include "common/Utf8Text.h"

#include <ostream>
#include <string>
#include <string_view>

// The code page 932 text of a UTF-8 text; fails the calling test when a character cannot be held.
Cp932Text Sjis(std::string_view utf8);
// The same as bytes, for tests of the byte-level scanning and the file formats.
inline std::string SjisBytes(std::string_view utf8) { return Sjis(utf8).bytes(); }
// The UTF-8 form of code page 932 bytes, for readable failure messages.
std::string Utf8(std::string_view sjis);
inline std::string Utf8(const Cp932Text& sjis) { return Utf8(sjis.view()); }

// Failure messages show the texts readably rather than as byte dumps.
void PrintTo(const Cp932Text& text, std::ostream* out);
void PrintTo(const Utf8Text& text, std::ostream* out);
void PrintTo(const LocalPath& path, std::ostream* out);
inline std::ostream& operator<<(std::ostream& out, const Utf8Text& text) { return out << text.bytes(); }
