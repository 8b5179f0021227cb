// SPDX-License-Identifier: GPL-3.0-or-later
// Faces crisp at the usual screen scales: the editor, run at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2
// by the screenshot tool, shows every face pixel of the grid and the preview as one square block
// of whole device pixels, all of one size.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "demo/demo_faces.h"
#include "imageio/face_qimage.h"
#include "support/temp_folder.h"
#include "ui/crisp_face.h"
#include "ui/face_grid_geometry.h"

namespace {

// The screenshot tool shows page 2 of the first face file with slot 7 selected.
constexpr int kFirstIdShown = 16;
constexpr int kSelectedSlot = 7;
constexpr int kWindowWidth = 600;

QImage Shoot(const QString& scale, const std::string& output) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(MARVKAO_SCREENSHOT_TOOL), {QString::fromStdString(output)});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    return QImage(QString::fromStdString(output)).convertToFormat(QImage::Format_RGB32);
}

// Counts the device pixels of `shot` in the face's place that differ from the face enlarged by
// whole blocks; -1 when the place is not a whole multiple of the face.
int WrongPixels(const QImage& shot, const QRect& cell, const QImage& face, qreal ratio) {
    const QRect target = CrispFaceDeviceRect(cell, face.size(), ratio);
    if (target.width() % face.width() != 0 || target.width() / face.width() < 1) return -1;
    const int block = target.width() / face.width();
    if (target.height() != face.height() * block) return -1;
    int wrong = 0;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (shot.pixel(target.left() + x, target.top() + y) !=
                face.pixel(x / block, y / block)) {
                ++wrong;
            }
        }
    }
    return wrong;
}

TEST(ScreenScale, FacePixelsAreWholeEqualBlocksInTheGridAndThePreview) {
    const std::uint32_t seed = marvkao::demo::kDemoFaceFiles[0].seed;
    const auto demoFace = [seed](int id) {
        return marvkao::FaceToQImage(marvkao::demo::DrawDemoFace(id, seed))
            .convertToFormat(QImage::Format_RGB32);
    };
    marvkao::test::TempFolder temp;
    for (const char* scale : {"1", "1.25", "1.5", "2"}) {
        SCOPED_TRACE(scale);
        const QImage shot = Shoot(QString::fromLatin1(scale), temp.file("shot.png"));
        ASSERT_FALSE(shot.isNull()) << "the screenshot tool failed";
        const qreal ratio = QString::fromLatin1(scale).toDouble();
        ASSERT_EQ(shot.width(), qRound(kWindowWidth * ratio));
        for (const int slot : {0, 9, 14}) {
            EXPECT_EQ(
                WrongPixels(shot, face_grid::CellRect(slot), demoFace(kFirstIdShown + slot), ratio),
                0)
                << "slot " << slot;
        }
        EXPECT_EQ(WrongPixels(shot, face_grid::PreviewRect(),
                              demoFace(kFirstIdShown + kSelectedSlot), ratio),
                  0)
            << "preview";
    }
}

}  // namespace
