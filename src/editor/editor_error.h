#pragma once

#include <string>

#include "facedata/face_file_store.h"

namespace marvkao {

// Why a command of the editing session did nothing or failed: the one failure type of the
// session. The window turns it into the message the user sees (or none): the message from
// `code`, and for a file, the file's name and the system's reason under it.
struct EditorError {
    enum Code {
        NotAvailable,        // the command cannot run in this state (no face there, no face file)
        NamesUnreadable,     // the face file was opened, but its names list could not be read
        PictureUnreadable,   // "그림 열기": the bitmap cannot be opened (no message)
        UnsupportedFormat,   // "그림 열기": not a bitmap in the face shape
        UnsupportedImage,    // "그림 열기": a bitmap in an unsupported variant
        SaveFailed,          // a face file or picture file could not be written
        ReadFailed,          // a face file could not be read
        FileChangedOnDisk,   // undo or redo: another program changed the face file since;
                             // nothing written
        GameFolderUnusable,  // the stored game folder is a file or cannot be read
    };

    EditorError() = default;
    EditorError(Code failure) : code(failure) {}
    EditorError(Code failure, std::string filePath, int errorNumber = 0)
        : code(failure), path(std::move(filePath)), systemError(errorNumber) {}
    // What the work on the face file at `filePath` reported, as the session's failure `failure`
    // (FileChangedOnDisk for a file another program changed).
    static EditorError FromFaceFile(Code failure, const std::string& filePath,
                                    const FaceFileError& error);

    operator Code() const { return code; }

    Code code = NotAvailable;
    // The file or folder concerned (file-system bytes), empty when there is none.
    std::string path;
    // The errno the system gave, 0 when it gave none.
    int systemError = 0;
    // What the face file work reported, when it was that.
    std::optional<FaceFileError> fileError;
};

}  // namespace marvkao
