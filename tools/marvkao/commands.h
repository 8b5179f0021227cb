// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "command_line.h"
#include "face_file_access.h"
#include "imageio/face_name_text.h"
#include "messages.h"

namespace marvkao::cli {

// The runners of the rows of the command table (command_table.cpp). Each command does its whole
// job, prints what it did on standard output, and returns the message of the first failure. A
// command that fails writes no face file.

// list FACEFILE [--names FILE] [--format F]: id, page, slot, byte offset and name of every face.
CommandStatus RunList(const CommandLine& commandLine);
// The face file of the command's FACEFILE operand with the names of its --names list, if any.
struct NamedFaces {
    FaceFileStore faces;
    FaceNames names;
    NameEncoding encoding;
    // The name of face `id` as UTF-8 (empty when it has none).
    std::string NameText(int id) const;
};
Result<NamedFaces, std::string> OpenNamedFaces(const CommandLine& commandLine);
// The lines of `list` in the command's --format (its heading, then one line per face) for the
// faces `wanted` takes, in id order.
void PrintFaceLines(const CommandLine& commandLine, const NamedFaces& named,
                    const std::function<bool(int)>& wanted);

// find FACEFILE TEXT [--names FILE] [--format F]: the faces TEXT finds, in the lines of `list`.
// Exit status 1 when none is found (nothing on standard error), 2 on an error.
CommandStatus RunFind(const CommandLine& commandLine);

// name NAMESFILE ID NAME | name NAMESFILE --remove ID: names a face in the names list (or
// removes its name), changing only that line.
CommandStatus RunName(const CommandLine& commandLine);

// export FACEFILE [ID|all] OUT [--ids A-B|--page N]: one face to OUT (.bmp or .png, - for
// standard output), or several to OUT/NNNN.bmp.
CommandStatus RunExport(const CommandLine& commandLine);

// import FACEFILE ID PICTURE [--map | --fit ...]: writes one face from a picture, after the
// backup copy.
CommandStatus RunImport(const CommandLine& commandLine);

// sheet FACEFILE OUT.png [--names FILE] [--scale N] [--ids|--page]: faces on one contact sheet.
CommandStatus RunSheet(const CommandLine& commandLine);

// convert PICTURE OUT.bmp [--fit ...]: any 64 x 80 picture (with --fit any picture) to the face
// colours and the accepted shape.
CommandStatus RunConvert(const CommandLine& commandLine);

// diff FACEFILE [--against FILE] [--png OUT.png [--scale N]] [--ids|--page] [--format]: the
// faces that differ from the backup copy (or FILE), one line each; with --png a picture of them
// beside the originals. Succeeds with exit status 1 when faces differ.
CommandStatus RunDiff(const CommandLine& commandLine);

// restore FACEFILE ID|all [--from FILE] [--quiet]: writes faces back from the backup copy (or
// FILE), each whole or not at all.
CommandStatus RunRestore(const CommandLine& commandLine);

}  // namespace marvkao::cli
