#pragma once

// Where the program finds its own files. A copy of the program in a folder of its own keeps
// them beside itself, as it always has; an installed program, whose folder the user may not
// write (under /usr), keeps the settings in the user's configuration folder and finds the names
// list in the installation's shared data.

#include <string>
#include <string_view>

namespace marvkao {

// The user's configuration folder for this program: $XDG_CONFIG_HOME/marvkao when that variable
// holds an absolute path, else $HOME/.config/marvkao; empty text when neither is known.
std::string UserConfigFolder();

// The settings file: MarvKao.ini beside the program when it is there (it always wins) or when
// the program's folder lets us create files in it; otherwise MarvKao.ini in UserConfigFolder(),
// whose folders are made when missing. The file has the same form in either place.
std::string SettingsFilePath();

// A data file of the program such as the names list: the first `fileName` that exists beside the
// program, in UserConfigFolder() or in the installation's shared data (share/marvkao beside the
// program's bin folder); the one beside the program when there is none, so that a missing file
// is reported as before.
std::string ProgramDataFilePath(std::string_view fileName);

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
