// SPDX-License-Identifier: GPL-3.0-or-later
// Faces crisp and full-size at the usual screen scales: the editor, run at QT_SCALE_FACTOR 1,
// 1.25, 1.5 and 2 by the screenshot tool, shows every face of the grid and the preview with each
// face pixel one square block of z x z device pixels (z the scale rounded: 1, 1, 2, 2), the face
// filling its tile; at 1 and 2 the window is the one it always was. A click on any face selects
// it at every scale (the test runs itself again at each scale for that).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <cmath>

#include "demo/demo_faces.h"
#include "imageio/face_qimage.h"
#include "screenshot/demo_session.h"
#include "screenshot/silent_prompts.h"
#include "settings/program_folder.h"
#include "support/temp_folder.h"
#include "ui/crisp_face.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

namespace {

// The screenshot tool shows page 2 of the first face file with slot 7 selected.
constexpr int kFirstIdShown = 16;
constexpr int kSelectedSlot = 7;
const QSize kClientSize(600, 496);
const QRgb kWhite = qRgb(255, 255, 255);
// Set in the copy of this test that runs at a screen scale (ClicksSelectTheFaceUnderThem).
constexpr char kScaledRunVariable[] = "MARVKAO_SCALED_CLICK_RUN";

struct Scale {
    const char* factor;
    int zoom;  // device pixels per face pixel
};
constexpr Scale kScales[] = {{"1", 1}, {"1.25", 1}, {"1.5", 2}, {"2", 2}};

QProcessEnvironment ScaledEnvironment(const char* factor) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
    return environment;
}

QImage Shoot(const char* factor, const std::string& output) {
    QProcess tool;
    tool.setProcessEnvironment(ScaledEnvironment(factor));
    tool.start(QStringLiteral(MARVKAO_SCREENSHOT_TOOL), {QString::fromStdString(output)});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    return QImage(QString::fromStdString(output)).convertToFormat(QImage::Format_RGB32);
}

QImage DemoFace(int id) {
    return marvkao::FaceToQImage(
               marvkao::demo::DrawDemoFace(id, marvkao::demo::kDemoFaceFiles[0].seed))
        .convertToFormat(QImage::Format_RGB32);
}

// Counts the device pixels of `shot` in the face's place that differ from the face enlarged by
// blocks of `zoom`; -1 when the place is not the face at that zoom.
int WrongPixels(const QImage& shot, const QRect& cell, const QImage& face, qreal ratio, int zoom) {
    const QRect target = CrispFaceDeviceRect(cell, face.size(), ratio);
    if (target.size() != face.size() * zoom) return -1;
    int wrong = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (shot.pixel(target.left() + x, target.top() + y) != face.pixel(x / zoom, y / zoom)) {
                ++wrong;
            }
        }
    }
    return wrong;
}

// The run of white device pixels left of the face, across the middle of its tile: the tile's
// margin, and any frame of empty tile around a face smaller than its place.
int WhiteLeftOfFace(const QImage& shot, const QRect& cell, qreal ratio) {
    const QRect target = CrispFaceDeviceRect(cell, QSize(64, 80), ratio);
    const int y = target.center().y();
    int run = 0;
    for (int x = target.left() - 1; x >= 0 && shot.pixel(x, y) == kWhite; --x) ++run;
    return run;
}

