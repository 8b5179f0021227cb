// "그림 교체": the working picture is written over the selected face, in the file and on screen.

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "bitmap_bytes.h"
#include "editor_fixture.h"
#include "facedata/face_codec.h"
#include "image_compare.h"
#include "ui/face_grid_geometry.h"

namespace {

// Checks the replace button against real files: a test writes a face file, opens the editor on it,
// brings a picture in through a scripted file dialog, clicks replace and compares the whole file,
// the backup, the messages and the screen with what should be there. Expected files are built by
// splicing an encoded record into m_original, the bytes saved when the file was written, so
// OpenWithFaces has to run before any comparison with it. Failed writes are provoked by lowering
// the process's file size limit around a single click.
const QString kSaveFailed = QStringLiteral("파일 저장에 실패 했습니다.");
// 64 x 80 pixels at three bits for colours 0 to 7: 5120 * 3 / 8 = 1920.
constexpr std::size_t kRecordBytes = 1920;

// Values stay within 0 to 7, so the picture comes back from encoding unchanged. Pixel (63, 79),
// for example, gets 142 / 4 = 35, and 35 % 8 = 3.
marvkao::IndexedFaceImage Diagonal() {
    marvkao::IndexedFaceImage picture{};
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 64; ++x)
            picture[static_cast<std::size_t>(y * 64 + x)] = (x + y) / 4 % 8;
    }
    return picture;
}

// Squares of 8 x 8 pixels in colours 1 and 7, clearly different from Diagonal, so two replacements
// in one file can be told apart.
marvkao::IndexedFaceImage Checks() {
    marvkao::IndexedFaceImage picture{};
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 64; ++x) {
            picture[static_cast<std::size_t>(y * 64 + x)] = ((x / 8 + y / 8) % 2) ? 7 : 1;
        }
    }
    return picture;
}

std::vector<std::uint8_t> Encoded(const marvkao::IndexedFaceImage& picture) {
    marvkao::PlanarFaceImage planar{};
    marvkao::EncodePlanarFace(picture, planar);
    return {planar.begin(), planar.end()};
}

// `file` with record `id` replaced by `record`.
std::vector<std::uint8_t> WithRecord(std::vector<std::uint8_t> file, int id,
                                     const std::vector<std::uint8_t>& record) {
    // Ids count from 1, so record 16 starts at 15 * 1920 = 28800. Nothing is bounds-checked: the
    // file must already hold the record. `file` is a copy, which keeps m_original intact for later
    // comparisons.
    std::copy(record.begin(), record.end(), file.begin() + (id - 1) * kRecordBytes);
    return file;
}

// Limits the size of files this process writes for as long as it lives. A write that crosses the
// limit comes back short; one at or past it fails (SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // The signal has to be ignored before the limit drops, because its default action ends the
        // process instead of letting the write fail.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Lowering just the soft limit leaves the hard limit alone, so the destructor can raise it
        // again without privileges.
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the old signal handler is never in force while writes are
        // still restricted.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // Tests assert this before clicking; without the limit the write would simply succeed and the
    // failure path would go untested.
    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

}  // namespace

