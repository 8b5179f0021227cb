// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "command_line.h"
#include "facedata/face_store.h"
#include "messages.h"

namespace marvkao::cli {

// The runners of the rows of the command table (command_table.cpp). Each command does its whole
// job, prints what it did on standard output, and returns the message of the first failure. A
// command that fails writes no face file.

// list FACEFILE [--names FILE]: id, page, slot, byte offset and name of every face.
CommandStatus RunList(const CommandLine& commandLine);
// The faces of the command's FACEFILE operand, named by its --names list when it has one.
Result<FaceList, std::string> LoadNamedFaces(const CommandLine& commandLine);
// The lines of `list` (its heading, then one line per face) for the faces `wanted` takes.
void PrintFaceLines(const FaceList& faces, const std::function<bool(int)>& wanted);

// find FACEFILE TEXT [--names FILE]: the faces TEXT finds, in the lines of `list`. No face
// found is the failure kNothingFound (exit status 1, nothing on standard error).
CommandStatus RunFind(const CommandLine& commandLine);
// An empty failure message: nothing to tell, only the exit status 1.
inline const std::string kNothingFound;

// name NAMESFILE ID NAME | name NAMESFILE --remove ID: names a face in the names list (or
// removes its name), changing only that line.
CommandStatus RunName(const CommandLine& commandLine);

// export FACEFILE ID|all OUT: one face to OUT (.bmp or .png), or all to OUT/NNNN.bmp.
CommandStatus RunExport(const CommandLine& commandLine);

// import FACEFILE ID PICTURE [--map]: writes one face from a picture, after the backup copy.
CommandStatus RunImport(const CommandLine& commandLine);

// sheet FACEFILE OUT.png [--names FILE] [--scale N]: all faces on one contact sheet.
CommandStatus RunSheet(const CommandLine& commandLine);

// convert PICTURE OUT.bmp: any 64 x 80 picture to the face colours and the accepted shape.
CommandStatus RunConvert(const CommandLine& commandLine);

// diff FACEFILE [--against FILE] [--png OUT.png [--scale N]]: the faces that differ from the
// backup copy (or FILE), one line each; with --png a picture of them beside the originals.
struct DiffRequest {
    std::string faceFilePath;
    std::optional<std::string> againstPath;  // default: the face file's backup copy
    std::optional<std::string> pngPath;
    int scale = 1;
};
CommandStatus RunDiff(const DiffRequest& request);
CommandStatus RunDiff(const CommandLine& commandLine);

// restore FACEFILE ID|all [--from FILE]: writes faces back from the backup copy (or FILE).
struct RestoreRequest {
    std::string faceFilePath;
    std::string which;                    // an id or "all"
    std::optional<std::string> fromPath;  // default: the face file's backup copy
};
CommandStatus RunRestore(const RestoreRequest& request);
CommandStatus RunRestore(const CommandLine& commandLine);

}  // namespace marvkao::cli
