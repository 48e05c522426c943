// Which installed fonts draw a face name stored in a document.
#pragma once

#include <QString>
#include <QStringList>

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

  // The face that has a glyph for character; the Japanese face when neither has one.
  FontFace& faceFor(char32_t character) const;
  // True when face has no bold design of its own and drawing has to embolden it.
  bool needsSyntheticBold(const FontFace& face) const;
};

// Resolves stored face names (code page 932 bytes, "@ＭＳ 明朝" for example) to installed families:
// the family of that name when one is installed, else a Japanese face of the same kind. The stored
// name is only read. Face choices are cached; the installed fonts are read once, on the GUI thread.
class FontResolver {
 public:
  enum class Kind { Mincho, Gothic };

  FontResolver();
  ~FontResolver();
  FontResolver(const FontResolver&) = delete;
  FontResolver& operator=(const FontResolver&) = delete;

  // Gothic when the name says ゴシック, ｺﾞｼｯｸ, Gothic or Sans; Mincho for every other name.
  static Kind kindOf(const QString& faceName);

  // The installed family that draws storedFace; never empty.
  QString family(std::string_view storedFace);
  // The installed face of kind that covers Japanese: IPAMincho or IPAGothic where installed, else
  // another Japanese face of that kind, else any Japanese face.
  QString japaneseFamily(Kind kind);

  // The faces for storedFace at weight (400 regular, 700 bold); valid while the resolver lives.
  const FaceChoice& choice(std::string_view storedFace, int weight);

 private:
  FontFace& face(const QString& family, bool bold);
  QString installedFamily(const QString& name) const;

  QStringList m_families;
  QStringList m_japaneseFamilies;
  std::map<std::pair<QString, bool>, FontFace*> m_faceIndex;
  std::vector<std::unique_ptr<FontFace>> m_faces;
  std::map<std::string, FaceChoice, std::less<>> m_choices[2];  // regular, bold
};
