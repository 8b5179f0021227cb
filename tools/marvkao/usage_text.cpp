#include "usage_text.h"

namespace marvkao::cli {

std::string_view UsageText() {
    return R"(usage: marvkao COMMAND ARGUMENTS [OPTIONS]

Reads and writes the faces of Marvolen's face files (KAODATA.MV, KAODATAP.MV, KAOEX.MV).

commands:
  list FACEFILE [--names FILE]
      one line per face: id, page, slot (0-14 on the page), byte offset and name
  export FACEFILE ID|all OUT
      one face to OUT (.bmp in the form the editor's "그림 열기" accepts, or .png), or with
      "all" every face into the folder OUT as NNNN.bmp (the id in four digits)
  import FACEFILE ID PICTURE [--map]
      writes the picture over face ID. Without --map the picture must be a bitmap that
      "그림 열기" accepts (64 x 80, 8 bits per pixel, 8 colours used; pixel values are colour
      indices). With --map any 64 x 80 picture (PNG, BMP, GIF, ...) is mapped by colour: face
      colours keep their index, other colours take the nearest face colour (Euclidean distance
      in RGB; alpha is ignored). Before the first write a copy FACEFILE.bak is kept; when it
      cannot be made, nothing is written.
  sheet FACEFILE OUT.png [--names FILE] [--scale N]
      all faces on one picture with ids and names, 15 a row (one page of the editor);
      --scale 1 to 8 enlarges every face pixel
  convert PICTURE OUT.bmp
      any 64 x 80 picture to the face colours, saved as .bmp (the accepted form) or .png

options:
  --names FILE  the names list (MarvData.txt): lines of name=number, code page 949 or UTF-8
  --help        this text
  --version     the version

Exit status 0 on success, 1 with one line on standard error otherwise.)";
}

}  // namespace marvkao::cli
