// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// FaceFileStore: the one owner of a face file. Every reader and writer of a face file (the
// editor, its painter and write history, every command of the command-line tool) goes through
// it; nothing else opens a face file.
//
//   FaceFileStore::Open(path)     the file, opened once for reading; its record count from its size
//   Page / Picture / Record / Range
//                                 read on demand; a few decoded pages are kept
//   Write(id, record, expect)     whole or nothing, checked against what the caller expects on
//   disk;
//                                 returns the WriteStep the write history keeps
//   EnsureBackup()                the one-time ".bak" copy, made and proved, or an existing one
//   proved ForEachChangedAgainstBackup, ChangedAgainstBackup, RestoreFromBackup,
//   RestoreRangeFromBackup
//                                 the only compare with the backup and the only restore from it
//
// Every failure is one FaceFileError: what failed, which face, the system's errno, and whether
// every face is still whole. Texts for the user are made by the front ends, never here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/platform.h"
#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao {

// What went wrong in the work on a face file (see FaceFileError for who and why).
enum class FaceFileProblem {
    CannotOpen,         // the face file is missing, not a regular file, or cannot be read
    ReadOnly,           // the face file cannot be opened for writing; nothing was written or made
    ReadFailed,         // a read of the face file failed
    NoSuchFace,         // the file holds no whole record with that id; nothing written
    FileChanged,        // the record or the file's size on disk is not what the caller expected
                        // (another program changed it); nothing written
    WriteFailed,        // a write failed part way; FaceFileError::intact says whether the face is
                        // whole again (the old record put back) or damaged
    SyncFailed,         // the record could not be flushed to the disk; the old one was put back
                        // when `intact`
    BackupMissing,      // compare or restore: there is no backup copy
    BackupUnreadable,   // compare or restore: the backup copy cannot be read
    BackupEmpty,        // an existing ".bak" is empty: no copy of anything; nothing written
    BackupShorter,      // an existing ".bak" is shorter than the face file; nothing written
    BackupIsLink,       // an existing ".bak" is a symbolic link; nothing written
    BackupIsFolder,     // an existing ".bak" is a folder; nothing written
    BackupIsSpecial,    // an existing ".bak" is a named pipe, a device or a socket; nothing written
    BackupIsTheFile,    // an existing ".bak" is the face file itself (a hard link); nothing written
    BackupCannotWrite,  // the copy could not be made (folder read-only, disk full); nothing written
    BackupNotEqual,     // the copy just made differs from the face file (it changed meanwhile);
                        // the copy was removed, nothing written
    NotInBackup,        // the backup holds no whole record with that id; nothing written
};

struct FaceFileError {
    FaceFileProblem what = FaceFileProblem::CannotOpen;
    // The face concerned (from 1), 0 when the failure is not about one face.
    int face = 0;
    // The errno the system gave for it, 0 when it gave none (a check of ours failed).
    int systemError = 0;
    // Every record of the file holds a whole face (the old or the new one). False only after a
    // write that could neither be completed nor undone: then record `face` is damaged.
    bool intact = true;

    // True for the problems that left the face file exactly as it was.
    bool NothingWritten() const;
};

// One record as it lies on disk, with the size of the whole file: what a writer expects to find
// before it writes.
struct DiskRecord {
    std::uint64_t fileSize = 0;
    PlanarFaceImage record{};

    bool operator==(const DiskRecord&) const = default;
};

// One successful write: record `id` held `before` and now holds `after`; the file kept its size.
// The write history keeps these (undo writes `before` expecting `after`, redo the reverse).
struct WriteStep {
    int id = 0;
    std::uint64_t fileSize = 0;
    PlanarFaceImage before{};
    PlanarFaceImage after{};

    DiskRecord Before() const { return {fileSize, before}; }
    DiskRecord After() const { return {fileSize, after}; }
};

// What a restore of many faces did: the faces written back, and why it stopped when it did.
struct RestoreResult {
    int written = 0;
    std::optional<FaceFileError> error;
};

