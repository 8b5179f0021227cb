// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_editor_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>
#include <utility>
#include <vector>

#include "ui/face_editor_dlg.h"
#include "ui/face_grid_geometry.h"

namespace editor_accessible {
namespace {

// Looks up, at run time, a text that was marked with QT_TRANSLATE_NOOP elsewhere; the context here
// must be the same as in the mark, or the translation is not found.
QString Tr(const char* text) { return QCoreApplication::translate("FaceEditorAccessible", text); }

// The preview takes the index just past the last slot, so one int names either kind of picture and
// also serves as the position in m_pictureIds.
constexpr int kPreviewIndex = face_grid::kSlotCount;
constexpr int kPictureCount = face_grid::kSlotCount + 1;

// One face tile (index 0 ... 14) or the preview (kPreviewIndex), read from the window each time it
// is asked, so it always tells what the window shows now.
class PictureItem : public QAccessibleInterface {
public:
    PictureItem(CFaceEditorDlg& dialog, int index) : m_dialog(&dialog), m_index(index) {}

    // The QPointer turns null when the window is destroyed. Qt's cache may still hold the item
    // then, so the methods that read the window check the pointer first.
    bool isValid() const override { return !m_dialog.isNull(); }
    // A picture is painted by the window and is no QObject, so there is none to return; window()
    // and parent() tie the item to its place instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_dialog ? m_dialog->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_dialog ? QAccessible::queryAccessibleInterface(m_dialog.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        // Name is the one text a picture has; descriptions, values and the rest come back empty.
        if (kind != QAccessible::Name || !m_dialog) return {};
        if (m_index == kPreviewIndex) return PreviewName();
        const std::optional<int> id = m_dialog->Session().FaceIdInSlot(m_index);
        // The page may have changed since the item was made, leaving its slot without a face; the
        // name is then empty.
        if (!id || m_dialog->FaceInSlot(m_index) == nullptr) return {};
        return FaceTileName(*id, m_dialog->DisplayName(m_index), Selected());
    }

    QRect rect() const override {
        if (!m_dialog) return {};
        const QRect local = m_index == kPreviewIndex
                                ? face_grid::PreviewRect(m_dialog->GridRatio())
                                : face_grid::TileRect(m_index, m_dialog->GridRatio());
        // The geometry is in window coordinates while Qt expects screen coordinates, so the corner
        // is mapped and the size is kept.
        return QRect(m_dialog->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        return m_index == kPreviewIndex ? QAccessible::Graphic : QAccessible::ListItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (m_index != kPreviewIndex) {
            state.selectable = true;
            state.selected = Selected();
        }
        state.invisible = m_dialog.isNull() || !m_dialog->isVisible();
        return state;
    }

private:
    bool Selected() const { return m_dialog && m_dialog->SelectedSlot() == m_index; }

    QPointer<CFaceEditorDlg> m_dialog;
    int m_index;
};

// The window: its controls as Qt describes them, then the tiles that hold a face, then the
// preview.
class EditorWindowItem : public QAccessibleWidget {
public:
    explicit EditorWindowItem(CFaceEditorDlg& dialog)
        : QAccessibleWidget(&dialog, QAccessible::Dialog), m_dialog(dialog) {}
    // The interfaces were registered by id and not through a QObject whose end would remove them,
    // so they are deleted here. An id of 0 marks a picture nobody asked for.
    ~EditorWindowItem() override {
        for (const QAccessible::Id id : m_pictureIds) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The count follows the page: a page with fewer faces has fewer children.
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(ShownPictures().size());
    }

