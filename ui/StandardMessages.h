// The messages and questions that several windows put to the user, each worded in one place.
#pragma once

class LocalPath;
class MessageBoxes;
class QString;
class QWidget;
class Utf8Text;

void ReportUnreadable(MessageBoxes& messages, QWidget* parent, const LocalPath& path, const Utf8Text& reason);
void ReportUnwritable(MessageBoxes& messages, QWidget* parent, const LocalPath& path, const Utf8Text& reason);
void Inform(MessageBoxes& messages, QWidget* parent, const QString& text);
bool Ask(MessageBoxes& messages, QWidget* parent, const QString& text);
// True when the user agrees to go on without saving the document's changes.
bool ConfirmDropUnsaved(MessageBoxes& messages, QWidget* parent);
