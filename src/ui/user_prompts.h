#pragma once

#include <QString>
#include <optional>

class QWidget;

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

    // Folder browser titled `title` that opens at `startFolder` and accepts only existing
    // folders; the full path, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFolder(QWidget* owner, const QString& title,
                                                const QString& startFolder) = 0;
};
