// The messages and questions that several windows put to the user, each worded in one place.
#include "ui/StandardMessages.h"

#include "platform/ApplicationTitle.h"
#include "platform/LocalPathQString.h"
#include "platform/MessageBoxes.h"
#include "platform/Utf8QString.h"

#include <QDir>

namespace {
// Paths appear in messages with the platform's own separators.
QString ShownPath(const LocalPath& path) { return QDir::toNativeSeparators(LocalPathToQString(path)); }
}  // namespace

// The file name stands in corner brackets, the reason on the line below; both reports go through
// Inform and so carry the application's title.
void ReportUnreadable(MessageBoxes& messages, QWidget* parent, const LocalPath& path, const Utf8Text& reason) {
  Inform(messages, parent,
         QStringLiteral("「%1」を読み込めませんでした。\n%2").arg(ShownPath(path), Utf8ToQString(reason)));
}

void ReportUnwritable(MessageBoxes& messages, QWidget* parent, const LocalPath& path, const Utf8Text& reason) {
  Inform(messages, parent,
         QStringLiteral("「%1」に保存できませんでした。\n%2").arg(ShownPath(path), Utf8ToQString(reason)));
}

// Every message and question here is titled with ApplicationTitle.
void Inform(MessageBoxes& messages, QWidget* parent, const QString& text) {
  messages.information(parent, ApplicationTitle(), text);
}

// True only when the user answers yes, as the message boxes report it.
bool Ask(MessageBoxes& messages, QWidget* parent, const QString& text) {
  return messages.question(parent, ApplicationTitle(), text);
}

// True means the unsaved edits may be discarded and the caller goes on.
bool ConfirmDropUnsaved(MessageBoxes& messages, QWidget* parent) {
  return Ask(messages, parent, QStringLiteral("編集中のデータは保存されていません。保存せず処理を続行しますか？"));
}
