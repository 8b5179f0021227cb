// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "facedata/draft_journal.h"
#include "facedata/draft_journal_folder.h"
#include "facedata/face_image.h"

namespace marvkao {

class OpenFaceFiles;

class DraftStore;

// A draft found in the journal of an ended run, with what its face file holds now.
struct FoundDraft {
    JournalEntry entry;
    // The face's record on disk now; nothing when the face file or the face cannot be read.
    std::optional<PlanarFaceImage> onDisk;

    // Another program changed the face since the draft began (or it is gone).
    bool ChangedOnDisk() const { return onDisk != entry.base; }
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

    bool IsEmpty() const { return m_drafts.empty() && m_refused.empty(); }
    const std::vector<FoundDraft>& Drafts() const { return m_drafts; }
    const std::vector<RefusedJournal>& Refused() const { return m_refused; }

    // Every draft found goes into `drafts` as a draft (nothing is written), marked conflicting
    // where its face changed on disk since. The journals stay until RemoveJournals: call that
    // once this run's own journal holds the drafts.
    void Restore(DraftStore& drafts) const;
    // Removes the journals read (after Restore, or when the user threw the drafts away).
    void RemoveJournals();

private:
    DraftRecovery() = default;

    std::vector<ClaimedJournal> m_journals;
    std::vector<FoundDraft> m_drafts;
    std::vector<RefusedJournal> m_refused;
};

}  // namespace marvkao
