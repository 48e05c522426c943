// Writing code page 932 test data as readable UTF-8 literals.
#pragma once

#include <string>
#include <string_view>

// The code page 932 bytes of a UTF-8 text; fails the calling test when a character cannot be held.
std::string Sjis(std::string_view utf8);
// The UTF-8 form of code page 932 bytes, for readable failure messages.
std::string Utf8(std::string_view sjis);
