// SPDX-License-Identifier: GPL-3.0-or-later
// Face packs in the editor: "얼굴 묶음 적용..." shows a pack's faces with their states and check
// boxes and writes the checked ones as one step of the write history (whole files compared
// before and after, one Ctrl+Z taking it back, a failure part way writing nothing), refuses a
// file that is no pack; "얼굴 묶음 만들기..." writes a pack the command-line tool reads back.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "editor/face_pack_file.h"
#include "editor_fixture.h"
#include "image_compare.h"
#include "modal_capture.h"
#include "support/face_file_bytes.h"
#include "support/run_program.h"
#include "ui/editor_actions.h"
#include "ui/face_grid_geometry.h"
#include "ui/pack_apply_window.h"
#include "ui/pack_faces_model.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using marvkao::PlanarFaceImage;
using marvkao::test::Encoded;
using marvkao::test::ReadAllBytes;
using marvkao::test::WithRecord;

// Draws vertical stripes in colours 0 to 7, each `width` pixels wide, repeating every 64 pixels.
// With width 2, pixels 0 and 1 get colour 0, pixels 2 and 3 get colour 1, and pixel 16 is back at
// 0. With width 7, the eight colours end at pixel 55 and pixel 56 starts again with 0. The widths
// 1 to 7 used here all give different pictures, so a test can tell which one was written. The
// width must not be 0, as it is a divisor.
marvkao::IndexedFaceImage Stripes(int width) {
    marvkao::IndexedFaceImage picture{};
    for (std::size_t i = 0; i < picture.size(); ++i) {
        picture[i] = static_cast<std::uint8_t>(i % 64 / width % 8);
    }
    return picture;
}

// Copies one encoded record out of a whole face file. Ids count from 1, so face 1 starts at byte 0
// and face 3 at twice the record size. Nothing checks the range: `id` must be a face the file
// holds, which is why the pack's entry for face 25 of a 20-face file takes its base from Stripes
// instead.
PlanarFaceImage RecordOf(const Bytes& file, int id) {
    PlanarFaceImage record{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>((id - 1) * record.size()), record.size(),
                record.begin());
    return record;
}

}  // namespace

