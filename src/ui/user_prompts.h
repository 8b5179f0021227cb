// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// A draft as the windows about drafts list it.
struct DraftListRow {
    QString faceFile;  // the face file's name
    QString filePath;  // its whole path
    int id = 0;
    QString name;                // the face's name, empty when it has none
    QImage draft;                // the draft's picture, 64 x 80
    QImage base;                 // the face the draft began from (the recovery window shows it)
    QImage onDisk;               // the face in its file now; null when it cannot be read (recovery)
    bool changedOnDisk = false;  // another program changed the face since the draft began
};

// What closing the editor with drafts came to.
enum class DraftsCloseChoice {
    Written,  // "모두 쓰기" wrote every draft
    Discard,  // "버리기": close without writing
    Cancel,   // "취소" or Esc: the editor stays open
};

// What the user chose for the drafts of a run that ended without writing them.
enum class DraftsRecoveryChoice {
    Restore,  // "복구": back as drafts, nothing written
    Discard,  // "버리기": the journal is deleted
    Later,    // the window closed without a choice: everything stays for the next start
};

// Every message box and file or folder dialog of the editor goes through this interface, so
// tests can script the answers. Owned by whoever creates the main dialog.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // A modal message box owned by `owner`: caption "Marvolen 얼굴 에디터", one OK button, no icon.
    // `details`, when not empty, stands under the text (which file, the system's reason).
    virtual void ShowMessage(QWidget* owner, const QString& text,
                             const QString& details = QString()) = 0;

    // Open-file dialog for an existing file; `filter` in Qt's form ("비트맵 파일(*.bmp)").
    // Nothing when the user cancels.
    virtual std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter) = 0;

    // Save-file dialog; `suggestedName` is proposed. Nothing when the user cancels.
    virtual std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& filter,
                                                  const QString& suggestedName) = 0;

    // A modal yes/no question owned by `owner` (caption "Marvolen 얼굴 에디터", "No" as the
    // default): true when the user answers yes.
    virtual bool AskYesNo(QWidget* owner, const QString& question) = 0;

    // A modal question owned by `owner` (caption "Marvolen 얼굴 에디터") answered by one of the
    // buttons labelled `choices`, the first the default: the index of the one chosen, or nothing
    // when the user closes the box without choosing.
    virtual std::optional<int> AskChoice(QWidget* owner, const QString& question,
                                         const QStringList& choices) = 0;
    // A modal window owned by `owner` (caption "Marvolen 얼굴 에디터") that says `question` and
    // lists `items`, each with its own choice among `choices` (the first preselected), with OK
    // and Cancel: the index chosen for each item, or nothing when the user cancels.
    virtual std::optional<std::vector<int>> AskChoicePerItem(QWidget* owner,
                                                             const QString& question,
                                                             const QStringList& items,
                                                             const QStringList& choices) = 0;
    // "이름 바꾸기": a small modal window with `currentName` selected for typing, saying that face
    // number `id` is named in both named face files; the name typed, or nothing when the user
    // cancels.
    virtual std::optional<QString> AskFaceName(QWidget* owner, int id,
                                               const QString& currentName) = 0;

    // Folder browser titled `title` that opens at `startFolder` and accepts only existing
    // folders; the full path, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFolder(QWidget* owner, const QString& title,
                                                const QString& startFolder) = 0;
    // A face chosen by its file (an index into `files`, their names as shown) and its id.
    struct FaceChoice {
        int file = 0;
        int id = 1;
    };
    // Asks for a face of one of `files` by id (1 ... `maxId`); nothing when the user cancels.
    virtual std::optional<FaceChoice> ChooseFace(QWidget* owner, const QString& title,
                                                 const QStringList& files, int maxId) = 0;
    // The texts a face pack carries.
    struct PackDetails {
        QString title;
        QString author;
        QString notes;
    };
    // "얼굴 묶음 만들기": a small modal window with fields for the title, the author and notes;
    // what was typed, or nothing when the user cancels.
    virtual std::optional<PackDetails> AskPackDetails(QWidget* owner) = 0;

    // Closing the editor while drafts exist: one modal window listing `rows()` (face file, id,
    // name, the draft at 1x) with "모두 쓰기", "버리기" and "취소" (Esc). "모두 쓰기" calls
    // `writeAll`, which writes every draft and returns nothing when all were written, or the
    // text saying which were not: the window then stays open, shows that text and lists the
    // drafts left (`rows()` again).
    virtual DraftsCloseChoice AskCloseWithDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows,
        const std::function<std::optional<QString>()>& writeAll) = 0;
    // At start, the drafts an ended run left (its draft, the face it began from and the face on
    // disk now, each at 1x): "복구" (the default, Enter) or "버리기".
    // `rows` makes the list (with its pictures) when it is to be shown.
    virtual DraftsRecoveryChoice AskRecoverDrafts(
        QWidget* owner, const std::function<std::vector<DraftListRow>()>& rows) = 0;
};
