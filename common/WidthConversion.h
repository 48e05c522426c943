// Full-width and half-width forms of code page 932 text.
#pragma once

#include "common/Cp932Text.h"

// Every character that has a full-width form is replaced by it: ASCII letters, digits,
// punctuation, the space and half-width katakana (ｶﾞ becomes ガ). Line breaks pass unchanged.
Cp932Text ToFullWidth(const Cp932Text& sjis);

// The reverse mapping: full-width ASCII forms and katakana become half-width.
Cp932Text ToHalfWidth(const Cp932Text& sjis);

// A character whose converted form code page 932 cannot hold, and a byte that is not valid
// Shift-JIS, stays as it was. Neither function limits the length of the text.
