// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The editor speaks Korean (its source texts) or the language of one of its translations,
// translations/MarvKaoEdit_<language>.ts, embedded as :/i18n/MarvKaoEdit_<language>.qm and found
// by name at start: a new language is one more .ts file. Qt's own dialogs and buttons speak the
// window's language where Qt has a translation for it.

// The language of the source texts.
inline const QString kSourceLanguage = QStringLiteral("ko");
// The language for anyone whose language has no translation.
inline const QString kFallbackLanguage = QStringLiteral("en");

// The languages the editor has translations for ("en", ...), as found under :/i18n.
QStringList AvailableTranslations();

// The language for someone who asks for `wanted` (QLocale::uiLanguages() order, such as "de-DE"):
// Korean when the first is Korean, C/POSIX or when none is asked for; that language (or its
// language without the country) when `available` holds it; otherwise kFallbackLanguage.
QString LanguageFor(const QStringList& wanted, const QStringList& available);

// LanguageFor of the languages the locale asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux,
// as QLocale::uiLanguages() reads them) and AvailableTranslations().
QString LanguageFor(const QLocale& locale);

// Installs into `application` the texts for `language`: the editor's translation (none for
// Korean) and Qt's translation of its own dialogs (qtbase_<language>.qm of the Qt installation;
// none for English, Qt's source language). The translators belong to the application. False
// when a translation could not be loaded; the texts then stay as they are.
bool InstallLanguage(QCoreApplication& application, const QString& language);
