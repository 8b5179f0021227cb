// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main dialog, created in template order (which is also the tab order) at
// their template positions. Positions are given in dialog units and converted to pixels with
// 7/4 across and 13/8 down, rounded as Windows does, giving a 600 x 496 client area; where the
// grid grows at a fractional screen scale, the controls around it follow.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/dialog_units.h"
#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

namespace {

enum class ControlKind { GroupBox, PushButton, PageButton, ComboBox, Static };

// How a control follows the grid where the grid grows (face_grid::GridGrowth): the frame grows
// with it, the controls Below it move down (those at its right end, BelowRight, also across),
// the face number stays Centred over it, and the controls Beside the preview move across and
// below the grown preview.
enum class GridAnchor { Frame, Below, BelowRight, Centred, Beside };
using enum GridAnchor;

struct ControlTemplate {
    ControlId id;
    ControlKind kind;
    const char* text;  // UTF-8
    QRect dialogUnits;
    Qt::Alignment alignment;
    GridAnchor anchor;
};

// The combo box's template height (61) includes its drop-down list; the closed box is given the
// height of a push button.
constexpr int kClosedComboHeight = 14;

// clang-format off
const std::array<ControlTemplate, 11> kMainTemplate = {{
    {IDC_GRID_FRAME, ControlKind::GroupBox, "", QRect(13, 20, 245, 242), {}, Frame},
    {IDC_OPEN_PICTURE, ControlKind::PushButton, "그림 열기", QRect(273, 117, 50, 14), {}, Beside},
    {IDC_NEXT_PAGE, ControlKind::PageButton, ">", QRect(172, 274, 16, 14), {}, BelowRight},
    {IDC_LAST_PAGE, ControlKind::PageButton, ">>", QRect(193, 274, 16, 14), {}, BelowRight},
    {IDC_FIRST_PAGE, ControlKind::PageButton, "<<", QRect(128, 274, 16, 14), {}, BelowRight},
    {IDC_PREV_PAGE, ControlKind::PageButton, "<", QRect(149, 274, 16, 14), {}, BelowRight},
    {IDC_SOURCE_COMBO, ControlKind::ComboBox, "", QRect(15, 273, 80, kClosedComboHeight), {},
     Below},
    {IDC_PAGE_TEXT, ControlKind::Static, "Static", QRect(218, 274, 35, 13),
     Qt::AlignRight | Qt::AlignVCenter, BelowRight},
    {IDC_FACE_NUMBER, ControlKind::Static, "Static", QRect(117, 10, 33, 8),
     Qt::AlignHCenter | Qt::AlignTop, Centred},
    {IDC_FACE_NAME, ControlKind::Static, "", QRect(277, 88, 40, 13), Qt::AlignCenter, Beside},
    {IDC_REPLACE_PICTURE, ControlKind::PushButton, "그림 교체", QRect(273, 139, 50, 14), {},
     Beside},
}};
// clang-format on

const QColor kFaceNameColour(55, 25, 210);

// The template's place of `item` in pixels, moved or grown with the grid at `ratio`.
QRect PlaceOf(const ControlTemplate& item, qreal ratio) {
    const QRect place = dialog_units::ToPixels(item.dialogUnits);
    const QSize grid = face_grid::GridGrowth(ratio);
    switch (item.anchor) {
        case Frame:
            return place.adjusted(0, 0, grid.width(), grid.height());
        case Below:
            return place.translated(0, grid.height());
        case BelowRight:
            return place.translated(grid.width(), grid.height());
        case Centred:
            return place.translated(grid.width() / 2, 0);
        case Beside:
            return place.translated(grid.width(), face_grid::PreviewGrowth(ratio));
    }
    return place;
}

QWidget* CreateControl(const ControlTemplate& item, QWidget* dialog) {
    const QString text = QString::fromUtf8(item.text);
    switch (item.kind) {
        case ControlKind::GroupBox: {
            // An etched rectangle that leaves its inside to the dialog, which paints the grid
            // there (a QGroupBox would tint it in some styles). Clicks go to the dialog.
            auto* frame = new QFrame(dialog);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            return frame;
        }
        case ControlKind::PushButton:
        case ControlKind::PageButton: {
            auto* button = new QPushButton(text, dialog);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::ComboBox:
            return new QComboBox(dialog);
        case ControlKind::Static: {
            auto* label = new QLabel(text, dialog);
            label->setAlignment(item.alignment);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
    }
    return nullptr;
}

}  // namespace

void CFaceEditorDlg::CreateControls() {
    for (const ControlTemplate& item : kMainTemplate) {
        QWidget* control = CreateControl(item, this);
        control->setObjectName(QString::fromLatin1(ControlObjectName(item.id)));
        control->setProperty("controlId", static_cast<int>(item.id));
        control->setGeometry(PlaceOf(item, m_gridRatio));
        control->setProperty("templateRect", control->geometry());
    }
    m_sourceCombo = findChild<QComboBox*>(QStringLiteral("IDC_SOURCE_COMBO"));

    auto* faceName = findChild<QLabel*>(QStringLiteral("IDC_FACE_NAME"));
    QPalette namePalette = faceName->palette();
    namePalette.setColor(QPalette::WindowText, kFaceNameColour);
    faceName->setPalette(namePalette);
}

QWidget* CFaceEditorDlg::Control(ControlId id) const {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property("controlId").toInt() == id) return child;
    }
    return nullptr;
}

QLabel* CFaceEditorDlg::Label(ControlId id) const { return static_cast<QLabel*>(Control(id)); }

void CFaceEditorDlg::SetLabelText(ControlId id, const QString& text) {
    QLabel* label = Label(id);
    label->setText(text);
    // A text wider than the template's label (page 1334 of 1334, face 100000) widens the label
    // just enough: a right-aligned label to the right, a centred one to both sides. Texts that
    // fit keep the template's geometry.
    const QRect templateRect = label->property("templateRect").toRect();
    const int needed = label->fontMetrics().horizontalAdvance(text) + 1;
    QRect geometry = templateRect;
    const bool growsToFit = id == IDC_PAGE_TEXT || id == IDC_FACE_NUMBER;
    if (growsToFit && needed > templateRect.width()) {
        const int extra = needed - templateRect.width();
        if (label->alignment() & Qt::AlignHCenter)
            geometry.moveLeft(templateRect.left() - extra / 2);
        geometry.setWidth(needed);
    }
    if (label->geometry() != geometry) label->setGeometry(geometry);
}
