// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// What a screen reader meets in the editor window beside its controls: each face tile of the page
// as an item named "얼굴 17: 청풍" (", 선택됨" added while it is selected; its state says so too),
// and the preview of the working picture, an item of its own. The page buttons keep their "<<"
// texts and carry names of their own (NameControls).

class QWidget;

namespace editor_accessible {

// Makes Qt describe every CFaceEditorDlg with its face tiles and preview; once per process.
void Install();

// Names the page buttons of `dialog` for screen readers: "첫 페이지", "이전 페이지", "다음 페이지",
// "마지막 페이지" (their texts stay "<<", "<", ">", ">>").
void NameControls(QWidget& dialog);

// The name of a face tile: "얼굴 17: 청풍", "얼굴 17" for a face without a name, ", 선택됨" after
// it while selected.
QString FaceTileName(int faceId, const QString& faceName, bool selected);

// The name of the preview: "미리 보기".
QString PreviewName();

}  // namespace editor_accessible
