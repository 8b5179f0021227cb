// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft_recovery.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "editor/draft_journal_writer.h"
#include "editor/draft_store.h"
#include "editor/open_face_files.h"
#include "facedata/face_file_store.h"

namespace marvkao {
namespace {

// Reads what each face file holds now through the run's store of each file.
class DiskFaces {
public:
    explicit DiskFaces(OpenFaceFiles& files) : m_files(files) {}

    std::optional<PlanarFaceImage> Record(const std::string& path, int id) {
        auto found = m_held.find(path);
        if (found == m_held.end()) {
            auto store = m_files.Get(path);
            // A file that cannot be opened is remembered as null, so its other drafts do not try
            // to open it again.
            found = m_held.emplace(path, store ? std::move(store).value() : nullptr).first;
        }
        // An id equal to Count() is still looked up; only a greater one is turned away here.
        if (!found->second || id > found->second->Count()) return std::nullopt;
        auto record = found->second->Record(id);
        if (!record) return std::nullopt;
        return record.value();
    }

private:
    OpenFaceFiles& m_files;
    // Held while the journals are read, so each file is opened once.
    std::map<std::string, std::shared_ptr<FaceFileStore>> m_held;
};

}  // namespace

// Works in two passes: first the entries of all readable journals are gathered, then each is
// compared with its face on disk. A refused journal does not stop the others from being read.
DraftRecovery DraftRecovery::Find(const std::string& folder, OpenFaceFiles& files) {
    DraftRecovery recovery;
    if (folder.empty()) return recovery;
    DiskFaces disk(files);
    for (ClaimedJournal& journal : ClaimJournalsOfEndedRuns(folder)) {
        auto entries = ReadClaimedJournal(journal);
        if (!entries) {
            // Copied first, because the next line moves the journal away.
            const std::string path = journal.journalPath;
            const std::optional<std::string> keptAs = SetJournalAside(std::move(journal));
            recovery.m_refused.push_back({path, keptAs.value_or(std::string()), entries.error()});
            continue;
        }
        recovery.TakeEntries(std::move(entries).value());
        // Kept although its entries are already taken out: holding it keeps the claim, and
        // RemoveJournals and the take-over need it.
        recovery.m_journals.push_back(std::move(journal));
    }
    recovery.m_onDisk.reserve(recovery.m_entries.size());
    // Each pass adds exactly one state, so m_onDisk[i] always belongs to m_entries[i].
    for (std::size_t i = 0; i < recovery.m_entries.size(); ++i) {
        const JournalEntry& entry = recovery.m_entries[i];
        const std::optional<PlanarFaceImage> record = disk.Record(entry.facePath, entry.id);
        if (!record) {
            recovery.m_onDisk.push_back(OnDisk::Unreadable);
        } else if (*record == entry.base) {
            recovery.m_onDisk.push_back(OnDisk::AsBase);
        } else {
            recovery.m_onDisk.push_back(OnDisk::Changed);
            recovery.m_changedRecords.emplace(i, *record);
        }
    }
    return recovery;
}

void DraftRecovery::TakeEntries(std::vector<JournalEntry> entries) {
    // The first journal's entries are taken over as a whole vector; those of later journals are
    // moved in behind them, so the journals' order is kept.
    if (m_entries.empty()) {
        m_entries = std::move(entries);
    } else {
        m_entries.insert(m_entries.end(), std::make_move_iterator(entries.begin()),
                         std::make_move_iterator(entries.end()));
    }
}

std::vector<FoundDraft> DraftRecovery::Drafts() const {
    std::vector<FoundDraft> drafts;
    drafts.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const PlanarFaceImage* onDisk = nullptr;
        switch (m_onDisk[i]) {
            case OnDisk::AsBase:
                // The record equals the base, so the base stands in for it and no second copy is
                // needed.
                onDisk = &m_entries[i].base;
                break;
            case OnDisk::Changed:
                // at() finds a record here because Find stored one under the same index for each
                // entry it marked Changed.
                onDisk = &m_changedRecords.at(i);
                break;
            case OnDisk::Unreadable:
                break;
        }
        drafts.push_back({m_entries[i], onDisk});
    }
    return drafts;
}

void DraftRecovery::Restore(DraftStore& drafts) const {
    for (const FoundDraft& found : Drafts()) {
        const DraftKey key{found.entry.facePath, found.entry.id};
        // Put has to come first, as SetConflicting does nothing for a face without a draft.
        drafts.Put(key, found.entry.picture, found.entry.base);
        drafts.SetConflicting(key, found.ChangedOnDisk());
    }
}

bool DraftRecovery::RestoreAndTakeOver(DraftStore& drafts, DraftJournalWriter& journal) {
    // Asked before Restore, which fills the store.
    const bool hadNone = drafts.IsEmpty();
    Restore(drafts);
    // TakeOver comes last in the condition because it renames the journal: it may run only once
    // the store is known to match that one journal. With two ended journals, or drafts held
    // before, the store is written out below instead.
    if (hadNone && m_journals.size() == 1 && HoldsExactlyTheDraftsFound(drafts) &&
        journal.TakeOver(m_journals.front())) {
        Forget();  // its files have this run's name now
        return true;
    }
    // On failure the claimed journals and their entries are still held here, so nothing found is
    // lost.
    if (!journal.Flush()) return false;
    RemoveJournals();
    return true;
}

bool DraftRecovery::HoldsExactlyTheDraftsFound(const DraftStore& drafts) const {
    // Every draft found is held as found, and there are as many (no face twice in a journal,
    // none dropped for equalling its base).
    if (drafts.Count() != m_entries.size()) return false;
    // The base is compared too, since Put leaves the base of a draft already held as it was.
    return std::all_of(m_entries.begin(), m_entries.end(), [&](const JournalEntry& entry) {
        const Draft* held = drafts.Find({entry.facePath, entry.id});
        return held != nullptr && held->picture == entry.picture && held->base == entry.base;
    });
}

void DraftRecovery::RemoveJournals() {
    for (ClaimedJournal& journal : m_journals) RemoveClaimedJournal(std::move(journal));
    Forget();
}

// Clears the four members together, as the states and changed records are found by entry index.
// The refused journals stay listed, so IsEmpty() can still be false afterwards. What Drafts()
// returned earlier must not be used any more: it refers into these members.
void DraftRecovery::Forget() {
    m_journals.clear();
    m_entries.clear();
    m_onDisk.clear();
    m_changedRecords.clear();
}

}  // namespace marvkao
