// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures out and in: "그림 저장..." saves a face as a picture file, "다른 그림 가져오기..." and a
// dropped file bring any 64 x 80 picture in as the working picture, by its colours.

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "bitmap_bytes.h"
#include "editor_fixture.h"
#include "facedata/face_codec.h"
#include "image_compare.h"
#include "imageio/face_picture_load.h"
#include "imageio/imagemagick_pattern.h"
#include "picture/bitmap_import.h"
#include "picture/palette_mapping.h"
#include "support/bmp_suite.h"
#include "ui/face_grid_geometry.h"

namespace {

// These labels double as lookup keys: ItemNamed compares an action's whole text with them, dots
// included. Rewording a menu item without changing them makes the lookup return nullptr.
const QString kSaveMenuItem = QStringLiteral("그림 저장...");
const QString kImportMenuItem = QStringLiteral("다른 그림 가져오기...");
// Compared as one string with the filter the editor hands to the save dialog, so the order counts
// too: bitmaps come first, PNG second.
const QString kSaveFilter = QStringLiteral("비트맵 파일(*.bmp);;PNG 파일(*.png)");
const QString kSaveFailed = QStringLiteral("파일 저장에 실패 했습니다.");
// Size of one face in the face file: 64 x 80 = 5120 pixels at 3 bits each are 15360 bits, or 1920
// bytes. The face in slot n of the first page therefore starts at n * 1920.
constexpr std::size_t kRecordBytes = 1920;

QString FixturePath(const std::string& name) {
    return QString::fromStdString(marvkao::test::ImageMagickFixture(name));
}

// The face colour indices of a picture read back, 255 for a colour that is no face colour.
marvkao::IndexedFaceImage ColourIndicesOf(const QImage& image) {
    // Each pixel is looked up in the palette, and its position there becomes the index. The result
    // is in the same row by row order as the faces it is compared with: x = 3, y = 2 lands at 2 *
    // 64 + 3 = 131.
    const auto palette = marvkao::FacePaletteArgb();
    marvkao::IndexedFaceImage indices{};
    for (int y = 0; y < marvkao::kFaceHeight; ++y) {
        for (int x = 0; x < marvkao::kFaceWidth; ++x) {
            // Forcing the alpha byte to 0xFF leaves red, green and blue to decide the match,
            // whatever transparency the picture file stored.
            const QRgb colour = image.pixel(x, y) | 0xFF000000u;
            const auto found = std::find(palette.begin(), palette.end(), colour);
            // 255 lies outside the eight colour indices, so a single stray colour makes the
            // comparison with an expected face fail instead of passing as some near colour.
            indices[static_cast<std::size_t>(y * marvkao::kFaceWidth + x)] =
                found == palette.end() ? 255 : static_cast<std::uint8_t>(found - palette.begin());
        }
    }
    return indices;
}

// Horizontal bands, four rows high, that run through colours 0 to 7 and start again every 32 rows.
// Pixel 300 is in row 300 / 64 = 4, so in band 1 with colour 1; pixel 2048 starts row 32, band 8,
// and is colour 0 again.
marvkao::IndexedFaceImage Stripes() {
    marvkao::IndexedFaceImage picture{};
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = (i / 64 / 4) % 8;
    return picture;
}

// Gives the face in its planar form as a vector, ready to be copied over one record of the
// expected file bytes.
std::vector<std::uint8_t> Encoded(const marvkao::IndexedFaceImage& picture) {
    marvkao::PlanarFaceImage planar{};
    marvkao::EncodePlanarFace(picture, planar);
    return {planar.begin(), planar.end()};
}

// Separators become "-", so one list comparison checks the wording, the order and the grouping of
// a menu.
QStringList ItemTexts(const QMenu& menu) {
    QStringList items;
    for (QAction* action : menu.actions()) {
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

// Returns the first action whose text matches exactly, or nullptr. The action is still the menu's,
// so the menu has to stay alive while the pointer is used.
QAction* ItemNamed(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// Runs `open` (which shows a popup menu and waits for it) and closes the menu once it is up.
// The menu's object name, or nothing when no menu came up.
std::optional<QString> CaptureMenuName(const std::function<void()>& open) {
    std::optional<QString> seen;
    // The timer has to be queued before open() is called: open() blocks while the popup is up, and
    // the timer fires inside that wait. Closing the menu there is what lets open() return.
    QTimer::singleShot(0, [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No popup is up: `seen` stays empty, which the caller can tell apart from a menu without
        // a name.
        if (menu == nullptr) return;
        seen = menu->objectName();
        menu->close();
    });
    open();
    // If no menu opened, nothing has run the timer yet. It must run here, while `seen` still
    // exists, because the lambda holds a reference to it.
    QApplication::processEvents();
    return seen;
}

}  // namespace

// Runs the picture commands against an open editor whose game folder holds one file of 20 faces.
// The dialogs are replaced by m_prompts: a test queues the answer first, then triggers the
// command, then looks at the filters, suggested names and messages recorded there. Files a test
// makes itself go to ProgramFile paths, which keeps the game folder countable.
class PictureFilesTest : public EditorTest {
protected:
    void SetUp() override {
        // The face file has to be in place and the folder stored before OpenEditor, so that the
        // editor starts with faces on show. The bytes are kept as the reference for later
        // comparisons. With 20 faces the first page holds 15 and the second 5.
        m_original = WriteFaceFile("KAODATA.MV", 20);
        WriteNames("");
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    // Chooses `item` of the menu that a right click at `point` of the client area opens.
    void ChooseFromPictureMenu(QPoint point, const QString& item) {
        // The menu is built directly, not popped up, so nothing blocks and no timer is needed. The
        // pointer keeps it alive until the triggered command has run.
        const std::unique_ptr<QMenu> menu = Editor().BuildPictureMenu(point);
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on to
        // its own checks.
        ASSERT_NE(menu, nullptr);
        QAction* action = ItemNamed(*menu, item);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        // Lets pending work finish, so the caller's checks see the state after the command.
        Settle();
    }
    // `slot` counts from 0 on the page now shown, not through the whole file. The path is queued
    // before the menu command runs, since the command asks for it at once.
    void SaveFromTile(int slot, const std::string& path) {
        m_prompts.saveFileAnswers.push_back(QString::fromStdString(path));
        ChooseFromPictureMenu(face_grid::CellRect(slot).center(), kSaveMenuItem);
    }
    void ImportFromPreview(const QString& path) {
        m_prompts.openFileAnswers.push_back(path);
        ChooseFromPictureMenu(face_grid::PreviewRect().center(), kImportMenuItem);
    }
    // Every face file of the game folder and nothing else there is as it was.
    testing::AssertionResult GameFolderUntouched() const {
        // The whole file is compared byte by byte, so a change to a face other than the one under
        // test is noticed as well.
        if (marvkao::test::ReadAllBytes(GameFile("KAODATA.MV")) != m_original) {
            return testing::AssertionFailure() << "the face file changed";
        }
        // Counts the folder's entries. One is the face file itself; a leftover temporary file or a
        // picture saved there by mistake would make it two.
        const auto entries = std::distance(std::filesystem::directory_iterator(GameFolder()),
                                           std::filesystem::directory_iterator());
        if (entries != 1) return testing::AssertionFailure() << entries << " entries in the folder";
        return testing::AssertionSuccess();
    }
    // Sends the drag and the drop straight to the editor. The drop follows even when the drag was
    // refused, so the drop handler has to turn unsuitable data away by itself.
    void DropFiles(const QList<QUrl>& urls, bool expectAccepted) {
        // Both events keep a pointer to this object, so it has to outlive them.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(520, 300);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Editor(), &enter);
        EXPECT_EQ(enter.isAccepted(), expectAccepted);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Editor(), &drop);
        EXPECT_EQ(drop.isAccepted(), expectAccepted);
        Settle();
    }

    std::vector<std::uint8_t> m_original;
};

TEST_F(PictureFilesTest, TileFaceSavedAsBmpOrPngReadsBackAsThatFace) {
    ClickButton(IDC_NEXT_PAGE);
    // Slot 1 is selected while slot 2 is saved below. On the second page these are faces 15 + 1 +
    // 1 = 17 and 15 + 2 + 1 = 18, so a save that took the selection instead of the clicked tile
    // would give the wrong face.
    ClickAt(face_grid::CellRect(1).center());
    // The capital extension shows that the format is chosen without regard to case.
    for (const char* name : {"face.bmp", "face.PNG"}) {
        SCOPED_TRACE(name);
        const std::string path = ProgramFile(name);
        SaveFromTile(2, path);
        EXPECT_EQ(m_prompts.saveFileFilters.back(), kSaveFilter);
        // The name is suggested before the user picks a path, so it ends in .bmp on the PNG pass
        // too.
        EXPECT_EQ(m_prompts.saveSuggestedNames.back(), QStringLiteral("KAODATA_0018.bmp"));
        EXPECT_TRUE(m_prompts.messages.empty());
        if (std::string(name) == "face.bmp") {
            // In the exact shape "그림 열기" takes back.
            const auto readBack = marvkao::ReadFaceBitmapFile(path);
            ASSERT_TRUE(readBack.ok());
            EXPECT_EQ(readBack.value(), FaceImage(18));
        } else {
            const QImage readBack(QString::fromStdString(path), "png");
            ASSERT_FALSE(readBack.isNull());
            // PNG pixels are compared by colour, so it does not matter how the file stores them.
            EXPECT_EQ(ColourIndicesOf(readBack), FaceImage(18));
        }
        // Saving changes neither the selection nor the working picture, nor any face file.
        EXPECT_EQ(Editor().SelectedSlot(), 1);
        EXPECT_EQ(Editor().WorkingPicture(), FaceImage(17));
        EXPECT_TRUE(GameFolderUntouched());
    }
}

TEST_F(PictureFilesTest, PreviewSavesTheWorkingPictureUnderTheSelectedFacesName) {
    // The stripes differ from the stored face 5, which tells the two possible sources apart: the
    // saved picture must come from the preview, while the suggested name comes from the selected
    // slot 4, face 5.
    marvkao::test::WriteAllBytes(ProgramFile("stripes.bmp"), BuildBitmapFile({}, Stripes()));
    ClickAt(face_grid::CellRect(4).center());
    m_prompts.openFileAnswers.push_back(QString::fromStdString(ProgramFile("stripes.bmp")));
    ClickButton(IDC_OPEN_PICTURE);
    // Stops here if opening failed, as the save below would then prove nothing about the working
    // picture.
    ASSERT_EQ(Editor().WorkingPicture(), Stripes());

    m_prompts.saveFileAnswers.push_back(QString::fromStdString(ProgramFile("out.bmp")));
    ChooseFromPictureMenu(face_grid::PreviewRect().center(), kSaveMenuItem);
    EXPECT_EQ(m_prompts.saveSuggestedNames.back(), QStringLiteral("KAODATA_0005.bmp"));
    const auto readBack = marvkao::ReadFaceBitmapFile(ProgramFile("out.bmp"));
    ASSERT_TRUE(readBack.ok());
    EXPECT_EQ(readBack.value(), Stripes());
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_TRUE(GameFolderUntouched());
}

TEST_F(PictureFilesTest, SaveThatFailsIsReportedAndLeavesNoFile) {
    struct Case {
        const char* what;
        std::string path;
    };
    // Three different causes that must lead to the same message: a path that cannot be created, a
    // path already used by a folder, and an extension that names neither format.
    const Case cases[] = {
        {"folder that does not exist", ProgramFile("missing/face.bmp")},
        {"a folder in the way", ProgramFile("taken.bmp")},
        {"neither .bmp nor .png", ProgramFile("face.jpg")},
    };
    // Has to exist before the loop, or the second case would be an ordinary successful save.
    std::filesystem::create_directory(ProgramFile("taken.bmp"));
    for (const Case& save : cases) {
        SCOPED_TRACE(save.what);
        m_prompts.messages.clear();
        SaveFromTile(0, save.path);
        EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kSaveFailed});
        // Tests for a regular file and not for mere existence, because in the second case the
        // folder is still there.
        EXPECT_FALSE(std::filesystem::is_regular_file(save.path));
        EXPECT_TRUE(GameFolderUntouched());
    }
    // Cancelling the save dialog says nothing.
    m_prompts.messages.clear();
    // An empty answer stands for the cancelled dialog.
    m_prompts.saveFileAnswers.push_back(std::nullopt);
    ChooseFromPictureMenu(face_grid::CellRect(0).center(), kSaveMenuItem);
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(PictureFilesTest, PicturesOfPaintProgramsBecomeTheWorkingPictureByColour) {
    // The same face stored in three ways. Each must arrive as the same indices, although the files
    // need not number their colours as the game does.
    for (const char* name :
         {"face-colours-24bit.bmp", "face-colours-4bit.bmp", "face-colours.gif"}) {
        SCOPED_TRACE(name);
        // Selects face 1 again, which the draft thrown away next belongs to. Slots count from 0
        // and face numbers from 1, hence slot 0 here and 1 there.
        ClickAt(face_grid::CellRect(0).center());
        // The picture taken in before is a draft of this face: thrown away for the next one.
        (void)Editor().Session().DiscardDraft(1);
        // The button must be off before the import; otherwise finding it on afterwards could be a
        // leftover of the previous pass.
        ASSERT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
        ImportFromPreview(FixturePath(name));
        EXPECT_TRUE(m_prompts.messages.empty());
        EXPECT_EQ(Editor().WorkingPicture(), marvkao::test::PatternFace());
        EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
        // Looks at the painted window too, since the right picture in memory could still be
        // missing from the preview.
        EXPECT_TRUE(ImageAppearsAt(Shot(), face_grid::PreviewRect().topLeft(),
                                   ExpectedFaceImage(marvkao::test::PatternFace())));
        EXPECT_EQ(Editor().SelectedSlot(), 0);
        EXPECT_TRUE(GameFolderUntouched());
    }
    EXPECT_NE(m_prompts.openFileFilters.back().indexOf(QStringLiteral("*.png")), -1);
    EXPECT_NE(m_prompts.openFileFilters.back().indexOf(QStringLiteral("*.gif")), -1);

    // "그림 교체" then writes the imported picture over the selected face.
    ClickButton(IDC_REPLACE_PICTURE);
    // Slot 0 is the first record, so the new bytes go to the start of the file. Everything behind
    // them must equal the original.
    std::vector<std::uint8_t> expected = m_original;
    const auto record = Encoded(marvkao::test::PatternFace());
    std::copy(record.begin(), record.end(), expected.begin());
    EXPECT_EQ(marvkao::test::ReadAllBytes(GameFile("KAODATA.MV")), expected);
}

TEST_F(PictureFilesTest, PixelsOfOtherColoursAreCountedInAMessage) {
    ImportFromPreview(FixturePath("off-colours-24bit.bmp"));
    EXPECT_EQ(
        m_prompts.MessageTexts(),
        std::vector<QString>{QStringLiteral("4개의 픽셀을 가장 가까운 얼굴 색으로 바꾸었습니다.")});
    // The picture as the image library maps it: the corner pixels take their nearest colour.
    const auto mapped = marvkao::LoadFacePicture(FixturePath("off-colours-24bit.bmp"));
    ASSERT_TRUE(mapped.ok());
    EXPECT_EQ(Editor().WorkingPicture(), mapped.value().image);
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
}

// An RLE bitmap that skips pixels on purpose: they take its colour 0, and the message counts
// them after the approximated ones.
TEST_F(PictureFilesTest, PixelsAnRleBitmapSkipsAreCountedInTheMessage) {
    MARVKAO_NEED_BMPSUITE();
    const QString path =
        QString::fromStdString(marvkao::test::BmpSuitePath("64x80/q/pal8rletrns.bmp"));
    ImportFromPreview(path);
    const auto mapped = marvkao::LoadFacePicture(path);
    ASSERT_TRUE(mapped.ok());
    // Fixed here because the expected message below spells out the same 231. The approximated
    // pixels are taken from the load result instead.
    EXPECT_EQ(mapped.value().unsetPixels, 231u);
    // One message carries both counts on two lines, rather than two messages in a row.
    EXPECT_EQ(m_prompts.MessageTexts(),
              std::vector<QString>{
                  QStringLiteral("%1개의 픽셀을 가장 가까운 얼굴 색으로 바꾸었습니다.\n"
                                 "그림 파일이 비워 둔 231개의 픽셀은 그 파일의 0번 색으로 "
                                 "채웠습니다.")
                      .arg(mapped.value().approximatedPixels)});
    EXPECT_EQ(Editor().WorkingPicture(), mapped.value().image);
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
}

TEST_F(PictureFilesTest, RefusedPictureSaysWhyAndChangesNothing) {
    MARVKAO_NEED_BMPSUITE();
    marvkao::test::WriteText(ProgramFile("notes.png"), "no picture in here");
    struct Case {
        const char* what;
        QString path;
        QString message;
    };
    // A file that exists but cannot be decoded and a file that cannot be read give different
    // messages. The first case has a .png name around plain text, so the refusal rests on the
    // content.
    const Case cases[] = {
        {"no picture", QString::fromStdString(ProgramFile("notes.png")),
         QStringLiteral("지원되지 않는 포맷입니다.")},
        {"bitmap cut short",
         QString::fromStdString(marvkao::test::BmpSuitePath("64x80/b/shortfile.bmp")),
         QStringLiteral("지원되지 않는 포맷입니다.")},
        {"missing file", QString::fromStdString(ProgramFile("gone.png")),
         QStringLiteral("파일 읽기에 실패 했습니다.")},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        // The check below compares the whole list, so the message of the previous case has to go
        // first.
        m_prompts.messages.clear();
        ImportFromPreview(refused.path);
        EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{refused.message});
        // Face 1 is what the editor showed at the start. With the replace button still off, a
        // refused picture leaves nothing that could be written.
        EXPECT_EQ(Editor().WorkingPicture(), FaceImage(1));
        EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    }
    // Cancelling the file dialog changes nothing either (unlike "그림 열기").
    m_prompts.messages.clear();
    m_prompts.openFileAnswers.push_back(std::nullopt);
    ChooseFromPictureMenu(face_grid::PreviewRect().center(), kImportMenuItem);
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
}

TEST_F(PictureFilesTest, ImportFromATileSelectsThatFaceForTheReplace) {
    m_prompts.openFileAnswers.push_back(FixturePath("face-colours-4bit.bmp"));
    // The clicked tile is also where the picture will go: slot 6 becomes selected, so that the
    // replace below does not hit slot 0.
    ChooseFromPictureMenu(face_grid::CellRect(6).center(), kImportMenuItem);
    EXPECT_EQ(Editor().SelectedSlot(), 6);
    EXPECT_EQ(Editor().WorkingPicture(), marvkao::test::PatternFace());
    ASSERT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    ClickButton(IDC_REPLACE_PICTURE);
    std::vector<std::uint8_t> expected = m_original;
    const auto record = Encoded(marvkao::test::PatternFace());
    // Slot 6 starts at 6 * 1920 = 11520; the bytes before and after that record must stay as they
    // were.
    std::copy(record.begin(), record.end(), expected.begin() + 6 * kRecordBytes);
    EXPECT_EQ(marvkao::test::ReadAllBytes(GameFile("KAODATA.MV")), expected);
}

TEST_F(PictureFilesTest, DroppedPictureFileIsImportedAndOtherDropsAreIgnored) {
    const QUrl picture = QUrl::fromLocalFile(FixturePath("face-colours-24bit.bmp"));
    // Three drops to refuse: an address that is no local file, two files at once, and no file at
    // all. The second is made of good pictures, so it is their number that counts.
    DropFiles({QUrl(QStringLiteral("https://example.com/face.png"))}, false);
    DropFiles({picture, QUrl::fromLocalFile(FixturePath("face-colours.gif"))}, false);
    DropFiles({}, false);
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(1));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));

    DropFiles({picture}, true);
    EXPECT_EQ(Editor().WorkingPicture(), marvkao::test::PatternFace());
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_TRUE(GameFolderUntouched());

    // A refused drop says why, as the menu command does. (A picture of another size opens the
    // conversion window: picture_conversion_test.cpp.)
    marvkao::test::WriteText(ProgramFile("notes.png"), "no picture in here");
    // The drop itself is accepted although the picture is not: acceptance goes by its being one
    // local file, and the content is judged afterwards, with a message.
    DropFiles({QUrl::fromLocalFile(QString::fromStdString(ProgramFile("notes.png")))}, true);
    EXPECT_EQ(m_prompts.messages.size(), 1u);
    // Still the picture of the earlier good drop; a refused one does not clear it.
    EXPECT_EQ(Editor().WorkingPicture(), marvkao::test::PatternFace());
}

