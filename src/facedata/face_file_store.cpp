// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_file_store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include "facedata/face_codec.h"
#include "facedata/face_store.h"

namespace marvkao {

namespace {

// The page on screen and the two seen before it: paging back and forth reads nothing again.
constexpr std::size_t kCachedPages = 3;
// Faces read at a time by the compare and the restore: a quarter of a megabyte of each file,
// large reads that still leave both chunks in the processor's cache while they are compared
// (and fewer fresh pages for the buffers, which cost more than the extra reads).
constexpr int kChunkFaces = 128;
// Ids are 32-bit: a file never has more faces than this (a file of 4 TB).
constexpr std::uint64_t kMaxFaces = static_cast<std::uint64_t>(std::numeric_limits<int>::max());

// A partial record at the end is not counted: with 1920 bytes per record, 5000 bytes give 2 faces.
// Limiting before the cast keeps the result within int.
int FaceCountForSize(std::uint64_t size) {
    return static_cast<int>(std::min<std::uint64_t>(size / kPlanarFaceBytes, kMaxFaces));
}

std::uint64_t OffsetOf(int id) { return static_cast<std::uint64_t>(RecordOffset(id)); }

// The last member, `intact`, starts as true: the file still holds its old bytes. The write path
// sets it anew once bytes may have reached the file.
FaceFileError Failure(FaceFileProblem what, int face = 0, int systemError = 0) {
    return FaceFileError{what, face, systemError, true};
}

// Takes the system's last error number at the moment of the call, so it has to run before another
// system call can replace that number.
FaceFileError SystemFailure(FaceFileProblem what, int face = 0) {
    return Failure(what, face, platform::LastErrorNumber());
}

// The errors that mean writing is refused, by rights, by a read-only file system or because the
// file is being executed. OpenForWriting reports these as ReadOnly and the rest as CannotOpen.
bool IsPermissionError(int number) {
    return number == EACCES || number == EPERM || number == EROFS || number == ETXTBSY;
}

// The default for m_write. It may take fewer bytes than it was given; WriteWhole, which calls it,
// does the repeating.
std::optional<std::size_t> WriteSomeThroughFile(platform::File& file, std::uint64_t offset,
                                                std::span<const std::uint8_t> bytes) {
    return file.WriteSomeAt(offset, bytes);
}

// Reads `count` records from `firstId` on into `records`; false on a read error or when the
// file no longer holds them all.
bool ReadRecords(platform::File& file, int firstId, int count,
                 std::vector<PlanarFaceImage>& records) {
    // The records are filled as one run of bytes, which relies on PlanarFaceImage being exactly
    // kPlanarFaceBytes long, without padding.
    records.resize(static_cast<std::size_t>(count));
    const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(records.data()),
                                        records.size() * kPlanarFaceBytes);
    const std::optional<std::size_t> got = file.ReadAt(OffsetOf(firstId), bytes);
    return got && *got == bytes.size();
}

// An open copy to compare with or restore from, with its whole records.
struct OpenCopy {
    platform::File file;
    int count = 0;
};

// Used for the store's own backup and for a copy named by the caller; both report the Backup
// problems. A missing copy is kept apart from one that exists but cannot be opened or measured.
Result<OpenCopy, FaceFileError> OpenCopyAt(const std::string& path) {
    auto file = platform::File::OpenForReading(path);
    if (!file) {
        return SystemFailure(file.error() == platform::OpenError::Missing
                                 ? FaceFileProblem::BackupMissing
                                 : FaceFileProblem::BackupUnreadable);
    }
    const std::optional<std::uint64_t> size = file.value().Size();
    if (!size) return SystemFailure(FaceFileProblem::BackupUnreadable);
    // The count comes from the copy's own size and may differ from the face file's, so callers
    // limit ids against both.
    return OpenCopy{std::move(file).value(), FaceCountForSize(*size)};
}

}  // namespace

// For a single Write these two problems are the ones raised after writing has begun; its other
// failures return before the first byte. A range restore reports earlier writes through `written`
// instead.
bool FaceFileError::NothingWritten() const {
    return what != FaceFileProblem::WriteFailed && what != FaceFileProblem::SyncFailed;
}

