// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/draft_journal_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

namespace marvkao {
namespace {

// Keeps one journal per run beside a locked file, and lets a later run pick up journals whose run
// has ended. JournalRun::Begin chooses a random name and takes its lock, after which Write,
// RemoveJournal and TakeOver act on that journal. ClaimJournalsOfEndedRuns gathers the journals
// whose locks it can take; each claim can then be read, and removed, set aside or taken over. A
// journal is removed or renamed before its lock file goes, while the lock is still held.
constexpr std::string_view kJournalSuffix = ".journal";
constexpr std::string_view kLockSuffix = ".lock";
// Larger than any journal the editor writes (100 000 drafts of the longest paths are less).
constexpr std::size_t kLargestJournalBytes = std::size_t{1} << 30;
constexpr std::size_t kJournalPieceBytes = 64 * 1024;

bool EndsWith(std::string_view text, std::string_view suffix) {
    // Strictly longer, so a file named just ".journal" does not count: it would leave no run name.
    return text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A name no other run has: random, not a process id (the system reuses those).
std::string NewRunName() {
    std::random_device random;
    const std::uint64_t value = (std::uint64_t{random()} << 32) ^ random();
    char text[32];
    std::snprintf(text, sizeof text, "run-%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

JournalRun::JournalRun(std::string journalPath, std::string lockPath, platform::FileLock lock)
    : m_journalPath(std::move(journalPath)),
      m_lockPath(std::move(lockPath)),
      m_lock(std::move(lock)) {}

Result<JournalRun, JournalFolderError> JournalRun::Begin(const std::string& folder) {
    if (!platform::CreateFolders(folder)) return JournalFolderError::CannotMakeFolder;
    // Only a name already in use leads to another attempt; a lock that cannot be taken ends the
    // search at once.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string name = NewRunName();
        const std::string journalPath =
            platform::JoinPath(folder, name + std::string(kJournalSuffix));
        const std::string lockPath = platform::JoinPath(folder, name + std::string(kLockSuffix));
        if (platform::EntryExists(journalPath) || platform::EntryExists(lockPath)) continue;
        auto lock = platform::FileLock::TryLock(lockPath);
        if (!lock) return JournalFolderError::CannotLock;
        return JournalRun(journalPath, lockPath, std::move(lock).value());
    }
    return JournalFolderError::CannotLock;
}

JournalRun::~JournalRun() {
    if (m_journalPath.empty()) return;  // moved from
    // Removed while still locked, so nobody takes a run with no journal for an ended one.
    if (!platform::EntryExists(m_journalPath)) platform::RemoveFile(m_lockPath);
}

bool JournalRun::Write(std::string_view bytes) {
    return platform::ReplaceFileContents(m_journalPath, bytes);
}

bool JournalRun::RemoveJournal() {
    // A journal that was never written also counts as removed.
    return platform::RemoveFile(m_journalPath) || !platform::EntryExists(m_journalPath);
}

bool JournalRun::TakeOver(const ClaimedJournal& ended) {
    // Refused when this run's journal exists: a rename never replaces it.
    if (!platform::RenameWithoutReplacing(ended.journalPath, m_journalPath)) return false;
    // Removed while still locked, as RemoveClaimedJournal does.
    platform::RemoveFile(ended.lockPath);
    // True even if the lock file could not be removed. A lock file left alone does no harm, since
    // claiming goes by the journal names.
    return true;
}

std::vector<ClaimedJournal> ClaimJournalsOfEndedRuns(const std::string& folder) {
    std::vector<ClaimedJournal> claimed;
    auto names = platform::FolderEntryNames(folder);
    // A folder that cannot be listed is treated like one without journals.
    if (!names) return claimed;
    std::sort(names->begin(), names->end());
    for (const std::string& name : *names) {
        if (!EndsWith(name, kJournalSuffix)) continue;
        const std::string journalPath = platform::JoinPath(folder, name);
        // Tested before TryLock, so that a folder bearing the suffix gets no lock file.
        if (platform::StatusOfEntry(journalPath).kind != platform::EntryKind::RegularFile) continue;
        // For "run-1.journal" the stem is "run-1" and the lock file "run-1.lock".
        const std::string stem = name.substr(0, name.size() - kJournalSuffix.size());
        const std::string lockPath = platform::JoinPath(folder, stem + std::string(kLockSuffix));
        auto lock = platform::FileLock::TryLock(lockPath);
        if (!lock) continue;  // a run still going, or a lock file nobody can take
        // The lock moves into the claim and is held for as long as the claim lives.
        claimed.push_back({journalPath, lockPath, std::move(lock).value()});
    }
    return claimed;
}

Result<std::vector<JournalEntry>, JournalFileError> ReadClaimedJournal(
    const ClaimedJournal& journal) {
    auto file = platform::File::OpenForReading(journal.journalPath);
    if (!file) return JournalFileError{std::nullopt, platform::LastErrorNumber()};
    // Decoded as it is read: the journal's bytes are never held whole beside its entries.
    DraftJournalDecoder decoder(static_cast<std::size_t>(
        std::min<std::uint64_t>(file.value().Size().value_or(0), kLargestJournalBytes)));
    std::vector<std::uint8_t> piece(kJournalPieceBytes);
    // Counts the bytes really read, because the size asked for above only guides how much room the
    // decoder reserves.
    std::size_t total = 0;
    for (;;) {
        const std::optional<std::size_t> got = file.value().Read(piece);
        if (!got) return JournalFileError{std::nullopt, platform::LastErrorNumber()};
        if (*got == 0) break;
        total += *got;
        if (total > kLargestJournalBytes) return JournalFileError{std::nullopt, EFBIG};
        // The buffer is overwritten by the next read; the decoder copies whatever it keeps.
        decoder.Feed(std::string_view(reinterpret_cast<const char*>(piece.data()), *got));
    }
    auto entries = decoder.Finish();
    // An error number of 0 goes with refused bytes, while the failures above carry the system's
    // number and no refusal.
    if (!entries) return JournalFileError{entries.error(), 0};
    return std::move(entries).value();
}

bool RemoveClaimedJournal(ClaimedJournal journal) {
    const bool removed =
        platform::RemoveFile(journal.journalPath) || !platform::EntryExists(journal.journalPath);
    // If the journal is still there, its lock file stays too. The lock itself is given back when
    // the parameter goes away, so a later run can claim the journal again.
    if (removed) platform::RemoveFile(journal.lockPath);
    return removed;
}

std::optional<std::string> SetJournalAside(ClaimedJournal journal) {
    for (int number = 1; number <= 100; ++number) {
        // The new name no longer ends in ".journal", which is why ClaimJournalsOfEndedRuns passes
        // it over.
        std::string aside = journal.journalPath + ".damaged";
        if (number > 1) aside += "-" + std::to_string(number);
        if (platform::EntryExists(aside)) continue;
        // The name may have been taken since the check above. The rename then refuses to replace
        // it and the next number is tried.
        if (!platform::RenameWithoutReplacing(journal.journalPath, aside)) continue;
        platform::RemoveFile(journal.lockPath);
        return aside;
    }
    return std::nullopt;
}

}  // namespace marvkao
