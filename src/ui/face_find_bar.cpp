// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_find_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "editor/face_editor_session.h"
#include "ui/dialog_key_guard.h"

namespace {

// Over the grid's top edge, left of the face number: 170 x 24 pixels from (34, 20).
const QRect kBarRect(34, 20, 170, 24);
// Fixed, so the field keeps its width as the status text changes. The field gets at most 170 - 2 -
// 2 - 4 - 52 = 110 pixels of the bar.
constexpr int kStatusWidth = 52;

QString NoneFoundText() { return QCoreApplication::translate("FaceFindBar", "없음"); }

}  // namespace

FaceFindBar::FaceFindBar(marvkao::FaceEditorSession& session, QWidget& window)
    : QFrame(&window), m_session(session), m_window(window) {
    setObjectName(QStringLiteral("findBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setGeometry(kBarRect);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(4);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("findField"));
    m_field->setPlaceholderText(QCoreApplication::translate("FaceFindBar", "번호, 10-20, 이름"));
    // Enter and Esc belong to the field, not to the window's key guard.
    DialogKeyGuard::LetThrough(*m_field);
    m_field->installEventFilter(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("findStatus"));
    m_status->setFixedWidth(kStatusWidth);
    m_status->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_field);
    layout->addWidget(m_status);
    connect(m_field, &QLineEdit::textChanged, this, &FaceFindBar::Search);
    // New names or another face file: the same text finds other faces.
    connect(&m_session, &marvkao::FaceEditorSession::facesChanged, this, &FaceFindBar::Search);
    connect(&m_session, &marvkao::FaceEditorSession::sourceOpened, this, &FaceFindBar::Search);
    // A child widget that is not hidden explicitly appears together with its parent.
    hide();
}

FaceFindBar::~FaceFindBar() = default;

void FaceFindBar::Open() {
    if (!IsOpen()) {
        show();
        raise();
        // Runs after show(), because Search() does nothing while the bar is hidden. A bar already
        // open skips it and keeps its place among the faces found.
        Search();
    }
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void FaceFindBar::Close() {
    if (!IsOpen()) return;
    hide();
    m_window.setFocus(Qt::OtherFocusReason);
    // Sent after hide(), so receivers see IsOpen() as false. The faces found are not cleared, so
    // Found() alone does not tell that the bar is closed.
    emit foundChanged();
}

void FaceFindBar::Step(bool forward) {
    if (!IsOpen()) {
        Open();
        return;
    }
    const int id = m_found.Step(forward);
    // No face found gives no positive id, and the selection then stays as it is.
    if (id > 0) m_session.SelectFace(id);
    ShowStatus();
    emit foundChanged();
}

void FaceFindBar::Search() {
    // The session's signals arrive while the bar is closed too; the search is then left to the
    // next Open().
    if (!IsOpen()) return;
    m_found = marvkao::FoundFaces(m_session.FindFaces(m_field->text()));
    ShowStatus();
    emit foundChanged();
}

void FaceFindBar::ShowStatus() {
    // A blank field shows nothing instead of the text for no match.
    m_status->setText(m_field->text().trimmed().isEmpty() ? QString()
                                                          : m_found.StatusText(NoneFoundText()));
}

bool FaceFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Tests the Shift flag alone, because Enter on the keypad also carries the keypad
            // modifier. Returning true keeps the key from the field.
            Step(!key.modifiers().testFlag(Qt::ShiftModifier));
            return true;
        case Qt::Key_Escape:
            Close();
            return true;
        default:
            return false;
    }
}