// Size and count come from one measurement, so they agree with each other, though the file on disk
// may change later.
FaceFileStore::FaceFileStore(std::string path, platform::File file, std::uint64_t size)
    : m_path(std::move(path)),
      m_file(std::move(file)),
      m_size(size),
      m_count(FaceCountForSize(size)),
      m_write(WriteSomeThroughFile) {}

FaceFileStore::FaceFileStore(FaceFileStore&&) noexcept = default;
FaceFileStore& FaceFileStore::operator=(FaceFileStore&&) noexcept = default;
FaceFileStore::~FaceFileStore() = default;

Result<FaceFileStore, FaceFileError> FaceFileStore::Open(const std::string& path) {
    // No system call has failed here, so the error number is supplied by hand.
    if (path.empty()) return Failure(FaceFileProblem::CannotOpen, 0, ENOENT);
    auto file = platform::File::OpenForReading(path);
    if (!file) return SystemFailure(FaceFileProblem::CannotOpen);
    const std::optional<std::uint64_t> size = file.value().Size();
    if (!size) return SystemFailure(FaceFileProblem::CannotOpen);
    return FaceFileStore(path, std::move(file).value(), *size);
}

// Opens the path anew, so a file that has taken over the name is picked up. When that fails, the
// old handle, size, count and pages all stay as they were.
Status<FaceFileError> FaceFileStore::Reread() {
    auto opened = Open(m_path);
    if (!opened) return opened.error();
    m_file = std::move(opened.value().m_file);
    m_size = opened.value().m_size;
    m_count = opened.value().m_count;
    // These pages were decoded through the old handle and may not match the file now open.
    m_pages.clear();
    return {};
}

// --- Reading -------------------------------------------------------------------------------

const std::vector<IndexedFaceImage>& FaceFileStore::Page(int page) const {
    // The faces live in the cache: asking for other pages can drop this one, so the reference must
    // not be kept across such calls.
    return PageHolding(page).faces;
}

const IndexedFaceImage* FaceFileStore::Picture(std::int64_t id) const {
    if (!HasFace(id)) return nullptr;
    const auto& faces = Page(PageOfFace(static_cast<int>(id)));
    const auto slot = static_cast<std::size_t>(SlotOfFace(static_cast<int>(id)));
    // The page holds only what could be read, which can be less than m_count promises when the
    // file has shrunk.
    return slot < faces.size() ? &faces[slot] : nullptr;
}

const FaceFileStore::DecodedPage& FaceFileStore::PageHolding(int page) const {
    const auto found =
        std::find_if(m_pages.begin(), m_pages.end(),
                     [page](const DecodedPage& cached) { return cached.page == page; });
    if (found != m_pages.end()) {
        // The order of m_pages is the order of use. With 7, 6, 5 cached, asking for 5 gives 5, 7,
        // 6; asking then for 8 drops 6 and gives 8, 5, 7.
        std::rotate(m_pages.begin(), found, found + 1);
    } else {
        if (m_pages.size() == kCachedPages) m_pages.pop_back();
        m_pages.insert(m_pages.begin(), ReadPage(page));
    }
    return m_pages.front();
}

FaceFileStore::DecodedPage FaceFileStore::ReadPage(int page) const {
    DecodedPage decoded;
    decoded.page = page;
    // A page number out of range gives a page without faces, not an error. PageHolding caches it
    // like any other.
    if (page < 1 || page > PageCountFor(static_cast<std::size_t>(m_count))) return decoded;
    const int firstId = FaceIdAt(page, 0);
    // Cuts the last page at the last face: with firstId 41 and m_count 45, five records are read.
    const int faces = std::min(FacesPerPage, m_count - firstId + 1);
    std::array<PlanarFaceImage, FacesPerPage> records{};
    const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(records.data()),
                                        static_cast<std::size_t>(faces) * kPlanarFaceBytes);
    // A file that shrank since it was opened gives only the faces still there.
    const auto got = m_file.ReadAt(OffsetOf(firstId), bytes);
    // A failed read counts as no faces, and a record cut short is dropped: 2000 bytes at 1920 per
    // record give one face.
    const std::size_t whole = got ? *got / kPlanarFaceBytes : 0;
    decoded.faces.resize(whole);
    for (std::size_t slot = 0; slot < whole; ++slot) {
        DecodePlanarFace(records[slot], decoded.faces[slot]);
    }
    return decoded;
}

