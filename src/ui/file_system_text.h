// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// Paths cross between Qt's text and the library's byte strings in the file system's encoding.
std::string ToFileSystemPath(const QString& path);
QString FromFileSystemPath(const std::string& path);
