// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

#include "editor/painter/face_clip.h"
#include "editor/painter/face_paint_document.h"
#include "facedata/face_image.h"

namespace marvkao::paint {

enum class PaintTool {
    Pencil,
    Line,
    Rectangle,
    FilledRectangle,
    Fill,
    Eyedropper,
    ReplaceColour,
    Select,
};

// The two colours in hand: the primary on the left mouse button, the secondary on the right.
enum class ColourSlot { Primary, Secondary };

// The tools of the painter at work on a document: the chosen tool, the two colours, mirror
// drawing, the selection and the clip. A mouse stroke arrives as Press, Move ... Release in face
// pixel coordinates (any point, on the face or not) and becomes one undo step; the commands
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

    // The selected face pixels, if any (always on the face).
    std::optional<QRect> Selection() const { return m_selection; }
    void SetSelection(std::optional<QRect> area);
    // The selection, or the whole face without one.
    QRect TargetArea() const;

    // A stroke. `pickColour` makes the stroke an eyedropper whatever the tool (Alt held).
    void Press(QPoint point, ColourSlot slot, bool pickColour = false);
    void Move(QPoint point);
    void Release(QPoint point);
    bool InStroke() const { return m_stroke.has_value(); }
    // Ends a stroke without recording it: the picture goes back to what it was before.
    void CancelStroke();

    // The selection or the whole face.
    void FlipHorizontal();
    void FlipVertical();
    void Shift(int dx, int dy);
    // The pixels of the selection (or the whole face) as a clip; cut fills them with the
    // secondary colour.
    FaceClip Copy() const;
    FaceClip Cut();
    // Puts `clip` in at the selection's top-left corner (the face's without one), clipped to
    // the face; the pasted pixels become the selection.
    void Paste(const FaceClip& clip);

signals:
    void toolChanged(PaintTool tool);
    void coloursChanged();
    void mirrorChanged(bool on);
    void selectionChanged();

private:
    struct Stroke {
        PaintTool tool = PaintTool::Pencil;
        std::uint8_t colour = 0;
        QPoint start;
        QPoint last;
        QRect shape;  // the pixels the line or rectangle shown last may cover
        IndexedFaceImage before{};
        IndexedFaceImage working{};
    };

    void PickColour(QPoint point, ColourSlot slot);
    void DrawStrokeTo(QPoint point);
    // Draws with `draw(face, point mapping)` once, and mirrored again when mirror is on.
    template <typename Draw>
    void DrawMirrored(IndexedFaceImage& face, Draw draw) const;
    // The pixels between two corners, and their mirror image when mirror is on.
    QRect AreaBetween(QPoint corner, QPoint otherCorner) const;
    void ApplyToTarget(void (*operation)(IndexedFaceImage&, QRect), const QString& text);
    QString StrokeText(PaintTool tool) const;

    FacePaintDocument& m_document;
    PaintTool m_tool = PaintTool::Pencil;
    std::uint8_t m_primary = 7;
    std::uint8_t m_secondary = 0;
    bool m_mirror = false;
    std::optional<QRect> m_selection;
    std::optional<Stroke> m_stroke;
    std::optional<ColourSlot> m_picking;  // an eyedropper stroke
    std::optional<QPoint> m_selectStart;  // a selection stroke
};

}  // namespace marvkao::paint
