#pragma once

#include <QString>

#include "editor/editor_error.h"

// The lines under the message of a failed command (QMessageBox's informative text): the file's
// name and why it failed (the system's reason, or what is wrong with the backup copy), then
// whether the face file was left as it was or which face is damaged. Empty when the failure
// names no file.
QString FileFailureDetails(const marvkao::EditorError& error);
