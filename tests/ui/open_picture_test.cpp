// SPDX-License-Identifier: GPL-3.0-or-later
// "그림 열기": the picture file is tested and its pixels become the working picture.

#include "bitmap_bytes.h"
#include "editor_fixture.h"
#include "image_compare.h"

namespace {

// Feeds picture files to the editor's open button and checks what becomes of the working picture,
// the preview, the messages and the replace button. Each test starts from an editor showing face 1
// of a three-face file. The helpers build a bitmap in memory, spoil it where needed, write it to
// disk and queue its path as the file dialog's answer before clicking. An accepted file replaces
// the working picture; a refused, missing or cancelled one leaves it alone, and the three differ
// in message and button state.
const QString kUnsupportedFormat = QStringLiteral("지원되지 않는 포맷입니다.");
const QString kUnsupportedImage = QStringLiteral("지원되지 않는 포맷의 이미지입니다.");

struct RefusedCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    QString message;
};

// Takes its bytes by value, so the caller's good file stays whole for the next case.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// The compression field (biCompression) set to `compression`.
std::vector<std::uint8_t> Compressed(std::vector<std::uint8_t> bytes, std::uint8_t compression) {
    // The field starts at byte 30: 14 bytes of file header plus 16 into the info header. Only its
    // low byte is set, which is enough for values up to 255.
    bytes.at(30) = compression;
    return bytes;
}

// Every byte value in a pattern, the values 8 and above included.
marvkao::IndexedFaceImage Pattern() {
    marvkao::IndexedFaceImage picture{};
    for (std::size_t i = 0; i < picture.size(); ++i) {
        // Columns run through 0 to 7 in bands of eight, and each tenth row adds 8: pixel 63 of row
        // 0 is 7 + 8 = 15, the one below it is 7.
        picture[i] = static_cast<std::uint8_t>((i % 64) / 8 + (i / 64 % 10 == 0 ? 8 : 0));
    }
    return picture;
}

}  // namespace

class OpenPictureTest : public EditorTest {
protected:
    void SetUp() override {
        // The file and the stored folder must be there before the editor opens, because it takes
        // its first face from them.
        WriteFaceFile("KAOEX.MV", 3);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    std::string WritePicture(const std::vector<std::uint8_t>& bytes) {
        const std::string path = ProgramFile("picture.bmp");
        marvkao::test::WriteAllBytes(path, bytes);
        return path;
    }
    void OpenPicture(const std::optional<std::string>& path) {
        // The answer is queued before the click, which asks for it. An empty optional stands for a
        // cancelled dialog.
        m_prompts.openFileAnswers.push_back(
            path ? std::optional<QString>(QString::fromStdString(*path)) : std::nullopt);
        ClickButton(IDC_OPEN_PICTURE);
    }
};

TEST_F(OpenPictureTest, AcceptedPictureBecomesTheWorkingPictureAndThePreview) {
    OpenPicture(WritePicture(BuildBitmapFile({}, Pattern())));
    ASSERT_EQ(m_prompts.openFileFilters,
              std::vector<QString>{QStringLiteral("비트맵 파일(*.bmp)")});
    EXPECT_TRUE(m_prompts.messages.empty());
    // Taken upright and byte for byte, values 8 and above included.
    EXPECT_EQ(Editor().WorkingPicture(), Pattern());
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_TRUE(ImageAppearsAt(Shot(), QPoint(488, 48), ExpectedFaceImage(Pattern())));
    // The selection and the faces stay as they were.
    EXPECT_EQ(Editor().SelectedSlot(), 0);
    // Slots count from 0 and faces from 1, so the selected slot 0 is face 1.
    EXPECT_EQ(*Editor().Session().OpenFile()->Picture(1), FaceImage(1));
}

TEST_F(OpenPictureTest, PictureWithoutSignatureButWithTheRightFieldsIsAccepted) {
    std::vector<std::uint8_t> bytes = BuildBitmapFile({}, Pattern());
    bytes[0] = 'X';
    bytes[1] = 'Y';
    OpenPicture(WritePicture(bytes));
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(Editor().WorkingPicture(), Pattern());
}

TEST_F(OpenPictureTest, RefusedPicturesAreReportedAndChangeNothing) {
    const std::vector<std::uint8_t> good = BuildBitmapFile({}, Pattern());
    // Files too short for their contents get the format message, complete ones with an unsuitable
    // header the image message. 80 x 64 has the same 5120 pixels as 64 x 80, so a check of the
    // pixel count alone would let it through.
    const RefusedCase cases[] = {
        {"256 colours (biClrUsed 0)", BuildBitmapFile({.colorsUsed = 0}), kUnsupportedImage},
        {"16 colours", BuildBitmapFile({.colorsUsed = 16}), kUnsupportedImage},
        {"top-down rows", BuildBitmapFile({.height = -80}), kUnsupportedImage},
        {"4 bits per pixel", BuildBitmapFile({.bitCount = 4}), kUnsupportedImage},
        {"24 bits per pixel", BuildBitmapFile({.bitCount = 24, .colorsUsed = 0}),
         kUnsupportedImage},
        {"80 x 64", BuildBitmapFile({.width = 80, .height = 64}), kUnsupportedImage},
        {"65 x 80", BuildBitmapFile({.width = 65}), kUnsupportedImage},
        {"shorter than a file header", Truncated(good, 10), kUnsupportedFormat},
        {"pixels cut short", Truncated(good, good.size() - 100), kUnsupportedFormat},
        {"RLE8 compression", Compressed(good, 1), kUnsupportedImage},
    };
    const marvkao::IndexedFaceImage before = Editor().WorkingPicture();
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.what);
        // One editor goes through all the cases, so the messages of the case before must go first.
        m_prompts.messages.clear();
        OpenPicture(WritePicture(refused.bytes));
        // Comparing the whole list also catches a second message.
        EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{refused.message});
        EXPECT_EQ(m_prompts.messages.at(0).owner, &Editor());
        EXPECT_EQ(Editor().WorkingPicture(), before);
        EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
    }
}

TEST_F(OpenPictureTest, MissingFileChangesNothingSilently) {
    OpenPicture(ProgramFile("nowhere.bmp"));
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(1));
    EXPECT_FALSE(IsEnabled(IDC_REPLACE_PICTURE));
}

TEST_F(OpenPictureTest, CancellingTheFileDialogEnablesReplaceAndKeepsThePicture) {
    OpenPicture(std::nullopt);
    // Unlike a path that leads nowhere, a cancelled dialog turns the button on, though the picture
    // is unchanged.
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    EXPECT_EQ(Editor().WorkingPicture(), FaceImage(1));
    EXPECT_TRUE(m_prompts.messages.empty());
}
