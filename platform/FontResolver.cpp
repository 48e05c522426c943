// Which installed fonts draw a face name stored in a document.
#include "platform/FontResolver.h"

#include "platform/Cp932Text.h"
#include "platform/FontFace.h"

#include <QFontDatabase>

namespace {

constexpr int EmboldenedFromWeight = 600;  // from DemiBold up a weight asks for the bold face

// The family part of a stored name: "@" asks for vertical writing and is not part of it.
QString faceName(std::string_view storedFace) {
  if (storedFace.starts_with('@')) storedFace.remove_prefix(1);
  return SjisToQString(storedFace);
}

// fontconfig lists a family that several foundries offer as "Name [foundry]".
QString withoutFoundry(const QString& family) {
  const qsizetype bracket = family.lastIndexOf(u" [");
  return bracket > 0 && family.endsWith(u']') ? family.left(bracket) : family;
}

}  // namespace

FontFace& FaceChoice::faceFor(char32_t character) const { return Primary->hasGlyph(character) ? *Primary : *Japanese; }

bool FaceChoice::needsSyntheticBold(const FontFace& face) const { return Bold && !face.isBold(); }

FontResolver::FontResolver() : m_families(QFontDatabase::families()) {
  for (const QString& family : std::as_const(m_families))
    if (QFontDatabase::isScalable(family) && QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
      m_japaneseFamilies << family;
}

FontResolver::~FontResolver() = default;

FontResolver::Kind FontResolver::kindOf(const QString& faceName) {
  const bool gothic = faceName.contains(u"ゴシック") || faceName.contains(u"ｺﾞｼｯｸ") ||
                      faceName.contains(u"gothic", Qt::CaseInsensitive) ||
                      faceName.contains(u"sans", Qt::CaseInsensitive);
  return gothic ? Kind::Gothic : Kind::Mincho;
}

QString FontResolver::family(std::string_view storedFace) {
  const QString name = faceName(storedFace);
  const QString installed = installedFamily(name);
  return installed.isEmpty() ? japaneseFamily(kindOf(name)) : installed;
}

QString FontResolver::japaneseFamily(Kind kind) {
  const QString preferred = kind == Kind::Gothic ? QStringLiteral("IPAGothic") : QStringLiteral("IPAMincho");
  if (m_japaneseFamilies.contains(preferred)) return preferred;
  for (const QString& family : std::as_const(m_japaneseFamilies))
    if (kindOf(family) == kind) return family;
  // Without a Japanese face at all, the system's own font keeps every name drawable.
  return m_japaneseFamilies.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()
                                      : m_japaneseFamilies.first();
}

const FaceChoice& FontResolver::choice(std::string_view storedFace, int weight) {
  const bool bold = weight >= EmboldenedFromWeight;
  auto& choices = m_choices[bold ? 1 : 0];
  const auto found = choices.find(storedFace);
  if (found != choices.end()) return found->second;

  const QString name = faceName(storedFace);
  FaceChoice choice;
  choice.Japanese = &face(japaneseFamily(kindOf(name)), bold);
  const QString installed = installedFamily(name);
  choice.Primary = installed.isEmpty() ? choice.Japanese : &face(installed, bold);
  if (!choice.Primary->isValid()) choice.Primary = choice.Japanese;
  choice.Vertical = storedFace.starts_with('@');
  choice.Bold = bold;
  return choices.emplace(std::string(storedFace), choice).first->second;
}

FontFace& FontResolver::face(const QString& family, bool bold) {
  const auto key = std::make_pair(family, bold);
  const auto found = m_faceIndex.find(key);
  if (found != m_faceIndex.end()) return *found->second;

  auto created = std::make_unique<FontFace>(family, bold);
  FontFace* result = created.get();
  // A family without a bold design is drawn from its regular face, emboldened by the painter.
  if (bold && !created->isBold())
    result = &face(family, false);
  else
    m_faces.push_back(std::move(created));
  m_faceIndex.emplace(key, result);
  return *result;
}

QString FontResolver::installedFamily(const QString& name) const {
  for (const QString& family : m_families)
    if (name.compare(family, Qt::CaseInsensitive) == 0 ||
        name.compare(withoutFoundry(family), Qt::CaseInsensitive) == 0)
      return family;
  return {};
}
