#include "picture/record_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>

namespace marvkao {

namespace {

class WriteOnlyFile {
public:
    // Opens an existing file for writing: never creates or truncates it. Not blocking keeps a
    // named pipe from stalling the open.
    explicit WriteOnlyFile(const std::string& path)
        : m_descriptor(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
    ~WriteOnlyFile() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }
    WriteOnlyFile(const WriteOnlyFile&) = delete;
    WriteOnlyFile& operator=(const WriteOnlyFile&) = delete;

    int descriptor() const { return m_descriptor; }

    // The size of the open file when it is a regular one.
    std::optional<off_t> RegularFileSize() const {
        struct stat status {};
        if (m_descriptor < 0 || ::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            return std::nullopt;
        }
        return status.st_size;
    }

private:
    int m_descriptor;
};

// Writes the record at `offset`. Only an interrupted call is repeated: a short write means the
// file cannot take more (no space, size limit), and a further call would only go on past what
// the system refused, so it counts as a failure.
bool WriteRecordAt(int descriptor, const PlanarFaceImage& planar, off_t offset) {
    for (;;) {
        const ssize_t written = ::pwrite(descriptor, planar.data(), planar.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        return written == static_cast<ssize_t>(planar.size());
    }
}

bool SyncToDisk(int descriptor) {
    for (;;) {
        if (::fsync(descriptor) == 0) return true;
        if (errno != EINTR) return false;
    }
}

}  // namespace

Status<RecordWriteError> WriteFaceRecord(const std::string& path, int id,
                                         const PlanarFaceImage& planar) {
    if (path.empty()) return RecordWriteError::CannotOpen;
    WriteOnlyFile file(path);
    const std::optional<off_t> fileSize = file.RegularFileSize();
    if (!fileSize) return RecordWriteError::CannotOpen;

    // The record [(id - 1) * 1920, id * 1920) must lie wholly inside the file.
    const std::int64_t recordBytes = static_cast<std::int64_t>(kPlanarFaceBytes);
    if (id < 1 || static_cast<std::int64_t>(id) * recordBytes > *fileSize) {
        return RecordWriteError::NoSuchRecord;
    }
    const off_t offset = static_cast<off_t>((static_cast<std::int64_t>(id) - 1) * recordBytes);

    if (!WriteRecordAt(file.descriptor(), planar, offset)) return RecordWriteError::WriteFailed;
    if (!SyncToDisk(file.descriptor())) return RecordWriteError::SyncFailed;
    return {};
}

}  // namespace marvkao
