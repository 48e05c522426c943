// Qt's own texts (dialog buttons, the file, colour and print dialogs) in the user's language.
#pragma once

class QLocale;
class QTranslator;

// Loads into translator Qt's translation for the locale's language from the folder Qt keeps its
// translations in, and installs it in the application. False when Qt has none for that language
// (English needs none) or its translations are not installed; Qt then speaks English.
bool InstallQtTranslation(QTranslator& translator, const QLocale& locale);
