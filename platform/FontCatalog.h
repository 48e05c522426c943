// The installed outline fonts as fontconfig knows them, grouped into families with all their names.
#pragma once

#include "platform/FontKind.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reads fontconfig's current configuration once. A family goes by several names, one per language
// of its name table (IPAMincho and IPA明朝); every name finds it, whatever the user's locale, and
// its first name, the same under every locale, identifies it.
class FontCatalog {
 public:
  struct Family {
    QStringList Names;                   // fontconfig's order: the English name first where the font has one
    QStringList Languages;               // the language of each name ("en", "ja"), empty where the font gives none
    QString File;                        // the file of the family's regular face, or of its face nearest to regular
    int Index = 0;                       // the face's index in File (a font collection holds several)
    bool FixedPitch = false;             // only full-width and half-width advances, as fontconfig measured them
    bool Japanese = false;               // covers fontconfig's Japanese orthography
    std::optional<FontKind> DesignKind;  // as the font's OS/2 table says; read for Japanese families only

    // The name in language ("ja-jp", "ja", "en"), or in the same language for another territory;
    // the first name when the font has none in that language.
    QString nameIn(const QString& language) const;
    // True when name is one of the family's names, letter case aside.
    bool answersTo(const QString& name) const;
    // A Japanese family that is not the Chinese or Korean edition of a pan-CJK family (such a
    // family comes once per region, its name ending in SC, TC, HK, KR …; the JP edition stays).
    bool servesJapanese() const;
  };

  FontCatalog();

  // Sorted by first name.
  const std::vector<Family>& families() const { return m_families; }
  // The family that answers to name, with or without a " [foundry]" suffix; nullptr when none does.
  const Family* find(const QString& name) const;

  // The language the user's locale names fonts in, in fontconfig's form ("ja-jp", "c").
  static QString userLanguage();

 private:
  std::vector<Family> m_families;
};
