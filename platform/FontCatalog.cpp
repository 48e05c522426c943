// The installed outline fonts as fontconfig knows them, grouped into families with all their names.
#include "platform/FontCatalog.h"

#include <QLocale>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The last word of a pan-CJK family's name says the region its glyph forms follow.
const QStringList OtherRegions = {QStringLiteral("SC"), QStringLiteral("TC"), QStringLiteral("HK"),
                                  QStringLiteral("HC"), QStringLiteral("KR"), QStringLiteral("K"),
                                  QStringLiteral("CN"), QStringLiteral("TW")};

// An absent nth value gives an empty string, which is how the caller's name loop knows where to
// stop.
QString patternString(FcPattern* pattern, const char* object, int n) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// The getter's result is ignored: value is preset to fallback, so an object the pattern lacks
// yields fallback.
int patternInteger(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  FcPatternGetInteger(pattern, object, 0, &value);
  return value;
}

// Qt lists a family that several foundries offer as "Name [foundry]".
QString withoutFoundry(const QString& name) {
  // bracket > 0 keeps a name that starts with " [" whole; "Sazanami [misc]" becomes "Sazanami".
  const qsizetype bracket = name.lastIndexOf(u" [");
  return bracket > 0 && name.endsWith(u']') ? name.left(bracket) : name;
}

// TrueType and OpenType only: a Type 1 font cannot be shaped or measured in design units.
bool isUsableOutline(FcPattern* pattern) {
  FcBool outline = FcFalse;
  FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
  const QString format = patternString(pattern, FC_FONTFORMAT, 0);
  // "CFF" is fontconfig's format name for OpenType with PostScript outlines.
  return outline && (format == u"TrueType" || format == u"CFF");
}

bool coversJapanese(FcPattern* pattern) {
  FcLangSet* languages = nullptr;
  // Only an exact "ja" in the face's language set counts.
  return FcPatternGetLangSet(pattern, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// How far a face is from the plain upright regular one of normal width that stands for its family.
int distanceFromRegular(FcPattern* pattern) {
  // The penalty outweighs any weight or width gap, so an upright face is preferred; a bold upright
  // face scores |200 − 80| = 120.
  constexpr int SlantedPenalty = 1000;
  const int weight = patternInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  const int width = patternInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  const int slant = patternInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  return std::abs(weight - FC_WEIGHT_REGULAR) + std::abs(width - FC_WIDTH_NORMAL) +
         (slant == FC_SLANT_ROMAN ? 0 : SlantedPenalty);
}

// Lets the unique_ptr destroy the font set on every return from the constructor.
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

}  // namespace

QString FontCatalog::Family::nameIn(const QString& language) const {
  // "ja-jp" gives "ja". An exact match returns at once; otherwise the first name with the same
  // primary language wins. Names is never empty for a catalog family.
  const QString primary = language.section(u'-', 0, 0);
  qsizetype sameLanguage = -1;
  for (qsizetype i = 0; i < Names.size(); ++i) {
    if (Languages[i].compare(language, Qt::CaseInsensitive) == 0) return Names[i];
    if (sameLanguage < 0 && Languages[i].section(u'-', 0, 0).compare(primary, Qt::CaseInsensitive) == 0)
      sameLanguage = i;
  }
  return Names[sameLanguage < 0 ? 0 : sameLanguage];
}

bool FontCatalog::Family::answersTo(const QString& name) const { return Names.contains(name, Qt::CaseInsensitive); }

bool FontCatalog::Family::servesJapanese() const {
  // The last word is taken: "Noto Sans CJK SC" ends in "SC" and is excluded, while a JP edition
  // stays.
  return Japanese && std::none_of(Names.cbegin(), Names.cend(),
                                  [](const QString& name) { return OtherRegions.contains(name.section(u' ', -1)); });
}

FontCatalog::FontCatalog() {
  FcPattern* any = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, FC_SPACING, FC_WEIGHT, FC_WIDTH,
                                          FC_SLANT, FC_OUTLINE, FC_FONTFORMAT, FC_LANG, nullptr);
  const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, any, objects));
  FcObjectSetDestroy(objects);
  FcPatternDestroy(any);
  // FcFontList can fail; the catalog is then simply empty.
  if (!fonts) return;

  // Keyed by first name, so m_families comes out sorted in QString order.
  std::map<QString, Family> byName;
  std::map<QString, int> chosenDistance;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* pattern = fonts->fonts[i];
    if (!isUsableOutline(pattern)) continue;
    QStringList names;
    QStringList languages;
    // Names and languages are appended together, so they stay index-parallel even where a language
    // is empty.
    for (int n = 0;; ++n) {
      const QString name = patternString(pattern, FC_FAMILY, n);
      if (name.isEmpty()) break;
      names << name;
      languages << patternString(pattern, FC_FAMILYLANG, n);
    }
    if (names.isEmpty() || names.front().startsWith(u'.')) continue;

    // A further name in the first name's language is a family of its own (a condensed width, say),
    // as in Qt; a name in another language is the same family translated.
    std::vector<std::pair<QStringList, QStringList>> groups{{{names[0]}, {languages[0]}}};
    for (qsizetype n = 1; n < names.size(); ++n) {
      // Names [Foo, Foo Condensed, フー] in [en, en, ja] give the groups {Foo, フー} and {Foo
      // Condensed}.
      if (languages[n] == languages[0]) {
        groups.push_back({{names[n]}, {languages[n]}});
      } else {
        groups[0].first << names[n];
        groups[0].second << languages[n];
      }
    }

    const int distance = distanceFromRegular(pattern);
    for (const auto& [groupNames, groupLanguages] : groups) {
      Family& family = byName[groupNames[0]];
      for (qsizetype n = 0; n < groupNames.size(); ++n) {
        // A name already present is skipped together with its language, which keeps the two lists
        // parallel across faces.
        if (family.Names.contains(groupNames[n])) continue;
        family.Names << groupNames[n];
        family.Languages << groupLanguages[n];
      }
      // A family covers Japanese if any of its faces does.
      family.Japanese = family.Japanese || coversJapanese(pattern);
      const auto chosen = chosenDistance.find(groupNames[0]);
      // A face only replaces the chosen one when strictly nearer to regular; on a tie the first
      // face listed stays.
      if (chosen != chosenDistance.end() && chosen->second <= distance) continue;
      chosenDistance[groupNames[0]] = distance;
      family.File = patternString(pattern, FC_FILE, 0);
      family.Index = patternInteger(pattern, FC_INDEX, 0);
      family.FixedPitch = patternInteger(pattern, FC_SPACING, FC_PROPORTIONAL) >= FC_DUAL;
    }
  }

  m_families.reserve(byName.size());
  for (auto& [name, family] : byName) {
    // This opens each Japanese family's font file to read its OS/2 table.
    if (family.Japanese) family.DesignKind = KindOfFontFile(family.File, family.Index);
    m_families.push_back(std::move(family));
  }
}

const FontCatalog::Family* FontCatalog::find(const QString& name) const {
  // The search is linear and case-insensitive; the first family in sorted order that answers wins.
  const QString bare = withoutFoundry(name);
  for (const Family& family : m_families)
    if (family.answersTo(bare)) return &family;
  return nullptr;
}

// "ja_JP" becomes "ja-jp".
QString FontCatalog::userLanguage() { return QLocale().name().replace(u'_', u'-').toLower(); }
