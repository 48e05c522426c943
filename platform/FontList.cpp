// The list of installed scalable font faces from which the dialogs build their font choice.
#include "platform/FontList.h"

#include <QCollator>
#include <QFontDatabase>

#include <algorithm>

void EnumFontEntries(QStringList& target, bool sorted) {
  QStringList entries;
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isScalable(family) || QFontDatabase::isPrivateFamily(family)) continue;
    const bool japanese = QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
    const QString charset = QString::number(japanese ? JapaneseCharset : AnsiCharset);
    entries << family + u':' + charset;
    if (japanese) entries << u'@' + family + u':' + charset;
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
