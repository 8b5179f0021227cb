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
    // The check lambdas repeat this rule as x / 8, so a change to the stripe width here must reach
    // them too. Integer division gives columns 0 to 7 colour 0, column 44 colour 5 and column 63
    // colour 7.
    IndexedFaceImage face{};
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) PixelOf(face, x, y) = static_cast<std::uint8_t>(x / 8);
    }
    return face;
}

// A diamond outline of colour 1 around (32, 40): its pixels touch only across corners, so the
// inside joins the outside diagonally at every step.
IndexedFaceImage Diamond() {
    // The empty braces clear the whole face to colour 0; the loop below writes the outline alone
    // and relies on that.
    IndexedFaceImage face{};
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            // Pixels at a step distance of exactly 12 from the middle, such as (32, 28), (33, 29)
            // and (34, 30). The shape spans x 20 to 44 and y 28 to 52, so it closes well inside
            // the face.
            if (std::abs(x - 32) + std::abs(y - 40) == 12) PixelOf(face, x, y) = 1;
        }
    }
    return face;
}

// The pixels of `colour` form one piece (8-connected) that holds all of `through`, and there
// are no more of them than a thin line through those points needs.
testing::AssertionResult IsUnbrokenThinPath(const IndexedFaceImage& face, std::uint8_t colour,
                                            const Points& through) {
    // Collected into a set so that the walk below can look a neighbour up without range checks: a
    // place outside the face is simply not in it.
    std::set<std::pair<int, int>> drawn;
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            if (PixelOf(face, x, y) == colour) drawn.insert({x, y});
        }
    }
    // This must come before the walk: it proves that the first point is drawn, so the walk starts
    // on a real pixel. `through` must not be empty, because front() is taken below.
    for (const QPoint& point : through) {
        if (!drawn.count({point.x(), point.y()})) {
            return testing::AssertionFailure()
                   << "(" << point.x() << ", " << point.y() << ") not drawn";
        }
    }
    // A flood from the first point over drawn pixels, corners included. `reached` holds what was
    // found, `pending` what still has neighbours to look at.
    std::set<std::pair<int, int>> reached{{through.front().x(), through.front().y()}};
    std::vector<std::pair<int, int>> pending(reached.begin(), reached.end());
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const std::pair<int, int> next{x + dx, y + dy};
                // insert() reports true only for a pixel not met before, so a pixel is queued once
                // and the loop ends. The step (0, 0) needs no special case, as that pixel is
                // already in `reached`.
                if (drawn.count(next) && reached.insert(next).second) pending.push_back(next);
            }
        }
    }
    // Only drawn pixels enter `reached`, so equal sizes mean equal sets: nothing lies apart from
    // the piece that holds the first point.
    if (reached.size() != drawn.size()) {
        return testing::AssertionFailure() << "the stroke has a gap: " << drawn.size()
                                           << " pixels drawn, " << reached.size() << " joined";
    }
    // One pixel for the start, then the longer of the two distances for each segment. For kBurst
    // that is 1 + 59 + 74 + 41 + 60 = 235.
    std::size_t thinLength = 1;
    for (std::size_t index = 1; index < through.size(); ++index) {
        const QPoint step = through[index] - through[index - 1];
        thinLength += static_cast<std::size_t>(std::max(std::abs(step.x()), std::abs(step.y())));
    }
    // An upper limit rather than an exact count, because segments that cross share pixels: in
    // kBurst the last one runs down column 50 through the second.
    if (drawn.size() > thinLength) {
        return testing::AssertionFailure()
               << drawn.size() << " pixels drawn, a thin line needs " << thinLength;
    }
    return testing::AssertionSuccess();
}

// One row of the table: `work` drives an open window that shows `start`, and `check` judges the
// picture it leaves. The check returns an AssertionResult so that a failure can name the pixel
// that is wrong.
struct ToolCase {
    std::string name;
    IndexedFaceImage start;
    std::function<void(PainterTest&)> work;
    std::function<testing::AssertionResult(const IndexedFaceImage&)> check;
};