// Reads from the file, not from the page cache, so the checks around a write see what is on disk.
// A successful Range of one holds exactly one record, so front() exists.
Result<PlanarFaceImage, FaceFileError> FaceFileStore::Record(int id) const {
    auto records = Range(id, 1);
    if (!records) return records.error();
    return records.value().front();
}

// Pairs the record with the file size as both are now. This is the expectation that Write later
// compares with the file before it changes anything.
Result<DiskRecord, FaceFileError> FaceFileStore::Current(int id) const {
    const std::optional<std::uint64_t> size = m_file.Size();
    if (!size) return SystemFailure(FaceFileProblem::ReadFailed, id);
    auto record = Record(id);
    if (!record) return record.error();
    return DiskRecord{*size, record.value()};
}

// All or nothing: a range reaching past the end gives an error, not a shorter list. The limit is
// the file's size now, not m_count from opening.
Result<std::vector<PlanarFaceImage>, FaceFileError> FaceFileStore::Range(int firstId,
                                                                         int count) const {
    std::vector<PlanarFaceImage> records;
    if (count <= 0) return records;
    if (firstId < 1) return Failure(FaceFileProblem::NoSuchFace, firstId);
    const std::optional<std::uint64_t> size = m_file.Size();
    if (!size) return SystemFailure(FaceFileProblem::ReadFailed, firstId);
    const int inFile = FaceCountForSize(*size);
    if (firstId > inFile) return Failure(FaceFileProblem::NoSuchFace, firstId);
    // The subtraction cannot overflow, as firstId + count could. With 10 faces in the file,
    // Range(8, 5) finds room for 3 and names face 11, the first one missing.
    if (count > inFile - firstId + 1) {
        return Failure(FaceFileProblem::NoSuchFace, inFile + 1);
    }
    if (!ReadRecords(m_file, firstId, count, records)) {
        return SystemFailure(FaceFileProblem::ReadFailed, firstId);
    }
    return records;
}

// --- Writing -------------------------------------------------------------------------------

Result<platform::File, FaceFileError> FaceFileStore::OpenForWriting() const {
    auto writer = platform::File::OpenExistingForWriting(m_path);
    if (writer) return std::move(writer).value();
    // Saved at once, since this number both picks the problem and goes into the error.
    const int number = platform::LastErrorNumber();
    return Failure(
        IsPermissionError(number) ? FaceFileProblem::ReadOnly : FaceFileProblem::CannotOpen, 0,
        number);
}

// Opens the file for writing and lets it go again without writing. Write opens its own handle, so
// it can still be refused later.
Status<FaceFileError> FaceFileStore::CheckWritable() const {
    auto writer = OpenForWriting();
    if (!writer) return writer.error();
    return {};
}

// The order matters: the file is opened and compared with `expect` first, so a changed file is
// refused before a backup is made, and the backup is in place before the first byte is written.
Result<WriteStep, FaceFileError> FaceFileStore::Write(int id, const PlanarFaceImage& record,
                                                      const DiskRecord& expect) {
    if (!HasFace(id)) return Failure(FaceFileProblem::NoSuchFace, id);
    auto writer = OpenForWriting();
    if (!writer) {
        FaceFileError error = writer.error();
        // OpenForWriting knows no face, so the id is filled in here.
        error.face = id;
        return error;
    }
    if (auto checked = CheckExpected(writer.value(), id, expect); !checked) {
        return checked.error();
    }
    if (auto backup = EnsureBackup(); !backup) return backup.error();
    return WriteChecked(writer.value(), id, record, expect, true);
}

