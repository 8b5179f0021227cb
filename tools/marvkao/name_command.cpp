// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <charconv>
#include <cstdint>
#include <string>

#include "commands.h"
#include "facedata/face_names.h"
#include "facedata/face_names_edit.h"
#include "imageio/face_name_text.h"
#include "picture/names_list_write.h"
#include "run_language.h"

namespace marvkao::cli {

namespace {

// The switch has no default, so a compiler can warn when a new enumerator has no text. The line
// after it answers for a value outside the cases.
std::string RefusalText(NamesEditError error) {
    switch (error) {
        case NamesEditError::EmptyName:
            return Tr("marvkao", "a name cannot be empty");
        case NamesEditError::WhiteSpaceInName:
            return Tr("marvkao",
                      "a name cannot hold white space: the game reads the name up to it");
        case NamesEditError::EqualsInName:
            return Tr("marvkao",
                      "a name cannot hold \"=\": the game reads it as the end of the name");
        case NamesEditError::ControlInName:
            return Tr("marvkao", "a name cannot hold control characters");
        case NamesEditError::NotEncodable:
            return Tr("marvkao", "the name has a character that code page 949 cannot hold");
        case NamesEditError::NameTooLong:
            // The limit comes from the constant, so the message follows if kNamesPieceBytes
            // changes.
            return Fill(Tr("marvkao",
                           "the name is too long: a line of the names list holds at most "
                           "%1 bytes with its line end"),
                        {std::to_string(kNamesPieceBytes)});
        case NamesEditError::InvalidId:
            return Tr("marvkao", "a face id is a number from 1");
        case NamesEditError::SharedLine:
            return Tr("marvkao", "the face is named on a long line that names other faces too");
        case NamesEditError::NotReadBack:
            return Tr("marvkao", "the changed names list would not read back as meant");
    }
    return Tr("marvkao", "the name cannot be written");
}

// Serves both the reading and the writing of the list, which report with the same error type.
std::string WriteFailureText(NamesWriteError error, const std::string& path) {
    switch (error) {
        case NamesWriteError::Missing:
            return Fill(Tr("marvkao", "there is no names file %1"), {Quoted(path)});
        case NamesWriteError::Unreadable:
            return Fill(Tr("marvkao", "cannot read the names file %1"), {Quoted(path)});
        case NamesWriteError::ReadOnly:
            return Fill(Tr("marvkao", "the names file %1 is read-only"), {Quoted(path)});
        case NamesWriteError::BackupFailed:
            // Names the copy and not the list, because the copy is what failed. The suffix is
            // spelled out here and has to match the one the writer uses.
            return Fill(Tr("marvkao", "cannot make the copy %1; nothing written"),
                        {Quoted(path + ".bak")});
        // This text tells the user the file is unchanged, so the writer may return CannotWrite
        // only when that is true.
        case NamesWriteError::CannotWrite:
            return Fill(Tr("marvkao", "cannot write the names file %1; it is unchanged"),
                        {Quoted(path)});
    }
    return Fill(Tr("marvkao", "cannot write the names file %1"), {Quoted(path)});
}

// The whole text has to be a decimal number from 1 that fits 32 bits. from_chars skips no white
// space and takes no plus sign, so " 5" and "+5" are refused.
Result<std::int32_t, std::string> ParseId(const std::string& text) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // "12a" stops before the "a", so `end` falls short; "3000000000" overflows and sets `error`;
    // "0" and "-4" parse but fail the last test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id < 1) {
        return Fill(Tr("marvkao", "'%1' is no face id; ids are numbers from 1"), {text});
    }
    return id;
}

// The list with the change the command line asks for, into `changed`.
CommandStatus ChangeList(const CommandLine& commandLine, const std::string& list, std::int32_t id,
                         std::string& changed) {
    const bool remove = commandLine.Has("remove");
    // Two operands mean file and id, three add the name. The test is true for --remove with a name
    // and for no --remove without one; past it, operands[2] exists whenever `remove` is false.
    if (remove != (commandLine.operands.size() == 2)) {
        return remove ? Tr("marvkao", "name --remove ID takes no NAME")
                      : Tr("marvkao", "usage: marvkao name NAMESFILE ID NAME (or --remove ID)");
    }
    // The lambda brings both edits to one result type, so a refusal is turned into text in one
    // place.
    const auto result = [&]() -> Result<std::string, NamesEditError> {
        if (remove) return RemoveNameFromList(list, id);
        const auto name = EncodeFaceName(QString::fromLocal8Bit(commandLine.operands[2]));
        // A name that cannot be encoded stops here, before the list is edited.
        if (!name) return name.error();
        return SetNameInList(list, id, name.value());
    }();
    if (!result) return RefusalText(result.error());
    // Set only on success; after a refusal the caller's string stays as it was.
    changed = result.value();
    return {};
}

}  // namespace

// The id is checked before the file is read, and the edit is made in memory, so a mistyped id or a
// refused name leaves the file unwritten.
CommandStatus RunName(const CommandLine& commandLine) {
    const std::string& path = commandLine.operands[0];
    const auto id = ParseId(commandLine.operands[1]);
    if (!id) return id.error();
    const auto list = ReadNamesListBytes(path);
    if (!list) return WriteFailureText(list.error(), path);
    std::string changed;
    if (const auto asked = ChangeList(commandLine, list.value(), id.value(), changed); !asked) {
        return asked;
    }
    const std::string face = std::to_string(id.value());
    // Compares the whole list byte for byte. Equal lists mean the edit had no effect: the command
    // skips the write, says so and still succeeds.
    if (changed == list.value()) {
        PrintLine(Fill(commandLine.Has("remove")
                           ? Tr("marvkao", "face %1 has no name; nothing written")
                           : Tr("marvkao", "face %1 already has that name; nothing written"),
                       {face}));
        return {};
    }
    // The only step that changes the file. It receives the complete new list, not just the changed
    // line.
    if (const auto written = WriteNamesList(path, changed); !written) {
        return WriteFailureText(written.error(), path);
    }
    // Printed only after the write has succeeded. The name is shown as typed on the command line,
    // not decoded back from the list.
    PrintLine(commandLine.Has("remove")
                  ? Fill(Tr("marvkao", "face %1 has no name now"), {face})
                  : Fill(Tr("marvkao", "face %1 is named %2"), {face, commandLine.operands[2]}));
    return {};
}

}  // namespace marvkao::cli
