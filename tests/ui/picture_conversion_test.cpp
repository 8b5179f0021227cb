// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion window: a picture that is not 64 x 80 opens it (Ctrl+I, the menus, a drop);
// the frame moves, resizes and zooms under the mouse; OK and Enter put the face into the working
// picture and arm "그림 교체" without writing; Cancel changes nothing; the settings stay for the
// next time; the defaults give the pixels `marvkao convert --fit` gives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <cstring>

#include "demo/photo_like_image.h"
#include "editor_fixture.h"
#include "facedata/face_palette.h"
#include "image_compare.h"
#include "imageio/face_qimage.h"
#include "imageio/picture_conversion.h"
#include "picture/bitmap_import.h"
#include "support/temp_folder.h"
#include "ui/conversion_frame_view.h"
#include "ui/conversion_result_view.h"
#include "ui/picture_conversion_dialog.h"

namespace {

using marvkao::ConversionSettings;
using marvkao::FrameRect;

constexpr int kFaceCount = 20;

class PictureConversionTest : public EditorTest {
protected:
    void SetUp() override {
        m_original = WriteFaceFile("KAODATA.MV", kFaceCount);
        WriteNames("");
        StoreGameFolder(GameFolder());
        OpenEditor();
    }

    // A photo-like picture of this size saved as `name` in the program folder; its path.
    QString Photo(int width, int height, const std::string& name) {
        const QImage image = marvkao::demo::PhotoLikeImage(width, height, 5);
        const QString path = QString::fromStdString(ProgramFile(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Ctrl+I with `path` chosen; the conversion window once its first result shows.
    PictureConversionDialog* OpenWithCtrlI(const QString& path) {
        m_prompts.openFileAnswers.push_back(path);
        PressCtrlI();
        auto* dialog = Editor().findChild<PictureConversionDialog*>();
        if (dialog != nullptr) WaitForResult(*dialog);
        return dialog;
    }

    // Ctrl+I on the editor window, made the active window as a user's click would.
    void PressCtrlI() {
        QApplication::setActiveWindow(&Editor());
        QTest::keyClick(&Editor(), Qt::Key_I, Qt::ControlModifier);
        Settle();
    }

    static void WaitForResult(const PictureConversionDialog& dialog) {
        QElapsedTimer timer;
        timer.start();
        while (dialog.IsBusy() && timer.elapsed() < 20000) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        QApplication::processEvents();
        ASSERT_FALSE(dialog.IsBusy()) << "no result within 20 s";
    }

    static ConversionFrameView& FrameView(PictureConversionDialog& dialog) {
        return *dialog.findChild<ConversionFrameView*>(QStringLiteral("frameView"));
    }

    static void Drag(QWidget& widget, QPoint from, QPoint to) {
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&widget, (from + to) / 2);
        QTest::mouseMove(&widget, to);
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, to);
    }

    static marvkao::IndexedFaceImage LibraryFace(const QString& path, const FrameRect& frame,
                                                 const ConversionSettings& settings) {
        const auto source = marvkao::LoadPictureSource(path);
        EXPECT_TRUE(source.ok());
        return marvkao::ConvertSource(source.value(), frame, settings);
    }

    std::vector<std::uint8_t> m_original;
};

TEST_F(PictureConversionTest, DefaultsGiveTheCommandLinesPixelsAndEnterTakesThem) {
    const QString path = Photo(300, 200, "photo.png");
    PictureConversionDialog* dialog = OpenWithCtrlI(path);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Frame(), (FrameRect{70, 0, 160, 200}));
    EXPECT_EQ(dialog->Settings(), ConversionSettings{});

    // marvkao convert IN OUT.bmp --fit, run as a user would.
    const std::string out = ProgramFile("cli.bmp");
    ASSERT_EQ(QProcess::execute(QStringLiteral(MARVKAO_CLI_PATH),
                                {QStringLiteral("convert"), path, QString::fromStdString(out),
                                 QStringLiteral("--fit")}),
              0);
    const auto fromCli = marvkao::ReadFaceBitmapFile(out);
    ASSERT_TRUE(fromCli.ok());
    ASSERT_TRUE(dialog->Face());
    EXPECT_EQ(*dialog->Face(), fromCli.value());

    // The result shows at 1x, in its tile and at 4x.
    auto* resultView = dialog->findChild<ConversionResultView*>(QStringLiteral("resultView"));
    ASSERT_NE(resultView, nullptr);
    const QImage shown = resultView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage face =
        marvkao::FaceToQImage(fromCli.value()).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ImageAppearsAt(shown, ConversionResultView::ResultAt1x().topLeft(), face));
    EXPECT_TRUE(ImageAppearsAt(shown, ConversionResultView::ResultInTile().topLeft(), face));
    EXPECT_EQ(shown.pixel(ConversionResultView::ResultInTile().topLeft() - QPoint(1, 1)),
              qRgb(255, 255, 255));
    EXPECT_TRUE(
        ImageAppearsAt(shown, ConversionResultView::ResultAt4x().topLeft(), face.scaled(256, 320)));

