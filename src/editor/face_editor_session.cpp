// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/face_editor_session.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <set>

#include "facedata/face_codec.h"
#include "facedata/face_names.h"
#include "picture/bitmap_import.h"

#include "common/platform.h"
#include "settings/program_files.h"
#include "settings/settings_file.h"

namespace marvkao {

namespace {

EditorError ErrorFor(BitmapError error) {
    switch (error) {
        case BitmapError::CannotOpen:
            return EditorError::PictureUnreadable;
        case BitmapError::UnsupportedFormat:
            return EditorError::UnsupportedFormat;
        case BitmapError::UnsupportedImage:
            return EditorError::UnsupportedImage;
    }
    // Reached only by a value that none of the cases names.
    return EditorError::UnsupportedFormat;
}

}  // namespace

FaceEditorSession::FaceEditorSession(QObject* parent) : QObject(parent) {
    m_workingPicture.fill(0);
    // The signals of the folder and the pager are passed straight on as the session's own, so a
    // listener needs to know only the session.
    connect(&m_gameFolder, &marvkao::GameFolder::sourcesChanged, this,
            &FaceEditorSession::sourcesChanged);
    connect(&m_pager, &Pager::pageChanged, this, &FaceEditorSession::pageChanged);
    connect(&m_pager, &Pager::selectionChanged, this, &FaceEditorSession::selectionChanged);
    ConnectWriteHistory();
    ConnectDrafts();
}

FaceEditorSession::~FaceEditorSession() = default;

std::string FaceEditorSession::CurrentSourcePath() const {
    if (!m_currentSource) return {};
    // The open file knows its path: the folder is not listed again for it.
    if (m_store) return m_store->Path();
    return m_gameFolder.FileOf(*m_currentSource);
}

const IndexedFaceImage* FaceEditorSession::FaceInSlot(int slot) const {
    const std::optional<int> id = FaceIdInSlot(slot);
    return id ? PictureOf(*id) : nullptr;
}

// A picture kept from a write of this run goes before the file's own. For an id without one
// `m_store` must be open, as it is used unchecked.
const IndexedFaceImage* FaceEditorSession::PictureOf(int id) const {
    const auto shown = m_shownPictures.find(id);
    return shown != m_shownPictures.end() ? &shown->second : m_store->Picture(id);
}

QString FaceEditorSession::FaceName(int id) const {
    return m_store ? DecodeFaceName(m_names.Name(id), m_namesEncoding) : QString();
}

bool FaceEditorSession::TakeGameFolderStoredMeanwhile() {
    std::string stored = marvkao::GameFolder::Stored();
    if (stored.empty()) return false;
    m_gameFolder.SetPath(std::move(stored));
    return true;
}

bool FaceEditorSession::StartWithStoredGameFolder(Status<EditorError>& opened) {
    m_gameFolder.SetPath(marvkao::GameFolder::Stored());
    const std::string& folder = GameFolder();
    if (folder.empty()) return false;
    // A folder that is a file or cannot be listed is said so: the window stays empty otherwise.
    const platform::EntryStatus entry = platform::StatusOfEntry(folder);
    // A symbolic link passes as a folder unless it leads to an existing file. One that leads
    // nowhere passes here too and fails at the listing in the next test, which then supplies the
    // reason.
    const bool isFolder =
        entry.kind == platform::EntryKind::Folder ||
        (entry.kind == platform::EntryKind::SymbolicLink && !platform::IsExistingFile(folder));
    if (!isFolder || !platform::FolderEntryNames(folder)) {
        // The error number is taken right after the failed listing, before DiscoverSources makes
        // further system calls that could change it. When the listing was never tried the reason
        // comes from the entry's kind: ENOENT for a missing one, ENOTDIR for a plain file.
        const int reason = isFolder
                               ? platform::LastErrorNumber()
                               : (entry.kind == platform::EntryKind::Missing ? ENOENT : ENOTDIR);
        DiscoverSources(folder);
        // Still returns true: a folder is stored, so the caller must not ask as on a first start,
        // and the trouble travels in `opened`.
        opened = EditorError(EditorError::GameFolderUnusable, folder, reason);
        return true;
    }
    DiscoverSources(folder);
    opened = Sources().empty() ? Status<EditorError>() : OpenSource(Sources().front());
    return true;
}

Status<EditorError> FaceEditorSession::StartWithGameFolder(const std::string& folder) {
    DiscoverSources(folder);
    return Sources().empty() ? Status<EditorError>() : OpenSource(Sources().front());
}

Status<EditorError> FaceEditorSession::ChooseGameFolder(const std::string& folder) {
    // A settings file that cannot be written only means the next run asks again.
    static_cast<void>(marvkao::GameFolder::Store(folder));
    DiscoverSources(folder);
    return Sources().empty() ? Status<EditorError>() : OpenSource(Sources().front());
}

FaceEditorSession::GameFolderChange FaceEditorSession::ChangeGameFolder(const std::string& folder) {
    GameFolderChange change;
    change.stored = marvkao::GameFolder::Store(folder);
    // Closed before the new folder is read, so that a folder without face files does not leave the
    // old file's faces open.
    CloseSource();
    DiscoverSources(folder);
    if (!Sources().empty()) change.opened = OpenSource(Sources().front());
    return change;
}

// Lets go of the open file and what is shown of it. Drafts, stamps, write history and the working
// picture are not touched, so drafts of the closed file can still be written later.
void FaceEditorSession::CloseSource() {
    m_currentSource.reset();
    m_store.reset();
    m_shownPictures.clear();
    m_pager.Close();
    SetReplaceArmed(false);
    emit sourceOpened();
}

void FaceEditorSession::DiscoverSources(const std::string& folder) {
    m_gameFolder.Use(folder);
    emit commandsChanged();
}

Status<EditorError> FaceEditorSession::OpenSource(FaceSourceId source) {
    m_currentSource = source;
    // Must come before CurrentSourcePath is asked below: while a store is open that method answers
    // with the store's path, and the old file would be opened again instead of `source`.
    m_store.reset();
    m_shownPictures.clear();
    m_store = StoreFor(CurrentSourcePath());
    if (!m_store) {
        // A file that cannot be opened leaves no faces; nothing is reported.
        m_pager.OpenFailed();
        emit sourceOpened();
        emit commandsChanged();
        return {};
    }
    m_pager.Open(m_store->Count());
    // The starting point for CheckFilesOnDisk: only a size or time different from this one makes
    // it read the file again.
    m_stamps[m_store->Path()] = StampOf(m_store->Path());
    // Set back for each file, since LoadNames changes it only when a names list was read.
    m_namesEncoding = NameEncoding::Cp949;
    // Only the files the names list applies to have names.
    m_names = FaceNameIndex();
    Status<EditorError> names;
    if (SourceOf(source).namesApplied) names = LoadNames();
    // Needs the pager opened and the store set, because the selection and the face's picture come
    // from them.
    RefreshWorkingPicture();
    emit sourceOpened();
    emit commandsChanged();
    // Returned only after the signals, so a names list that cannot be read does not keep the faces
    // from being shown.
    return names;
}

// Needs an open store for the face count. On failure the names stay empty, as OpenSource has just
// cleared them.
Status<EditorError> FaceEditorSession::LoadNames() {
    const auto entries = ReadNamesFile(ProgramDataFilePath(kNamesFileName));
    if (!entries) return EditorError::NamesUnreadable;
    m_names.Set(entries.value(), m_store->Count());
    // Read as the command-line tool and the contact sheet read the same faces' names.
    m_namesEncoding = DetectNameEncoding(m_names.Names());
    return {};
}

// The four page commands ask the pager first because GoToPage hands its number on without a check.
Status<EditorError> FaceEditorSession::GoToFirstPage() {
    return CanGoToFirstPage() ? GoToPage(1) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToPreviousPage() {
    return CanGoToPreviousPage() ? GoToPage(Page() - 1) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToNextPage() {
    return CanGoToNextPage() ? GoToPage(Page() + 1) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToLastPage() {
    return CanGoToLastPage() ? GoToPage(LastPage()) : EditorError::NotAvailable;
}

Status<EditorError> FaceEditorSession::GoToPage(int page) {
    // The pager moves first: RefreshWorkingPicture reads the selection as it stands after the
    // move.
    m_pager.GoTo(page);
    RefreshWorkingPicture();
    SetReplaceArmed(false);
    emit commandsChanged();
    return {};
}

Status<EditorError> FaceEditorSession::Select(int slot) {
    // A slot the pager refuses changes nothing: the working picture and the armed state stay.
    if (!m_pager.Select(slot)) return EditorError::NotAvailable;
    RefreshWorkingPicture();
    SetReplaceArmed(false);
    emit commandsChanged();
    return {};
}

// Shows the draft when the selected face has one, else the face itself. With no face selected the
// last picture stays.
void FaceEditorSession::RefreshWorkingPicture() {
    if (!HasSelectedFace()) return;
    const Draft* draft = m_drafts.Find(KeyOf(SelectedFaceId()));
    const IndexedFaceImage* face = draft != nullptr ? &draft->picture : FaceInSlot(SelectedSlot());
    // An equal picture sends no signal, so callers may refresh freely, as OnDraftChanged does for
    // each change of the selected face's draft.
    if (face == nullptr || *face == m_workingPicture) return;
    m_workingPicture = *face;
    emit workingPictureChanged();
}

bool FaceEditorSession::CanReplace() const {
    return m_bReplaceArmed || (HasSelectedFace() && m_drafts.Has(KeyOf(SelectedFaceId())));
}

void FaceEditorSession::TakePicture(const IndexedFaceImage& picture, const QString& text) {
    if (HasSelectedFace()) {
        const DraftKey key = KeyOf(SelectedFaceId());
        // Stays all zero when the record cannot be read; the draft is then changed all the same,
        // with that as the base handed over.
        PlanarFaceImage base{};
        if (const auto onDisk = RecordOnDisk(key)) base = *onDisk;
        // The draft's change reaches the working picture through OnDraftChanged.
        m_drafts.Change(key, m_workingPicture, picture, base, text);
    }
    // Without a face (an empty face file) the picture is only shown.
    if (picture == m_workingPicture) return;
    // Reached when no face is selected, or when the draft's signal did not already bring the
    // picture in. The comparison above keeps the signal from being sent twice.
    m_workingPicture = picture;
    emit workingPictureChanged();
}

void FaceEditorSession::SetReplaceArmed(bool armed) {
    // The signal goes out only on a real change, so callers set the state without asking first.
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
    // A bitmap that cannot be taken leaves the draft, the working picture and the armed state as
    // they were.
    if (!picture) return ErrorFor(picture.error());
    TakePicture(picture.value(), QStringLiteral("open picture"));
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
    TakePicture(loaded.value().image, QStringLiteral("import picture"));
    emit pageChanged();
    SetReplaceArmed(true);
    // Moved out last, because TakePicture above still reads the image inside it.
    return std::move(loaded).value();
}

Status<EditorError> FaceEditorSession::TakeConvertedPicture(const IndexedFaceImage& picture) {
    // Asks only that a slot is selected, not that a face is there: with an empty face file the
    // picture is taken and shown, but no draft begins.
    if (!CanSaveWorkingPicture()) return EditorError::NotAvailable;
    TakePicture(picture, QStringLiteral("convert picture"));
    SetReplaceArmed(true);
    return {};
}

Status<EditorError> FaceEditorSession::SetDrawnPicture(const IndexedFaceImage& picture) {
    if (!CanSaveWorkingPicture()) return EditorError::NotAvailable;
    TakePicture(picture, QStringLiteral("draw"));
    SetReplaceArmed(true);
    return {};
}

Status<EditorError> FaceEditorSession::ReplaceSelectedFace(const DraftWriter::Resolver& resolve) {
    // No face at the selected position: there is no record to write over.
    const std::optional<int> id = FaceIdInSlot(SelectedSlot());
    if (!id) return EditorError::SaveFailed;
    // A face with a draft goes through the draft writer, which compares the file with the draft's
    // base. Without a draft the working picture is written directly, expecting the record read
    // just before.
    if (m_drafts.Has(KeyOf(*id))) {
        const auto written = WriteDrafts({KeyOf(*id)}, resolve, QStringLiteral("replace"));
        if (!written) return written.error();
        // The status carries failures only. A cancelled or kept draft also ends here, and shows by
        // the draft still being there.
        return {};
    }
    const auto expect = m_store->Current(*id);
    if (!expect)
        return EditorError::FromFaceFile(EditorError::SaveFailed, m_store->Path(), expect.error());
    PlanarFaceImage encoded{};
    EncodePlanarFace(m_workingPicture, encoded);
    auto written =
        KeepWrite(m_store->Write(*id, encoded, expect.value()), QStringLiteral("replace"));
    // Has to follow KeepWrite, which erases this entry whether the write succeeded or not.
    if (written) m_shownPictures[*id] = m_workingPicture;
    return written;
}

Result<DraftWriter::Outcome, EditorError> FaceEditorSession::WriteAllDrafts(
    const DraftWriter::Resolver& resolve) {
    std::vector<DraftKey> keys;
    // Keys are copied out because the writing drops drafts from the store these pointers lead
    // into.
    for (const Draft* draft : m_drafts.All()) keys.push_back(draft->key);
    if (keys.empty()) return EditorError(EditorError::NotAvailable);
    return WriteDrafts(keys, resolve, QStringLiteral("write all drafts"));
}

Result<DraftWriter::Outcome, EditorError> FaceEditorSession::WriteDrafts(
    const std::vector<DraftKey>& keys, const DraftWriter::Resolver& resolve, const QString& text) {
    // Faces of the open file are shown as the pictures given (a colour index the file cannot
    // hold stays on screen as it was).
    std::map<int, IndexedFaceImage> shown;
    // Collected before the write, since a written draft is dropped and its picture could no longer
    // be looked up afterwards.
    for (const DraftKey& key : keys) {
        const Draft* draft = m_drafts.Find(key);
        if (draft != nullptr && m_store && key.facePath == m_store->Path()) {
            shown[key.id] = draft->picture;
        }
    }
    auto outcome = m_writer.Write(keys, resolve, text);
    if (!outcome) return outcome;
    std::set<std::string> paths;
    // Only written faces take their new picture; kept ones go on showing what they showed. The set
    // gives each file one new stamp however many of its faces were written.
    for (const DraftKey& key : outcome.value().written) {
        paths.insert(key.facePath);
        const auto found = shown.find(key.id);
        if (found != shown.end() && m_store && key.facePath == m_store->Path()) {
            m_shownPictures[key.id] = found->second;
        }
    }
    // Without the new stamps the next CheckFilesOnDisk would take this run's own writes for
    // another program's.
    for (const std::string& path : paths) m_stamps[path] = StampOf(path);
    if (!outcome.value().written.empty()) {
        emit facesChanged();
        emit pageChanged();
    }
    return outcome;
}

Status<EditorError> FaceEditorSession::DiscardDraft(int id) {
    if (!m_drafts.Discard(KeyOf(id), QStringLiteral("discard draft"))) {
        return EditorError::NotAvailable;
    }
    return {};
}

bool FaceEditorSession::HasDraftInSlot(int slot) const {
    const std::optional<int> id = FaceIdInSlot(slot);
    // Asking IsEmpty first spares building a key, with its path, for each slot while there are no
    // drafts.
    return id && !m_drafts.IsEmpty() && m_drafts.Has(KeyOf(*id));
}

void FaceEditorSession::ConnectDrafts() {
    // Lets the draft store ask for a face's record without knowing the open files. The callback
    // holds `this`, which is sound because the store is a member of the session.
    m_drafts.SetBaseSource([this](const DraftKey& key) { return RecordOnDisk(key); });
    connect(&m_drafts, &DraftStore::draftChanged, this, &FaceEditorSession::OnDraftChanged);
    connect(&m_drafts, &DraftStore::anyDraftChanged, this, &FaceEditorSession::commandsChanged);
}

void FaceEditorSession::OnDraftChanged(const DraftKey& key) {
    // A file that holds drafts is watched for changes by other programs from now on.
    if (m_drafts.Has(key) && !m_stamps.contains(key.facePath)) {
        // Only a file without a stamp gets one. Replacing a known stamp here would hide a change
        // on disk that CheckFilesOnDisk has not seen yet.
        m_stamps[key.facePath] = StampOf(key.facePath);
    }
    // The key includes the path, so a draft of the same id in another face file does not touch the
    // working picture.
    if (HasSelectedFace() && key == KeyOf(SelectedFaceId())) {
        RefreshWorkingPicture();
        emit commandsChanged();
    }
}

// Nothing comes back both when the file cannot be opened and when its record cannot be read;
// callers do not learn which.
std::optional<PlanarFaceImage> FaceEditorSession::RecordOnDisk(const DraftKey& key) {
    const auto store = FaceFile(key.facePath);
    if (!store) return std::nullopt;
    auto record = store->Record(key.id);
    if (!record) return std::nullopt;
    return record.value();
}

std::shared_ptr<FaceFileStore> FaceEditorSession::FaceFile(const std::string& path) {
    return StoreFor(path);
}

void FaceEditorSession::AfterOwnWrite(const std::string& path, int id) {
    m_stamps[path] = StampOf(path);
    const DraftKey key{path, id};
    if (!m_drafts.Has(key)) return;
    // The draft outlives a direct write to its face, so its base moves to the new record;
    // otherwise this run's own write would look like a conflict.
    if (const auto onDisk = RecordOnDisk(key)) m_drafts.Rebase(key, *onDisk);
}

FaceEditorSession::FileStamp FaceEditorSession::StampOf(const std::string& path) {
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(path)));
    // A missing file gives size -1, which no existing file has, so its vanishing and its return
    // both count as changes, while a file that stays missing is not reread each time.
    if (!info.exists()) return {};
    return FileStamp{info.size(), info.lastModified()};
}

void FaceEditorSession::CheckFilesOnDisk() {
    std::set<std::string> paths;
    if (m_store) paths.insert(m_store->Path());
    // The set joins the open file with those of the drafts, so a file with five drafts is checked
    // once.
    for (const Draft* draft : m_drafts.All()) paths.insert(draft->key.facePath);
    for (const std::string& path : paths) {
        const FileStamp now = StampOf(path);
        const auto known = m_stamps.find(path);
        if (known != m_stamps.end() && known->second == now) continue;
        // Stored before the reread, so one change on disk leads to one reread.
        m_stamps[path] = now;
        RereadChangedFile(path);
    }
}

void FaceEditorSession::RereadChangedFile(const std::string& path) {
    // Held, not Get: a store that is already there is refreshed, and none is opened just for this.
    if (const auto held = m_openFiles.Held(path)) (void)held->Reread();
    std::vector<DraftKey> keys;
    for (const Draft* draft : m_drafts.All()) {
        if (draft->key.facePath == path) keys.push_back(draft->key);
    }
    // A file that cannot be read now leaves the marks as they were.
    (void)m_writer.FindChanged(keys);
    // For a file that is not the open one the drafts' marks are all there is to update.
    if (!m_store || m_store->Path() != path) return;
    // The kept pictures may no longer match the file. They go before RefreshWorkingPicture, which
    // would otherwise find them ahead of the file's faces.
    m_shownPictures.clear();
    // Another program may have changed the number of faces, so the pager learns it before the
    // selection is used again.
    m_pager.SetFaceCount(m_store->Count());
    RefreshWorkingPicture();
    emit facesChanged();
    emit commandsChanged();
}

Status<EditorError> FaceEditorSession::KeepWrite(const Result<WriteStep, FaceFileError>& written,
                                                 const QString& text) {
    // The kept picture goes in either case; the face's id comes from the step on success and from
    // the error on failure.
    m_shownPictures.erase(written ? written.value().id : written.error().face);
    if (written) {
        // The step takes a share in the store, so it keeps its file after the session opens
        // another one.
        m_history.Add(m_store, written.value(), text);
        AfterOwnWrite(m_store->Path(), written.value().id);
    }
    // A face left damaged by a write that could be neither completed nor undone is shown as it
    // is on disk now.
    if (written || !written.error().intact) {
        emit facesChanged();
        emit pageChanged();
    }
    if (written) return {};
    return EditorError::FromFaceFile(EditorError::SaveFailed, m_store->Path(), written.error());
}

// Drops the reason of a failure and gives null; code that must report it asks `m_openFiles`
// itself, as DraftWriter does.
std::shared_ptr<FaceFileStore> FaceEditorSession::StoreFor(const std::string& path) {
    auto store = m_openFiles.Get(path);
    return store ? std::move(store).value() : nullptr;
}

Status<PictureSaveError> FaceEditorSession::SavePicture(std::optional<int> id,
                                                        const QString& path) const {
    if (!id) return SaveFacePicture(m_workingPicture, path);
    // The id comes from the caller and not from the pager, so the store and the face are checked
    // before PictureOf, which uses the store unchecked.
    const IndexedFaceImage* face = m_store && m_store->HasFace(*id) ? PictureOf(*id) : nullptr;
    if (face == nullptr) return PictureSaveError{PictureSaveProblem::CannotWrite, QString()};
    return SaveFacePicture(*face, path);
}

}  // namespace marvkao
