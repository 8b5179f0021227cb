// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of a run: every text marvkao prints (messages, help, errors) in one language,
// English under an English, C or POSIX locale and Korean under any other. The texts are written
// in English in the sources; translations/marvkao_ko.ts holds the Korean, and
// translations/marvkao_en.ts the English plural forms of counted texts.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace marvkao::cli {

// Chooses the language from the locale the system gives (on POSIX the first of LC_ALL,
// LC_MESSAGES and LANG that is set, then LANGUAGE; on Windows the user's language) and loads its
// translation. Call once at start, before the first text; no Qt application is needed.
void ChooseLanguage();

// True when the run speaks English.
bool SpeaksEnglish();

// Once the Qt application exists: Qt's own texts (an image reader's reasons) in the run's
// language too, where Qt has a translation for it.
void InstallQtLanguage();

// `source` in the run's language. The build's lupdate reads these calls (-tr-function-alias
// translate+=Tr), so `source` and `context` are string literals; the context is "marvkao".
std::string Tr(const char* context, const char* source);
// A counted text: "%n" becomes `count`, and the translation picks the form for that number.
std::string Tr(const char* context, const char* source, const char* disambiguation,
               long long count);

// A text of a table, marked with QT_TRANSLATE_NOOP("marvkao", ...), in the run's language.
std::string Translated(std::string_view source);

// `pattern` with %1 ... %9 replaced by `values` in one pass: a "%2" inside a value (a file
// name) stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace marvkao::cli