// Opens the editor on a game and a pack whose six entries cover the states a face can be shown in
// here. The bytes of both face files before any apply are kept, and tests compare whole files with
// them, or with them plus the expected records, so a stray write to any other face shows up too.
class FacePackWindowTest : public EditorTest {
protected:
    // The game: KAODATA.MV with 20 faces (face 5 already as the pack has it) and KAOEX.MV with
    // 7; no KAODATAP.MV. The pack, in its order:
    //   row 0  KAODATA.MV 2   new
    //   row 1  KAODATA.MV 5   already applied
    //   row 2  KAODATA.MV 9   conflict (the pack starts from another record)
    //   row 3  KAODATA.MV 25  the file holds only 20 faces
    //   row 4  KAODATAP.MV 1  the file is missing
    //   row 5  KAOEX.MV 3     new
    void SetUp() override {
        const Bytes data = WriteFaceFile("KAODATA.MV", 20);
        m_extraBefore = WriteFaceFile("KAOEX.MV", 7, 0x77u);
        // `data` stays as it was before face 5 was replaced, because the pack needs that older
        // record as its base for face 5. m_dataBefore is what is really on disk when the editor
        // opens.
        m_dataBefore = WithRecord(data, 5, Encoded(Stripes(2)));
        marvkao::test::WriteAllBytes(GameFile("KAODATA.MV"), m_dataBefore);
        // With the names list empty, the name shown for row 0 can come only from the pack.
        WriteNames("");
        marvkao::FacePack pack;
        pack.info = {"여름 옷", "누군가", "세 얼굴을 새로 그렸습니다", "", "", ""};
        // Each entry ends with the record the pack starts from and the record it brings. For face
        // 2 the first equals the game's record, so it is new. For face 5 the game already holds
        // the second. For face 9 the game holds neither Stripes(3) nor Stripes(4), which makes it
        // a conflict.
        pack.faces = {
            {"KAODATA.MV", 2, "둘", RecordOf(data, 2), Encoded(Stripes(1))},
            {"KAODATA.MV", 5, "", RecordOf(data, 5), Encoded(Stripes(2))},
            {"KAODATA.MV", 9, "", Encoded(Stripes(3)), Encoded(Stripes(4))},
            {"KAODATA.MV", 25, "", Encoded(Stripes(3)), Encoded(Stripes(5))},
            {"KAODATAP.MV", 1, "", Encoded(Stripes(3)), Encoded(Stripes(6))},
            {"KAOEX.MV", 3, "", RecordOf(m_extraBefore, 3), Encoded(Stripes(7))},
        };
        ASSERT_TRUE(marvkao::SaveFacePackFile(pack, PackPath()));
        // The game folder is stored before the editor is opened, so the editor starts with it.
        StoreGameFolder(GameFolder());
        OpenEditor();
        Editor().activateWindow();
        // Keyboard shortcuts reach only an active window, and the undo test sends Ctrl+Z and
        // Ctrl+Y.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    std::string PackPath() const { return ProgramFile("summer.mkpack"); }
    Bytes DataFile() const { return ReadAllBytes(GameFile("KAODATA.MV")); }
    Bytes ExtraFile() const { return ReadAllBytes(GameFile("KAOEX.MV")); }
    QAction* Action(EditorCommand command) { return Editor().Actions().Action(command); }

    // "얼굴 묶음 적용..." with `path` chosen: the window it opened, or null.
    PackApplyWindow* OpenPack(const std::string& path) {
        // The answer is queued before the command is triggered, since the command asks for the
        // file while it runs. A refused file leaves no window to find, so the result is null.
        m_prompts.openFileAnswers.push_back(QString::fromStdString(path));
        Action(EditorCommand::ApplyFacePack)->trigger();
        Settle();
        PackApplyWindow* window = Editor().findChild<PackApplyWindow*>();
        if (window != nullptr) EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    static QModelIndex Cell(PackApplyWindow& window, int row, int column) {
        return window.Faces().index(row, column);
    }
    // A cell without a check state also reads as Unchecked, because an invalid QVariant converts
    // to 0. Whether a row has a usable check box must therefore be asked through its flags.
    static Qt::CheckState CheckOf(PackApplyWindow& window, int row) {
        return static_cast<Qt::CheckState>(
            Cell(window, row, PackFacesModel::Check).data(Qt::CheckStateRole).toInt());
    }
    // A click on the check box of `row`, where the view draws it.
    static void ClickCheckBox(PackApplyWindow& window, int row) {
        QTableView& table = window.FaceTable();
        const QModelIndex cell = Cell(window, row, PackFacesModel::Check);
        // Scrolling comes first: visualRect depends on the scroll position, and a click on a row
        // outside the viewport would miss.
        table.scrollTo(cell);
        QStyleOptionViewItem option;
        option.initFrom(&table);
        option.rect = table.visualRect(cell);
        // Without this feature the style reserves no room for a check box and gives no useful
        // rectangle. It is set for every row, so a row that cannot be checked is clicked where its
        // box would be.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            table.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &table);
        // Item views take mouse input through their viewport, and visualRect is in the viewport's
        // coordinates as well.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, box.center());
        QCoreApplication::processEvents();
    }
    // A successful apply closes the window, so `window` must not be used afterwards unless the
    // test expects the apply to fail.
    void Apply(PackApplyWindow& window) {
        QTest::mouseClick(&window.ApplyButton(), Qt::LeftButton);
        Settle();
    }
    // Slots count from 0 and faces from 1, so in these tests face 2 is looked for in slot 1.
    testing::AssertionResult Shows(int slot, const marvkao::IndexedFaceImage& face) {
        return ImageAppearsAt(Shot(), face_grid::CellRect(slot).topLeft(), ExpectedFaceImage(face));
    }

    Bytes m_dataBefore;
    Bytes m_extraBefore;
};

TEST_F(FacePackWindowTest, ShowsEachFaceWithItsStateAndChecksOnlyTheFacesToWrite) {
    PackApplyWindow* window = OpenPack(PackPath());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("packTitle"))->text(),
              QStringLiteral("여름 옷"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("packAuthor"))->text(),
              QStringLiteral("만든 사람: 누군가"));
    struct Row {
        QString file;
        int id;
        QString state;
        Qt::CheckState check;
        bool checkable;
    };
    // One line for each pack entry, in the pack's order, since the row number is used for both the
    // table and this array. Only rows 0 and 5 can be written, and only they start checked.
    const Row rows[] = {
        {"KAODATA.MV", 2, "새 얼굴", Qt::Checked, true},
        {"KAODATA.MV", 5, "이미 적용됨", Qt::Unchecked, false},
        {"KAODATA.MV", 9, "충돌: 묶음을 만든 뒤 이 게임에서 바뀐 얼굴이라 적용하지 않습니다",
         Qt::Unchecked, false},
        {"KAODATA.MV", 25, "얼굴 파일 KAODATA.MV에는 얼굴이 20개뿐입니다", Qt::Unchecked, false},
        {"KAODATAP.MV", 1, "얼굴 파일 KAODATAP.MV이(가) 없습니다", Qt::Unchecked, false},
        {"KAOEX.MV", 3, "새 얼굴", Qt::Checked, true},
    };
    ASSERT_EQ(window->Faces().rowCount(), static_cast<int>(std::size(rows)));
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(*window, row, PackFacesModel::File).data().toString(), rows[row].file);
        EXPECT_EQ(Cell(*window, row, PackFacesModel::Id).data().toInt(), rows[row].id);
        EXPECT_EQ(Cell(*window, row, PackFacesModel::State).data().toString(), rows[row].state);
        EXPECT_EQ(CheckOf(*window, row), rows[row].check);
        const Qt::ItemFlags flags = window->Faces().flags(Cell(*window, row, 0));
        EXPECT_EQ(flags.testFlag(Qt::ItemIsUserCheckable), rows[row].checkable);
        // A click on the box unchecks a face to be written and leaves the others unchecked.
        ClickCheckBox(*window, row);
        EXPECT_EQ(CheckOf(*window, row), Qt::Unchecked);
    }
    EXPECT_EQ(Cell(*window, 0, PackFacesModel::Name).data().toString(), QStringLiteral("둘"));
    // The counts add up to the six rows. The face beyond the end of KAODATA.MV and the one whose
    // file does not exist are counted together as missing. The loop has unchecked everything by
    // now, yet two new faces are still counted, so the summary follows the states and not the
    // check boxes.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("packSummary"))->text(),
              QStringLiteral("새 얼굴 2, 이미 적용됨 1, 충돌 1, 없는 얼굴 2"));
    // Nothing checked any more: nothing to apply.
    EXPECT_FALSE(window->ApplyButton().isEnabled());
    // Checking a single face again is enough to enable the button.
    ClickCheckBox(*window, 5);
    EXPECT_EQ(CheckOf(*window, 5), Qt::Checked);
    EXPECT_TRUE(window->ApplyButton().isEnabled());
}