// Confirms that the file still has the expected size, that the writing and reading handles lead to
// the same file, and that the record holds the expected bytes. The record is compared last because
// it is read through m_file, which proves something about `writer` only once both are known to
// match.
Status<FaceFileError> FaceFileStore::CheckExpected(platform::File& writer, int id,
                                                   const DiskRecord& expect) const {
    const std::optional<std::uint64_t> size = writer.Size();
    if (!size) return SystemFailure(FaceFileProblem::ReadFailed, id);
    // Growth counts as a change just as shrinking does.
    if (*size != expect.fileSize) return Failure(FaceFileProblem::FileChanged, id);
    // The name may lead to another file by now (replaced by another program): the record is
    // read through the handle opened for reading, so both must be the same file.
    const platform::EntryStatus written = writer.Status();
    const platform::EntryStatus read = m_file.Status();
    // A node of 0 is taken as no identity to compare, and the test is skipped.
    if (written.node != 0 && (written.node != read.node || written.device != read.device)) {
        return Failure(FaceFileProblem::FileChanged, id);
    }
    auto onDisk = Record(id);
    if (!onDisk) return onDisk.error();
    if (onDisk.value() != expect.record) return Failure(FaceFileProblem::FileChanged, id);
    return {};
}

// The caller must already know that `expect.record` is what the file holds: it is the data put
// back if writing fails, and the old side of the returned step. With `sync` false the caller has
// to flush later.
Result<WriteStep, FaceFileError> FaceFileStore::WriteChecked(platform::File& writer, int id,
                                                             const PlanarFaceImage& record,
                                                             const DiskRecord& expect, bool sync) {
    if (auto written = WriteWhole(writer, id, record, expect.record); !written) {
        return written.error();
    }
    if (sync && !writer.SyncToDisk()) {
        // The error is built first, while the system's number is still that of the failed sync.
        // The call that follows swaps the two records, so the old one is written and the new one
        // is its fallback.
        FaceFileError error = SystemFailure(FaceFileProblem::SyncFailed, id);
        // Not known to be on the disk: the old record goes back, as for a failed write.
        error.intact = static_cast<bool>(WriteWhole(writer, id, expect.record, record));
        return error;
    }
    // Cached pages change only after success, so a write that was undone leaves the old picture
    // showing.
    ShowWritten(id, record);
    return WriteStep{id, expect.fileSize, expect.record, record};
}

// Writes the record in as many requests as needed, or tries to undo the part that got through.
// `previous` must be what the file held before, since it is not read again here.
Status<FaceFileError> FaceFileStore::WriteWhole(platform::File& writer, int id,
                                                const PlanarFaceImage& record,
                                                const PlanarFaceImage& previous) {
    const std::uint64_t offset = OffsetOf(id);
    std::size_t done = 0;
    int systemError = 0;
    // A short write is continued: the system may take the rest in another request.
    while (done < record.size()) {
        // Continues where the last request stopped: if 1500 of 1920 bytes were taken, the next one
        // offers the remaining 420 at offset + 1500.
        const std::optional<std::size_t> got =
            m_write(writer, offset + done, std::span<const std::uint8_t>(record).subspan(done));
        // A request that takes nothing would repeat forever, so it ends the loop and is reported
        // as a full disk.
        if (!got || *got == 0) {
            systemError = got ? ENOSPC : platform::LastErrorNumber();
            break;
        }
        done += *got;
    }
    if (done == record.size()) return {};
    // The rest cannot be written: the bytes already written are put back from memory.
    FaceFileError error = Failure(FaceFileProblem::WriteFailed, id, systemError);
    std::size_t putBack = 0;
    // Only the first `done` bytes were touched, so only those are rewritten: after 500 bytes got
    // through, bytes 0 to 499 come from `previous` and the rest are still the old ones.
    while (putBack < done) {
        const std::optional<std::size_t> got =
            m_write(writer, offset + putBack,
                    std::span<const std::uint8_t>(previous).subspan(putBack, done - putBack));
        if (!got || *got == 0) break;
        putBack += *got;
    }
    // Also true when nothing was written, because then there is nothing to put back.
    error.intact = putBack == done;
    if (!error.intact) {
        // What the file now holds for this face is shown as it is: neither old nor new.
        auto left = Record(id);
        // If even this read fails, the cached picture stays as it was.
        if (left) ShowWritten(id, left.value());
    }
    return error;
}