// Every pixel of the face satisfies `expected(x, y, pixel)`.
testing::AssertionResult EveryPixel(const IndexedFaceImage& face,
                                    const std::function<int(int, int)>& expected) {
    // Stops at the first wrong pixel, row by row from the top, so the message names the topmost
    // one.
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            if (PixelOf(face, x, y) != expected(x, y)) {
                // The cast makes the pixel print as a number; an 8-bit value would be streamed as
                // a character.
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << int(PixelOf(face, x, y))
                       << ", expected " << expected(x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

// Neighbouring points lie 41 to 74 pixels apart, like a mouse moved too fast to report each pixel,
// so an unbroken path can only come from the tool joining them.
const Points kBurst = {{2, 2}, {61, 3}, {9, 77}, {50, 70}, {50, 10}};

// A freehand staircase, one pixel at a time: right, down, right, down ...
const Points kStaircase = {{10, 10}, {11, 10}, {11, 11}, {12, 11}, {12, 12},
                           {13, 12}, {13, 13}, {14, 13}, {14, 14}};

// The pixels of colour 7 are an ellipse in `box`: symmetric about the box's middle, touching
// its four sides, nothing outside it; filled (every row one unbroken run, the middle drawn) or
// an outline (the middle left, each drawn pixel next to an undrawn one).
testing::AssertionResult IsEllipse(const IndexedFaceImage& face, QRect box, bool filled) {
    // Places outside the face count as undrawn, so the neighbour and mirror lookups below may step
    // over its edge without reading a pixel that does not exist.
    const auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kFaceWidth && y < kFaceHeight && PixelOf(face, x, y) == 7;
    };
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < kFaceHeight; ++y) {
        // Counts the places in this row where a drawn pixel has an undrawn left neighbour, which
        // is the number of separate runs.
        int runs = 0;
        for (int x = 0; x < kFaceWidth; ++x) {
            if (!drawn(x, y)) continue;
            if (!box.contains(x, y))
                return testing::AssertionFailure() << x << ", " << y << " outside";
            // QRect's right() and bottom() are the last column and row inside the box, so this sum
            // reflects exactly. With columns 10 to 30, x = 12 gives 10 + 30 - 12 = 28.
            const int mirrorX = box.left() + box.right() - x;
            const int mirrorY = box.top() + box.bottom() - y;
            if (!drawn(mirrorX, y) || !drawn(x, mirrorY)) {
                return testing::AssertionFailure() << x << ", " << y << " has no mirror image";
            }
            if (!drawn(x - 1, y)) ++runs;
            top |= y == box.top();
            bottom |= y == box.bottom();
            left |= x == box.left();
            right |= x == box.right();
            // A pixel with all four side neighbours drawn lies in the interior. A thin outline has
            // none; a filled ellipse is full of them, so the test below applies to outlines alone.
            const bool inner =
                drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1);
            if (!filled && inner)
                return testing::AssertionFailure() << x << ", " << y << " is inside";
        }
        // Asked of filled shapes only, since most rows of an outline rightly have two runs, one
        // per side.
        if (filled && runs > 1) return testing::AssertionFailure() << "row " << y << " is broken";
    }
    // The test against the box catches a shape that is too large, this one a shape that is too
    // small. It also fails a picture with nothing drawn, which would pass the loop untouched.
    if (!(top && bottom && left && right))
        return testing::AssertionFailure() << "a side is not touched";
    // Tells an ellipse from a rectangle, which would pass the tests so far. One corner is enough:
    // the mirror test has already shown that the four corners agree.
    if (drawn(box.left(), box.top())) return testing::AssertionFailure() << "the corner is drawn";
    if (drawn(box.center().x(), box.center().y()) != filled) {
        return testing::AssertionFailure() << "the middle is wrong";
    }
    return testing::AssertionSuccess();
}