class FaceFileStore {
public:
    // Every write request of a store goes through one of these (a seam for tests that make a
    // write stop part way): write `bytes` at `offset`, return the count the system took or
    // nothing on an error (setting platform::LastErrorNumber). The default is File::WriteSomeAt.
    using WriteFunction = std::function<std::optional<std::size_t>(
        platform::File& file, std::uint64_t offset, std::span<const std::uint8_t> bytes)>;

    // Opens the face file at `path` for reading, once. Fails (CannotOpen with the errno) for an
    // empty path, a missing file, a folder or other non-regular entry, or no permission to read.
    static Result<FaceFileStore, FaceFileError> Open(const std::string& path);

    FaceFileStore(FaceFileStore&&) noexcept;
    FaceFileStore& operator=(FaceFileStore&&) noexcept;
    ~FaceFileStore();

    const std::string& Path() const { return m_path; }
    // The backup copy beside the file: its path followed by ".bak".
    std::string BackupPath() const { return m_path + ".bak"; }
    // The whole records the file held when it was opened (ids 1 ... Count()).
    int Count() const { return m_count; }
    std::uint64_t SizeWhenOpened() const { return m_size; }
    bool HasFace(std::int64_t id) const { return id >= 1 && id <= m_count; }

    // --- Reading (through the handle opened by Open) ---------------------------------------
    // The decoded faces of page `page` (from 1, 15 faces a page): fewer when the file ends
    // there or shrank since it was opened, none for a page outside the file. Kept among the last
    // few pages asked for; valid until the next call of a non-const method or of Page/Picture.
    const std::vector<IndexedFaceImage>& Page(int page) const;
    // The decoded face `id` from its page, or null when the file does not hold it (any more).
    const IndexedFaceImage* Picture(std::int64_t id) const;
    // Record `id` as it lies on disk now (not from the page cache).
    Result<PlanarFaceImage, FaceFileError> Record(int id) const;
    // Record `id` and the file's size now: what Write expects when nobody changed the file.
    Result<DiskRecord, FaceFileError> Current(int id) const;
    // The records firstId ... firstId + count - 1 as they lie on disk now, all of them or
    // NoSuchFace (for the first id missing) when the file does not hold them.
    Result<std::vector<PlanarFaceImage>, FaceFileError> Range(int firstId, int count) const;

    // Reads the file afresh after another program changed it: opens the path again (it may
    // have been replaced), takes its size and record count now and forgets the decoded pages.
    // On a failure (CannotOpen with the errno) the store stays as it was.
    Status<FaceFileError> Reread();

    // --- Writing ----------------------------------------------------------------------------
    // Writes `record` over face `id`, whole or not at all:
    //   1. opens the file for writing (ReadOnly when it cannot be: nothing created, nothing
    //      written),
    //   2. keeps the one-time backup (EnsureBackup; any refusal writes nothing),
    //   3. checks that the file still has `expect.fileSize` bytes and record `id` still holds
    //      `expect.record` (FileChanged otherwise, nothing written),
    //   4. writes the record; a short write is completed, and when that fails the old record is
    //      put back from `expect` before WriteFailed returns (`intact` says whether that worked),
    //   5. flushes it to the disk.
    // On success the step (record before and after) is returned and the page cache shows the
    // new face. The file is opened for writing once per call.
    Result<WriteStep, FaceFileError> Write(int id, const PlanarFaceImage& record,
                                           const DiskRecord& expect);
    // Whether the face file can be opened for writing (nothing is created or written): a
    // read-only file is found out before anything else happens.
    Status<FaceFileError> CheckWritable() const;