// Touches cached pages only; any other page gets the new record when it is next read from the
// file.
void FaceFileStore::ShowWritten(int id, const PlanarFaceImage& record) {
    const int page = PageOfFace(id);
    const auto slot = static_cast<std::size_t>(SlotOfFace(id));
    for (DecodedPage& cached : m_pages) {
        if (cached.page == page && slot < cached.faces.size()) {
            DecodePlanarFace(record, cached.faces[slot]);
        }
    }
}

// --- The backup copy -----------------------------------------------------------------------

Status<FaceFileError> FaceFileStore::EnsureBackup() {
    // Looks at the entry itself, so anything already under the backup's name, even a link or
    // folder, has to pass the proof and is not copied over.
    const platform::EntryStatus entry = platform::StatusOfEntry(BackupPath());
    if (entry.kind == platform::EntryKind::Missing) return MakeBackup();
    return ProveExistingBackup(entry);
}

// Creates nothing: where EnsureBackup would make a missing backup, this reports BackupMissing.
Status<FaceFileError> FaceFileStore::ProveBackup() const {
    return ProveExistingBackup(platform::StatusOfEntry(BackupPath()));
}

// Checks kind, identity and length but not content: once faces have been edited, a good backup is
// expected to differ from the file.
Status<FaceFileError> FaceFileStore::ProveExistingBackup(const platform::EntryStatus& entry) const {
    switch (entry.kind) {
        case platform::EntryKind::SymbolicLink:
            return Failure(FaceFileProblem::BackupIsLink);
        case platform::EntryKind::Folder:
            return Failure(FaceFileProblem::BackupIsFolder);
        case platform::EntryKind::Special:
            return Failure(FaceFileProblem::BackupIsSpecial);
        case platform::EntryKind::Missing:
            return Failure(FaceFileProblem::BackupMissing);
        case platform::EntryKind::RegularFile:
            break;
    }
    // A hard link passes as a regular file, yet writing the face file would change it too, so it
    // is no copy at all.
    const platform::EntryStatus file = m_file.Status();
    if (entry.node != 0 && entry.node == file.node && entry.device == file.device) {
        return Failure(FaceFileProblem::BackupIsTheFile);
    }
    // Falls back to the size from opening when the file cannot be measured now.
    const std::uint64_t size = m_file.Size().value_or(m_size);
    // A longer backup is accepted; a shorter one would leave the last faces without an original.
    // For 19200 bytes of faces, a backup of 17280 lacks the tenth.
    if (entry.size < size) {
        return Failure(entry.size == 0 ? FaceFileProblem::BackupEmpty
                                       : FaceFileProblem::BackupShorter);
    }
    return {};
}

// Copies the file, then reads both back and compares them before the copy counts as a backup. The
// copy step does not replace an existing file, so an older backup survives even if it appears in
// between.
Status<FaceFileError> FaceFileStore::MakeBackup() {
    const std::string backupPath = BackupPath();
    switch (platform::CopyFileWithoutReplacing(m_path, backupPath)) {
        case platform::CopyResult::Copied:
            break;
        case platform::CopyResult::TargetExists:
            // Made meanwhile by another program: proved as any existing one.
            return ProveExistingBackup(platform::StatusOfEntry(backupPath));
        case platform::CopyResult::SourceUnreadable:
            return SystemFailure(FaceFileProblem::ReadFailed);
        case platform::CopyResult::CannotWrite:
            return SystemFailure(FaceFileProblem::BackupCannotWrite);
    }
    // The copy is proved: a regular file, as long as the face file and equal to it.
    const platform::EntryStatus made = platform::StatusOfEntry(backupPath);
    auto copy = OpenCopyAt(backupPath);
    const std::optional<std::uint64_t> fileSize = m_file.Size();
    // The 0 is never compared as a real size: without a size `equal` starts false.
    const std::uint64_t size = fileSize.value_or(0);
    bool equal =
        made.kind == platform::EntryKind::RegularFile && copy && fileSize && made.size == size;
    std::vector<std::uint8_t> mine(static_cast<std::size_t>(kChunkFaces) * kPlanarFaceBytes);
    std::vector<std::uint8_t> theirs(mine.size());
    // Testing `equal` first also guards copy.value(), since `equal` is false when the copy could
    // not be opened. At 128 * 1920 = 245760 bytes a step, a file of 300000 takes two steps, the
    // second comparing 54240.
    for (std::uint64_t offset = 0; equal && offset < size; offset += mine.size()) {
        const auto a = m_file.ReadAt(offset, mine);
        const auto b = copy.value().file.ReadAt(offset, theirs);
        equal = a && b && *a == *b && std::memcmp(mine.data(), theirs.data(), *a) == 0;
    }
    if (equal) return {};
    // Must not stay behind: the next EnsureBackup would find it and judge it by its length, not
    // its content.
    platform::RemoveFile(backupPath);
    return Failure(FaceFileProblem::BackupNotEqual);
}

