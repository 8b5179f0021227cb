// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft_recovery.h"

#include <map>
#include <memory>
#include <utility>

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
            found = m_held.emplace(path, store ? std::move(store).value() : nullptr).first;
        }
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

DraftRecovery DraftRecovery::Find(const std::string& folder, OpenFaceFiles& files) {
    DraftRecovery recovery;
    if (folder.empty()) return recovery;
    DiskFaces disk(files);
    for (ClaimedJournal& journal : ClaimJournalsOfEndedRuns(folder)) {
        auto entries = ReadClaimedJournal(journal);
        if (!entries) {
            const std::string path = journal.journalPath;
            const std::optional<std::string> keptAs = SetJournalAside(std::move(journal));
            recovery.m_refused.push_back({path, keptAs.value_or(std::string()), entries.error()});
            continue;
        }
        for (JournalEntry& entry : entries.value()) {
            std::optional<PlanarFaceImage> onDisk = disk.Record(entry.facePath, entry.id);
            recovery.m_drafts.push_back({std::move(entry), onDisk});
        }
        recovery.m_journals.push_back(std::move(journal));
    }
    return recovery;
}

void DraftRecovery::Restore(DraftStore& drafts) const {
    for (const FoundDraft& found : m_drafts) {
        const DraftKey key{found.entry.facePath, found.entry.id};
        drafts.Put(key, found.entry.picture, found.entry.base);
        drafts.SetConflicting(key, found.ChangedOnDisk());
    }
}

void DraftRecovery::RemoveJournals() {
    for (ClaimedJournal& journal : m_journals) RemoveClaimedJournal(std::move(journal));
    m_journals.clear();
    m_drafts.clear();
}

}  // namespace marvkao
