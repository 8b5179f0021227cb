// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "facedata/draft_journal.h"
#include "facedata/draft_journal_folder.h"
#include "facedata/face_image.h"

namespace marvkao {

class DraftJournalWriter;
class DraftStore;
class OpenFaceFiles;

// A draft found in the journal of an ended run, with what its face file holds now; both are
// held by the DraftRecovery that found them.
struct FoundDraft {
    const JournalEntry& entry;
    // The face's record on disk now; null when the face file or the face cannot be read.
    const PlanarFaceImage* onDisk;

    // Another program changed the face since the draft began (or it is gone).
    bool ChangedOnDisk() const { return onDisk == nullptr || *onDisk != entry.base; }
};

// A journal that could not be read: kept aside under `keptAs` (empty when even that failed).
struct RefusedJournal {
    std::string path;
    std::string keptAs;
    JournalFileError error;
};

// The drafts left by runs that ended without clearing their journals, at the start of a run.
// The journals stay claimed (no other editor takes them) while this object lives; nothing is
// removed until the user chose to restore or to throw them away.
class DraftRecovery {
public:
    // Claims and reads the journals of ended runs in `folder`; one that cannot be read is set
    // aside at once (never deleted) and listed in Refused(). The faces on disk are read through
    // the run's store of each face file (`files`).
    static DraftRecovery Find(const std::string& folder, OpenFaceFiles& files);

    DraftRecovery(DraftRecovery&&) noexcept = default;
    DraftRecovery& operator=(DraftRecovery&&) noexcept = default;
    // Gives back the journals not dealt with, unchanged: they are offered again next start.
    ~DraftRecovery() = default;

    bool IsEmpty() const { return m_entries.empty() && m_refused.empty(); }
    // The drafts found, in the order of their journals; valid while this object is unchanged.
    std::vector<FoundDraft> Drafts() const;
    const std::vector<RefusedJournal>& Refused() const { return m_refused; }

    // Every draft found goes into `drafts` as a draft (nothing is written), marked conflicting
    // where its face changed on disk since. The journals stay until RemoveJournals: call that
    // once this run's own journal holds the drafts.
    void Restore(DraftStore& drafts) const;
    // "복구": Restore into `drafts`, then this run's `journal` takes the drafts over and only
    // then are the ended runs' journals removed. When they came from one journal and `drafts`
    // holds exactly its drafts, that journal becomes this run's as it is (renamed, not written
    // again); otherwise this run's journal is written and waited for. When that fails the ended
    // journals stay as they are, offered again at the next start. Whether this run's journal
    // holds the drafts.
    bool RestoreAndTakeOver(DraftStore& drafts, DraftJournalWriter& journal);
    // Removes the journals read (after Restore, or when the user threw the drafts away).
    void RemoveJournals();

private:
    DraftRecovery() = default;
    void TakeEntries(std::vector<JournalEntry> entries);
    // Lets go of the journals (dealt with) and the drafts found in them.
    void Forget();
    // `drafts` holds the drafts found and no others.
    bool HoldsExactlyTheDraftsFound(const DraftStore& drafts) const;

    std::vector<ClaimedJournal> m_journals;
    // The drafts as their journals hold them (decoded once, never copied), and beside each
    // what its face file holds now: mostly the draft's base again, so only the records that
    // differ are kept (by entry).
    enum class OnDisk : std::uint8_t { AsBase, Changed, Unreadable };
    std::vector<JournalEntry> m_entries;
    std::vector<OnDisk> m_onDisk;
    std::map<std::size_t, PlanarFaceImage> m_changedRecords;
    std::vector<RefusedJournal> m_refused;
};

}  // namespace marvkao
