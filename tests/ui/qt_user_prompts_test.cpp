// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box and file and folder dialogs behind the editor's questions.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "modal_capture.h"
#include "support/temp_folder.h"
#include "ui/qt_user_prompts.h"

namespace {

// Given to WhileOpen as the way to find the dialog that is up; nullptr when there is none.
QWidget* ActiveModal() { return QApplication::activeModalWidget(); }

// Records the failure and then closes the window. Without the close, the prompt call that opened
// it would keep waiting and the test would hang.
void CloseUnexpected(QWidget* modal) {
    ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className();
    modal->close();
}

}  // namespace

TEST(QtUserPrompts, MessageIsAModalBoxOwnedByTheCallerWithTheCaptionAndOneOkButton) {
    QDialog owner;
    owner.show();
    QtUserPrompts prompts;
    // The checks sit inside a callback. If it never ran they would all be skipped without a
    // failure, so the flag is tested at the end.
    bool seen = false;
    WhileOpen([&] { prompts.ShowMessage(&owner, QStringLiteral("파일 저장에 실패 했습니다.")); },
              ActiveModal,
              [&](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  if (box == nullptr) return CloseUnexpected(modal);
                  seen = true;
                  // EXPECT, not ASSERT: a failed ASSERT would leave the callback before the click
                  // below, with the box still open.
                  EXPECT_EQ(box->windowTitle(), QStringLiteral("Marvolen 얼굴 에디터"));
                  EXPECT_EQ(box->text(), QStringLiteral("파일 저장에 실패 했습니다."));
                  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
                  EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
                  EXPECT_EQ(box->parentWidget(), &owner);
                  // Must come last, as it ends the modal wait and lets ShowMessage return.
                  box->button(QMessageBox::Ok)->click();
              });
    EXPECT_TRUE(seen);
}

TEST(QtUserPrompts, OpenFileDialogOffersBitmapsAndReturnsTheChosenExistingFile) {
    const marvkao::test::TempFolder folder;
    // The file has to exist, because a dialog in ExistingFile mode does not accept a name that is
    // not there. Its content plays no part.
    marvkao::test::WriteText(folder.file("face.bmp"), "BM");
    QDialog owner;
    QtUserPrompts prompts;
    std::optional<QString> chosen;
    WhileOpen(
        [&] { chosen = prompts.ChooseOpenFile(&owner, QStringLiteral("비트맵 파일(*.bmp)")); },
        ActiveModal,
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr) return CloseUnexpected(modal);
            EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("비트맵 파일(*.bmp)")});
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(dialog->parentWidget(), &owner);
            dialog->selectFile(QString::fromStdString(folder.file("face.bmp")));
            // QFileDialog makes accept() protected while QDialog has it public, so the call goes
            // through the base class. It is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the choice
        });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QString::fromStdString(folder.file("face.bmp")));

    // `chosen` still holds the path from the first round, so finding it empty afterwards shows
    // that cancelling returned nothing and not an old choice.
    WhileOpen(
        [&] { chosen = prompts.ChooseOpenFile(&owner, QStringLiteral("비트맵 파일(*.bmp)")); },
        ActiveModal, [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(chosen.has_value());
}

TEST(QtUserPrompts, FolderBrowserShowsItsTitleOpensAtTheStartFolderAndReturnsTheFolder) {
    const marvkao::test::TempFolder folder;
    QDialog owner;
    QtUserPrompts prompts;
    const QString title = QStringLiteral("Marvolen가 설치된 디렉토리를 선택하세요");
    std::optional<QString> chosen;
    const QString start = QString::fromStdString(folder.path().string());
    WhileOpen([&] { chosen = prompts.ChooseFolder(&owner, title, start); }, ActiveModal,
              [&](QWidget* modal) {
                  auto* dialog = qobject_cast<QFileDialog*>(modal);
                  if (dialog == nullptr) return CloseUnexpected(modal);
                  EXPECT_EQ(dialog->windowTitle(), title);
                  // Compared as QDir and not as text, so two spellings of the same folder count as
                  // equal.
                  EXPECT_EQ(dialog->directory(), QDir(start)) << "opens at the start folder";
                  EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
                  EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
                  EXPECT_EQ(dialog->parentWidget(), &owner);
                  // The folder is both entered and selected, so that accepting gives the folder
                  // itself and not something inside it.
                  dialog->setDirectory(QString::fromStdString(folder.path().string()));
                  dialog->selectFile(QString::fromStdString(folder.path().string()));
                  static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the choice
              });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QDir(*chosen), QDir(QString::fromStdString(folder.path().string())));

    // Second round with the same variable: rejecting has to replace the folder chosen above with
    // nothing.
    WhileOpen([&] { chosen = prompts.ChooseFolder(&owner, title, start); }, ActiveModal,
              [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(chosen.has_value());
}

TEST(QtUserPrompts, YesNoQuestionIsTrueOnlyForYes) {
    QDialog owner;
    owner.show();
    QtUserPrompts prompts;
    const QString question = QStringLiteral("그래도 닫겠습니까?");
    struct Case {
        const char* what;
        // Each case brings its own way of closing the box, run as the last step of the callback.
        std::function<void(QMessageBox&)> answer;
        bool expected;
    };
    // Clicks and keys are both covered. Return gives false because No is the default button, so a
    // hasty Enter does not confirm the question; Esc counts as No too.
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Enter takes the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         false},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        bool seen = false;
        // Starts as the opposite of what is expected. For "Yes" it begins as false, so the test
        // passes only if the call really returned true.
        bool answer = !test.expected;
        WhileOpen([&] { answer = prompts.AskYesNo(&owner, question); }, ActiveModal,
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      if (box == nullptr) return CloseUnexpected(modal);
                      seen = true;
                      EXPECT_EQ(box->windowTitle(), QStringLiteral("Marvolen 얼굴 에디터"));
                      EXPECT_EQ(box->text(), question);
                      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
                      EXPECT_EQ(box->parentWidget(), &owner);
                      test.answer(*box);
                  });
        EXPECT_TRUE(seen);
        EXPECT_EQ(answer, test.expected);
    }
}

