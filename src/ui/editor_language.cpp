// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Embedded by qt_add_translations (src/ui/CMakeLists.txt).
constexpr auto kEnglishTexts = ":/i18n/MarvKaoEdit_en.qm";

bool Install(QCoreApplication& application, const QString& fileName, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder)) return false;
    // From here on the application owns it.
    QTranslator* installed = translator.release();
    installed->setParent(&application);
    return QCoreApplication::installTranslator(installed);
}

}  // namespace

EditorLanguage LanguageFor(const QLocale& locale) {
    const QStringList wanted = locale.uiLanguages();
    const QLocale first = wanted.isEmpty() ? locale : QLocale(wanted.front());
    return first.language() == QLocale::English ? EditorLanguage::English : EditorLanguage::Korean;
}

bool InstallLanguage(QCoreApplication& application, EditorLanguage language) {
    if (language == EditorLanguage::English) {
        return Install(application, QString::fromLatin1(kEnglishTexts), QString());
    }
    return Install(application, QStringLiteral("qtbase_ko"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
