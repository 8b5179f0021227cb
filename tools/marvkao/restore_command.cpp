#include <cerrno>

#include "command_table.h"
#include "commands.h"
#include "picture/face_backup.h"
#include "picture/face_restore.h"

namespace marvkao::cli {
namespace {

Result<RestoreSelection, std::string> ParseSelection(const std::string& text) {
    if (text == "all") return RestoreSelection{};
    const std::optional<int> id = ParsePositiveNumber(text);
    if (!id) return Quoted(text) + " is no face id; ids are decimal numbers from 1, or all";
    return RestoreSelection{*id};
}

std::string RestoreProblem(const RestoreOutcome& outcome, const RestoreRequest& request,
                           const std::string& backupPath, RestoreSelection selection) {
    const std::string nothingWritten = "; nothing written";
    const std::string asked = selection ? std::to_string(*selection) : std::string();
    switch (*outcome.error) {
        case RestoreError::FileUnreadable:
            return "cannot read the face file " + Quoted(request.faceFilePath) + nothingWritten;
        case RestoreError::BackupUnreadable:
            return "cannot read " + Quoted(backupPath) + nothingWritten;
        case RestoreError::NotInBackup:
            return "there is no face " + asked + " in " + Quoted(backupPath) + nothingWritten;
        case RestoreError::NotInFile:
            return "there is no face " + asked + " in " + Quoted(request.faceFilePath) +
                   nothingWritten;
        case RestoreError::BackupCannotWrite:
            return "cannot write the backup copy " + Quoted(BackupPathFor(request.faceFilePath)) +
                   nothingWritten;
        case RestoreError::CannotOpen:
        case RestoreError::WriteFailed:
        case RestoreError::SyncFailed:
            break;
    }
    const std::string done =
        outcome.written.empty()
            ? nothingWritten
            : "; " + std::to_string(outcome.written.size()) + " faces were written back before it";
    if (*outcome.error == RestoreError::CannotOpen) {
        return "cannot open " + Quoted(request.faceFilePath) + " for writing" + done;
    }
    return "writing face " + std::to_string(outcome.failedId) + " of " +
           Quoted(request.faceFilePath) + " failed" + done;
}

std::string RestoreRefusal(const RestoreOutcome& outcome, const RestoreRequest& request,
                           const std::string& backupPath, RestoreSelection selection,
                           int systemError) {
    const std::string problem = RestoreProblem(outcome, request, backupPath, selection);
    if (systemError == 0) return problem;
    return problem + " (" + SystemReason(systemError) + ")";
}

}  // namespace

CommandStatus RunRestore(const RestoreRequest& request) {
    const auto selection = ParseSelection(request.which);
    if (!selection) return selection.error();
    const std::string backupPath = request.fromPath.value_or(BackupPathFor(request.faceFilePath));
    errno = 0;
    const RestoreOutcome outcome =
        RestoreFaces(request.faceFilePath, backupPath, selection.value());
    if (outcome.error) {
        return RestoreRefusal(outcome, request, backupPath, selection.value(), errno);
    }

    const std::size_t count = outcome.written.size();
    PrintLine("wrote " + std::to_string(count) + (count == 1 ? " face" : " faces") + " of " +
              Quoted(request.faceFilePath) + " back from " + Quoted(backupPath));
    if (outcome.facesOnlyInFile > 0) {
        PrintLine(std::to_string(outcome.facesOnlyInFile) + " faces after the last face of " +
                  Quoted(backupPath) + " were left as they are");
    }
    return {};
}

CommandStatus RunRestore(const CommandLine& commandLine) {
    return RunRestore(RestoreRequest{commandLine.operands[0], commandLine.operands[1],
                                     commandLine.Value("from")});
}

}  // namespace marvkao::cli
