// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "editor/painter/face_clip.h"
#include "editor/painter/face_paint_document.h"
#include "editor/painter/paint_tool.h"
#include "facedata/face_image.h"

namespace marvkao::paint {

// Where a drawing lands once more: a point of the face to its mirror image.
using PointMap = QPoint (*)(QPoint);

// The tools of the painter at work on a document: the chosen tool, the two colours, mirror
// drawing, the selection and the clip. A mouse stroke arrives as Press, Move ... Release in face
// pixel coordinates (any point, on the face or not), goes to the tool of the table (paint_tool.h)
// and becomes one undo step; the commands
// (flip, shift, cut, paste ...) are one step each. Works on the face the document shows.
class FacePainter : public QObject {
    Q_OBJECT
public:
    explicit FacePainter(FacePaintDocument& document, QObject* parent = nullptr);

    PaintTool Tool() const { return m_tool; }
    void SetTool(PaintTool tool);
    std::uint8_t Colour(ColourSlot slot) const;
    // Colours are 0 ... 7; others are refused.
    void SetColour(ColourSlot slot, std::uint8_t colour);
    bool Mirror() const { return m_mirror; }
    // With mirror on, everything drawn is drawn again mirrored about the vertical centre line.
    void SetMirror(bool on);
    bool MirrorVertically() const { return m_mirrorVertically; }
    // The same about the horizontal centre line; both on draw everything four times.
    void SetMirrorVertically(bool on);
    static constexpr int kMaxBrushSize = 8;
    // The side of the square brush of the pencil, eraser, line and shapes: 1 ... 8.
    int BrushSize() const { return m_brushSize; }
    void SetBrushSize(int size);
    // A freehand line of the pencil (brush 1) leaves out the corner pixel of every L-shaped step.
    bool PixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool on);

    // The selected face pixels, if any (always on the face).
    std::optional<QRect> Selection() const { return m_selection; }
    void SetSelection(std::optional<QRect> area);
    // The selection, or the whole face without one.
    QRect TargetArea() const;

    // For the tools: the document drawn on; `draw(face, map)` once, and again for each mirror
    // image (mirror on either axis). A template, so that a stroke's every pixel does not
    // allocate a function object.
    FacePaintDocument& Document() const { return m_document; }
    template <typename Draw>
    void DrawSymmetric(IndexedFaceImage& face, const Draw& draw) const {
        for (const PointMap map : ImageMaps()) {
            if (map != nullptr) draw(face, map);
        }
    }
    // The maps of the images everything drawn lands in: the point itself first, then each
    // mirror image that is on; null for those that are off.
    std::array<PointMap, 4> ImageMaps() const;
    // The brush as it is put down in the image `map` makes.
    QRect MappedBrush(PointMap map) const;
    // The pixels a brush may cover between two corners, and their mirror images.
    QRect SymmetricArea(QPoint corner, QPoint otherCorner) const;

    // A stroke. `pickColour` makes the stroke an eyedropper whatever the tool (Alt held).
    void Press(QPoint point, ColourSlot slot, bool pickColour = false);
    void Move(QPoint point);
    void Release(QPoint point);
    bool InStroke() const { return m_stroke.has_value(); }
    // Ends a stroke without recording it: the picture goes back to what it was before.
    void CancelStroke();
    // Ends a stroke where it got to, recorded as a release there would.
    void FinishStroke();

    // The selection or the whole face.
    void FlipHorizontal();
    void FlipVertical();
    void Shift(int dx, int dy);
    // The pixels of the primary colour take the secondary and those of the secondary the
    // primary.
    void SwapColours();
    // The pixels of the selection (or the whole face) as a clip; cut fills them with the
    // secondary colour.
    FaceClip Copy() const;
    FaceClip Cut();
    // Puts `clip` in as a floating selection centred on `centre` (whatever floats is placed
    // first).
    void Paste(const FaceClip& clip, QPoint centre);

    // A floating selection: pixels above the face, shown in it but not yet part of it, that
    // move as one (a lifted selection or a paste). Placing it records one undo step from the
    // picture before the lift or paste; dropping it puts everything back as it was.
    bool IsFloating() const { return m_floating.has_value(); }
    // Where the floating pixels are (may reach past the face).
    QRect FloatingArea() const;
    // Takes the selected pixels off the face (leaving the secondary colour) as a floating
    // selection.
    void Lift();
    void MoveFloating(QPoint by);
    void Place();
    void Drop();
    // With transparent paste on, the secondary colour of a floating selection lets the face
    // show through.
    bool TransparentPaste() const { return m_transparentPaste; }
    void SetTransparentPaste(bool on);

signals:
    void toolChanged(PaintTool tool);
    void coloursChanged();
    void mirrorChanged(bool on);
    void mirrorVerticallyChanged(bool on);
    void brushSizeChanged(int size);
    void pixelPerfectChanged(bool on);
    void selectionChanged();
    void floatingChanged(bool floating);

private:
    struct Floating {
        FaceClip clip;
        QPoint origin;
        IndexedFaceImage before{};  // the picture before the lift or paste
        IndexedFaceImage base{};    // the picture under the floating pixels
        std::optional<QRect> selectionBefore;
        QString text;  // of the undo step it makes
    };

    void StartFloating(Floating floating);
    // The picture with the floating pixels on it.
    IndexedFaceImage Composite() const;
    // Shows the composite; `before` is the area the floating pixels covered until now.
    void ShowFloating(QRect before);
    // Forgets any stroke and floating selection: the document shows another face.
    void ForgetFace();
    void ApplyToTarget(void (*operation)(IndexedFaceImage&, QRect), const QString& text);

    FacePaintDocument& m_document;
    PaintTool m_tool = PaintTool::Pencil;
    std::uint8_t m_primary = 7;
    std::uint8_t m_secondary = 0;
    bool m_mirror = false;
    bool m_mirrorVertically = false;
    int m_brushSize = 1;
    bool m_pixelPerfect = false;
    std::optional<QRect> m_selection;
    std::optional<ToolStroke> m_stroke;
    std::optional<Floating> m_floating;
    bool m_transparentPaste = false;
    // The tool of the stroke under way (the eyedropper while Alt picks colours).
    const paint::Tool* m_strokeTool = nullptr;
};

}  // namespace marvkao::paint