TEST_F(PictureFilesTest, RightClickOnAFaceOrThePreviewOpensThePictureMenu) {
    // Sends a real right click through the window, unlike ChooseFromPictureMenu, so the way from
    // mouse to menu is tested too. CaptureMenuName is needed because the menu blocks until it is
    // closed.
    const auto rightClickAt = [this](QPoint point) {
        return CaptureMenuName([this, point] {
            QTest::mouseClick(Editor().windowHandle(), Qt::RightButton, Qt::NoModifier, point);
        });
    };
    EXPECT_EQ(rightClickAt(face_grid::CellRect(3).center()), QStringLiteral("pictureMenu"));
    EXPECT_EQ(rightClickAt(face_grid::PreviewRect().center()), QStringLiteral("pictureMenu"));
    // Page 2 holds 5 faces: an empty cell is free area.
    ClickButton(IDC_NEXT_PAGE);
    // The five faces fill slots 0 to 4, so slot 7 has no face to act on and the click gets the
    // window's own menu.
    EXPECT_EQ(rightClickAt(face_grid::CellRect(7).center()), QStringLiteral("windowMenu"));

    const std::unique_ptr<QMenu> menu = Editor().BuildPictureMenu(face_grid::CellRect(0).center());
    ASSERT_NE(menu, nullptr);
    // The list comparison depends on order: a new, renamed or moved item has to be entered here as
    // well.
    EXPECT_EQ(ItemTexts(*menu),
              (QStringList{kSaveMenuItem, kImportMenuItem, QStringLiteral("원래 얼굴로 되돌리기"),
                           QStringLiteral("이름 바꾸기..."), QStringLiteral("초안 버리기"),
                           QStringLiteral("얼굴 그리기...")}));
}

