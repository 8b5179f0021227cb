// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pack_faces_model.h"

#include <QPixmap>

#include "facedata/face_codec.h"
#include "imageio/face_qimage.h"

using marvkao::FaceAction;

PackFacesModel::PackFacesModel(const marvkao::PackApplication& application, QObject* parent)
    : QAbstractTableModel(parent), m_application(application) {
    // Every action starts out as Missing, so each face that can be written counts as changed and
    // gets its first check mark here.
    StatesChanged();
}

PackFacesModel::~PackFacesModel() = default;

void PackFacesModel::StatesChanged() {
    const auto& states = m_application.States();
    // Rows already known keep their values; new ones start unchecked and Missing.
    m_checked.resize(states.size(), false);
    m_actions.resize(states.size(), FaceAction::Missing);
    for (std::size_t face = 0; face < states.size(); ++face) {
        const FaceAction now = states[face].action;
        // Only a changed action touches the check box. A Write face the user unchecked stays
        // unchecked while it remains Write; one that goes from Write to Conflict and back to Write
        // ends up checked.
        if (now != m_actions[face]) m_checked[face] = now == FaceAction::Write;
        m_actions[face] = now;
    }
    // Without states there is no last row to name. Only dataChanged is sent, never a row insertion
    // or removal, so the number of states must stay the same once a view is attached.
    if (!states.empty()) {
        emit dataChanged(index(0, 0), index(static_cast<int>(states.size()) - 1, ColumnCount - 1));
    }
    // Sent even when no check mark changed, because the window's summary also counts the states.
    emit checksChanged();
}

std::vector<std::size_t> PackFacesModel::CheckedFaces() const {
    std::vector<std::size_t> faces;
    for (std::size_t face = 0; face < m_checked.size(); ++face) {
        if (m_checked[face]) faces.push_back(face);
    }
    return faces;
}

// Asks the actions kept by the last StatesChanged, not the application, so the answer matches the
// check boxes until the next call.
bool PackFacesModel::Writable(std::size_t face) const {
    return m_actions[face] == FaceAction::Write;
}

QString PackFacesModel::StateText(std::size_t face) const {
    const marvkao::PackFaceState& state = m_application.States()[face];
    switch (state.action) {
        case FaceAction::Write:
            return tr("새 얼굴");
        case FaceAction::Nothing:
            return tr("이미 적용됨");
        case FaceAction::Conflict:
            return tr("충돌: 묶음을 만든 뒤 이 게임에서 바뀐 얼굴이라 적용하지 않습니다");
        case FaceAction::Missing:
            // Missing has two causes, told apart below by facesInFile: -1 means the file itself is
            // absent, 120 that it holds just 120 faces and this one lies beyond them.
            break;
    }
    const QString file = QString::fromStdString(m_application.Pack().faces[face].file);
    if (state.facesInFile < 0) return tr("얼굴 파일 %1이(가) 없습니다").arg(file);
    return tr("얼굴 파일 %1에는 얼굴이 %2개뿐입니다").arg(file).arg(state.facesInFile);
}

// Decodes the face anew on each call and keeps nothing, so a view that asks while painting repeats
// the work.
QVariant PackFacesModel::FacePicture(std::size_t face, bool after) const {
    const marvkao::PackFace& packFace = m_application.Pack().faces[face];
    marvkao::IndexedFaceImage picture{};
    marvkao::DecodePlanarFace(after ? packFace.next : packFace.base, picture);
    return QPixmap::fromImage(marvkao::FaceToQImage(picture));
}

int PackFacesModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_checked.size());
}

int PackFacesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PackFacesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto face = static_cast<std::size_t>(index.row());
    // The row number indexes the pack's faces, the states and m_checked alike, so the three must
    // keep the same order and length.
    const marvkao::PackFace& packFace = m_application.Pack().faces[face];
    switch (index.column()) {
        case Check:
            if (role == Qt::CheckStateRole) return m_checked[face] ? Qt::Checked : Qt::Unchecked;
            return {};
        case File:
            if (role == Qt::DisplayRole) return QString::fromStdString(packFace.file);
            return {};
        case Id:
            if (role == Qt::DisplayRole) return packFace.id;
            return {};
        case Name:
            if (role == Qt::DisplayRole) return QString::fromStdString(packFace.name);
            return {};
        case Before:
        case After:
            if (role == Qt::DecorationRole) return FacePicture(face, index.column() == After);
            return {};
        case State:
            // The tooltip repeats the text, so a long reason can be read when the column cuts it
            // off.
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return StateText(face);
            return {};
        default:
            return {};
    }
}

bool PackFacesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Check || role != Qt::CheckStateRole) return false;
    const auto face = static_cast<std::size_t>(index.row());
    const bool checked = value.toInt() == Qt::Checked;
    // Checked here as well as in flags, since code can call setData without asking for the flags.
    // An unchanged value returns false and sends no signal.
    if (!Writable(face) || m_checked[face] == checked) return false;
    // Stored before the signals go out: the window answers checksChanged by reading CheckedFaces.
    m_checked[face] = checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checksChanged();
    return true;
}

Qt::ItemFlags PackFacesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const auto face = static_cast<std::size_t>(index.row());
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == Check) {
        // A face that cannot be written loses ItemIsEnabled in this column only: its box is
        // greyed, while the other cells of the row stay enabled.
        flags = Writable(face) ? flags | Qt::ItemIsUserCheckable : Qt::ItemIsSelectable;
    }
    return flags;
}

QVariant PackFacesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Check:
            return tr("적용");
        case File:
            return tr("파일");
        case Id:
            return tr("번호");
        case Name:
            return tr("이름");
        case Before:
            return tr("이전");
        case After:
            return tr("이후");
        case State:
            return tr("상태");
        default:
            return {};
    }
}
