#pragma once

#include <optional>
#include <string>

#include "command_line.h"
#include "messages.h"

namespace marvkao::cli {

// The runners of the rows of the command table (command_table.cpp). Each command does its whole
// job, prints what it did on standard output, and returns the message of the first failure. A
// command that fails writes no face file.

// list FACEFILE [--names FILE]: id, page, slot, byte offset and name of every face.
CommandStatus RunList(const CommandLine& commandLine);

// export FACEFILE ID|all OUT: one face to OUT (.bmp or .png), or all to OUT/NNNN.bmp.
CommandStatus RunExport(const CommandLine& commandLine);

// import FACEFILE ID PICTURE [--map | --fit ...]: writes one face from a picture, after the
// backup copy.
CommandStatus RunImport(const CommandLine& commandLine);

// sheet FACEFILE OUT.png [--names FILE] [--scale N]: all faces on one contact sheet.
CommandStatus RunSheet(const CommandLine& commandLine);

// convert PICTURE OUT.bmp [--fit ...]: any 64 x 80 picture (with --fit any picture) to the face
// colours and the accepted shape.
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