class ReplacePictureTest : public EditorTest {
protected:
    void OpenWithFaces(int count) {
        // The bytes returned here become the baseline for every later comparison of the file.
        m_original = WriteFaceFile("KAOEX.MV", count);
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    void ImportPicture(const marvkao::IndexedFaceImage& picture) {
        marvkao::test::WriteAllBytes(ProgramFile("picture.bmp"), BuildBitmapFile({}, picture));
        // The answer must be queued before the click, since an empty queue counts as a cancelled
        // dialog.
        m_prompts.openFileAnswers.push_back(QString::fromStdString(ProgramFile("picture.bmp")));
        ClickButton(IDC_OPEN_PICTURE);
        // A failed ASSERT here leaves this helper only; the calling test carries on.
        ASSERT_EQ(Editor().WorkingPicture(), picture);
    }
    std::vector<std::uint8_t> FaceFile() const {
        return marvkao::test::ReadAllBytes(GameFile("KAOEX.MV"));
    }
    std::string BackupFile() const { return GameFile("KAOEX.MV.bak"); }

    std::vector<std::uint8_t> m_original;
};

TEST_F(ReplacePictureTest, WritesExactlyTheSelectedRecordAndShowsTheNewFaceAtOnce) {
    struct Case {
        const char* what;
        int nextPageClicks;
        int slot;
        int id;
    };
    // The two cases meet at the page boundary. With 15 slots a page, id = pages turned * 15 + slot
    // + 1: 15 + 0 + 1 = 16 and 0 + 14 + 1 = 15.
    const Case cases[] = {{"page 2, slot 0", 1, 0, 16}, {"page 1, slot 14", 0, 14, 15}};
    for (const Case& replace : cases) {
        SCOPED_TRACE(replace.what);
        OpenWithFaces(31);
        for (int i = 0; i < replace.nextPageClicks; ++i) ClickButton(IDC_NEXT_PAGE);
        ClickAt(face_grid::CellRect(replace.slot).center());
        ImportPicture(Diagonal());
        ClickButton(IDC_REPLACE_PICTURE);

        EXPECT_TRUE(m_prompts.messages.empty());
        // Comparing the whole file also catches a stray change in a neighbouring record or in the
        // file's length.
        EXPECT_EQ(FaceFile(), WithRecord(m_original, replace.id, Encoded(Diagonal())));
        EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
        EXPECT_TRUE(ImageAppearsAt(Shot(), face_grid::CellRect(replace.slot).topLeft(),
                                   ExpectedFaceImage(Diagonal())));
        EXPECT_EQ(Editor().Session().FaceIdInSlot(replace.slot), replace.id);
        EXPECT_EQ(*Editor().FaceInSlot(replace.slot), Diagonal());

        // Reading the file again gives the new face back.
        ConfirmSource(0);
        EXPECT_EQ(*Editor().Session().OpenFile()->Picture(replace.id), Diagonal());
        CloseEditor();
        // An existing backup is kept, so this one has to go for the next case to start without
        // any.
        std::filesystem::remove(BackupFile());
    }
}

TEST_F(ReplacePictureTest, PictureValuesAboveSevenAreWrittenAsColourZeroButKeptOnScreen) {
    OpenWithFaces(3);
    marvkao::IndexedFaceImage picture = Diagonal();
    // Pixel 0 of Diagonal is already 0, so the out-of-range value is the single difference between
    // the picture on screen and the one expected in the file.
    picture[0] = 200;
    ImportPicture(picture);
    ClickButton(IDC_REPLACE_PICTURE);
    marvkao::IndexedFaceImage written = picture;
    written[0] = 0;
    EXPECT_EQ(FaceFile(), WithRecord(m_original, 1, Encoded(written)));
    EXPECT_EQ(*Editor().FaceInSlot(0), picture);
}

TEST_F(ReplacePictureTest, BackupIsTakenBeforeTheFirstWriteAndNeverReplaced) {
    OpenWithFaces(3);
    ASSERT_FALSE(std::filesystem::exists(BackupFile()));
    ImportPicture(Diagonal());
    ClickButton(IDC_REPLACE_PICTURE);
    ASSERT_TRUE(std::filesystem::exists(BackupFile()));
    EXPECT_EQ(marvkao::test::ReadAllBytes(BackupFile()), m_original);

    ClickAt(face_grid::CellRect(1).center());
    ImportPicture(Checks());
    ClickButton(IDC_REPLACE_PICTURE);
    // By now the file holds the new face 1, so a backup taken afresh would differ from m_original.
    EXPECT_EQ(marvkao::test::ReadAllBytes(BackupFile()), m_original);
    EXPECT_EQ(FaceFile(),
              WithRecord(WithRecord(m_original, 1, Encoded(Diagonal())), 2, Encoded(Checks())));
}

TEST_F(ReplacePictureTest, NothingIsWrittenWhenTheBackupCannotBeMade) {
    OpenWithFaces(3);
    ImportPicture(Diagonal());
    {
        // The copy of the 5760-byte file cannot be completed under this limit.
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        ClickButton(IDC_REPLACE_PICTURE);
    }
    EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kSaveFailed});
    EXPECT_EQ(FaceFile(), m_original);
    // The copy breaks off after some bytes, and that remainder must not stay behind: a later
    // replacement would take it for a finished backup.
    EXPECT_FALSE(std::filesystem::exists(BackupFile()));
    EXPECT_TRUE(
        ImageAppearsAt(Shot(), face_grid::CellRect(0).topLeft(), ExpectedFaceImage(FaceImage(1))));
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
}

