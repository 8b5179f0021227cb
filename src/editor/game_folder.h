// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "editor/face_source_id.h"

namespace marvkao {

// The game folder of this run and the face files present in it, and the game folder kept in
// the settings file for the next run. sourcesChanged fires only when the list of face files
// changed.
class GameFolder : public QObject {
    Q_OBJECT
public:
    explicit GameFolder(QObject* parent = nullptr);
    ~GameFolder() override;

    // File-system bytes, as stored in the settings file; empty while there is none.
    const std::string& Path() const { return m_path; }
    // The face files present in the folder, in table order.
    const std::vector<FaceSourceId>& Sources() const { return m_sources; }
    // The path of face file `source` in the folder.
    std::string FileOf(FaceSourceId source) const;

    // The game folder stored in the settings file, empty when none is.
    static std::string Stored();
    // Stores `folder` in the settings file (an empty one too: the next start asks again); false
    // when the settings file cannot be written.
    static bool Store(const std::string& folder);

    // `folder` becomes the game folder of this run and its face files are listed.
    void Use(std::string folder);
    // `folder` becomes the game folder of this run; its face files are not listed (yet).
    void SetPath(std::string folder) { m_path = std::move(folder); }

signals:
    void sourcesChanged();

private:
    std::string m_path;
    std::vector<FaceSourceId> m_sources;
};

}  // namespace marvkao