// The question for faces another program changed: one choice per face, the first preselected;
// OK gives them all, Cancel and Esc nothing.
TEST(QtUserPrompts, ChoicePerItemGivesEachItemsChoiceOnOkAndNothingOnCancel) {
    QDialog owner;
    owner.show();
    QtUserPrompts prompts;
    const QStringList faces = {QStringLiteral("KAODATA.MV 2번"), QStringLiteral("KAOEX.MV 5번")};
    const QStringList choices = {QStringLiteral("내 그림 쓰기"),
                                 QStringLiteral("바뀐 얼굴 두고 초안 간직")};
    struct Case {
        const char* what;
        std::function<void(QDialog&)> answer;
        // One choice index per face, in the order of the faces; nullopt means the question was
        // cancelled, which is different from a list of first choices.
        std::optional<std::vector<int>> expected;
    };
    const Case cases[] = {
        {"OK as offered",
         [](QDialog& dialog) {
             // Nothing is touched before OK, so the result {0, 0} shows that both boxes start on
             // the first choice.
             dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
         },
         std::vector{0, 0}},
        {"second face kept",
         [](QDialog& dialog) {
             // The second box belongs to the second face. Setting it to entry 1 must give {0, 1};
             // {1, 0} would mean that the answers were mixed up.
             dialog.findChildren<QComboBox*>().at(1)->setCurrentIndex(1);
             dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
         },
         std::vector{0, 1}},
        {"Cancel",
         [](QDialog& dialog) {
             dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
         },
         std::nullopt},
        {"Esc", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        bool seen = false;
        // Starts as {-1}, which no case expects, so both a list and an empty answer have to come
        // from the call itself.
        std::optional<std::vector<int>> answer = std::vector{-1};
        WhileOpen(
            [&] { answer = prompts.AskChoicePerItem(&owner, QStringLiteral("?"), faces, choices); },
            ActiveModal,
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QDialog*>(modal);
                if (dialog == nullptr) return CloseUnexpected(modal);
                seen = true;
                EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Marvolen 얼굴 에디터"));
                EXPECT_EQ(dialog->parentWidget(), &owner);
                const auto boxes = dialog->findChildren<QComboBox*>();
                // One box for each of the two faces. It is an ASSERT because the lines after it
                // reach for a box by position.
                ASSERT_EQ(boxes.size(), 2);
                // Entry 1 must be the second choice text, since the returned numbers are positions
                // in `choices`.
                EXPECT_EQ(boxes.at(0)->itemText(1), choices.at(1));
                test.answer(*dialog);
            });
        EXPECT_TRUE(seen);
        EXPECT_EQ(answer, test.expected);
    }
}
