// Which installed fonts draw a face name stored in a document.
#pragma once

#include "common/Cp932Text.h"
#include "platform/FontCatalog.h"
#include "platform/FontKind.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FontFace;

// The faces that draw one stored face name at one weight.
struct FaceChoice {
  FontFace* Primary = nullptr;   // the installed family the name resolves to
  FontFace* Japanese = nullptr;  // the Japanese face of the name's kind, for characters Primary lacks
  bool Vertical = false;         // the stored name begins with "@"
  bool Bold = false;             // weight 600 or more was asked for

  // The face that draws character with ink (Primary may map it to an empty outline); the Japanese
  // face when Primary cannot.
  FontFace& faceFor(char32_t character) const;
  // True when face has no bold design of its own and drawing has to embolden it.
  bool needsSyntheticBold(const FontFace& face) const;
};

// Resolves stored face names (code page 932 bytes, "@ＭＳ 明朝" for example) to installed families:
// the family known by that name in any language when one is installed, else a Japanese face of the
// same kind. The stored name is only read, and resolves the same under every locale. Face choices
// are cached; the installed fonts are read once, on the GUI thread.
class FontResolver {
 public:
  using Kind = FontKind;

  FontResolver();
  ~FontResolver();
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;

  // The kind of the installed face named faceName as its font declares it; else what the name says.
  Kind kindOf(const QString& faceName) const;

  // The installed family that draws storedFace, as Qt names it; never empty.
  QString family(const Cp932Text& storedFace);
  // The installed face of kind that covers Japanese, as Qt names it: the fixed-pitch IPAMincho or
  // IPAGothic where installed, else a fixed-pitch Japanese face of that kind, else any of that kind,
  // else any Japanese face. The choice never depends on the locale.
  QString japaneseFamily(Kind kind);
  // The installed brush-written (毛筆) Japanese face, as the user's locale names it; empty when
  // none is installed.
  QString brushFamily() const;
  // True when both names name the same installed family, in whichever languages.
  bool sameFamily(const QString& first, const QString& second) const;

  // The faces for storedFace at weight (400 regular, 700 bold); valid while the resolver lives.
  const FaceChoice& choice(const Cp932Text& storedFace, int weight);

 private:
  FontFace& face(const QString& family, bool bold);
  QString installedFamily(const QString& name) const;
  QString qtFamily(const FontCatalog::Family& family) const;

  FontCatalog m_catalog;
  // Qt's family names, found by their letter-case-folded form without a foundry.
  QHash<QString, QString> m_qtFamilies;
  std::map<Kind, QString> m_japaneseFamilies;
  std::map<std::pair<QString, bool>, FontFace*> m_faceIndex;
  std::vector<std::unique_ptr<FontFace>> m_faces;
  std::map<Cp932Text, FaceChoice> m_choices[2];  // regular, bold
};