    // --- The backup copy --------------------------------------------------------------------
    // Makes sure the one-time backup exists and is one: when there is none, the whole file is
    // copied (through a temporary file, flushed, never over something that appeared meanwhile)
    // and the copy is proved (a regular file, as long as the face file and equal to it). An
    // existing entry must be a regular file, not a link, not the face file itself, and at least
    // as long as the face file; it is kept as it is. Any refusal names what is wrong with it.
    Status<FaceFileError> EnsureBackup();
    // Checks an existing backup as EnsureBackup does, without making one: BackupMissing when
    // there is none.
    Status<FaceFileError> ProveBackup() const;
    // Calls `visit(id, current, original)` for every face firstId ... firstId + count - 1 (both
    // clipped to the file) that differs from the backup copy at `copyPath` (BackupPath() when
    // empty), in id order, reading both files a chunk at a time. A face the copy does not hold
    // is visited with `original` null. BackupMissing / BackupUnreadable / ReadFailed on failure.
    using ChangedFaceVisitor = std::function<void(int id, const PlanarFaceImage& current,
                                                  const PlanarFaceImage* original)>;
    Status<FaceFileError> ForEachChangedAgainstBackup(int firstId, int count,
                                                      const ChangedFaceVisitor& visit,
                                                      const std::string& copyPath = {}) const;
    // The ids visited by ForEachChangedAgainstBackup, for a page's worth of faces.
    Result<std::vector<int>, FaceFileError> ChangedAgainstBackup(
        int firstId, int count, const std::string& copyPath = {}) const;
    // Record `id` of the backup copy (or the copy at `copyPath`).
    Result<PlanarFaceImage, FaceFileError> BackupRecord(int id,
                                                        const std::string& copyPath = {}) const;
    // Writes face `id` back from the backup copy (or the copy at `copyPath`) as one Write,
    // expecting the file as it is now. NotInBackup when the copy holds no such face; a face that
    // already equals the copy is written all the same (the caller asks DiffersFromBackup first).
    Result<WriteStep, FaceFileError> RestoreFromBackup(int id, const std::string& copyPath = {});
    // Whether face `id` differs from the backup copy; false when there is no usable copy.
    bool DiffersFromBackup(int id) const;
    // Writes back every face of firstId ... firstId + count - 1 (clipped to both files) that
    // differs from the copy, in id order, reading a chunk at a time and opening the file for
    // writing once; flushed once at the end. Each record is written whole or not at all, so a
    // run stopped at any point leaves every face old or new and a second run completes it.
    // `onWritten(id)` is called after each face written (for progress).
    RestoreResult RestoreRangeFromBackup(int firstId, int count, const std::string& copyPath = {},
                                         const std::function<void(int id)>& onWritten = {});

    // For tests: every write request goes through `write` from now on (nothing restores the
    // default).
    void SetWriteFunction(WriteFunction write) { m_write = std::move(write); }

private:
    struct DecodedPage {
        int page = 0;
        std::vector<IndexedFaceImage> faces;
    };

    FaceFileStore(std::string path, platform::File file, std::uint64_t size);
    const DecodedPage& PageHolding(int page) const;
    DecodedPage ReadPage(int page) const;
    void ShowWritten(int id, const PlanarFaceImage& record);
    Result<platform::File, FaceFileError> OpenForWriting() const;
    Status<FaceFileError> ProveExistingBackup(const platform::EntryStatus& entry) const;
    Status<FaceFileError> MakeBackup();
    Status<FaceFileError> CheckExpected(platform::File& writer, int id,
                                        const DiskRecord& expect) const;
    Result<WriteStep, FaceFileError> WriteChecked(platform::File& writer, int id,
                                                  const PlanarFaceImage& record,
                                                  const DiskRecord& expect, bool sync);
    Status<FaceFileError> WriteWhole(platform::File& writer, int id, const PlanarFaceImage& record,
                                     const PlanarFaceImage& previous);

    std::string m_path;
    // Reads at an offset leave the handle as it was; only the type says otherwise.
    mutable platform::File m_file;
    std::uint64_t m_size = 0;
    int m_count = 0;
    WriteFunction m_write;
    // Most recently used first; at most a few entries.
    mutable std::vector<DecodedPage> m_pages;
};

}  // namespace marvkao
