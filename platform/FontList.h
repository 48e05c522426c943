// The list of installed scalable font faces from which the dialogs build their font choice.
#pragma once

#include <QStringList>

// Character-set numbers of the entries: Japanese faces report 128, all others 0.
inline constexpr int JapaneseCharset = 128;
inline constexpr int AnsiCharset = 0;

// Fills target with "face:charset" for every installed TrueType or OpenType family, named as the
// user's locale names it (IPA明朝 under a Japanese locale, IPAMincho elsewhere); a family that
// serves Japanese is listed a second time with "@" in front, its vertical-writing variant, and the
// Chinese and Korean editions of pan-CJK families are left out. sorted sorts the entries and drops
// duplicates, comparing by the locale without regard to letter case.
void EnumFontEntries(QStringList& target, bool sorted);

// EnumFontEntries sorted, each entry cut before its first ":".
void GetFontNames(QStringList& target);
