// Which installed fonts draw a face name stored in a document.
#include "platform/FontResolver.h"

#include "platform/Cp932QString.h"
#include "platform/FontFace.h"

#include <QFontDatabase>

namespace {

constexpr int EmboldenedFromWeight = 600;  // from DemiBold up a weight asks for the bold face

// The brush faces Debian packages, the most legible first; the cursive ones are hard to read on a gift.
const QStringList BrushFamilies = {QStringLiteral("KouzanBrushFont"), QStringLiteral("AoyagiKouzanFontT"),
                                   QStringLiteral("AoyagiSosekiFont2"), QStringLiteral("KouzanBrushFontGyousyo"),
                                   QStringLiteral("KouzanBrushFontSousyo")};

// The family part of a stored name: "@" asks for vertical writing and is not part of it.
QString faceName(const Cp932Text& storedFace) {
  std::string_view face = storedFace.view();
  if (face.starts_with('@')) face.remove_prefix(1);
  return Cp932ToQString(face);
}

// The form under which Qt's family names are looked up.
QString folded(const QString& family) {
  const qsizetype bracket = family.lastIndexOf(u" [");
  return (bracket > 0 && family.endsWith(u']') ? family.left(bracket) : family).toCaseFolded();
}

}  // namespace

FontFace& FaceChoice::faceFor(char32_t character) const { return Primary->hasGlyph(character) ? *Primary : *Japanese; }

bool FaceChoice::needsSyntheticBold(const FontFace& face) const { return Bold && !face.isBold(); }

FontResolver::FontResolver() {
  // Qt names a family in the locale's language and lists a family several foundries offer once per foundry.
  const QStringList families = QFontDatabase::families();
  for (const QString& family : families) m_qtFamilies.insert(folded(family), family);
}

FontResolver::~FontResolver() = default;

FontResolver::Kind FontResolver::kindOf(const QString& faceName) const {
  const FontCatalog::Family* family = m_catalog.find(faceName);
  if (family != nullptr && family->DesignKind) return *family->DesignKind;
  return KindFromName(faceName);
}

QString FontResolver::family(const Cp932Text& storedFace) {
  const QString name = faceName(storedFace);
  const QString installed = installedFamily(name);
  return installed.isEmpty() ? japaneseFamily(kindOf(name)) : installed;
}

QString FontResolver::japaneseFamily(Kind kind) {
  const auto known = m_japaneseFamilies.find(kind);
  if (known != m_japaneseFamilies.end()) return known->second;

  const FontCatalog::Family* preferred =
      m_catalog.find(kind == Kind::Gothic ? QStringLiteral("IPAGothic") : QStringLiteral("IPAMincho"));
  std::vector<const FontCatalog::Family*> candidates;
  if (preferred != nullptr && preferred->Japanese) candidates.push_back(preferred);
  // The catalog is sorted by first name, which is the same under every locale.
  for (bool fixedPitchOnly : {true, false})
    for (const FontCatalog::Family& family : m_catalog.families())
      if (family.servesJapanese() && (family.FixedPitch || !fixedPitchOnly) && kindOf(family.Names.front()) == kind)
        candidates.push_back(&family);
  for (const FontCatalog::Family& family : m_catalog.families())
    if (family.servesJapanese()) candidates.push_back(&family);

  QString chosen;
  for (const FontCatalog::Family* family : candidates) {
    chosen = qtFamily(*family);
    if (!chosen.isEmpty()) break;
  }
  // Without a Japanese face at all, the system's own font keeps every name drawable.
  if (chosen.isEmpty()) chosen = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return m_japaneseFamilies.emplace(kind, chosen).first->second;
}

QString FontResolver::brushFamily() const {
  const QString language = FontCatalog::userLanguage();
  for (const QString& name : BrushFamilies)
    if (const FontCatalog::Family* family = m_catalog.find(name); family != nullptr && family->servesJapanese())
      return family->nameIn(language);
  return {};
}

bool FontResolver::sameFamily(const QString& first, const QString& second) const {
  const FontCatalog::Family* family = m_catalog.find(first);
  return family != nullptr && family == m_catalog.find(second);
}

const FaceChoice& FontResolver::choice(const Cp932Text& storedFace, int weight) {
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
  choice.Vertical = storedFace.view().starts_with('@');
  choice.Bold = bold;
  return choices.emplace(storedFace, choice).first->second;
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
  if (name.isEmpty()) return {};
  if (const FontCatalog::Family* family = m_catalog.find(name)) return qtFamily(*family);
  // A family fontconfig does not list, one the program registered with Qt itself for instance.
  return m_qtFamilies.value(folded(name));
}

QString FontResolver::qtFamily(const FontCatalog::Family& family) const {
  for (const QString& name : family.Names) {
    const QString qtName = m_qtFamilies.value(folded(name));
    if (!qtName.isEmpty()) return qtName;
  }
  return {};
}
