// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

class QCoreApplication;

// The editor speaks Korean (its source texts) or English, as the user's language says; Qt's
// own dialogs and buttons speak the same language as the window.
enum class EditorLanguage { Korean, English };

// English when the first language the user asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on
// Linux, as QLocale::uiLanguages() reads them) is English, Korean otherwise.
EditorLanguage LanguageFor(const QLocale& locale);

// Installs into `application` the texts for `language`: the editor's English translation, or
// Qt's Korean translation of its own dialogs (qtbase_ko.qm of the Qt installation) for Korean.
// The translators belong to the application. False when a translation could not be loaded;
// the texts then stay as they are (Korean for the editor, English for Qt's dialogs).
bool InstallLanguage(QCoreApplication& application, EditorLanguage language);