    QTest::keyClick(dialog, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Editor().findChild<PictureConversionDialog*>(), nullptr);
    EXPECT_EQ(Editor().WorkingPicture(), fromCli.value());
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(marvkao::test::ReadAllBytes(GameFile("KAODATA.MV")), m_original);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(PictureConversionTest, FrameFollowsTheMouseAndOkTakesThatFrame) {
    const QString path = Photo(400, 200, "wide.jpg");
    PictureConversionDialog* dialog = OpenWithCtrlI(path);
    ASSERT_NE(dialog, nullptr);
    ConversionFrameView& view = FrameView(*dialog);
    const FrameRect start = dialog->Frame();
    EXPECT_EQ(start, (FrameRect{120, 0, 160, 200}));

    // Drag inside the frame: it moves by the picture pixels under the pointer, kept inside.
    const QPointF centre = view.ToWidget({200, 100});
    const double scale = view.ToWidget({1, 0}).x() - view.ToWidget({0, 0}).x();
    Drag(view, centre.toPoint(), (centre + QPointF(40 * scale, 30 * scale)).toPoint());
    EXPECT_NEAR(dialog->Frame().x, 160, 1.0 / scale + 0.01);
    EXPECT_EQ(dialog->Frame().y, 0);  // already as tall as the picture
    EXPECT_EQ(dialog->Frame().width, 160);

    // Drag the bottom right handle up and left: smaller, 4 : 5 kept (the larger of the two
    // sides the pointer asks for: 80 across, 90 * 4 / 5 down), the top left stays.
    const FrameRect moved = dialog->Frame();
    const QPointF corner = view.ToWidget({moved.x + moved.width, moved.y + moved.height});
    Drag(view, corner.toPoint(), (corner - QPointF(80 * scale, 110 * scale)).toPoint());
    const FrameRect resized = dialog->Frame();
    EXPECT_NEAR(resized.width / resized.height, 0.8, 1e-9);
    EXPECT_NEAR(resized.width, 80, 1.0 / scale + 0.01);
    EXPECT_EQ(resized.x, moved.x);
    EXPECT_EQ(resized.y, moved.y);

    // The wheel zooms the picture around the frame; the frame stays where it is in the picture.
    QWheelEvent wheel(view.rect().center(), view.mapToGlobal(view.rect().center()), {},
                      QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_NEAR(view.Zoom(), 1.5625, 1e-9);
    EXPECT_EQ(dialog->Frame(), resized);

    WaitForResult(*dialog);
    const auto expected = LibraryFace(path, resized, ConversionSettings{});
    ASSERT_TRUE(dialog->Face());
    EXPECT_EQ(*dialog->Face(), expected);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Editor().WorkingPicture(), expected);
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
}

TEST_F(PictureConversionTest, CancelChangesNothingAndSettingsAreRemembered) {
    const QString path = Photo(200, 300, "tall.png");
    PictureConversionDialog* dialog = OpenWithCtrlI(path);
    ASSERT_NE(dialog, nullptr);
    auto* methods = dialog->findChild<QListWidget*>(QStringLiteral("methodList"));
    auto* strength = dialog->findChild<QSlider*>(QStringLiteral("strengthSlider"));
    auto* brightness = dialog->findChild<QSlider*>(QStringLiteral("brightnessSlider"));
    methods->setCurrentRow(2);  // Floyd-Steinberg
    strength->setValue(70);
    brightness->setValue(-25);
    WaitForResult(*dialog);
    const ConversionSettings chosen{
        marvkao::ColourMatch::De2000, marvkao::Dithering::FloydSteinberg, 70, {-25, 0, 0}};
    EXPECT_EQ(dialog->Settings(), chosen);
    EXPECT_EQ(*dialog->Face(), LibraryFace(path, dialog->Frame(), chosen));
    // The comparison row shows the result under every method.
    auto* row = dialog->findChild<ConversionResultView*>(QStringLiteral("comparisonRow"));
    ASSERT_EQ(row->Faces().size(), 6u);
    EXPECT_EQ(row->Faces()[2], marvkao::FaceToQImage(*dialog->Face()));

    QTest::keyClick(dialog, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Editor().findChild<PictureConversionDialog*>(), nullptr);
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(1));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(marvkao::test::ReadAllBytes(GameFile("KAODATA.MV")), m_original);

    // The next window starts with the settings of the last one.
    PictureConversionDialog* again = OpenWithCtrlI(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Settings(), chosen);
    again->reject();
    Settle();
}

TEST_F(PictureConversionTest, DroppedPictureOfAnySizeOpensTheWindow) {
    const QString path = Photo(90, 90, "drop.webp");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(520, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Editor(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(520, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Editor(), &drop);
    Settle();
    auto* dialog = Editor().findChild<PictureConversionDialog*>();
    ASSERT_NE(dialog, nullptr);
    WaitForResult(*dialog);
    EXPECT_EQ(dialog->Frame(), (FrameRect{9, 0, 72, 90}));
    dialog->reject();
    Settle();
}

// A picture whose header is fine but whose data is damaged is found out while the window reads
// it: the window closes and says so; nothing changes.
TEST_F(PictureConversionTest, DamagedPictureClosesTheWindowWithTheMessage) {
    const QString path = Photo(120, 90, "damaged.jpg");
    auto bytes = marvkao::test::ReadAllBytes(path.toStdString());
    bytes[bytes.size() * 3 / 4] = 0xFF;
    bytes[bytes.size() * 3 / 4 + 1] = 0xD9;
    marvkao::test::WriteAllBytes(path.toStdString(), bytes);
    m_prompts.openFileAnswers.push_back(path);
    PressCtrlI();
    QElapsedTimer timer;
    timer.start();
    while (m_prompts.messages.empty() && timer.elapsed() < 20000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    Settle();
    EXPECT_EQ(m_prompts.MessageTexts(),
              std::vector<QString>{QStringLiteral("지원되지 않는 포맷입니다.")});
    EXPECT_EQ(Editor().findChild<PictureConversionDialog*>(), nullptr);
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(1));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
}

}  // namespace
