// Typed text that code page 932 cannot hold is refused with a word to the user.
#pragma once

#include <QString>

class MessageBoxes;
class QWidget;

// True when every character of text can be stored; otherwise tells the user which one cannot.
bool AcceptsCp932(const QString& text, MessageBoxes& messages, QWidget* parent);
