// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/korean_fonts.h"

#include <QStringList>

#include "ui/korean_font_fallback.h"

namespace {

QFont KoreanFont() {
    QFont font;
    // The fallback families are named in the font itself, so it does not depend on
    // InstallKoreanFontFallback having run.
    font.setFamilies(QStringList{QStringLiteral("굴림"), QStringLiteral("Gulim")} +
                     KoreanFallbackFamilies());
    // Counts only when none of the families is installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont DialogFont() {
    QFont font = KoreanFont();
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    return font;
}

QFont LabelFont() {
    QFont font = KoreanFont();
    // A pixel size, unlike the points of DialogFont, does not follow the screen's logical DPI.
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    return font;
}

QFont NameFont() {
    QFont font = KoreanFont();
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}
