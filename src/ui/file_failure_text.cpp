#include "ui/file_failure_text.h"

#include <cstring>

#include "ui/file_system_text.h"
#include "ui/ui_texts.h"

namespace {

using marvkao::FaceFileProblem;

// What is wrong with the backup copy, or nothing when the problem is not about it.
std::optional<QString> BackupReason(FaceFileProblem problem) {
    switch (problem) {
        case FaceFileProblem::BackupEmpty:
            return ui_text::BackupEmpty();
        case FaceFileProblem::BackupShorter:
            return ui_text::BackupShorter();
        case FaceFileProblem::BackupIsLink:
            return ui_text::BackupIsLink();
        case FaceFileProblem::BackupIsFolder:
            return ui_text::BackupIsFolder();
        case FaceFileProblem::BackupIsSpecial:
            return ui_text::BackupIsSpecial();
        case FaceFileProblem::BackupIsTheFile:
            return ui_text::BackupIsTheFile();
        case FaceFileProblem::BackupNotEqual:
            return ui_text::BackupNotEqual();
        default:
            return std::nullopt;
    }
}

bool IsAboutTheBackup(FaceFileProblem problem) {
    return BackupReason(problem).has_value() || problem == FaceFileProblem::BackupCannotWrite ||
           problem == FaceFileProblem::BackupMissing ||
           problem == FaceFileProblem::BackupUnreadable;
}

}  // namespace

QString FileFailureDetails(const marvkao::EditorError& error) {
    if (error.path.empty()) return {};
    const auto& fileError = error.fileError;
    const bool backup = fileError && IsAboutTheBackup(fileError->what);
    QStringList lines;
    lines << FromFileSystemPath(backup ? error.path + ".bak" : error.path);
    if (const auto reason = fileError ? BackupReason(fileError->what) : std::nullopt) {
        lines << *reason;
    } else if (error.systemError != 0) {
        lines << QString::fromLocal8Bit(std::strerror(error.systemError));
    } else if (error.code == marvkao::EditorError::GameFolderUnusable) {
        lines << ui_text::NotAFolder();
    }
    // A failed write is completed or undone before it returns: the file is as it was unless a
    // face is damaged, which is said instead.
    if (fileError && !fileError->intact) {
        lines << ui_text::FaceDamaged(fileError->face);
    } else if (fileError) {
        lines << ui_text::NothingWritten();
    }
    return lines.join(QLatin1Char('\n'));
}
