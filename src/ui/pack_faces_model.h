// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <vector>

#include "editor/pack_application.h"

// The faces of a pack as the window "얼굴 묶음 적용" lists them, one row each: a check box, the
// face file, the id, the name, the face before and after (at their own size) and what applying
// does to it in the open game. Only the faces that would be written can be checked (and are,
// at first); a conflict, a face already applied and a face the game lacks stay unchecked, their
// state saying why.
class PackFacesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Check, File, Id, Name, Before, After, State, ColumnCount };

    explicit PackFacesModel(const marvkao::PackApplication& application, QObject* parent = nullptr);
    ~PackFacesModel() override;

    // After the application read the faces again: a face that can no longer be written is
    // unchecked, one that now can is checked, the others keep the user's choice.
    void StatesChanged();
    // The faces checked (indexes into the pack's faces), in the pack's order.
    std::vector<std::size_t> CheckedFaces() const;
    // The text of a face's state ("새 얼굴", "이미 적용됨", a conflict, a missing face).
    QString StateText(std::size_t face) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // Which faces are checked changed.
    void checksChanged();

private:
    bool Writable(std::size_t face) const;
    QVariant FacePicture(std::size_t face, bool after) const;

    const marvkao::PackApplication& m_application;
    std::vector<bool> m_checked;
    std::vector<marvkao::FaceAction> m_actions;  // as last shown
};
