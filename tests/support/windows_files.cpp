// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windows_files.h"

#include <windows.h>

#include "support/temp_folder.h"

namespace marvkao::test {

namespace {

// Puts files into states that block access on Windows and undoes that when the object goes away.
// Callers can ask held, set or OpeningForWritingIsRefused whether the state really took effect, as
// the constructors do not throw on a refused call.
std::wstring WidePath(const std::string& path) { return PathFromUtf8(path).wstring(); }

}  // namespace

FileHeldByAnotherProgram::FileHeldByAnotherProgram(const std::string& path)
    : m_handle(CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

FileHeldByAnotherProgram::~FileHeldByAnotherProgram() {
    if (held()) CloseHandle(m_handle);
}

bool FileHeldByAnotherProgram::held() const { return m_handle != INVALID_HANDLE_VALUE; }

// The path is initialized before the flag because it is declared first, and the flag's initializer
// needs it.
ReadOnlyAttribute::ReadOnlyAttribute(const std::string& path)
    : m_path(WidePath(path)),
      m_set(SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_READONLY) != 0) {}

ReadOnlyAttribute::~ReadOnlyAttribute() {
    if (m_set) SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

bool OpeningForWritingIsRefused(const std::string& path) {
    // OPEN_EXISTING leaves the contents untouched, but a file that does not exist also counts as
    // refused.
    HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return true;
    CloseHandle(handle);
    return false;
}

}  // namespace marvkao::test