// Compares the files chunk by chunk and calls `visit` in ascending order of id. An error in a
// later chunk comes after the visits for earlier ones, so a visitor may have seen part of the
// range.
Status<FaceFileError> FaceFileStore::ForEachChangedAgainstBackup(
    int firstId, int count, const ChangedFaceVisitor& visit, const std::string& copyPath) const {
    auto copy = OpenCopyAt(copyPath.empty() ? BackupPath() : copyPath);
    if (!copy) return copy.error();
    const std::optional<std::uint64_t> size = m_file.Size();
    if (!size) return SystemFailure(FaceFileProblem::ReadFailed);
    const int first = std::max(firstId, 1);
    // Computed in 64 bits because firstId + count can exceed an int. From -2, a count of 5 ends at
    // 2, so faces 1 and 2 are compared; a count of 0 or less ends before the start and compares
    // nothing.
    const std::int64_t wanted = static_cast<std::int64_t>(firstId) + std::max(count, 0) - 1;
    const int last = static_cast<int>(std::min<std::int64_t>(wanted, FaceCountForSize(*size)));
    std::vector<PlanarFaceImage> current;
    std::vector<PlanarFaceImage> original;
    for (int chunk = first; chunk <= last; chunk += kChunkFaces) {
        const int faces = std::min(kChunkFaces, last - chunk + 1);
        if (!ReadRecords(m_file, chunk, faces, current)) {
            return SystemFailure(FaceFileProblem::ReadFailed, chunk);
        }
        // How much of this chunk the copy holds. With 130 faces in the copy, the chunk at 1 gives
        // 128, the one at 129 gives 2 and the one at 257 gives 0.
        const int inCopy = std::clamp(copy.value().count - chunk + 1, 0, faces);
        if (inCopy > 0 && !ReadRecords(copy.value().file, chunk, inCopy, original)) {
            return SystemFailure(FaceFileProblem::BackupUnreadable, chunk);
        }
        for (int index = 0; index < faces; ++index) {
            const auto at = static_cast<std::size_t>(index);
            // A face beyond the copy's end is passed on with null and counts as changed. The index
            // test also keeps out records left in `original` by an earlier chunk.
            const PlanarFaceImage* before = index < inCopy ? &original[at] : nullptr;
            if (before && *before == current[at]) continue;
            // The records belong to buffers the next chunk overwrites, so a visitor has to copy
            // what it wants to keep.
            visit(chunk + index, current[at], before);
        }
    }
    return {};
}

Result<std::vector<int>, FaceFileError> FaceFileStore::ChangedAgainstBackup(
    int firstId, int count, const std::string& copyPath) const {
    std::vector<int> ids;
    const auto compared = ForEachChangedAgainstBackup(
        firstId, count,
        [&ids](int id, const PlanarFaceImage&, const PlanarFaceImage*) { ids.push_back(id); },
        copyPath);
    // Ids gathered before the failure are discarded; the caller gets the error alone.
    if (!compared) return compared.error();
    return ids;
}

// Opens the copy anew on each call, which suits single faces; the range functions keep one copy
// open instead.
Result<PlanarFaceImage, FaceFileError> FaceFileStore::BackupRecord(
    int id, const std::string& copyPath) const {
    auto copy = OpenCopyAt(copyPath.empty() ? BackupPath() : copyPath);
    if (!copy) return copy.error();
    // The copy may be shorter than the face file, so a face that exists there can still be absent
    // here.
    if (id < 1 || id > copy.value().count) return Failure(FaceFileProblem::NotInBackup, id);
    std::vector<PlanarFaceImage> records;
    if (!ReadRecords(copy.value().file, id, 1, records)) {
        return SystemFailure(FaceFileProblem::BackupUnreadable, id);
    }
    return records.front();
}

