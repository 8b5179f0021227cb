#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "facedata/face_names.h"

// How the names of one names file are turned into display text. Names lists are code page 949;
// a list saved as UTF-8 by a modern editor is shown as UTF-8.
enum class NamesEncoding { CodePage949, Utf8 };

// Utf8 when every name of the list is valid UTF-8, else CodePage949.
NamesEncoding DetectNamesEncoding(const std::vector<marvkao::FaceNameEntry>& entries);

// The display text of a name's bytes. Code page 949 is decoded with Microsoft's table
// ("windows-949"), which also knows the extended Hangul such as C6 52 (힣). Bytes that do not
// decode show as U+FFFD.
QString DecodeFaceName(std::string_view nameBytes, NamesEncoding encoding);

// True when the code page 949 decoder is available in this Qt build (checked once).
bool CodePage949DecoderAvailable();
