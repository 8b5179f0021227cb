// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Installed Korean families, best first, that stand in for the Windows dialog fonts.
QStringList KoreanFallbackFamilies();

// Registers the Korean families as substitutes for "굴림", "Gulim", "MS Shell Dlg" and
// "MS Shell Dlg 2" for the whole application, so a font asked for by one of those names shows
// Korean text instead of empty boxes. Needs a QGuiApplication; calling it again does no harm.
void InstallKoreanFontFallback();
