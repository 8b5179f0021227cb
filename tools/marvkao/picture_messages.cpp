#include "picture_messages.h"

#include "messages.h"

namespace marvkao::cli {

std::string PictureLoadRefusal(const PictureLoadError& error, const std::string& picturePath) {
    switch (error.problem) {
        case PictureLoadProblem::CannotOpen:
            return "cannot open the picture " + Quoted(picturePath);
        case PictureLoadProblem::NotAPicture:
            return Quoted(picturePath) + " is no picture that can be read (" +
                   ToUtf8(error.detail) + ")";
        case PictureLoadProblem::WrongSize:
            return Quoted(picturePath) + " is " + std::to_string(error.actualSize.width()) + " x " +
                   std::to_string(error.actualSize.height()) + " pixels; a face is 64 x 80";
    }
    return "the picture " + Quoted(picturePath) + " cannot be read";
}

}  // namespace marvkao::cli
