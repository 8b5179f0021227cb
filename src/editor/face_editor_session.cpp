// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/face_editor_session.h"

#include "facedata/face_codec.h"
#include "facedata/face_names.h"
#include "picture/bitmap_import.h"
#include "picture/face_replace.h"
#include "settings/program_files.h"
#include "settings/settings_file.h"

namespace marvkao {

namespace {

// Beside the program, or in the user's configuration folder when the program's folder is
// read-only (an installed program).
std::string SettingsPath() { return SettingsFilePath(); }

std::string StoredGameFolder() {
    return ReadSetting(kGeneralSection, kGameFolderKey, SettingsPath(), std::string());
}

EditorError ErrorFor(BitmapError error) {
    switch (error) {
        case BitmapError::CannotOpen:
            return EditorError::PictureUnreadable;
        case BitmapError::UnsupportedFormat:
            return EditorError::UnsupportedFormat;
        case BitmapError::UnsupportedImage:
            return EditorError::UnsupportedImage;
    }
    return EditorError::UnsupportedFormat;
}

}  // namespace

FaceEditorSession::FaceEditorSession(QObject* parent) : QObject(parent) {
    m_workingPicture.fill(0);
    ConnectWriteHistory();
}

FaceEditorSession::~FaceEditorSession() = default;

std::string FaceEditorSession::CurrentSourcePath() const {
    if (!m_currentSource) return {};
    return SourceFileForLabel(m_strGameFolder, SourceOf(*m_currentSource).label);
}

int FaceEditorSession::LastPage() const {
    return PageCountFor(static_cast<std::size_t>(FaceCount()));
}

int FaceEditorSession::FacesOnPage() const {
    const int before = (m_nPage - 1) * FacesPerPage;
    const int left = FaceCount() - before;
    return left <= 0 ? 0 : (left < FacesPerPage ? left : FacesPerPage);
}

std::optional<int> FaceEditorSession::FaceIdInSlot(int slot) const {
    if (slot < 0 || slot >= FacesOnPage()) return std::nullopt;
    return FaceIdAt(m_nPage, slot);
}

const IndexedFaceImage* FaceEditorSession::FaceInSlot(int slot) const {
    const std::optional<int> id = FaceIdInSlot(slot);
    return id ? m_file->Picture(*id) : nullptr;
}

QString FaceEditorSession::FaceName(int id) const {
    return m_file ? DecodeFaceName(m_file->Name(id), m_namesEncoding) : QString();
}

bool FaceEditorSession::HasSelectedFace() const {
    return m_nSelectedSlot >= 0 && FacesOnPage() >= 1;
}

int FaceEditorSession::SelectedFaceId() const { return FaceIdAt(m_nPage, m_nSelectedSlot); }

// The page commands act only while the page shows faces.
bool FaceEditorSession::CanGoToFirstPage() const { return m_nPage != 1 && FacesOnPage() != 0; }
bool FaceEditorSession::CanGoToPreviousPage() const { return CanGoToFirstPage(); }
bool FaceEditorSession::CanGoToNextPage() const {
    return m_nPage != LastPage() && FacesOnPage() != 0;
}
bool FaceEditorSession::CanGoToLastPage() const { return CanGoToNextPage(); }

bool FaceEditorSession::TakeGameFolderStoredMeanwhile() {
    std::string stored = StoredGameFolder();
    if (stored.empty()) return false;
    m_strGameFolder = std::move(stored);
    return true;
}

bool FaceEditorSession::StartWithStoredGameFolder(Status<EditorError>& opened) {
    m_strGameFolder = StoredGameFolder();
    if (m_strGameFolder.empty()) return false;
    DiscoverSources();
    opened = m_sources.empty() ? Status<EditorError>() : OpenSource(m_sources.front());
    return true;
}

Status<EditorError> FaceEditorSession::StartWithGameFolder(const std::string& folder) {
    m_strGameFolder = folder;
    DiscoverSources();
    return m_sources.empty() ? Status<EditorError>() : OpenSource(m_sources.front());
}

Status<EditorError> FaceEditorSession::ChooseGameFolder(const std::string& folder) {
    m_strGameFolder = folder;
    // A settings file that cannot be written only means the next run asks again.
    const bool stored =
        WriteSetting(kGeneralSection, kGameFolderKey, m_strGameFolder, SettingsPath());
    static_cast<void>(stored);
    DiscoverSources();
    return m_sources.empty() ? Status<EditorError>() : OpenSource(m_sources.front());
}

FaceEditorSession::GameFolderChange FaceEditorSession::ChangeGameFolder(const std::string& folder) {
    GameFolderChange change;
    change.stored = WriteSetting(kGeneralSection, kGameFolderKey, folder, SettingsPath());
    m_strGameFolder = folder;
    CloseSource();
    DiscoverSources();
    if (!m_sources.empty()) change.opened = OpenSource(m_sources.front());
    return change;
}

void FaceEditorSession::CloseSource() {
    m_currentSource.reset();
    m_file.reset();
    m_nPage = 1;
    m_nPageCount = 0;
    m_nSelectedSlot = -1;
    SetReplaceArmed(false);
    emit sourceOpened();
    emit pageChanged();
    emit selectionChanged();
}

void FaceEditorSession::DiscoverSources() {
    m_sources.clear();
    for (std::size_t row = 0; row < FaceSources.size(); ++row) {
        const FaceSource& source = FaceSources[row];
        if (FileExists(SourceFileForLabel(m_strGameFolder, source.label))) {
            m_sources.push_back(static_cast<FaceSourceId>(row));
        }
    }
    emit sourcesChanged();
    emit commandsChanged();
}

Status<EditorError> FaceEditorSession::OpenSource(FaceSourceId source) {
    m_currentSource = source;
    m_file.reset();
    m_nPage = 1;
    auto opened = FaceFile::Open(CurrentSourcePath());
    if (!opened) {
        // A file that cannot be opened leaves no faces; nothing is reported.
        emit sourceOpened();
        emit commandsChanged();
        return {};
    }
    m_file = std::move(opened).value();
    m_nSelectedSlot = 0;
    m_nPageCount = PageCountFor(static_cast<std::size_t>(m_file->Count()));
    m_namesEncoding = NameEncoding::Cp949;
    Status<EditorError> names;
    if (SourceOf(source).namesApplied) names = LoadNames();
    CopySelectedFaceToWorkingPicture();
    emit sourceOpened();
    emit pageChanged();
    emit selectionChanged();
    emit commandsChanged();
    return names;
}

Status<EditorError> FaceEditorSession::LoadNames() {
    const auto entries = ReadNamesFile(ProgramDataFilePath(kNamesFileName));
    if (!entries) return EditorError::NamesUnreadable;
    m_file->SetNames(entries.value());
    // Read as the command-line tool and the contact sheet read the same faces' names.
    m_namesEncoding = DetectNameEncoding(m_file->Names());
    return {};
}

Status<EditorError> FaceEditorSession::GoToFirstPage() {
    return CanGoToFirstPage() ? GoToPage(1) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToPreviousPage() {
    return CanGoToPreviousPage() ? GoToPage(m_nPage - 1) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToNextPage() {
    return CanGoToNextPage() ? GoToPage(m_nPage + 1) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToLastPage() {
    return CanGoToLastPage() ? GoToPage(LastPage()) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToPage(int page) {
    m_nPage = page;
    // A page with fewer faces than the selected slot needs selects its first face, so the
    // preview always shows the framed face.
    if (FacesOnPage() < m_nSelectedSlot + 1 && m_nSelectedSlot > 0) m_nSelectedSlot = 0;
    CopySelectedFaceToWorkingPicture();
    SetReplaceArmed(false);
    emit pageChanged();
    emit selectionChanged();
    emit commandsChanged();
    return {};
}

Status<EditorError> FaceEditorSession::Select(int slot) {
    if (slot < 0 || slot + 1 > FacesOnPage()) return EditorError::NotAvailable;
    m_nSelectedSlot = slot;
    CopySelectedFaceToWorkingPicture();
    SetReplaceArmed(false);
    emit selectionChanged();
    emit commandsChanged();
    return {};
}

void FaceEditorSession::CopySelectedFaceToWorkingPicture() {
    if (m_nSelectedSlot < 0) return;
    if (const IndexedFaceImage* face = FaceInSlot(m_nSelectedSlot)) {
        m_workingPicture = *face;
        emit workingPictureChanged();
    }
}

void FaceEditorSession::SetReplaceArmed(bool armed) {
    if (m_bReplaceArmed == armed) return;
    m_bReplaceArmed = armed;
    emit commandsChanged();
}

Status<EditorError> FaceEditorSession::OpenPicture(const std::optional<std::string>& path) {
    if (!CanOpenPicture()) return EditorError::NotAvailable;
    if (!path) {
        SetReplaceArmed(true);
        return {};
    }
    auto picture = ReadFaceBitmapFile(*path);
    if (!picture) return ErrorFor(picture.error());
    m_workingPicture = picture.value();
    emit workingPictureChanged();
    emit pageChanged();
    SetReplaceArmed(true);
    return {};
}

Result<FacePaletteMapping, PictureLoadError> FaceEditorSession::ImportPicture(const QString& path) {
    // Every picture is taken by its colours, also a bitmap in the exact shape "그림 열기" takes by
    // its pixel values: a picture comes here from any paint program, and its colours are what
    // the user sees. For a bitmap drawn with the face palette both ways give the same face;
    // "그림 열기" stays the way to bring pixel values in as they are.
    auto loaded = LoadFacePicture(path);
    if (!loaded) return loaded.error();
    m_workingPicture = loaded.value().image;
    emit workingPictureChanged();
    emit pageChanged();
    SetReplaceArmed(true);
    return std::move(loaded).value();
}

Status<EditorError> FaceEditorSession::TakeConvertedPicture(const IndexedFaceImage& picture) {
    return SetDrawnPicture(picture);
}

Status<EditorError> FaceEditorSession::SetDrawnPicture(const IndexedFaceImage& picture) {
    if (!CanSaveWorkingPicture()) return EditorError::NotAvailable;
    m_workingPicture = picture;
    emit workingPictureChanged();
    SetReplaceArmed(true);
    return {};
}

Status<EditorError> FaceEditorSession::ReplaceSelectedFace() {
    // No face at the selected position: there is no record to write over.
    const std::optional<int> id = FaceIdInSlot(m_nSelectedSlot);
    if (!id) return EditorError::SaveFailed;
    // Backup once, encode, write the record in place against the file as it is on disk now.
    const std::string path = CurrentSourcePath();
    const std::optional<RecordOnDisk> before = WriteHistory::ReadRecordBeforeWrite(path, *id);
    const auto replaced = ReplaceFace(path, *id, m_workingPicture);
    if (!replaced && !RecordMayHaveChanged(replaced.error())) return EditorError::SaveFailed;
    // Also a write that failed part way is a step: undo puts back what was there before, redo
    // writes the whole picture.
    if (before) {
        PlanarFaceImage meant{};
        EncodePlanarFace(m_workingPicture, meant);
        m_history.AddWrite(path, *id, *before, QStringLiteral("replace"), meant);
    }
    m_file->StorePicture(*id, m_workingPicture);
    emit facesChanged();
    emit pageChanged();
    return replaced ? Status<EditorError>() : EditorError::SaveFailed;
}

Status<PictureSaveError> FaceEditorSession::SavePicture(std::optional<int> id,
                                                        const QString& path) const {
    if (!id) return SaveFacePicture(m_workingPicture, path);
    const IndexedFaceImage* face = m_file ? m_file->Picture(*id) : nullptr;
    if (face == nullptr) return PictureSaveError{PictureSaveProblem::CannotWrite, QString()};
    return SaveFacePicture(*face, path);
}

}  // namespace marvkao
