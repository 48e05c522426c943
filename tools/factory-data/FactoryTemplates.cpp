// FactoryTemplates.cpp — the factory template list: 40 titles, each with the knot custom pairs it with.
#include "FactoryTemplates.h"

#include "model/TThTemplateList.h"
#include "platform/Cp932QString.h"
#include "platform/LocalPathQString.h"
#include "platform/Utf8QString.h"

#include <QDir>

namespace {

// Background numbers of the factory designs.
enum Background {
  BowWithNoshi = 0,     // 紅白蝶結び: what may happen again
  SquareWithNoshi = 1,  // 紅白結び切り: what should happen once
  SquarePlain = 2,      // 紅白結び切り without のし: illness
  Awaji = 3,            // 紅白あわじ結び
  GoldSilver = 4,       // 金銀結び切り: 寿
  TenCords = 5,         // 紅白十本結び切り: weddings
  BlackWhite = 6,       // 黒白結び切り: condolences
  DoubleSilver = 7,     // 双銀結び切り: condolences, also other faiths
  YellowWhite = 8,      // 黄白結び切り: condolences, western Japan
  BowPlain = 9,         // 紅白蝶結び without のし
  PlainSheet = 10,      // no knot: offerings to a temple
};

struct FactoryTemplate {
  const char16_t* title;
  Background background;
};

constexpr FactoryTemplate Templates[] = {
    {u"御祝", BowWithNoshi},       {u"寿", GoldSilver},           {u"御結婚御祝", TenCords},
    {u"内祝", BowWithNoshi},       {u"結婚内祝", Awaji},          {u"快気祝", SquareWithNoshi},
    {u"御見舞", SquarePlain},      {u"御礼", BowWithNoshi},       {u"御中元", BowWithNoshi},
    {u"御歳暮", BowWithNoshi},     {u"御年賀", BowWithNoshi},     {u"寒中御見舞", BowWithNoshi},
    {u"粗品", BowWithNoshi},       {u"寸志", BowWithNoshi},       {u"御霊前", BlackWhite},
    {u"御仏前", BlackWhite},       {u"御供", YellowWhite},        {u"志", BlackWhite},
    {u"満中陰志", YellowWhite},    {u"粗供養", YellowWhite},      {u"御入学御祝", BowWithNoshi},
    {u"御卒業御祝", BowWithNoshi}, {u"御就職御祝", BowWithNoshi}, {u"御出産御祝", BowWithNoshi},
    {u"御新築御祝", BowWithNoshi}, {u"御開店御祝", BowWithNoshi}, {u"御餞別", BowWithNoshi},
    {u"御挨拶", BowPlain},         {u"御年始", BowWithNoshi},     {u"暑中御見舞", BowWithNoshi},
    {u"残暑御見舞", BowWithNoshi}, {u"御供物", BlackWhite},       {u"御花料", DoubleSilver},
    {u"御布施", PlainSheet},       {u"御車代", PlainSheet},       {u"御膳料", PlainSheet},
    {u"御奉納", BowWithNoshi},     {u"記念品", BowWithNoshi},     {u"賞品", BowWithNoshi},
    {u"御土産", BowPlain},
};
static_assert(std::size(Templates) == TThTemplateList::SlotCount);

}  // namespace

bool FactoryTemplates::write(const QString& folder) {
  TThTemplateList list;
  for (const FactoryTemplate& entry : Templates) {
    auto made = std::make_unique<TThTemplate>();
    made->BackGroundImageNo = entry.background;
    const Cp932Encoding title = QStringToCp932(QString::fromUtf16(entry.title));
    if (!title) {
      m_error = QStringLiteral("cannot hold the title %1 in code page 932").arg(QString::fromUtf16(entry.title));
      return false;
    }
    made->Title = *title.text();
    list.Add(std::move(made));
  }
  const QDir target(folder);
  for (const char* name : {"template_default.dat", "template.dat"}) {
    const QString path = target.filePath(QString::fromLatin1(name));
    if (!list.SaveToFile(QStringToLocalPath(path))) {
      m_error = QStringLiteral("cannot write %1: %2").arg(path, Utf8ToQString(list.LastError()));
      return false;
    }
  }
  return true;
}
