// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the painter window: sequences of strokes, keys and face changes, each step
// with the picture it must leave, and the long history.

#include <string>
#include <utility>
#include <vector>

#include "painter_fixture.h"

using marvkao::IndexedFaceImage;

namespace {

enum class Step { DrawA, DrawB, DrawC, Undo, RedoShiftZ, RedoY, ToFace2, BackToFace1 };

// A state as "<face>:<strokes>": "1:AB" is face 1 as stored with strokes A and B on it. Stroke A
// is drawn along row 1, B along row 2, C along row 3.
IndexedFaceImage StoredFace(int id) { return FilledFace(id == 1 ? 0 : 6); }

IndexedFaceImage StateOf(const std::string& state) {
    IndexedFaceImage face = StoredFace(state[0] - '0');
    for (const char stroke : state.substr(2)) {
        const int row = stroke - 'A' + 1;
        for (int x = 0; x < marvkao::kFaceWidth; ++x) PixelOf(face, x, row) = 7;
    }
    return face;
}

struct UndoCase {
    std::string name;
    std::vector<std::pair<Step, std::string>> steps;  // a step and the state after it
};

class PainterUndoTest : public PainterTest, public testing::WithParamInterface<UndoCase> {
protected:
    void Do(Step step) {
        switch (step) {
            case Step::DrawA:
            case Step::DrawB:
            case Step::DrawC: {
                const int row = static_cast<int>(step) - static_cast<int>(Step::DrawA) + 1;
                Stroke({{0, row}, {20, row}, {40, row}, {63, row}});  // one stroke, one step
                break;
            }
            case Step::Undo:
                Key(Qt::Key_Z, Qt::ControlModifier);
                break;
            case Step::RedoShiftZ:
                Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                break;
            case Step::RedoY:
                Key(Qt::Key_Y, Qt::ControlModifier);
                break;
            case Step::ToFace2:
                ShowFace(StoredFace(2), 2);
                break;
            case Step::BackToFace1:
                ShowFace(StoredFace(1), 1);  // selected again: its draft, if it has one
                break;
        }
    }
};

TEST_P(PainterUndoTest, EachStepLeavesThePictureExpected) {
    ShowFace(StoredFace(1), 1);
    OpenWindow();
    int index = 0;
    for (const auto& [step, state] : GetParam().steps) {
        Do(step);
        EXPECT_EQ(Picture(), StateOf(state)) << "after step " << index << ", expected " << state;
        // The title marks a picture that differs from the face as stored.
        EXPECT_EQ(Window().isWindowModified(), state.size() > 2) << "after step " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, PainterUndoTest,
                         testing::Values(UndoCase{"UndoAndRedoWalkTheSteps",
                                                  {{Step::DrawA, "1:A"},
                                                   {Step::DrawB, "1:AB"},
                                                   {Step::Undo, "1:A"},
                                                   {Step::Undo, "1:"},
                                                   {Step::Undo, "1:"},
                                                   {Step::RedoY, "1:A"},
                                                   {Step::RedoShiftZ, "1:AB"},
                                                   {Step::RedoY, "1:AB"}}},
                                         UndoCase{"ANewStrokeDropsWhatCouldBeRedone",
                                                  {{Step::DrawA, "1:A"},
                                                   {Step::DrawB, "1:AB"},
                                                   {Step::Undo, "1:A"},
                                                   {Step::DrawC, "1:AC"},
                                                   {Step::RedoY, "1:AC"},
                                                   {Step::Undo, "1:A"},
                                                   {Step::Undo, "1:"}}},
                                         UndoCase{"EachFaceKeepsItsOwnHistory",
                                                  {{Step::DrawA, "1:A"},
                                                   {Step::ToFace2, "2:"},
                                                   {Step::DrawB, "2:B"},
                                                   {Step::Undo, "2:"},
                                                   {Step::BackToFace1, "1:A"},
                                                   {Step::Undo, "1:"},
                                                   {Step::RedoY, "1:A"},
                                                   {Step::ToFace2, "2:"},
                                                   {Step::RedoShiftZ, "2:B"}}}),
                         [](const testing::TestParamInfo<UndoCase>& info) {
                             return info.param.name;
                         });

// More than a hundred steps are kept, each stroke one of them.
TEST_F(PainterTest, KeepsAtLeastAHundredSteps) {
    ShowFace(FilledFace(0));
    OpenWindow();
    constexpr int kStrokes = 150;
    constexpr int kUndos = 120;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        const QPoint start(stroke % 64, stroke / 64 * 2);
        Stroke({start, start + QPoint(0, 1)});
    }
    for (int undo = 0; undo < kUndos; ++undo) Key(Qt::Key_Z, Qt::ControlModifier);
    IndexedFaceImage expected = FilledFace(0);
    for (int stroke = 0; stroke < kStrokes - kUndos; ++stroke) {
        PixelOf(expected, stroke % 64, stroke / 64 * 2) = 7;
        PixelOf(expected, stroke % 64, stroke / 64 * 2 + 1) = 7;
    }
    EXPECT_EQ(Picture(), expected);
}

}  // namespace