// The rows lean on the state a new window starts in: pencil chosen, brush of one pixel, primary
// colour 7, secondary colour 0. A row that presses no key for these expects those values, so
// changing a default changes many expected pictures.
std::vector<ToolCase> ToolCases() {
    return {
        {"PencilBurstLeavesNoGap", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_B);
             // The digit keys count from 1 and the colours from 0, so key 6 chooses colour 5,
             // which the check looks for.
             test.Key(Qt::Key_6);
             test.Stroke(kBurst);
         },
         [](const IndexedFaceImage& face) { return IsUnbrokenThinPath(face, 5, kBurst); }},
        {"PencilRightButtonDrawsSecondary", FilledFace(3),
         [](PainterTest& test) {
             // The ground is colour 3 because the secondary colour is 0 and would not show on a
             // face of colour 0.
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
             // Only the line to the release point may remain; a trace of the one towards (40, 60)
             // would fail here.
             return EveryPixel(face,
                               [](int x, int y) { return y == 20 && x >= 10 && x <= 30 ? 7 : 0; });
         }},
        {"RectangleOutline", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_R);
             // Dragged up and to the left, so the press point is the bottom right corner; the tool
             // has to put the corners in order itself.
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
             // The face ends at column 63 and row 79, so 4 x 5 pixels of the dragged rectangle
             // remain. Drawing past the edge must neither wrap round nor pull the shape back
             // inside.
             return EveryPixel(face, [](int x, int y) { return x >= 60 && y >= 75 ? 7 : 0; });
         }},
        {"FillStopsAtADiagonalOutline", Diamond(),
         [](PainterTest& test) {
             test.Key(Qt::Key_G);
             test.Key(Qt::Key_3);
             // A fill that also spread across corners would leak out through the outline, so this
             // passes only when it spreads to the four side neighbours.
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
             // Starts in the last corner of the face, with the right button filling in the
             // secondary colour 0.
             test.Click({63, 79}, Qt::RightButton);
         },
         [](const IndexedFaceImage& face) { return EveryPixel(face, [](int, int) { return 0; }); }},
        {"ReplaceColourOnlyInsideTheSelection", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_M);
             // The selection crosses two stripes: columns 20 to 23 are colour 2 and 24 to 30
             // colour 3. Column 31 is colour 3 as well but lies outside, so it shows whether the
             // limit holds.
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
             // Draws on the stripe of colour 0, where the picked colour 5 differs both from the
             // ground and from the starting primary 7.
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
             // The mirror takes x to 63 - x, so columns 3 to 5 appear again as 60 to 58.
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
             // Adding 64 before the remainder keeps the value from going negative on the left:
             // column 0 reads old column 61, colour 7, and column 3 reads old column 0.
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
                 // One step to the right turns 0, 0, 1, 1 into 1, 0, 0, 1: the last column comes
                 // back at the selection's own left edge, not at the edge of the face.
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
             test.Paste();  // floating at the middle: 20 x 30 from (22, 25)
             // With Shift an arrow moves the floating picture by 8, without it by 1: 22 + 4 * 8 =
             // 54 across and 25 + 5 * 8 + 5 = 70 down.
             for (int step = 0; step < 4; ++step) test.Key(Qt::Key_Right, Qt::ShiftModifier);
             for (int step = 0; step < 5; ++step) test.Key(Qt::Key_Down, Qt::ShiftModifier);
             test.Key(Qt::Key_Down);
             test.Key(Qt::Key_Down);
             test.Key(Qt::Key_Down);
             test.Key(Qt::Key_Down);
             test.Key(Qt::Key_Down);
             test.Key(Qt::Key_Return);  // placed at (54, 70)
         },
         [](const IndexedFaceImage& face) {
             // The 20 x 30 picture starts at (54, 70), so only its first 10 x 10 pixels land on
             // the face. Its corner pixel is kept apart to show both the position and the colour
             // mapping.
             return EveryPixel(face, [](int x, int y) {
                 if (x == 54 && y == 70) return 7;
                 return x >= 54 && y >= 70 ? 5 : 0;
             });
         }},
        {"CutFillsWithTheSecondaryAndPastesElsewhere", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_M);
             test.Stroke({{0, 0}, {7, 3}});
             // The secondary colour is changed before the cut because the clip is itself colour 0;
             // a hole filled with the default secondary would look untouched.
             test.Click({60, 0}, Qt::RightButton, Qt::AltModifier);  // secondary: colour 7
             test.Key(Qt::Key_X, Qt::ControlModifier);
             test.Paste();                       // floating at the middle: 8 x 4 from (28, 38)
             // The press has to fall inside the floating 8 x 4 area to drag it. From (28, 38) it
             // goes to (40, 40), on the stripe of colour 5, where the clip's colour 0 stands out.
             test.Stroke({{29, 39}, {41, 41}});  // dragged by (12, 2)
             test.Click({5, 60});                // a click outside places it
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 if (x < 8 && y < 4) return 7;
                 if (x >= 40 && x < 48 && y >= 40 && y < 44) return 0;
                 return x / 8;
             });
         }},
        {"EraserPaintsTheSecondary", FilledFace(3),
         [](PainterTest& test) {
             test.Key(Qt::Key_E);
             test.Stroke({{1, 1}, {5, 1}});
             test.Stroke({{1, 3}, {2, 3}}, Qt::RightButton);  // the right button: the primary
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 if (y == 1 && x >= 1 && x <= 5) return 0;
                 return y == 3 && x >= 1 && x <= 2 ? 7 : 3;
             });
         }},
        {"PencilWithABrushOfFour", FilledFace(0),
         [](PainterTest& test) {
             for (int step = 0; step < 3; ++step) test.Key(Qt::Key_BracketRight);
             test.Click({10, 10});
         },
         [](const IndexedFaceImage& face) {
             // A brush of even size cannot be centred: size 4 at 10 covers 9 to 12, one pixel
             // before the point and two after it.
             return EveryPixel(
                 face, [](int x, int y) { return x >= 9 && x <= 12 && y >= 9 && y <= 12 ? 7 : 0; });
         }},
        {"BrushSizeStaysWithinOneAndEight", FilledFace(0),
         [](PainterTest& test) {
             // More presses than there are sizes, so the brush must stop at 8; at 20 it covers 17
             // to 24. Twelve presses back would pass below 1, yet the last click must still draw a
             // single pixel.
             for (int step = 0; step < 12; ++step) test.Key(Qt::Key_BracketRight);
             test.Click({20, 20});
             for (int step = 0; step < 12; ++step) test.Key(Qt::Key_BracketLeft);
             test.Click({50, 60});
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 if (x == 50 && y == 60) return 7;
                 return x >= 17 && x <= 24 && y >= 17 && y <= 24 ? 7 : 0;
             });
         }},
        {"LineWithABrushOfThree", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_BracketRight);
             test.Key(Qt::Key_BracketRight);
             test.Key(Qt::Key_L);
             test.Stroke({{10, 20}, {30, 20}});
         },
         [](const IndexedFaceImage& face) {
             // The brush of 3 adds one pixel on all sides, so the ends grow as well: columns 10 to
             // 30 become 9 to 31.
             return EveryPixel(face, [](int x, int y) {
                 return y >= 19 && y <= 21 && x >= 9 && x <= 31 ? 7 : 0;
             });
         }},
        {"PixelPerfectFreehandLeavesNoCorners", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_P);
             test.Stroke(kStaircase);
         },
         [](const IndexedFaceImage& face) {
             // Corner pixels such as (11, 10), between (10, 10) and (11, 11), have to go, which
             // leaves the plain diagonal.
             return EveryPixel(face,
                               [](int x, int y) { return x == y && x >= 10 && x <= 14 ? 7 : 0; });
         }},
        {"WithoutPixelPerfectTheCornersStay", FilledFace(0),
         [](PainterTest& test) { test.Stroke(kStaircase); },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 // The corners are the pixels with y == x - 1, from (11, 10) to (14, 13). The last
                 // condition shuts out (10, 9), which fits that formula but was never passed over.
                 return x >= 10 && x <= 14 && (y == x || y == x - 1) && y >= 10 ? 7 : 0;
             });
         }},
        {"EllipseTouchesItsBoxAndIsThin", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_U);
             // The mouse goes out to (40, 40) and back, so only the box from (10, 10) to (30, 20)
             // counts, 21 x 11 pixels. A leftover of the larger ellipse would fall outside it.
             test.Stroke({{10, 10}, {40, 40}, {30, 20}});
         },
         [](const IndexedFaceImage& face) {
             return IsEllipse(face, QRect(10, 10, 21, 11), false);
         }},
        {"FilledEllipse", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_U, Qt::ShiftModifier);
             test.Stroke({{30, 20}, {10, 10}});
         },
         [](const IndexedFaceImage& face) { return IsEllipse(face, QRect(10, 10, 21, 11), true); }},
        {"FourWaySymmetry", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_X);
             test.Key(Qt::Key_X, Qt::ShiftModifier);
             test.Stroke({{3, 5}, {4, 5}});
         },
         [](const IndexedFaceImage& face) {
             // Both symmetries together give each pixel three more: (3, 5) also draws (60, 5), (3,
             // 74) and (60, 74).
             return EveryPixel(face, [](int x, int y) {
                 return (x == 3 || x == 4 || x == 59 || x == 60) && (y == 5 || y == 74) ? 7 : 0;
             });
         }},
        {"TopBottomSymmetryWithABrush", FilledFace(0),
         [](PainterTest& test) {
             test.Key(Qt::Key_X, Qt::ShiftModifier);
             test.Key(Qt::Key_BracketRight);
             // A brush of 2 covers the point and the next pixel, here columns 30 and 31 and rows 0
             // and 1, which reflect to rows 79 and 78. The whole brush is mirrored, not just its
             // point.
             test.Click({30, 0});
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 return (x == 30 || x == 31) && (y <= 1 || y >= 78) ? 7 : 0;
             });
         }},
        {"SwapTwoColoursInTheSelection", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_3);                                     // primary: colour 2
             // Picked at row 70, in the stripe of colour 3 and clear of the area selected next.
             test.Click({25, 70}, Qt::RightButton, Qt::AltModifier);  // secondary: colour 3
             test.Key(Qt::Key_M);
             test.Stroke({{20, 10}, {30, 19}});
             test.Key(Qt::Key_C, Qt::ShiftModifier);
         },
         [](const IndexedFaceImage& face) {
             return EveryPixel(face, [](int x, int y) {
                 const bool selected = x >= 20 && x <= 30 && y >= 10 && y <= 19;
                 if (!selected) return x / 8;
                 // Columns 20 to 30 hold colours 2 and 3 only, so whatever is not 2 here was 3.
                 return x / 8 == 2 ? 3 : 2;
             });
         }},
        {"SwapTwoColoursOnTheWholeFace", Stripes(),
         [](PainterTest& test) {
             test.Key(Qt::Key_1);  // primary: colour 0, secondary: colour 0 too
             test.Click({60, 0}, Qt::RightButton, Qt::AltModifier);  // secondary: colour 7
             test.Key(Qt::Key_C, Qt::ShiftModifier);
         },
         [](const IndexedFaceImage& face) {
             // Both stripes must change in one go. Replacing one colour and then the other would
             // leave the two stripes alike.
             return EveryPixel(face, [](int x, int) { return x < 8 ? 7 : x >= 56 ? 0 : x / 8; });
         }},
    };
}

