// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/face_find.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace marvkao {

namespace {

// Turns typed text into face ids and steps through them. FindFaces tries its readings in a fixed
// order: range, single number, Hangul initials, then part of a name, so a text of digits alone is
// not looked up in names. Numbers are clamped to the existing ids, and name searches ask nameOf
// for each id from 1 up. Either way the ids come out ascending, the order FoundFaces needs.
constexpr char16_t kFirstSyllable = 0xAC00;  // 가
constexpr char16_t kLastSyllable = 0xD7A3;   // 힣
// Syllables run through 21 vowels and 28 finals for each initial consonant.
constexpr int kSyllablesPerInitial = 21 * 28;

// The 19 initial consonants as the keyboard types them (compatibility jamo), in syllable order.
constexpr char16_t kInitials[] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                  0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                  0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

bool IsInitial(QChar c) {
    return std::find(std::begin(kInitials), std::end(kInitials), c.unicode()) !=
           std::end(kInitials);
}

// The name with each syllable replaced by its initial consonant; other characters stay.
QString InitialsOf(const QString& name) {
    QString initials = name;
    for (QChar& c : initials) {
        const char16_t code = c.unicode();
        if (code >= kFirstSyllable && code <= kLastSyllable) {
            // Integer division drops the vowel and final: 철 (0xCCA0) lies 8352 past 가, and 8352 /
            // 588 = 14 picks ㅊ. The last syllable gives 11171 / 588 = 18, the table's last index.
            c = QChar(kInitials[(code - kFirstSyllable) / kSyllablesPerInitial]);
        }
    }
    return initials;
}

std::vector<int> IdsInRange(long long first, long long last, int faceCount) {
    // Swapped before clamping, so each bound meets the right end: with 12 faces, 20-10 becomes
    // 10-20, then 10 to 12. For 0-0 first ends above last and the list stays empty.
    if (first > last) std::swap(first, last);
    first = std::max(first, 1LL);
    last = std::min(last, static_cast<long long>(faceCount));
    std::vector<int> ids;
    for (long long id = first; id <= last; ++id) ids.push_back(static_cast<int>(id));
    return ids;
}

// Numbers past any face count are read as "beyond the last face".
long long NumberIn(const QString& digits) {
    bool ok = false;
    const long long value = digits.toLongLong(&ok);
    return ok ? value : std::numeric_limits<int>::max();
}

std::vector<int> IdsWhoseName(int faceCount, const std::function<QString(int)>& nameOf,
                              const std::function<bool(const QString&)>& matches) {
    std::vector<int> ids;
    for (int id = 1; id <= faceCount; ++id) {
        const QString name = nameOf(id);
        if (!name.isEmpty() && matches(name)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<int> FindFaces(const QString& text, int faceCount,
                           const std::function<QString(int)>& nameOf) {
    const QString query = text.trimmed();
    if (query.isEmpty() || faceCount < 1) return {};
    static const QRegularExpression kRange(QStringLiteral("^(\\d+)\\s*-\\s*(\\d+)$"));
    static const QRegularExpression kNumber(QStringLiteral("^\\d+$"));
    if (const auto range = kRange.match(query); range.hasMatch()) {
        return IdsInRange(NumberIn(range.captured(1)), NumberIn(range.captured(2)), faceCount);
    }
    if (kNumber.match(query).hasMatch()) {
        const long long id = NumberIn(query);
        return IdsInRange(id, id, faceCount);
    }
    // The query is not empty here; all_of would be true for an empty one. A single other
    // character, even an inner blank, leads to the plain search below.
    if (std::all_of(query.begin(), query.end(), IsInitial)) {
        return IdsWhoseName(faceCount, nameOf,
                            [&](const QString& name) { return InitialsOf(name).contains(query); });
    }
    return IdsWhoseName(faceCount, nameOf, [&](const QString& name) {
        return name.contains(query, Qt::CaseInsensitive);
    });
}

bool FoundFaces::Contains(int id) const {
    // Needs ascending ids; the constructor does not sort them.
    return std::binary_search(m_ids.begin(), m_ids.end(), id);
}

int FoundFaces::Step(bool forward) {
    const int count = static_cast<int>(m_ids.size());
    if (count == 0) return -1;
    if (m_current < 0) {
        m_current = forward ? 0 : count - 1;
    } else {
        // Going back adds count - 1 so the sum stays non-negative: with 3 faces, back from 0 is (0
        // + 2) % 3 = 2.
        m_current = (m_current + (forward ? 1 : count - 1)) % count;
    }
    return m_ids[static_cast<std::size_t>(m_current)];
}

QString FoundFaces::StatusText(const QString& noneText) const {
    if (m_ids.empty()) return noneText;
    const QString position = m_current < 0 ? QStringLiteral("-") : QString::number(m_current + 1);
    return QStringLiteral("%1 / %2").arg(position).arg(m_ids.size());
}

}  // namespace marvkao
