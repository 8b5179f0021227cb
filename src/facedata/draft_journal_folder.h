// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder of the editor's draft journals: every running editor keeps its own journal
// (<run>.journal) beside a lock file (<run>.lock) it holds locked for as long as it runs. The
// system gives the lock back however the run ends, so a journal whose lock is free belongs to a
// run that ended without clearing it (a crash, kill -9, a power cut), and one whose lock is held
// belongs to an editor still running, which is left alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform.h"
#include "common/result.h"
#include "facedata/draft_journal.h"

namespace marvkao {

// Why this run could not keep a journal.
enum class JournalFolderError {
    CannotMakeFolder,  // the folder is missing and could not be made
    CannotLock,        // the run's lock file could not be made or locked
};

struct ClaimedJournal;

// This run's journal, from Begin until the object goes away.
class JournalRun {
public:
    // Makes `folder` when missing and a lock file of a new run in it, locked.
    static Result<JournalRun, JournalFolderError> Begin(const std::string& folder);

    JournalRun(JournalRun&&) noexcept = default;
    JournalRun& operator=(JournalRun&&) noexcept = default;
    // Gives the lock back; the lock file goes too when no journal is left.
    ~JournalRun();

    const std::string& JournalPath() const { return m_journalPath; }
    // Replaces the journal with `bytes` at once (a temporary file renamed over it).
    bool Write(std::string_view bytes);
    // Removes the journal; true when none is left.
    bool RemoveJournal();
    // This run has no journal yet and the drafts it holds are those of `ended`: the ended run's
    // journal becomes this run's by a rename, its bytes neither read nor written again, and its
    // lock file goes. At every moment one of the two names holds the drafts. False (nothing
    // changed) when this run has a journal already or the rename fails.
    bool TakeOver(const ClaimedJournal& ended);

private:
    JournalRun(std::string journalPath, std::string lockPath, platform::FileLock lock);

    std::string m_journalPath;
    std::string m_lockPath;
    platform::FileLock m_lock;
};

// A journal of an ended run, held by this run (its lock taken) until it is dealt with, so that
// two editors starting together never both take it.
struct ClaimedJournal {
    std::string journalPath;
    std::string lockPath;
    platform::FileLock lock;
};

// Claims every journal in `folder` whose run has ended, in name order; journals of runs still
// going (this one included) are left alone.
std::vector<ClaimedJournal> ClaimJournalsOfEndedRuns(const std::string& folder);

// Why a claimed journal could not be read.
struct JournalFileError {
    // Set when the file was read but its bytes are refused; otherwise it could not be read.
    std::optional<JournalReadError> refused;
    int errorNumber = 0;  // the system's reason for an unreadable file
};

// The entries of a claimed journal.
Result<std::vector<JournalEntry>, JournalFileError> ReadClaimedJournal(
    const ClaimedJournal& journal);

// Removes a claimed journal and its lock file (its drafts were taken over or thrown away).
bool RemoveClaimedJournal(ClaimedJournal journal);

// Keeps a journal that cannot be read out of the way under a new name beside it
// ("<name>.damaged", "<name>.damaged-2", ...): never deleted, never read again. The new path,
// or nothing when it could not be renamed.
std::optional<std::string> SetJournalAside(ClaimedJournal journal);

}  // namespace marvkao