TEST_F(PictureFilesTest, WindowMenuOffersBothCommandsBeforeTheAboutItem) {
    const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
    const QStringList items = ItemTexts(*menu);
    // The tab in the first text separates the label from the shortcut shown beside it; it is part
    // of the action's text and has to be matched.
    EXPECT_EQ(items, (QStringList{
                         QStringLiteral("닫기(&C)\tAlt+F4"), kSaveMenuItem, kImportMenuItem,
                         QStringLiteral("얼굴 그리기..."), QStringLiteral("게임 폴더 바꾸기..."),
                         QStringLiteral("얼굴 찾기..."), QStringLiteral("이름 바꾸기..."),
                         QStringLiteral("-"), QStringLiteral("실행 취소"),
                         QStringLiteral("다시 실행"), QStringLiteral("모든 초안 쓰기"),
                         QStringLiteral("바뀐 얼굴 보기"), QStringLiteral("-"),
                         QStringLiteral("얼굴 묶음 적용..."), QStringLiteral("얼굴 묶음 만들기..."),
                         QStringLiteral("-"), QStringLiteral("Marvolen 얼굴 에디터 정보(&A)...")}));
    // The about item is recognised by the command number stored with its action, not by its
    // wording.
    EXPECT_EQ(menu->actions().back()->data().toUInt(), IDM_ABOUT);

    // Both run from the window menu, so they are reachable by keyboard (Alt+Space).
    ClickAt(face_grid::CellRect(2).center());
    m_prompts.openFileAnswers.push_back(FixturePath("face-colours.gif"));
    ItemNamed(*menu, kImportMenuItem)->trigger();
    Settle();
    EXPECT_EQ(Editor().WorkingPicture(), marvkao::test::PatternFace());
    m_prompts.saveFileAnswers.push_back(QString::fromStdString(ProgramFile("out.png")));
    ItemNamed(*menu, kSaveMenuItem)->trigger();
    Settle();
    EXPECT_EQ(m_prompts.saveSuggestedNames.back(), QStringLiteral("KAODATA_0003.bmp"));
    // Reads back the imported face and not the stored face 3: saving from the window menu takes
    // the working picture.
    EXPECT_EQ(ColourIndicesOf(QImage(QString::fromStdString(ProgramFile("out.png")))),
              marvkao::test::PatternFace());
    EXPECT_TRUE(m_prompts.messages.empty());
}

// Uses the plain EditorTest fixture, so no face file is written and the editor opens on a folder
// without faces.
TEST_F(EditorTest, PictureCommandsWaitForAFaceFile) {
    StoreGameFolder(GameFolder());
    OpenEditor();
    const std::unique_ptr<QMenu> menu = Editor().BuildWindowMenu();
    // The window menu keeps both items and greys them out, whereas the picture menu is not built
    // at all.
    EXPECT_FALSE(ItemNamed(*menu, kSaveMenuItem)->isEnabled());
    EXPECT_FALSE(ItemNamed(*menu, kImportMenuItem)->isEnabled());
    EXPECT_EQ(Editor().BuildPictureMenu(face_grid::PreviewRect().center()), nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(FixturePath("face-colours-24bit.bmp"))});
    // This same file is accepted when faces are loaded, so the refusal comes from the missing face
    // file and not from the picture.
    QDragEnterEvent enter(QPoint(520, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Editor(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}
