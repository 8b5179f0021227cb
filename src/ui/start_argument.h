// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "editor/face_source_id.h"

// What the editor was given on its command line: `MarvKaoEdit [GAMEDIR | FACEFILE | PICTURE]`.
struct StartArgument {
    enum class Kind {
        GameFolder,  // a folder: the game folder for this run
        FaceFile,    // one of the game's face files (by its name, any case): its folder, that file
        Picture,     // any other file: into the working picture, as a dropped picture
        Missing,     // nothing has that name
    };
    Kind kind = Kind::Missing;
    std::string path;                             // as given (file-system bytes)
    std::string folder;                           // GameFolder and FaceFile: the game folder
    std::optional<marvkao::FaceSourceId> source;  // FaceFile: which face file
};

// What `path` names, looked at on the disk.
StartArgument ClassifyStartArgument(const std::string& path);
