// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/korean_font_fallback.h"

#include <QFont>

// The order matters: font matching tries the families from left to right, here and in the list
// KoreanFont builds from them.
QStringList KoreanFallbackFamilies() {
    return {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
            QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")};
}

void InstallKoreanFontFallback() {
    // Qt looks substitutes up by the family name asked for, so the Korean and the Latin name each
    // need an entry.
    const QStringList windowsFamilies = {QStringLiteral("굴림"), QStringLiteral("Gulim"),
                                         QStringLiteral("MS Shell Dlg"),
                                         QStringLiteral("MS Shell Dlg 2")};
    for (const QString& family : windowsFamilies) {
        // insertSubstitutions appends only the families not yet listed for `family`.
        QFont::insertSubstitutions(family, KoreanFallbackFamilies());
    }
}