// Adds the table row to the shared fixture in a class of its own, so that the plain TEST_F tests
// can go on using PainterTest without a parameter.
class PainterToolTest : public PainterTest, public testing::WithParamInterface<ToolCase> {};

TEST_P(PainterToolTest, DrawsWhatTheUserAskedFor) {
    ShowFace(GetParam().start);
    OpenWindow();
    // The face is shown and the window opened first, as `work` sends its mouse and key events to
    // that window.
    GetParam().work(*this);
    EXPECT_TRUE(GetParam().check(Picture()));
    // A finished gesture must not leave a stroke open, even where the picture already looks right.
    EXPECT_FALSE(Window().Painter().InStroke());
}

INSTANTIATE_TEST_SUITE_P(Tools, PainterToolTest, testing::ValuesIn(ToolCases()),
                         [](const testing::TestParamInfo<ToolCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits and underscores only.
                             return info.param.name;
                         });

// A clip copied on one face goes into another.
TEST_F(PainterTest, CopyOnOneFacePastesIntoAnother) {
    IndexedFaceImage first = FilledFace(0);
    // A single odd pixel off the middle shows that the clip arrives in its place, not merely that
    // the colours match.
    PixelOf(first, 5, 6) = 4;
    ShowFace(first, 1);
    OpenWindow();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    // The window stays open while the face under it changes; the clip has to outlive that change.
    ShowFace(FilledFace(2), 2);
    Paste();
    // A clip as large as the face covers it all, so the floating picture already equals the first
    // face before Enter places it.
    EXPECT_EQ(Picture(), first);
    Key(Qt::Key_Return);
    EXPECT_EQ(Picture(), first);
    EXPECT_EQ(m_document.ActiveStack().count(), 1);
}

// A paste with nothing on the clipboard changes nothing and records no step.
TEST_F(PainterTest, PasteWithoutAPictureDoesNothing) {
    // The clipboard is shared by all tests in the process, and others here leave pictures on it,
    // so it is emptied before the paste.
    QGuiApplication::clipboard()->clear();
    ShowFace(Stripes());
    OpenWindow();
    Paste();
    EXPECT_EQ(Picture(), Stripes());
    // Needed besides the picture: a step that changes no pixel would pass the comparison above and
    // still give the user an empty undo.
    EXPECT_EQ(m_document.ActiveStack().count(), 0);
}

}  // namespace
