// The program's language: German, the default whatever the system says, or
// English on request. One switch for the program's texts, Qt's own dialogs
// and the number formats.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

enum class TSprache { Deutsch, Englisch };

// "de" and "en", as the command line and the settings write them.
std::optional<TSprache> spracheAusKuerzel(const QString& kuerzel);
QString kuerzel(TSprache sprache);

// Installs the translators of the language (the program's own from its
// resources, Qt's from Qt's translations folder) and removes those of the
// other; with the application object alive. Every widget then gets a
// LanguageChange event. Returns false when a translation is missing (the
// texts that have one are still switched).
bool spracheSetzen(TSprache sprache);
TSprache sprache();

// The locale of the language for numbers a person reads: a decimal comma
// and thousands dots in German, a decimal point and thousands commas in English.
QLocale sprachLocale();
