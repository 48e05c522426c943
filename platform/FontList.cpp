// The list of installed scalable font faces from which the dialogs build their font choice.
#include "platform/FontList.h"

#include "platform/FontCatalog.h"

#include <QCollator>

#include <algorithm>

void EnumFontEntries(QStringList& target, bool sorted) {
  const QString language = FontCatalog::userLanguage();
  const FontCatalog catalog;
  QStringList entries;
  for (const FontCatalog::Family& family : catalog.families()) {
    // The Chinese and Korean editions of a pan-CJK family would only repeat its Japanese one.
    if (family.Japanese && !family.servesJapanese()) continue;
    const QString name = family.nameIn(language);
    const QString charset = QString::number(family.Japanese ? JapaneseCharset : AnsiCharset);
    entries << name + u':' + charset;
    if (family.Japanese) entries << u'@' + name + u':' + charset;
  }
  if (sorted) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), collator);
    auto same = [&collator](const QString& a, const QString& b) { return collator.compare(a, b) == 0; };
    entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
  }
  target = entries;
}

void GetFontNames(QStringList& target) {
  EnumFontEntries(target, true);
  for (QString& entry : target) entry = entry.section(u':', 0, 0);
}
