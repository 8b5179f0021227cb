// SPDX-License-Identifier: GPL-3.0-or-later
// Finding faces and naming them: the find field's faces and "이름 바꾸기", which writes the names
// list as a step of the write history.

#include "common/platform.h"
#include "editor/face_editor_session.h"
#include "editor/face_find.h"
#include "facedata/face_names.h"
#include "settings/program_files.h"

namespace marvkao {

namespace {

bool CanTryElsewhere(NamesWriteError error) {
    return error == NamesWriteError::ReadOnly || error == NamesWriteError::BackupFailed ||
           error == NamesWriteError::CannotWrite;
}

}  // namespace

std::vector<int> FaceEditorSession::FindFaces(const QString& text) const {
    return marvkao::FindFaces(text, FaceCount(), [this](int id) { return FaceName(id); });
}

Status<EditorError> FaceEditorSession::SelectFace(int id) {
    if (!m_store || !m_store->HasFace(id)) return EditorError::NotAvailable;
    if (PageOfFace(id) == Page()) return Select(SlotOfFace(id));
    m_pager.SelectFace(id);
    RefreshWorkingPicture();
    SetReplaceArmed(false);
    emit commandsChanged();
    return {};
}

bool FaceEditorSession::CanRenameFace(int id) const {
    return m_store && m_store->HasFace(id) && m_currentSource &&
           SourceOf(*m_currentSource).namesApplied;
}

Result<FaceEditorSession::NameChange, FaceEditorSession::NameChangeError>
FaceEditorSession::RenameFace(int id, const QString& name) {
    const std::string readPath = ProgramDataFilePath(kNamesFileName);
    NameChangeError failure;
    failure.path = readPath;
    if (!CanRenameFace(id)) {
        failure.refused = NamesEditError::InvalidId;
        return failure;
    }
    // A list that is not there yet starts empty.
    auto before = ReadNamesListBytes(readPath);
    if (!before && before.error() != NamesWriteError::Missing) {
        failure.writeFailed = before.error();
        return failure;
    }
    const std::string list = before ? before.value() : std::string();
    const auto bytes = EncodeFaceName(name);
    auto after = bytes ? SetNameInList(list, id, bytes.value())
                       : Result<std::string, NamesEditError>(bytes.error());
    if (!after) {
        failure.refused = after.error();
        return failure;
    }
    if (after.value() == list) return NameChange{readPath, false};
    return WriteNamesChange(readPath, list, after.value());
}

Result<FaceEditorSession::NameChange, FaceEditorSession::NameChangeError>
FaceEditorSession::WriteNamesChange(const std::string& readPath, const std::string& before,
                                    const std::string& after) {
    const bool exists = platform::EntryExists(readPath);
    Status<NamesWriteError> written =
        exists ? WriteNamesList(readPath, after) : CreateNamesList(readPath, after);
    NameChange change{readPath, false};
    if (!written && CanTryElsewhere(written.error())) {
        const std::string userCopy = UserCopyPathFor(kNamesFileName, readPath);
        if (!userCopy.empty()) {
            written = CreateNamesList(userCopy, after);
            change = NameChange{userCopy, true};
        }
    }
    if (!written) return NameChangeError{std::nullopt, written.error(), change.path};
    // Undo puts back the list that was read; in the user's copy when the change went there.
    m_history.AddNamesListChange(change.path, before, after, QStringLiteral("rename"));
    ShowNamesOf(after);
    return change;
}

void FaceEditorSession::ReloadNamesAfterStep() {
    if (!m_store || !m_currentSource || !SourceOf(*m_currentSource).namesApplied) return;
    // A list that cannot be read now keeps the names shown; the next load reports it.
    const auto list = ReadNamesListBytes(ProgramDataFilePath(kNamesFileName));
    if (list) ShowNamesOf(list.value());
}

void FaceEditorSession::ShowNamesOf(const std::string& list) {
    if (!m_store) return;
    m_names.Set(ParseNamesText(list), m_store->Count());
    m_namesEncoding = DetectNameEncoding(m_names.Names());
    emit facesChanged();
}

}  // namespace marvkao