TEST_F(FacePackWindowTest, ShowsTheFacesBeforeAndAfterAtTheirOwnSize) {
    PackApplyWindow* window = OpenPack(PackPath());
    ASSERT_NE(window, nullptr);
    QTableView& table = window->FaceTable();
    // The viewport is grabbed rather than the table, so that the rectangles from visualRect fit
    // the picture without an offset for the headers.
    const QImage shot = table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The face appears whole, one face pixel to one pixel, somewhere in its cell.
    const auto cellShows = [&](int column, const marvkao::IndexedFaceImage& face) {
        const QImage expected = ExpectedFaceImage(face);
        const QRect cell = table.visualRect(Cell(*window, 0, column));
        // QRect::bottom() is the last row inside the cell, so adding 1 gives the edge just past
        // it. If a face were 80 pixels high and the cell ran from 10 to 89, y = 10 would be tried
        // (90 <= 90) and y = 11 would not. The loop over x works the same way, so a cell smaller
        // than a face never matches.
        for (int y = cell.top(); y + marvkao::kFaceHeight <= cell.bottom() + 1; ++y) {
            for (int x = cell.left(); x + marvkao::kFaceWidth <= cell.right() + 1; ++x) {
                if (shot.copy(x, y, marvkao::kFaceWidth, marvkao::kFaceHeight) == expected) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(cellShows(PackFacesModel::Before, FaceImage(2)));
    EXPECT_TRUE(cellShows(PackFacesModel::After, Stripes(1)));
    // The old face must not be found in the After column. This also shows that the search can
    // fail, which gives the two matches above their meaning.
    EXPECT_FALSE(cellShows(PackFacesModel::After, FaceImage(2)));
}

TEST_F(FacePackWindowTest, ApplyWritesTheCheckedFacesAsOneStepThatOneUndoTakesBack) {
    PackApplyWindow* window = OpenPack(PackPath());
    ASSERT_NE(window, nullptr);
    Apply(*window);
    EXPECT_TRUE(m_prompts.messages.empty());
    // The window is gone after a successful apply; the pointer from OpenPack is not used again.
    EXPECT_EQ(Editor().findChild<PackApplyWindow*>(), nullptr);
    // Only the two new faces, each in its file; the conflict and the rest untouched.
    EXPECT_EQ(DataFile(), WithRecord(m_dataBefore, 2, Encoded(Stripes(1))));
    EXPECT_EQ(ExtraFile(), WithRecord(m_extraBefore, 3, Encoded(Stripes(7))));
    // Each written file has a backup with its bytes from before the apply, including face 5 as it
    // already was.
    EXPECT_EQ(ReadAllBytes(GameFile("KAODATA.MV.bak")), m_dataBefore);
    EXPECT_EQ(ReadAllBytes(GameFile("KAOEX.MV.bak")), m_extraBefore);
    // The grid shows the new face where face 2 is.
    EXPECT_TRUE(Shows(1, Stripes(1)));
    // Two files were written, but the history counts one step.
    EXPECT_EQ(Editor().Session().History().StepCount(), 1u);

    QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(DataFile(), m_dataBefore);
    EXPECT_EQ(ExtraFile(), m_extraBefore);
    EXPECT_TRUE(Shows(1, FaceImage(2)));
    // One undo has emptied the history, so nothing is left to undo.
    EXPECT_FALSE(Action(EditorCommand::UndoWrite)->isEnabled());
    // And redone as one.
    QTest::keyClick(&Editor(), Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(DataFile(), WithRecord(m_dataBefore, 2, Encoded(Stripes(1))));
    EXPECT_EQ(ExtraFile(), WithRecord(m_extraBefore, 3, Encoded(Stripes(7))));
}

TEST_F(FacePackWindowTest, AFaceUncheckedIsNotWritten) {
    PackApplyWindow* window = OpenPack(PackPath());
    ASSERT_NE(window, nullptr);
    // Unchecked with the keyboard this time.
    window->FaceTable().setCurrentIndex(Cell(*window, 5, PackFacesModel::Check));
    QTest::keyClick(window->FaceTable().viewport(), Qt::Key_Space);
    EXPECT_EQ(CheckOf(*window, 5), Qt::Unchecked);
    Apply(*window);
    EXPECT_EQ(DataFile(), WithRecord(m_dataBefore, 2, Encoded(Stripes(1))));
    EXPECT_EQ(ExtraFile(), m_extraBefore);
}

TEST_F(FacePackWindowTest, AWriteThatFailsPartWayLeavesEveryFileAsItWas) {
    PackApplyWindow* window = OpenPack(PackPath());
    ASSERT_NE(window, nullptr);
    // KAODATA.MV is written first; the write of KAOEX.MV fails as a full disk would.
    auto extra = Editor().Session().OpenFiles().Get(GameFile("KAOEX.MV"));
    ASSERT_TRUE(extra);
    extra.value()->SetWriteFunction(
        [](marvkao::platform::File&, std::uint64_t, std::span<const std::uint8_t>) {
            // The empty result says only that the write failed; errno carries the reason. The
            // function writes nothing itself, so any change in KAOEX.MV would have come from
            // elsewhere.
            errno = ENOSPC;
            return std::optional<std::size_t>();
        });
    Apply(*window);
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].text, QStringLiteral("파일 저장에 실패 했습니다."));
    EXPECT_TRUE(m_prompts.messages[0].details.contains(QStringLiteral("KAOEX.MV")));
    // The write of KAODATA.MV had to be taken back, because the second file of the same step
    // failed.
    EXPECT_EQ(DataFile(), m_dataBefore);
    EXPECT_EQ(ExtraFile(), m_extraBefore);
    // A failed apply leaves no step behind, so there is nothing for Ctrl+Z to undo.
    EXPECT_EQ(Editor().Session().History().StepCount(), 0u);
    EXPECT_TRUE(Shows(1, FaceImage(2)));
    // The window stays, the faces still to be written.
    EXPECT_EQ(Editor().findChild<PackApplyWindow*>(), window);
    EXPECT_EQ(CheckOf(*window, 0), Qt::Checked);
}

TEST_F(FacePackWindowTest, AFaceChangedAfterThePackWasShownRefusesTheWholeApply) {
    PackApplyWindow* window = OpenPack(PackPath());
    ASSERT_NE(window, nullptr);
    // Another program writes face 3 of KAOEX.MV meanwhile.
    const Bytes changed = WithRecord(m_extraBefore, 3, Encoded(Stripes(3)));
    marvkao::test::WriteAllBytes(GameFile("KAOEX.MV"), changed);
    Apply(*window);
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_TRUE(m_prompts.messages[0].text.startsWith(QStringLiteral("묶음을 연 뒤")));
    // Face 2 had not changed and could have been written, but one changed face holds back the
    // whole pack.
    EXPECT_EQ(DataFile(), m_dataBefore);
    // Compared with `changed`, not m_extraBefore: what the other program wrote must survive.
    EXPECT_EQ(ExtraFile(), changed);
    // Read again: now a conflict, unchecked.
    EXPECT_EQ(CheckOf(*window, 5), Qt::Unchecked);
    EXPECT_TRUE(Cell(*window, 5, PackFacesModel::State)
                    .data()
                    .toString()
                    .startsWith(QStringLiteral("충돌")));
}

TEST_F(FacePackWindowTest, AFileThatIsNoSoundPackIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        std::string bytes;
        QString reason;
    };
    // The sound pack from SetUp supplies the bytes for the cut case. A ZIP file keeps its
    // directory at the end, so the first half alone cannot be opened as one.
    const Bytes packBytes = ReadAllBytes(PackPath());
    const std::string pack(packBytes.begin(), packBytes.end());
    const Case cases[] = {
        {"not-zip", "just some text", QStringLiteral("ZIP 파일이 아니거나 잘린 파일입니다.")},
        {"cut", pack.substr(0, pack.size() / 2),
         QStringLiteral("ZIP 파일이 아니거나 잘린 파일입니다.")},
    };
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        // Messages pile up over the cases, and each case expects exactly one.
        m_prompts.messages.clear();
        const std::string path = ProgramFile(std::string(hostile.name) + ".mkpack");
        marvkao::test::WriteText(path, hostile.bytes);
        EXPECT_EQ(OpenPack(path), nullptr);
        ASSERT_EQ(m_prompts.messages.size(), 1u);
        EXPECT_EQ(m_prompts.messages[0].text, QStringLiteral("얼굴 묶음을 열 수 없습니다."));
        EXPECT_EQ(m_prompts.messages[0].details,
                  QString::fromStdString(path) + QLatin1Char('\n') + hostile.reason);
    }
    EXPECT_EQ(DataFile(), m_dataBefore);
}

