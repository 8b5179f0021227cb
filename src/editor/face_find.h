// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding faces by what the user types: an id, a range of ids, a part of a name, or the Hangul
// initial consonants of a name. Pure functions, so the window's find field and `marvkao find`
// give the same faces.

#include <QString>
#include <functional>
#include <vector>

namespace marvkao {

// The ids of the faces 1 ... faceCount that `text` finds, in id order:
// - a number ("17"): that face;
// - two numbers with "-" between ("10-20", blanks allowed around them): the faces of that
//   range, either way round;
// - a text of Hangul initial consonants only ("ㄱㅊㅅ"): the faces whose name holds syllables
//   that begin with those consonants, one after the other ("김철수"); a double consonant
//   ("ㄲ") stands for itself;
// - any other text: the faces whose name contains it, Latin letters in either case.
// Blanks around the text are ignored; an empty text finds nothing. `nameOf` gives the name
// of a face (empty for none).
std::vector<int> FindFaces(const QString& text, int faceCount,
                           const std::function<QString(int)>& nameOf);

// Going through the faces found, as Enter, F3 and Shift+F3 do: the first step lands on the
// first face, every further step on the next (or previous) one, round at either end.
class FoundFaces {
public:
    FoundFaces() = default;
    explicit FoundFaces(std::vector<int> ids) : m_ids(std::move(ids)) {}

    const std::vector<int>& Ids() const { return m_ids; }
    bool Contains(int id) const;
    // The position of the face landed on (0 ...), or -1 before the first step.
    int Current() const { return m_current; }
    // Moves one face on (or back) and returns its id; -1 when nothing was found.
    int Step(bool forward);
    // What the find field shows: "3 / 12" (the face landed on and how many), "- / 12" before
    // the first step, "없음" when nothing was found (the caller translates it).
    QString StatusText(const QString& noneText) const;

private:
    std::vector<int> m_ids;
    int m_current = -1;
};

}  // namespace marvkao
