// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draft_journal_writer.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "editor/draft_store.h"
#include "facedata/draft_journal.h"
#include "facedata/draft_journal_folder.h"

namespace marvkao {

// The journal's own thread: takes the latest drafts handed to it (older ones not yet written
// are skipped), encodes them and replaces the journal, or removes it for no drafts.
class JournalThread {
public:
    explicit JournalThread(JournalRun run) : m_run(std::move(run)), m_thread([this] { Run(); }) {}

    ~JournalThread() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    const std::string& JournalPath() const { return m_run.JournalPath(); }

    void Hand(std::vector<JournalEntry> entries) {
        {
            std::lock_guard lock(m_mutex);
            m_pending = std::move(entries);
            ++m_handed;
        }
        m_wake.notify_all();
    }

    // The ended run's journal becomes this run's, unless something handed over is still being
    // written (the rename waits on nothing else; no write begins meanwhile).
    bool TakeOver(const ClaimedJournal& ended) {
        std::lock_guard lock(m_mutex);
        if (m_pending || m_done != m_handed) return false;
        return m_run.TakeOver(ended);
    }

    // Waits until everything handed over is written; whether the last write succeeded.
    bool WaitUntilWritten() {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_done == m_handed; });
        return m_lastSucceeded;
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_pending; });
            if (!m_pending) return;  // stopping with nothing left to write
            std::vector<JournalEntry> entries = std::move(*m_pending);
            m_pending.reset();
            const std::uint64_t taken = m_handed;
            lock.unlock();
            const bool written =
                entries.empty() ? m_run.RemoveJournal() : m_run.Write(EncodeDraftJournal(entries));
            lock.lock();
            m_done = taken;
            m_lastSucceeded = written;
            m_wake.notify_all();
        }
    }

    JournalRun m_run;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::vector<JournalEntry>> m_pending;
    std::uint64_t m_handed = 0;
    std::uint64_t m_done = 0;
    bool m_lastSucceeded = true;
    bool m_stop = false;
    std::thread m_thread;  // last: starts once everything above is ready
};

namespace {

std::vector<JournalEntry> EntriesOf(const DraftStore& drafts) {
    std::vector<JournalEntry> entries;
    entries.reserve(drafts.Count());
    for (const Draft* draft : drafts.All()) {
        entries.push_back({draft->key.facePath, draft->key.id, draft->base, draft->picture});
    }
    return entries;
}

}  // namespace

DraftJournalWriter::DraftJournalWriter(const DraftStore& drafts, const std::string& folder,
                                       QObject* parent, int delayMs)
    : QObject(parent), m_drafts(drafts) {
    if (!folder.empty()) {
        if (auto run = JournalRun::Begin(folder)) {
            m_thread = std::make_unique<JournalThread>(std::move(run).value());
        }
    }
    if (!m_thread) return;
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, &DraftJournalWriter::HandOver);
    // Drafts that were there before (recovered at start) are journaled at once.
    if (!drafts.IsEmpty()) {
        HandOver();
    } else {
        Listen();
    }
}

DraftJournalWriter::~DraftJournalWriter() {
    if (m_thread && m_timer.isActive()) HandOver();
    // The thread writes what it holds before it stops.
}

std::string DraftJournalWriter::JournalPath() const {
    return m_thread ? m_thread->JournalPath() : std::string();
}

void DraftJournalWriter::Listen() {
    connect(&m_drafts, &DraftStore::draftChanged, this, &DraftJournalWriter::OnDraftsChanged,
            Qt::UniqueConnection);
}

void DraftJournalWriter::OnDraftsChanged() {
    // Deaf until the hand-over: the changes of a stroke after its first cost the signal nothing
    // here, and a long run of strokes is journaled every kDelayMs.
    disconnect(&m_drafts, &DraftStore::draftChanged, this, &DraftJournalWriter::OnDraftsChanged);
    m_timer.start();
}

void DraftJournalWriter::HandOver() {
    m_timer.stop();
    Listen();
    m_thread->Hand(EntriesOf(m_drafts));
}

bool DraftJournalWriter::Flush() {
    if (!m_thread) return false;
    HandOver();
    return m_thread->WaitUntilWritten();
}

bool DraftJournalWriter::TakeOver(const ClaimedJournal& ended) {
    if (!m_thread || !m_thread->TakeOver(ended)) return false;
    // The drafts as they are now are on disk: the change that started the timer is journaled.
    m_timer.stop();
    Listen();
    return true;
}

void DraftJournalWriter::EndRun() {
    if (!m_thread) return;
    m_timer.stop();
    disconnect(&m_drafts, nullptr, this, nullptr);
    m_thread->Hand({});
    m_thread->WaitUntilWritten();
    m_thread.reset();  // gives the lock back and removes the lock file
}

}  // namespace marvkao
