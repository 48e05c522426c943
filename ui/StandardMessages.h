// The messages and questions that several windows put to the user, each worded in one place.
#pragma once

#include <string>

class MessageBoxes;
class QString;
class QWidget;

void ReportUnreadable(MessageBoxes& messages, QWidget* parent, const std::string& path, const std::string& reason);
void ReportUnwritable(MessageBoxes& messages, QWidget* parent, const std::string& path, const std::string& reason);
void Inform(MessageBoxes& messages, QWidget* parent, const QString& text);
bool Ask(MessageBoxes& messages, QWidget* parent, const QString& text);
// True when the user agrees to go on without saving the document's changes.
bool ConfirmDropUnsaved(MessageBoxes& messages, QWidget* parent);
