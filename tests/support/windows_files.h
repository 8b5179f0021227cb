// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What makes a file unusable on Windows, for the Windows counterparts of tests that use
// permission bits, named pipes or child processes elsewhere. Windows builds only.

#ifdef _WIN32

#include <string>

namespace marvkao::test {

// A device name that every folder answers to: opens, but is no regular file (as a named pipe).
inline constexpr const char* kDeviceName = "NUL";

// Holds a file open without sharing it, as another program may (the game itself, an editor):
// nobody else can open it while the object lives.
class FileHeldByAnotherProgram {
public:
    explicit FileHeldByAnotherProgram(const std::string& path);
    ~FileHeldByAnotherProgram();
    FileHeldByAnotherProgram(const FileHeldByAnotherProgram&) = delete;
    FileHeldByAnotherProgram& operator=(const FileHeldByAnotherProgram&) = delete;

    bool held() const;

private:
    void* m_handle;
};

// Gives a file the read-only attribute while the object lives (a read-only file could not be
// removed with its test folder).
class ReadOnlyAttribute {
public:
    explicit ReadOnlyAttribute(const std::string& path);
    ~ReadOnlyAttribute();
    ReadOnlyAttribute(const ReadOnlyAttribute&) = delete;
    ReadOnlyAttribute& operator=(const ReadOnlyAttribute&) = delete;

    bool set() const { return m_set; }

private:
    std::wstring m_path;
    bool m_set;
};

// True when the system refuses to open the file at `path` for writing. Windows refuses it for a
// read-only file; Wine run by root (which the file's mode bits do not stop) does not.
bool OpeningForWritingIsRefused(const std::string& path);

}  // namespace marvkao::test

#endif
