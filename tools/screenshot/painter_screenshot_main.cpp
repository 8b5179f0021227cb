// SPDX-License-Identifier: GPL-3.0-or-later
// marvkao-painter-screenshot OUTPUT.png: the face painter window on face 23 of the demo game
// under the offscreen platform, with a few strokes drawn (a mirrored line, a filled area), the
// difference marks on and a selection, saved as a PNG.

#include <QApplication>
#include <QImage>
#include <cstdio>

#include "demo/demo_faces.h"
#include "editor/painter/face_paint_document.h"
#include "editor/painter/face_painter.h"
#include "ui/painter/painter_actions.h"
#include "ui/painter/painter_canvas.h"
#include "ui/painter/painter_window.h"

namespace {

constexpr int kShownFace = 23;

QImage ShootPainter() {
    const auto& demoFile = marvkao::demo::kDemoFaceFiles.front();
    const marvkao::IndexedFaceImage face = marvkao::demo::DrawDemoFace(kShownFace, demoFile.seed);
    marvkao::DraftStore drafts;
    marvkao::paint::FacePaintDocument document(drafts);
    document.ShowFace({std::string(demoFile.fileName), kShownFace}, face);
    marvkao::painter::PainterWindow window(document);
    window.Canvas().SetZoom(6);
    window.show();
    QCoreApplication::processEvents();

    auto& painter = window.Painter();
    painter.SetMirror(true);
    painter.SetColour(marvkao::paint::ColourSlot::Primary, 7);
    painter.Press(QPoint(3, 34), marvkao::paint::ColourSlot::Primary);
    painter.Move(QPoint(9, 24));
    painter.Release(QPoint(17, 24));
    painter.SetMirror(false);
    window.Actions().Action(marvkao::painter::PainterCommand::Differences)->setChecked(true);
    painter.SetSelection(QRect(22, 30, 20, 12));
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marvkao-painter-screenshot OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QImage shot = ShootPainter();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "marvkao-painter-screenshot: cannot write the picture\n");
        return 1;
    }
    std::printf("%s: %d x %d\n", argv[1], shot.width(), shot.height());
    return 0;
}