TEST(ScreenScale, FacesFillTheirTilesInWholeEqualBlocksInTheGridAndThePreview) {
    marvkao::test::TempFolder temp;
    QImage atOne;
    for (const Scale& scale : kScales) {
        SCOPED_TRACE(scale.factor);
        const QImage shot = Shoot(scale.factor, temp.file("shot.png"));
        ASSERT_FALSE(shot.isNull()) << "the screenshot tool failed";
        const qreal ratio = QString::fromLatin1(scale.factor).toDouble();
        if (scale.zoom == ratio) {
            EXPECT_EQ(face_grid::GridGrowth(ratio), QSize(0, 0));
        }
        const QSize client = kClientSize + face_grid::GridGrowth(ratio);
        ASSERT_EQ(shot.size(),
                  QSize(qRound(client.width() * ratio), qRound(client.height() * ratio)));
        for (int slot = 0; slot < face_grid::kSlotCount; ++slot) {
            const QRect cell = face_grid::CellRect(slot, ratio);
            EXPECT_EQ(WrongPixels(shot, cell, DemoFace(kFirstIdShown + slot), ratio, scale.zoom), 0)
                << "slot " << slot;
            if (slot == kSelectedSlot) continue;
            // The tile's 2-pixel margin and at most one pixel of rounding: no wide white frame.
            const int white = WhiteLeftOfFace(shot, cell, ratio);
            EXPECT_GT(white, 0) << "slot " << slot;
            EXPECT_LE(white, std::ceil(3 * ratio)) << "slot " << slot;
        }
        EXPECT_EQ(WrongPixels(shot, face_grid::PreviewRect(ratio),
                              DemoFace(kFirstIdShown + kSelectedSlot), ratio, scale.zoom),
                  0)
            << "preview";
        // The selection frame still runs on the selected tile's margin, beside the face.
        const QRect selected =
            CrispFaceDeviceRect(face_grid::CellRect(kSelectedSlot, ratio), QSize(64, 80), ratio);
        EXPECT_EQ(shot.pixel(selected.left() - 2, selected.center().y()), qRgb(255, 10, 10));

        if (ratio == 1) atOne = shot;
        if (ratio != 2 || atOne.isNull()) continue;
        // At 2 every tile and the preview are the ones of scale 1, each pixel a 2 x 2 block.
        QRect areas[face_grid::kSlotCount + 1];
        for (int slot = 0; slot < face_grid::kSlotCount; ++slot) {
            areas[slot] = face_grid::TileRect(slot);
        }
        areas[face_grid::kSlotCount] = face_grid::PreviewRect();
        int differing = 0;
        for (const QRect& area : areas) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QRgb one = atOne.pixel(x, y);
                    for (const QPoint corner :
                         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                        if (shot.pixel(QPoint(x, y) * 2 + corner) != one) ++differing;
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// Runs only inside the copy of this test started at a screen scale: the editor on the demo game,
// every face clicked in its middle and at its corners selects that face; a click between two
// faces selects nothing.
TEST(ScreenScale, ClicksSelectTheFaceUnderThem) {
    if (qEnvironmentVariableIsEmpty(kScaledRunVariable)) {
        for (const Scale& scale : kScales) {
            SCOPED_TRACE(scale.factor);
            QProcessEnvironment environment = ScaledEnvironment(scale.factor);
            environment.insert(QString::fromLatin1(kScaledRunVariable), QStringLiteral("1"));
            QProcess run;
            run.setProcessEnvironment(environment);
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=ScreenScale.ClicksSelectTheFaceUnderThem")});
            ASSERT_TRUE(run.waitForFinished(60000)) << "the scaled run did not end";
            EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
        }
        return;
    }
    marvkao::test::TempFolder temp;
    const auto session = marvkao::demo::PrepareDemoSession(temp.path().string());
    ASSERT_TRUE(session);
    marvkao::SetProgramFolderForTesting(session.value().programFolder);
    SilentPrompts prompts;
    CFaceEditorDlg dialog(prompts);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab();
    ASSERT_EQ(dialog.FacesOnPage(), face_grid::kSlotCount);
    const qreal ratio = dialog.GridRatio();
    EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    EXPECT_EQ(dialog.size(), kClientSize + face_grid::GridGrowth(ratio));
    for (int slot = face_grid::kSlotCount - 1; slot >= 0; --slot) {
        const QRect cell = face_grid::CellRect(slot, ratio);
        for (const QPoint point : {cell.center(), cell.topLeft(), cell.bottomRight()}) {
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, point);
            EXPECT_EQ(dialog.SelectedSlot(), slot) << "click at " << point.x() << "," << point.y();
        }
    }
    // The controls moved with a grown grid: none covers it or the preview, all inside the window.
    const QRect grid = face_grid::MarkedGridArea(ratio);
    const QRect preview = face_grid::PreviewRect(ratio);
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->property("controlId").isValid()) continue;
        const QRect place = control->geometry();
        const std::string name = control->objectName().toStdString();
        EXPECT_TRUE(dialog.rect().contains(place)) << name;
        if (control->objectName() == QStringLiteral("IDC_GRID_FRAME")) {
            EXPECT_TRUE(place.adjusted(1, 1, -1, -1).contains(grid)) << name;
            continue;
        }
        EXPECT_FALSE(place.intersects(grid)) << name;
        EXPECT_FALSE(place.intersects(preview)) << name;
    }
    const QRect first = face_grid::CellRect(0, ratio);
    const QRect second = face_grid::CellRect(1, ratio);
    QTest::mouseClick(&dialog, Qt::LeftButton, {},
                      QPoint((first.right() + second.left()) / 2, first.center().y()));
    EXPECT_EQ(dialog.SelectedSlot(), 0);
    EXPECT_EQ(prompts.MessageCount() + prompts.QuestionCount(), 0);
}

}  // namespace
