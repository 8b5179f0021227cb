#pragma once

// The raw records of a face file read a chunk at a time, for commands that walk many faces
// (diff): memory stays the same whatever the file's size.

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform.h"
#include "common/result.h"
#include "facedata/face_image.h"

namespace marvkao::cli {

class RecordStream {
public:
    // Opens the file; the message with the system's reason when it cannot be read.
    static Result<RecordStream, std::string> Open(const std::string& path);

    const std::string& Path() const { return m_path; }
    int Count() const { return m_count; }                       // whole records
    std::uint64_t TrailingBytes() const { return m_trailing; }  // bytes after the last record

    // The record of face `id` (1 ... Count()), valid until the next call; null when it cannot
    // be read (the file shrank or a read failed).
    const std::uint8_t* Record(int id);

private:
    RecordStream(std::string path, platform::File file, std::uint64_t size);

    std::string m_path;
    platform::File m_file;
    int m_count = 0;
    std::uint64_t m_trailing = 0;
    int m_chunkFirst = 0;  // id of the first record in m_chunk; 0 for none
    int m_chunkCount = 0;
    std::vector<std::uint8_t> m_chunk;
};

}  // namespace marvkao::cli
