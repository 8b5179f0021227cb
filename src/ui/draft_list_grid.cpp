// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/draft_list_grid.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace {

// Builds a scroll area around a grid of labels: a line of headers, then one line per draft, with
// whichever columns the caller lists and in that order. For each column HeaderOf gives the
// translated heading, CellOf the label of one row, and NameOf the untranslated part of the object
// name. Texts are marked with QT_TRANSLATE_NOOP where they are written, because the tool that
// collects them cannot follow the variable passed to translate(). The rows are read only while the
// grid is built, so changed drafts need a new grid.
QString Tr(const char* text) { return QCoreApplication::translate("DraftListGrid", text); }

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// DraftColumn grows.
QString HeaderOf(DraftColumn column) {
    switch (column) {
        case DraftColumn::FaceFile:
            return Tr(QT_TRANSLATE_NOOP("DraftListGrid", "얼굴 파일"));
        case DraftColumn::Id:
            return Tr(QT_TRANSLATE_NOOP("DraftListGrid", "번호"));
        case DraftColumn::Name:
            return Tr(QT_TRANSLATE_NOOP("DraftListGrid", "이름"));
        case DraftColumn::Draft:
            return Tr(QT_TRANSLATE_NOOP("DraftListGrid", "초안"));
        case DraftColumn::Base:
            return Tr(QT_TRANSLATE_NOOP("DraftListGrid", "원래 얼굴"));
        case DraftColumn::OnDisk:
            return Tr(QT_TRANSLATE_NOOP("DraftListGrid", "지금 파일"));
        case DraftColumn::State:
            return Tr(QT_TRANSLATE_NOOP("DraftListGrid", "상태"));
    }
    return {};
}

// The column's part of an object name. It is kept apart from the heading so that the names stay
// the same in every language.
const char* NameOf(DraftColumn column) {
    switch (column) {
        case DraftColumn::FaceFile:
            return "FaceFile";
        case DraftColumn::Id:
            return "Id";
        case DraftColumn::Name:
            return "Name";
        case DraftColumn::Draft:
            return "Draft";
        case DraftColumn::Base:
            return "Base";
        case DraftColumn::OnDisk:
            return "OnDisk";
        case DraftColumn::State:
            return "State";
    }
    return "";
}

QLabel* PictureLabel(const QImage& picture, QWidget* parent) {
    auto* label = new QLabel(parent);
    // A null picture gets a text instead, so that an unreadable face does not look like an empty
    // cell.
    if (picture.isNull()) {
        label->setText(Tr(QT_TRANSLATE_NOOP("DraftListGrid", "읽을 수 없음")));
    } else {
        // One screen pixel per face pixel; a label draws a pixmap without smoothing.
        label->setPixmap(QPixmap::fromImage(picture));
    }
    return label;
}

QLabel* CellOf(const DraftListRow& row, DraftColumn column, QWidget* parent) {
    switch (column) {
        case DraftColumn::FaceFile: {
            auto* label = new QLabel(row.faceFile, parent);
            label->setToolTip(row.filePath);
            return label;
        }
        case DraftColumn::Id:
            return new QLabel(QString::number(row.id), parent);
        case DraftColumn::Name:
            return new QLabel(row.name, parent);
        case DraftColumn::Draft:
            return PictureLabel(row.draft, parent);
        case DraftColumn::Base:
            return PictureLabel(row.base, parent);
        case DraftColumn::OnDisk:
            return PictureLabel(row.onDisk, parent);
        case DraftColumn::State:
            // An unchanged face still gets a label, only without text, because the caller names
            // and places a widget for every cell.
            return new QLabel(row.changedOnDisk ? Tr(QT_TRANSLATE_NOOP(
                                                      "DraftListGrid",
                                                      "다른 프로그램이 파일의 얼굴을 바꿨습니다"))
                                                : QString(),
                              parent);
    }
    // Reached only by a value outside the enumerators handled above. A new column needs its own
    // case, since MakeDraftListGrid uses the returned label at once.
    return nullptr;
}

}  // namespace

QScrollArea* MakeDraftListGrid(const std::vector<DraftListRow>& rows,
                               const std::vector<DraftColumn>& columns, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("draftList"));
    auto* grid = new QWidget(area);
    auto* layout = new QGridLayout(grid);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        auto* header = new QLabel(HeaderOf(columns[c]), grid);
        header->setObjectName(QStringLiteral("draftHeader%1").arg(NameOf(columns[c])));
        layout->addWidget(header, 0, c);
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            QLabel* cell = CellOf(rows[r], columns[c], grid);
            // arg() fills the lowest numbered marker first: for r = 2 and the column Base the name
            // goes from "draftRow%1%2" to "draftRow2%2" to "draftRow2Base".
            cell->setObjectName(QStringLiteral("draftRow%1%2").arg(r).arg(NameOf(columns[c])));
            layout->addWidget(cell, r + 1, c);
        }
    }
    // The area takes ownership of the grid. QScrollArea expects the widget's layout to be in place
    // before this call.
    area->setWidget(grid);
    // Lets the grid widen with the area when the window is larger than the list needs.
    area->setWidgetResizable(true);
    return area;
}
