/*
 * Hands out face records by id from a buffer that is refilled from the file whenever the wanted id
 * lies outside it. Open measures the file once, and the constructor derives the record count from
 * that size. Walking the ids upwards costs one read for up to 256 records, but walking downwards
 * costs a read per record, because a chunk starts at the id asked for.
 */
#include "record_stream.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include "messages.h"

namespace marvkao::cli {
namespace {

constexpr int kChunkRecords = 256;  // 480 KiB

}  // namespace

// A file of 4000 bytes gives 2 records and 160 trailing bytes.
RecordStream::RecordStream(std::string path, platform::File file, std::uint64_t size)
    : m_path(std::move(path)),
      m_file(std::move(file)),
      m_count(static_cast<int>(std::min<std::uint64_t>(
          size / kPlanarFaceBytes, static_cast<std::uint64_t>(std::numeric_limits<int>::max())))),
      m_trailing(size % kPlanarFaceBytes),
      m_chunk(static_cast<std::size_t>(kChunkRecords) * kPlanarFaceBytes) {}

Result<RecordStream, std::string> RecordStream::Open(const std::string& path) {
    // Cleared so that an old error is not taken for the reason of this failure.
    errno = 0;
    auto file = platform::File::OpenForReading(path);
    if (!file)
        return "cannot read " + Quoted(path) + ": " + LastSystemReason("not a readable file");
    const std::optional<std::uint64_t> size = file.value().Size();
    if (!size) return "cannot read " + Quoted(path) + ": " + LastSystemReason("no size");
    return RecordStream(path, std::move(file).value(), *size);
}

const std::uint8_t* RecordStream::Record(int id) {
    if (id < 1 || id > m_count) return nullptr;
    if (m_chunkFirst == 0 || id < m_chunkFirst || id >= m_chunkFirst + m_chunkCount) {
        // Shortened at the end of the file: with 300 records, id 257 asks for 44.
        const int records = std::min(kChunkRecords, m_count - id + 1);
        const auto got = m_file.ReadAt(
            static_cast<std::uint64_t>(id - 1) * kPlanarFaceBytes,
            std::span<std::uint8_t>(m_chunk.data(),
                                    static_cast<std::size_t>(records) * kPlanarFaceBytes));
        m_chunkFirst = id;
        // A short read keeps its whole records: 5000 bytes count as 2.
        m_chunkCount = got ? static_cast<int>(*got / kPlanarFaceBytes) : 0;
        if (m_chunkCount == 0) {
            // Marks the buffer as empty, so the next call reads again.
            m_chunkFirst = 0;
            return nullptr;
        }
    }
    return m_chunk.data() + static_cast<std::size_t>(id - m_chunkFirst) * kPlanarFaceBytes;
}

}  // namespace marvkao::cli
