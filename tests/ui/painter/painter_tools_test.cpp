// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing tools and commands of the painter window, one table: each case starts from a
// picture, works the window with the mouse and keys as a user would and checks the picture.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "editor/painter/face_painter.h"
#include "painter_fixture.h"
#include "picture/palette_mapping.h"

using marvkao::IndexedFaceImage;
using marvkao::kFaceHeight;
using marvkao::kFaceWidth;

namespace {

using Points = std::vector<QPoint>;

// Stripes of colours 0 ... 7, 8 pixels wide, across the face.
IndexedFaceImage Stripes() {
    IndexedFaceImage face{};
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) PixelOf(face, x, y) = static_cast<std::uint8_t>(x / 8);
    }
    return face;
}

// A diamond outline of colour 1 around (32, 40): its pixels touch only across corners, so the
// inside joins the outside diagonally at every step.
IndexedFaceImage Diamond() {
    IndexedFaceImage face{};
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            if (std::abs(x - 32) + std::abs(y - 40) == 12) PixelOf(face, x, y) = 1;
        }
    }
    return face;
}

// The pixels of `colour` form one piece (8-connected) that holds all of `through`, and there
// are no more of them than a thin line through those points needs.
testing::AssertionResult IsUnbrokenThinPath(const IndexedFaceImage& face, std::uint8_t colour,
                                            const Points& through) {
    std::set<std::pair<int, int>> drawn;
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            if (PixelOf(face, x, y) == colour) drawn.insert({x, y});
        }
    }
    for (const QPoint& point : through) {
        if (!drawn.count({point.x(), point.y()})) {
            return testing::AssertionFailure()
                   << "(" << point.x() << ", " << point.y() << ") not drawn";
        }
    }
    std::set<std::pair<int, int>> reached{{through.front().x(), through.front().y()}};
    std::vector<std::pair<int, int>> pending(reached.begin(), reached.end());
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const std::pair<int, int> next{x + dx, y + dy};
                if (drawn.count(next) && reached.insert(next).second) pending.push_back(next);
            }
        }
    }
    if (reached.size() != drawn.size()) {
        return testing::AssertionFailure() << "the stroke has a gap: " << drawn.size()
                                           << " pixels drawn, " << reached.size() << " joined";
    }
    std::size_t thinLength = 1;
    for (std::size_t index = 1; index < through.size(); ++index) {
        const QPoint step = through[index] - through[index - 1];
        thinLength += static_cast<std::size_t>(std::max(std::abs(step.x()), std::abs(step.y())));
    }
    if (drawn.size() > thinLength) {
        return testing::AssertionFailure()
               << drawn.size() << " pixels drawn, a thin line needs " << thinLength;
    }
    return testing::AssertionSuccess();
}

struct ToolCase {
    std::string name;
    IndexedFaceImage start;
    std::function<void(PainterTest&)> work;
    std::function<testing::AssertionResult(const IndexedFaceImage&)> check;
};

