// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao-icons OUTDIR NAME: writes the program icon into an icon theme tree,
// OUTDIR/<size>x<size>/apps/NAME.png for each of the usual sizes. The icon is the program's own
// 32 x 32 picture; whole multiples of it are enlarged pixel for pixel, other sizes smoothly.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/program_icon.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage IconAt(const QImage& icon, int size) {
    const bool wholeMultiple = size % icon.width() == 0;
    return icon.convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio,
                wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marvkao-icons OUTDIR NAME\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage icon = ProgramIconImage();
    for (const int size : kSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !IconAt(icon, size).save(file, "PNG")) {
            std::fprintf(stderr, "marvkao-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