// A write that fails part way is undone before the failure is reported: the face file is whole,
// the message names the file, the system's reason and that nothing was written, and the button
// stays armed so the same picture can be written once the file can take it.
TEST_F(ReplacePictureTest, WriteThatFailsPartWayIsReportedWithItsReasonAndLeavesTheFileWhole) {
    OpenWithFaces(16);
    // The 30720-byte file could not be copied under the limit below. Having the backup in place
    // beforehand makes the record write the step that fails.
    marvkao::test::WriteAllBytes(BackupFile(), m_original);
    ClickButton(IDC_NEXT_PAGE);
    ImportPicture(Diagonal());
    {
        // Record 16 starts at 28800: only 896 of its bytes fit under the limit.
        FileSizeLimit limit(29 * 1024);
        ASSERT_TRUE(limit.active());
        ClickButton(IDC_REPLACE_PICTURE);
    }
    EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kSaveFailed});
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    // The first write comes back short and the attempt to continue at the limit fails with EFBIG,
    // which is the reason expected in the details.
    EXPECT_EQ(m_prompts.messages[0].details,
              QString::fromStdString(GameFile("KAOEX.MV")) + QStringLiteral("\n") +
                  QString::fromLocal8Bit(std::strerror(EFBIG)) +
                  QStringLiteral("\n파일에는 아무것도 쓰지 않았습니다."));
    EXPECT_EQ(FaceFile(), m_original);
    EXPECT_EQ(*Editor().FaceInSlot(0), FaceImage(16));
    EXPECT_TRUE(
        ImageAppearsAt(Shot(), face_grid::CellRect(0).topLeft(), ExpectedFaceImage(FaceImage(16))));
    EXPECT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));

    // The limit is gone, so the same click now succeeds without importing again, and the message
    // count stays at one.
    ClickButton(IDC_REPLACE_PICTURE);
    EXPECT_EQ(FaceFile(), WithRecord(m_original, 16, Encoded(Diagonal())));
    EXPECT_EQ(m_prompts.messages.size(), 1u);
}

TEST_F(ReplacePictureTest, FaceFileRemovedSinceLoadingIsNeitherWrittenNorCreated) {
    OpenWithFaces(3);
    ImportPicture(Diagonal());
    // Removed after loading, so the editor still holds the faces in memory. Opening the file in a
    // mode that creates it would leave a new file behind and fail the test.
    std::filesystem::remove(GameFile("KAOEX.MV"));
    ClickButton(IDC_REPLACE_PICTURE);
    EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kSaveFailed});
    EXPECT_FALSE(std::filesystem::exists(GameFile("KAOEX.MV")));
    EXPECT_EQ(*Editor().FaceInSlot(0), FaceImage(1));
}

TEST_F(ReplacePictureTest, SourceWithoutAWholeRecordIsNotWritten) {
    // One byte short of a record, so the file contains no whole face that could be replaced.
    const std::vector<std::uint8_t> partial(1919, 0x5A);
    marvkao::test::WriteAllBytes(GameFile("KAOEX.MV"), partial);
    StoreGameFolder(GameFolder());
    OpenEditor();
    // Cancelling the file dialog enables the button with the all-zero working picture.
    m_prompts.openFileAnswers.push_back(std::nullopt);
    ClickButton(IDC_OPEN_PICTURE);
    ASSERT_TRUE(IsEnabled(IDC_REPLACE_PICTURE));
    ClickButton(IDC_REPLACE_PICTURE);
    EXPECT_EQ(m_prompts.MessageTexts(), std::vector<QString>{kSaveFailed});
    EXPECT_EQ(FaceFile(), partial);
    EXPECT_FALSE(std::filesystem::exists(BackupFile()));
}
