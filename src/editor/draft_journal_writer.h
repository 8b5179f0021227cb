// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

namespace marvkao {

class DraftStore;
class JournalThread;
struct ClaimedJournal;

// Keeps this run's journal of `drafts` on disk (draft_journal_folder.h): a change of any draft
// starts a short timer, and when it runs out the drafts as they are then are handed to a thread
// of its own, which encodes them and replaces the journal atomically. A change costs the caller
// a look at the timer; nothing on the drawing path waits for the disk. Every change is on disk
// within kDelayMs and the time one write takes; the changes after the first until then are not
// even listened to.
class DraftJournalWriter : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 1000;

    // Begins this run's journal in `folder` (made when missing). Without a folder, or when no
    // journal can be begun there, nothing is journaled (IsJournaling() is false). `delayMs` is
    // kDelayMs but for a benchmark of the worst case.
    DraftJournalWriter(const DraftStore& drafts, const std::string& folder,
                       QObject* parent = nullptr, int delayMs = kDelayMs);
    // Writes the last state first: a run that ends with drafts (the session ends, the program
    // is stopped) keeps them for the next start.
    ~DraftJournalWriter() override;

    bool IsJournaling() const { return m_thread != nullptr; }
    // The path of this run's journal (empty when not journaling).
    std::string JournalPath() const;
    // Writes the drafts as they are now and waits until that is done; true when the journal
    // holds them (or, with no drafts, is gone).
    bool Flush();
    // The drafts as they are now are exactly those the journal of the ended run `ended` holds
    // (restored from it, nothing else): that journal becomes this run's as it is, renamed, so
    // nothing is encoded, written or waited for. False (nothing changed) when this run has a
    // journal already, a write is under way or the rename fails: Flush instead.
    bool TakeOver(const ClaimedJournal& ended);
    // The run ends cleanly after the user wrote or threw away the drafts: the journal is
    // removed (and its lock file with it) whatever the drafts hold, and nothing more is written.
    void EndRun();

private:
    void Listen();
    void OnDraftsChanged();
    void HandOver();

    const DraftStore& m_drafts;
    QTimer m_timer;
    std::unique_ptr<JournalThread> m_thread;
};

}  // namespace marvkao