    // Controls come first, then the shown pictures without gaps. With 10 controls and faces in
    // slots 0 and 2, children 10, 11 and 12 are slot 0, slot 2 and the preview, and 13 gives null.
    // This order must agree with childCount and indexOfChild.
    QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) return QAccessibleWidget::child(index);
        const std::vector<int> shown = ShownPictures();
        const auto picture = static_cast<std::size_t>(index - controls);
        return picture < shown.size() ? Picture(shown[picture]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<int> shown = ShownPictures();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Checking the id first keeps a search from creating interfaces: a picture that has
            // none yet cannot be the child asked about.
            if (m_pictureIds[static_cast<std::size_t>(shown[i])] != 0 &&
                Picture(shown[i]) == child) {
                return QAccessibleWidget::childCount() + static_cast<int>(i);
            }
        }
        // Not one of the pictures, so it may be a control; the base class knows those, and their
        // indexes need no offset because they come first.
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // TileRect and PreviewRect are relative to the window, so the screen point is brought into
        // the same coordinates before comparing.
        const QPoint local = m_dialog.mapFromGlobal(QPoint(x, y));
        for (const int index : ShownPictures()) {
            const QRect area = index == kPreviewIndex
                                   ? face_grid::PreviewRect(m_dialog.GridRatio())
                                   : face_grid::TileRect(index, m_dialog.GridRatio());
            if (area.contains(local)) return Picture(index);
        }
        // Outside the shown pictures, Qt's own search finds the control. An empty tile is not in
        // the list and ends up here as well.
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // The tiles that show a face now, and the preview.
    std::vector<int> ShownPictures() const {
        // Slots are added in ascending order with the preview last, so the result is never empty
        // and positions in it match the child order.
        std::vector<int> shown;
        for (int slot = 0; slot < face_grid::kSlotCount; ++slot) {
            if (m_dialog.FaceInSlot(slot) != nullptr) shown.push_back(slot);
        }
        shown.push_back(kPreviewIndex);
        return shown;
    }

    // One interface per picture for the window's life, owned by Qt's cache of interfaces.
    QAccessibleInterface* Picture(int index) const {
        // The reference lets the new id be stored straight into the array, which is mutable
        // because the const queries above create interfaces on first use. Later calls find the id
        // set and return the same object, as the pointer comparison in indexOfChild needs.
        QAccessible::Id& id = m_pictureIds[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new PictureItem(m_dialog, index));
        return QAccessible::accessibleInterface(id);
    }

    CFaceEditorDlg& m_dialog;
    mutable std::array<QAccessible::Id, kPictureCount> m_pictureIds{};
};

// Qt calls this with a class name and an object; null means "not mine" and lets Qt go on looking.
// The cast relies on the name check before it. The new interface passes to Qt, which keeps and
// deletes it.
QAccessibleInterface* MakeWindowItem(const QString& className, QObject* object) {
    if (className != QLatin1String("CFaceEditorDlg") || object == nullptr) return nullptr;
    return new EditorWindowItem(*static_cast<CFaceEditorDlg*>(object));
}

}  // namespace

void Install() {
    // The initialiser of a function-local static runs once, so further calls, such as one for each
    // window constructed, do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(&MakeWindowItem);
        return true;
    }();
    (void)installed;
}

void NameControls(QWidget& dialog) {
    // The texts are only marked for translation here and are translated by Tr in the loop, so the
    // translators must be installed before this runs.
    const std::pair<const char*, const char*> names[] = {
        {"IDC_FIRST_PAGE", QT_TRANSLATE_NOOP("FaceEditorAccessible", "첫 페이지")},
        {"IDC_PREV_PAGE", QT_TRANSLATE_NOOP("FaceEditorAccessible", "이전 페이지")},
        {"IDC_NEXT_PAGE", QT_TRANSLATE_NOOP("FaceEditorAccessible", "다음 페이지")},
        {"IDC_LAST_PAGE", QT_TRANSLATE_NOOP("FaceEditorAccessible", "마지막 페이지")},
    };
    for (const auto& [objectName, name] : names) {
        // Controls are found by object name; one that does not exist is skipped.
        if (auto* control = dialog.findChild<QWidget*>(QString::fromLatin1(objectName))) {
            control->setAccessibleName(Tr(name));
        }
    }
}

QString FaceTileName(int faceId, const QString& faceName, bool selected) {
    const QString number = QString::number(faceId);
    QString name = faceName.isEmpty()
                       ? QCoreApplication::translate("FaceEditorAccessible", "얼굴 %1").arg(number)
                       : QCoreApplication::translate("FaceEditorAccessible", "얼굴 %1: %2")
                             .arg(number, faceName);
    // The finished name is wrapped in a second translatable pattern, so a translation can place
    // the word for "selected" where its language wants it. In Korean, 17 with "청풍" becomes "얼굴 17:
    // 청풍, 선택됨".
    if (selected)
        name = QCoreApplication::translate("FaceEditorAccessible", "%1, 선택됨").arg(name);
    return name;
}

QString PreviewName() { return QCoreApplication::translate("FaceEditorAccessible", "미리 보기"); }

}  // namespace editor_accessible