// Sets up a game whose backup and face file differ in faces 3 and 11 only. A new pack is made from
// that difference, so those two faces are what it should hold.
class CreateFacePackTest : public EditorTest {
protected:
    void SetUp() override {
        m_original = WriteFaceFile("KAODATA.MV", 12);
        marvkao::test::WriteAllBytes(GameFile("KAODATA.MV.bak"), m_original);
        m_changed =
            WithRecord(WithRecord(m_original, 3, Encoded(Stripes(1))), 11, Encoded(Stripes(2)));
        marvkao::test::WriteAllBytes(GameFile("KAODATA.MV"), m_changed);
        // Only face 3 has a name in the list, and the test expects to find that name in the pack.
        WriteNames("Cheongpung=3\r\n");
        StoreGameFolder(GameFolder());
        OpenEditor();
    }
    // Answers for the prompts must be queued before this call, because the command asks for them
    // while it runs.
    void CreatePack() {
        Editor().Actions().Action(EditorCommand::CreateFacePack)->trigger();
        Settle();
    }

    Bytes m_original;
    Bytes m_changed;
};

TEST_F(CreateFacePackTest, WritesThePackOfTheChangedFacesThatTheToolReadsBackAndApplies) {
    m_prompts.packDetailsAnswers.push_back(UserPrompts::PackDetails{
        QStringLiteral("두 얼굴"), QStringLiteral("나"), QStringLiteral("첫 줄\n둘째 줄")});
    const std::string packPath = ProgramFile("made.mkpack");
    // The details and the file to save to are separate prompts with separate queues, so both need
    // an answer.
    m_prompts.saveFileAnswers.push_back(QString::fromStdString(packPath));
    CreatePack();
    ASSERT_EQ(m_prompts.MessageTexts(),
              std::vector<QString>{QStringLiteral("얼굴 2개를 얼굴 묶음으로 저장했습니다.")});
    EXPECT_EQ(m_prompts.saveFileFilters.back(), QStringLiteral("얼굴 묶음 (*.mkpack)"));

    const auto pack = marvkao::LoadFacePackFile(packPath);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack.value().info.title, "두 얼굴");
    EXPECT_EQ(pack.value().info.author, "나");
    EXPECT_EQ(pack.value().info.notes, "첫 줄\n둘째 줄");
    ASSERT_EQ(pack.value().faces.size(), 2u);
    EXPECT_EQ(pack.value().faces[0].id, 3);
    EXPECT_EQ(pack.value().faces[0].name, "Cheongpung");
    // The base comes from the backup file and the new record from the current one. Swapped, the
    // pack would turn a changed game back into the original.
    EXPECT_EQ(pack.value().faces[0].base, RecordOf(m_original, 3));
    EXPECT_EQ(pack.value().faces[0].next, Encoded(Stripes(1)));
    EXPECT_EQ(pack.value().faces[1].id, 11);

    // The command-line tool reads it, and applies it to another copy of the original game.
    const std::string cli = MARVKAO_CLI_PATH;
    EXPECT_EQ(marvkao::test::RunProgram(cli, {"show", packPath}), 0);
    const std::string copy = ProgramFile("copy");
    std::filesystem::create_directory(copy);
    // The copy gets the original face file only. Applying the pack must then give exactly
    // m_changed, which shows that the pack carries the whole difference and nothing else.
    marvkao::test::WriteAllBytes(copy + "/KAODATA.MV", m_original);
    EXPECT_EQ(marvkao::test::RunProgram(cli, {"apply", packPath, copy}), 0);
    EXPECT_EQ(ReadAllBytes(copy + "/KAODATA.MV"), m_changed);
}

