// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Embedded by qt_add_translations (src/ui/CMakeLists.txt).
constexpr auto kTranslationFolder = ":/i18n";
constexpr auto kTranslationPrefix = "MarvKaoEdit_";

// False when the file cannot be loaded, in which case the unique_ptr deletes the translator and
// the application is left untouched. It is also false when Qt refuses to install the loaded one.
bool Install(QCoreApplication& application, const QString& fileName, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder)) return false;
    // From here on the application owns it.
    QTranslator* installed = translator.release();
    installed->setParent(&application);
    return QCoreApplication::installTranslator(installed);
}

// "de-DE" and "de_DE" alike, as the translation files name them.
QString FileLanguageName(QString name) { return name.replace(QLatin1Char('-'), QLatin1Char('_')); }

}  // namespace

QStringList AvailableTranslations() {
    const QString prefix = QString::fromLatin1(kTranslationPrefix);
    QStringList languages;
    const QStringList files = QDir(QString::fromLatin1(kTranslationFolder))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // The 3 is the length of ".qm": "MarvKaoEdit_de.qm" has 17 characters, less 12 for the
        // prefix and 3 for the ending, which leaves "de".
        languages.push_back(file.mid(prefix.size(), file.size() - prefix.size() - 3));
    }
    return languages;
}

QString LanguageFor(const QStringList& wanted, const QStringList& available) {
    if (wanted.isEmpty()) return kSourceLanguage;
    // Later wishes are not looked at: French before German gives English when there is a German
    // translation but no French one.
    const QString first = FileLanguageName(wanted.front());
    const QLocale::Language language = QLocale(first).language();
    // QLocale also answers C for a name it does not know, so such a name leads to the source
    // language, not to the fallback.
    if (language == QLocale::Korean || language == QLocale::C ||
        first.compare(QStringLiteral("POSIX"), Qt::CaseInsensitive) == 0 ||
        first == QStringLiteral("C")) {
        return kSourceLanguage;
    }
    if (available.contains(first)) return first;
    // No exact match, so the language alone decides: "de_AT" gets "de". If several translations
    // share the language, the first in the list wins.
    for (const QString& translation : available) {
        if (QLocale(translation).language() == language) return translation;
    }
    return kFallbackLanguage;
}

QString LanguageFor(const QLocale& locale) {
    const QStringList wanted = locale.uiLanguages();
    return LanguageFor(wanted.isEmpty() ? QStringList{locale.name()} : wanted,
                       AvailableTranslations());
}

bool InstallLanguage(QCoreApplication& application, const QString& language) {
    bool installed = true;
    if (language != kSourceLanguage) {
        installed = Install(application, QString::fromLatin1(kTranslationPrefix) + language,
                            QString::fromLatin1(kTranslationFolder));
    }
    if (language != kFallbackLanguage) {
        // The call stands before "&& installed" so that Qt's texts are still tried after the
        // editor's translation failed. Korean takes this step alone, English the step above alone,
        // and other languages take both.
        installed = Install(application, QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                    installed;
    }
    return installed;
}
