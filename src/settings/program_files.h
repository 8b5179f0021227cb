// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program finds its own files. A copy of the program in a folder of its own keeps
// them beside itself, as it always has; an installed program (under /usr, /opt or the prefix it
// was built for) keeps the settings in the user's configuration folder, whoever runs it, root
// included, and finds the names list there or in the installation's shared data.

#include <string>
#include <string_view>

#include "common/result.h"

namespace marvkao {

// The user's configuration folder for this program: $XDG_CONFIG_HOME/marvkao when that variable
// holds an absolute path, else $HOME/.config/marvkao (%APPDATA%\marvkao on Windows); empty text
// when none is known.
std::string UserConfigFolder();

// The folder of the data the program makes for the user (the copy of the demo game):
// $XDG_DATA_HOME/marvkao or ~/.local/share/marvkao (%LOCALAPPDATA%\marvkao); empty when unknown.
std::string UserDataFolder();

// The folder of state kept between runs (unwritten drawings): $XDG_STATE_HOME/marvkao or
// ~/.local/state/marvkao (%LOCALAPPDATA%\marvkao); empty when unknown.
std::string UserStateFolder();

// The folder of the editor's draft journals: "drafts" in UserStateFolder(); empty when unknown.
std::string DraftJournalFolder();

// True when `programFolder` lies under one of platform::SystemProgramFolders() or under
// `installPrefix` (unless that is empty): the folder of an installed program.
bool IsSystemProgramFolder(const std::string& programFolder, const std::string& installPrefix);

// Whether this program is an installed one: IsSystemProgramFolder of GetProgramFolder() and the
// prefix the program was built for.
bool IsInstalledProgram();

// Takes `prefix` for the prefix the program was built for, for the rest of the process (tests).
void SetInstallPrefixForTesting(const std::string& prefix);

// The settings file. An installed program: MarvKao.ini in UserConfigFolder(), whose folders are
// made when missing (a file beside it is never read, even where root could write there). A copy
// in a folder of its own: MarvKao.ini beside the program when it is there (it wins) or when the
// program's folder lets us create files in it, otherwise the one in UserConfigFolder(). The file
// has the same form in either place. When no user folder is known: beside a copy in its own
// folder; for an installed program the program folder itself, which reads give the defaults for
// and writes refuse (a folder is in the way), so nothing lands in a system folder.
std::string SettingsFilePath();

// A data file of the program such as the names list: the first `fileName` that exists beside the
// program (not for an installed program), in UserConfigFolder() or in the installation's shared
// data (share/marvkao beside the program's bin folder); the one beside the program when there is
// none, so that a missing file is reported as before.
std::string ProgramDataFilePath(std::string_view fileName);

// The installation's shared data folder (share/marvkao beside the program's bin folder).
std::string SharedDataFolder();

// Why the demo game could not be copied for the user.
enum class DemoCopyError {
    NoDemoGame,    // the installation holds no demo game (share/marvkao/demo-game)
    NoUserFolder,  // no data folder of the user is known
    CannotWrite,   // a folder or file of the copy could not be made
};

// Copies the installed demo game (every file of share/marvkao/demo-game) to the user's data folder
// (UserDataFolder()/demo-game), where the user may write it, and returns that folder. Files already
// there are kept as they are, so a copy made before, and faces changed in it, stay.
Result<std::string, DemoCopyError> CopyDemoGameForUser();
// Where a changed copy of the data file `fileName` goes when the one read (`readPath`, from
// ProgramDataFilePath) cannot be written, as an installed copy in the shared data cannot:
// `fileName` in UserConfigFolder(), which ProgramDataFilePath looks at before the shared data.
// Empty text when a file of that name lies beside the program (it would still be read first), when
// `readPath` is that user copy already, or when there is no user folder.
std::string UserCopyPathFor(std::string_view fileName, const std::string& readPath);

// Whether a new file can be made in `folder` right now: tried, not guessed from permission
// bits, so that read-only mounts, access lists and the administrator are all judged right.
bool CanCreateFilesIn(const std::string& folder);

}  // namespace marvkao