TEST_F(CreateFacePackTest, TheRealWindowTakesTheTypedTexts) {
    // The details are asked in the real dialog instead of being taken from the queued answers. The
    // file to save to is still answered by the script.
    m_prompts.realPackDetailsWindow = true;
    const std::string packPath = ProgramFile("typed.mkpack");
    m_prompts.saveFileAnswers.push_back(QString::fromStdString(packPath));
    bool seen = false;
    // CreatePack is held up while the modal dialog is open, so the typing has to happen from
    // inside that wait. The second function finds the dialog and the third fills it in.
    WhileOpen([&] { CreatePack(); }, [] { return QApplication::activeModalWidget(); },
              [&](QWidget* dialog) {
                  seen = true;
                  auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("titleField"));
                  auto* author = dialog->findChild<QLineEdit*>(QStringLiteral("authorField"));
                  ASSERT_TRUE(title != nullptr && author != nullptr);
                  QTest::keyClicks(title, "Title");
                  QTest::keyClicks(author, "Me");
                  // Return in the author field accepts the dialog, which lets the command go on to
                  // write the pack.
                  QTest::keyClick(author, Qt::Key_Return);
              });
    // If no dialog had appeared, the checks inside the callback would never have run. The flag
    // turns that into a failure.
    ASSERT_TRUE(seen);
    const auto pack = marvkao::LoadFacePackFile(packPath);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack.value().info.title, "Title");
    EXPECT_EQ(pack.value().info.author, "Me");
}

TEST_F(CreateFacePackTest, NothingChangedAsksNothingAndWritesNothing) {
    // The original bytes are put back after the editor has opened, so the command must compare the
    // files as they are now and not as they were at the start.
    marvkao::test::WriteAllBytes(GameFile("KAODATA.MV"), m_original);
    CreatePack();
    EXPECT_EQ(m_prompts.MessageTexts(),
              std::vector<QString>{
                  QStringLiteral("백업 파일과 다른 얼굴이 없어 얼굴 묶음을 만들지 않았습니다.")});
    // The comparison comes before the questions: the user is not asked for a title or a file name
    // when there is nothing to pack.
    EXPECT_EQ(m_prompts.packDetailsQuestions, 0);
    EXPECT_TRUE(m_prompts.saveFileFilters.empty());
}