// Every pixel of the face satisfies `expected(x, y, pixel)`.
testing::AssertionResult EveryPixel(const IndexedFaceImage& face,
                                    const std::function<int(int, int)>& expected) {
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            if (PixelOf(face, x, y) != expected(x, y)) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << int(PixelOf(face, x, y))
                       << ", expected " << expected(x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

const Points kBurst = {{2, 2}, {61, 3}, {9, 77}, {50, 70}, {50, 10}};

std::vector<ToolCase> ToolCases() {
    return {
        {"PencilBurstLeavesNoGap", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_B);
             test.Key(Qt::Key_6);
             test.Stroke(kBurst);
         },
         [](const IndexedFaceImage& face) { return IsUnbrokenThinPath(face, 5, kBurst); }},
        {"PencilRightButtonDrawsSecondary", FilledFace(3),
         [](PainterTest& test) {
             test.Stroke({{1, 1}, {5, 1}}, Qt::RightButton);
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face,
                               [](int x, int y) { return y == 1 && x >= 1 && x <= 5 ? 0 : 3; });
         }},
        {"LineIsDrawnOnceFromPressToRelease", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_L);
             test.Stroke({{10, 20}, {40, 60}, {30, 20}});  // the line follows the mouse
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face,
                               [](int x, int y) { return y == 20 && x >= 10 && x <= 30 ? 7 : 0; });
         }},
        {"RectangleOutline", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_R);
             test.Stroke({{20, 30}, {10, 10}});
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 const bool inside = x >= 10 && x <= 20 && y >= 10 && y <= 30;
                 const bool edge = x == 10 || x == 20 || y == 10 || y == 30;
                 return inside && edge ? 7 : 0;
             });
         }},
        {"FilledRectangleClippedAtTheEdge", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_R, Qt::ShiftModifier);
             test.Stroke({{60, 75}, {70, 90}});  // past the face
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) { return x >= 60 && y >= 75 ? 7 : 0; });
         }},
        {"FillStopsAtADiagonalOutline", Diamond(),
         [](PainterTest& test) {
             test.Key(Qt::Key_G);
             test.Key(Qt::Key_3);
             test.Click({32, 40});
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 const int distance = std::abs(x - 32) + std::abs(y - 40);
                 return distance < 12 ? 2 : distance == 12 ? 1 : 0;
             });
         }},
        {"FillOfAUniformFaceCoversIt", FilledFace(4),
         [](PainterTest& test) {
             test.Key(Qt::Key_G);
             test.Click({63, 79}, Qt::RightButton);
         },
         [](const IndexedFaceImage& face) { return EveryPixel(face, [](int, int) { return 0; }); }},
        {"ReplaceColourOnlyInsideTheSelection", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_M);
             test.Stroke({{20, 10}, {30, 19}});
             test.Key(Qt::Key_C);
             test.Key(Qt::Key_1);
             test.Click({25, 15});  // a pixel of colour 3
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 const bool selected = x >= 20 && x <= 30 && y >= 10 && y <= 19;
                 return selected && x / 8 == 3 ? 0 : x / 8;
             });
         }},
        {"ReplaceColourOnTheWholeFace", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_C);
             test.Key(Qt::Key_8);
             test.Click({1, 70});  // colour 0
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int) { return x < 8 ? 7 : x / 8; });
         }},
        {"AltPicksTheColourWithAnyTool", Stripes(),
         [](PainterTest& test) {
             test.Click({44, 5}, Qt::LeftButton, Qt::AltModifier);  // colour 5, draws nothing
             test.Click({2, 2});
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) { return x == 2 && y == 2 ? 5 : x / 8; });
         }},
        {"MirrorDrawsOnBothSides", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_X);
             test.Stroke({{3, 10}, {5, 10}});
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 return y == 10 && ((x >= 3 && x <= 5) || (x >= 58 && x <= 60)) ? 7 : 0;
             });
         }},
        {"FlipHorizontal", Stripes(),
         [](PainterTest& test) { test.Key(Qt::Key_H, Qt::ShiftModifier); },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int) { return (63 - x) / 8; });
         }},
        {"ShiftRightWrapsAround", Stripes(),
         [](PainterTest& test) {
             for (int step = 0; step < 3; ++step) test.Key(Qt::Key_Right, Qt::ShiftModifier);
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int) { return ((x + 64 - 3) % 64) / 8; });
         }},
        {"ShiftRightWrapsInsideTheSelection", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_M);
             test.Stroke({{6, 0}, {9, 79}});  // colours 0, 0, 1, 1
             test.Key(Qt::Key_Right, Qt::ShiftModifier);
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int) {
                 if (x >= 6 && x <= 9) return x == 6 || x == 9 ? 1 : 0;
                 return x / 8;
             });
         }},
        {"PasteIsClippedAtTheFaceEdge", FilledFace(0),
         [](PainterTest& test) {
             QImage picture(20, 30, QImage::Format_RGB32);
             picture.fill(QColor::fromRgb(marvkao::FacePaletteArgb()[5]));
             picture.setPixel(0, 0, qRgb(250, 250, 250));  // not a face colour: nearest is 7
             QGuiApplication::clipboard()->setImage(picture);
             test.Key(Qt::Key_M);
             test.Stroke({{54, 70}, {56, 72}});
             test.Key(Qt::Key_V, Qt::ControlModifier);
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 if (x == 54 && y == 70) return 7;
                 return x >= 54 && y >= 70 ? 5 : 0;
             });
         }},
        {"CutFillsWithTheSecondaryAndPastesElsewhere", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_M);
             test.Stroke({{0, 0}, {7, 3}});
             test.Click({60, 0}, Qt::RightButton, Qt::AltModifier);  // secondary: colour 7
             test.Key(Qt::Key_X, Qt::ControlModifier);
             test.Stroke({{40, 40}, {40, 40}});
             test.Key(Qt::Key_V, Qt::ControlModifier);
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 if (x < 8 && y < 4) return 7;
                 if (x >= 40 && x < 48 && y >= 40 && y < 44) return 0;
                 return x / 8;
             });
         }},
    };
}

class PainterToolTest : public PainterTest, public testing::WithParamInterface<ToolCase> {};

TEST_P(PainterToolTest, DrawsWhatTheUserAskedFor) {
    ShowFace(GetParam().start);
    OpenWindow();
    GetParam().work(*this);
    EXPECT_TRUE(GetParam().check(Picture()));
    EXPECT_FALSE(Window().Painter().InStroke());
}

INSTANTIATE_TEST_SUITE_P(Tools, PainterToolTest, testing::ValuesIn(ToolCases()),
                         [](const testing::TestParamInfo<ToolCase>& info) {
                             return info.param.name;
                         });

// A clip copied on one face goes into another.
TEST_F(PainterTest, CopyOnOneFacePastesIntoAnother) {
    IndexedFaceImage first = FilledFace(0);
    PixelOf(first, 5, 6) = 4;
    ShowFace(first, 1);
    OpenWindow();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    ShowFace(FilledFace(2), 2);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Picture(), first);
}

// A paste with nothing on the clipboard changes nothing and records no step.
TEST_F(PainterTest, PasteWithoutAPictureDoesNothing) {
    QGuiApplication::clipboard()->clear();
    ShowFace(Stripes());
    OpenWindow();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Picture(), Stripes());
    EXPECT_EQ(m_document.ActiveStack().count(), 0);
}

}  // namespace
