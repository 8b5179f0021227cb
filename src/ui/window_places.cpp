// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string>

#include "settings/program_files.h"
#include "settings/settings_file.h"

namespace marvkao {

namespace {

// Picks the spot for a second window beside the main one, and keeps window geometries and plain
// integers as text in one section of the settings file. PlaceBeside works only on the rectangles
// it is given: KeptOn moves each candidate onto the screen, then Overlap scores what it would
// hide. The storing and loading functions go through Write and Read, so they share section and
// file, and text that does not parse comes back as nullopt.
constexpr std::string_view kWindowsSection = "WINDOWS";

long long Overlap(QRect a, QRect b) {
    const QRect common = a.intersected(b);
    // The cast comes before the multiplication, so the area is computed in 64 bits.
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// `place` moved as little as needed to lie on `screen` (its top-left corner on it when the
// window is larger).
QPoint KeptOn(QPoint place, QSize size, QRect screen) {
    // QRect::right() is the last column inside, hence the + 1. On a screen 0 to 1919, a 400 wide
    // window wanted at 1900 lands at 1520. The outer max has the last word: at 2000 wide the limit
    // is -80 and x becomes 0.
    const int x = std::max(screen.left(), std::min(place.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

std::string Read(std::string_view key) {
    return ReadSetting(kWindowsSection, key, SettingsFilePath(), std::string());
}

void Write(std::string_view key, const QString& value) {
    // A settings file that cannot be written costs only the place: nothing to tell the user.
    WriteSetting(kWindowsSection, key, value.toStdString(), SettingsFilePath());
}

}  // namespace

QPoint PlaceBeside(QRect main, QSize size, QRect screen) {
    // The order is the order of preference, since a later place must be strictly better to win.
    const std::array<QPoint, 4> beside = {
        QPoint(main.right() + 1, main.top()),
        QPoint(main.left() - size.width(), main.top()),
        QPoint(main.left(), main.bottom() + 1),
        QPoint(main.left(), main.top() - size.height()),
    };
    std::optional<QPoint> best;
    long long bestOverlap = 0;
    for (const QPoint wanted : beside) {
        // Along the main window's side, but on the screen.
        const QPoint place = KeptOn(wanted, size, screen);
        const long long overlap = Overlap(QRect(place, size), main);
        // With a 1000 x 1000 screen at 0,0, a 600 x 500 main window at 100,100 and a 400 x 300 new
        // one, right is pushed back to x 600 and hides 100 x 300, left hides 300 x 300, and below
        // fits at y 600 with overlap 0, so it wins.
        if (!best || overlap < bestOverlap) {
            best = place;
            bestOverlap = overlap;
        }
    }
    return *best;
}

std::optional<QRect> StoredPlace(std::string_view key) {
    const QStringList parts = QString::fromStdString(Read(key)).split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        bool ok = false;
        numbers[index] = parts[static_cast<int>(index)].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    const QRect place(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (place.width() < 1 || place.height() < 1) return std::nullopt;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // One shared pixel with a screen's free area is enough, and the place is returned as
        // stored, not moved further in.
        if (screen->availableGeometry().intersects(place)) return place;
    }
    return std::nullopt;
}

void StorePlace(std::string_view key, const QWidget& window) {
    const QRect place = window.geometry();
    Write(key, QStringLiteral("%1,%2,%3,%4")
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height()));
}

std::optional<int> StoredNumber(std::string_view key) {
    bool ok = false;
    const int number = QString::fromStdString(Read(key)).toInt(&ok);
    // Zero is a valid stored number, so only `ok` tells a failed parse apart.
    if (!ok) return std::nullopt;
    return number;
}

void StoreNumber(std::string_view key, int number) { Write(key, QString::number(number)); }

}  // namespace marvkao
