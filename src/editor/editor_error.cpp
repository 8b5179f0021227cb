/*
 * Turns a face file failure into the session's error: a changed file gets its own code whatever
 * the caller passed, and the full report is kept.
 */
#include "editor/editor_error.h"

namespace marvkao {

EditorError EditorError::FromFaceFile(Code failure, const std::string& filePath,
                                      const FaceFileError& error) {
    EditorError editorError(
        error.what == FaceFileProblem::FileChanged ? FileChangedOnDisk : failure, filePath,
        error.systemError);
    editorError.fileError = error;
    return editorError;
}

}  // namespace marvkao