// False means either equal or not comparable: a missing backup or a failed read also gives false.
bool FaceFileStore::DiffersFromBackup(int id) const {
    const auto original = BackupRecord(id);
    const auto current = Record(id);
    return original && current && original.value() != current.value();
}

// Restoring is an ordinary Write of the backup's record, with the same checks, backup and sync,
// and it returns a step holding both the old and the restored record.
Result<WriteStep, FaceFileError> FaceFileStore::RestoreFromBackup(int id,
                                                                  const std::string& copyPath) {
    auto original = BackupRecord(id, copyPath);
    if (!original) return original.error();
    // The expectation is read fresh, so the restore replaces what is on disk now, whatever the
    // cached page shows.
    auto current = Current(id);
    if (!current) return current.error();
    return Write(id, original.value(), current.value());
}

// Works with one writer, one copy and a single sync for the whole range. It stops at the first
// error; records restored before it stay restored and are counted in `written`.
RestoreResult FaceFileStore::RestoreRangeFromBackup(int firstId, int count,
                                                    const std::string& copyPath,
                                                    const std::function<void(int id)>& onWritten) {
    RestoreResult result;
    // Opened before EnsureBackup runs. Otherwise a missing backup would be created from the
    // current file, and the restore would find nothing to change instead of reporting it missing.
    auto copy = OpenCopyAt(copyPath.empty() ? BackupPath() : copyPath);
    if (!copy) {
        result.error = copy.error();
        return result;
    }
    auto writer = OpenForWriting();
    // Without a writer no backup is attempted, and the writer's error takes its place, so the test
    // below covers both failures.
    const auto backup = writer ? EnsureBackup() : Status<FaceFileError>(writer.error());
    const std::optional<std::uint64_t> fileSize = writer ? writer.value().Size() : std::nullopt;
    if (!backup || !fileSize) {
        result.error = backup ? SystemFailure(FaceFileProblem::ReadFailed) : backup.error();
        return result;
    }
    const std::uint64_t size = fileSize.value_or(0);
    const int first = std::max(firstId, 1);
    const std::int64_t wanted = static_cast<std::int64_t>(firstId) + std::max(count, 0) - 1;
    // The range ends at the nearest of three limits: 500 faces asked for, 300 in the file and 200
    // in the copy give 200. Faces beyond the copy keep their current record.
    const int last = static_cast<int>(
        std::min<std::int64_t>({wanted, FaceCountForSize(size), copy.value().count}));
    std::vector<PlanarFaceImage> current;
    std::vector<PlanarFaceImage> original;
    for (int chunk = first; chunk <= last && !result.error; chunk += kChunkFaces) {
        const int faces = std::min(kChunkFaces, last - chunk + 1);
        if (!ReadRecords(m_file, chunk, faces, current)) {
            result.error = SystemFailure(FaceFileProblem::ReadFailed, chunk);
        } else if (!ReadRecords(copy.value().file, chunk, faces, original)) {
            result.error = SystemFailure(FaceFileProblem::BackupUnreadable, chunk);
        }
        // The error test also keeps this loop from using buffers that a failed read left
        // incomplete.
        for (int index = 0; index < faces && !result.error; ++index) {
            const auto at = static_cast<std::size_t>(index);
            // Equal records are neither written nor counted, so repeating a finished restore
            // writes nothing.
            if (original[at] == current[at]) continue;
            const int id = chunk + index;
            const auto written =
                WriteChecked(writer.value(), id, original[at], {size, current[at]}, false);
            if (!written) {
                result.error = written.error();
                break;
            }
            // Counted and announced once the record is written, which is before the sync at the
            // end.
            ++result.written;
            if (onWritten) onWritten(id);
        }
    }
    // One flush covers all the records written without their own. If it fails, `written` keeps its
    // count and the error tells that they may not have reached the disk.
    if (!result.error && result.written > 0 && !writer.value().SyncToDisk()) {
        result.error = SystemFailure(FaceFileProblem::SyncFailed);
    }
    return result;
}

}  // namespace marvkao
