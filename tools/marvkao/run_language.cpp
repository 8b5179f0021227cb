// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <limits>

namespace marvkao::cli {
namespace {

constexpr char kContext[] = "marvkao";

struct Language {
    bool english = true;
    QTranslator texts;  // marvkao_ko.qm, or marvkao_en.qm for the English plural forms
    QTranslator qtTexts;
};

Language& RunLanguage() {
    // Created on first use and kept until the program ends, because Qt holds a pointer to qtTexts
    // once it is installed.
    static Language language;
    return language;
}

// English for an English locale and for the C and POSIX locales (also when nothing is set).
bool IsEnglishLocale(const QLocale& locale) {
    const QStringList wanted = locale.uiLanguages();
    // Only the most preferred language counts: with "ko-KR" before "en-US" the locale is not
    // English.
    const QString first = wanted.isEmpty() ? locale.name() : wanted.front();
    if (first.isEmpty() || first == QLatin1String("C") ||
        first.startsWith(QLatin1String("C."), Qt::CaseInsensitive) ||
        first.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // Any other language, French for example, is not English either and so gets the Korean texts
    // in ChooseLanguage.
    const QLocale::Language language = QLocale(first).language();
    return language == QLocale::English || language == QLocale::C;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

// Has to run before the first message. Until then the texts are empty and Tr returns its source
// unchanged, which is also why a failed load can be ignored here.
void ChooseLanguage() {
    Language& language = RunLanguage();
    language.english = IsEnglishLocale(QLocale::system());
    // Embedded by the build (tools/marvkao/CMakeLists.txt).
    const QString file = language.english ? QStringLiteral(":/i18n/marvkao_en.qm")
                                          : QStringLiteral(":/i18n/marvkao_ko.qm");
    (void)language.texts.load(file);
}

bool SpeaksEnglish() { return RunLanguage().english; }

// Depends on ChooseLanguage, since `english` starts as true and would make this return at once.
// The translator is installed only after its file has loaded.
void InstallQtLanguage() {
    Language& language = RunLanguage();
    if (language.english) return;
    if (language.qtTexts.load(QStringLiteral("qtbase_ko"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&language.qtTexts);
    }
}

// Asks the translator directly, so these texts work without being installed in the application. An
// empty answer means no translation, and the source text is used.
std::string Tr(const char* context, const char* source) {
    const QString translated = RunLanguage().texts.translate(context, source);
    return translated.isEmpty() ? std::string(source) : Utf8(translated);
}

std::string Tr(const char* context, const char* source, const char* disambiguation,
               long long count) {
    // The translation picks the form from an int; no count here comes near its limit.
    const int n =
        static_cast<int>(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
    QString text = RunLanguage().texts.translate(context, source, disambiguation, n);
    if (text.isEmpty()) text = QString::fromUtf8(source);
    // QTranslator chooses the form but leaves %n in the text, so it is replaced here, with the
    // full count and not the clamped one.
    return Utf8(text.replace(QLatin1String("%n"), QString::number(count)));
}

std::string Translated(std::string_view source) {
    // A string_view need not end in a null character, so a copy supplies the C string that Tr
    // takes.
    const std::string text(source);
    return Tr(kContext, text.c_str());
}

// Goes over the pattern once and does not look at inserted values again, so a path that contains
// "%2" is printed as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A '%' without a matching value stays as text. In "%2% (%3" the first two characters
        // become a value, the next '%' is followed by a space and is kept, and "%3" is replaced
        // again.
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            result += *(values.begin() + index);
            ++at;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

}  // namespace marvkao::cli
