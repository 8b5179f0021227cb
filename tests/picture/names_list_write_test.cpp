// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a changed names list back: a copy of the list as it was before the first change, the
// new list put in place whole, and nothing at all for a list this user may not write.

#include "picture/names_list_write.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "facedata/face_names_edit.h"
#include "support/temp_folder.h"
#ifndef _WIN32
#include "support/child_process.h"
#endif

namespace marvkao {
namespace {

std::string TextOf(const std::string& path) {
    const auto bytes = test::ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(NamesListWrite, KeepsTheFirstListAsBakOnceAndReplacesTheList) {
    test::TempFolder folder;
    const std::string list = folder.file("MarvData.txt");
    const std::string original = "Orin=1\r\nKael=2";
    test::WriteText(list, original);

    for (const char* name : {"Nox", "Iris"}) {
        const auto read = ReadNamesListBytes(list);
        ASSERT_TRUE(read);
        const auto changed = SetNameInList(read.value(), 2, name);
        ASSERT_TRUE(changed);
        ASSERT_TRUE(WriteNamesList(list, changed.value()));
    }
    EXPECT_EQ(TextOf(list), "Orin=1\r\nIris=2");
    // The copy holds the list as it was before the first change, not the second.
    EXPECT_EQ(TextOf(list + ".bak"), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(NamesListWrite, MissingAndUnreadableLists) {
    test::TempFolder folder;
    EXPECT_EQ(ReadNamesListBytes(folder.file("MarvData.txt")).error(), NamesWriteError::Missing);
    EXPECT_EQ(ReadNamesListBytes(folder.text()).error(), NamesWriteError::Unreadable);
    EXPECT_EQ(WriteNamesList(folder.file("MarvData.txt"), "A=1\r\n").error(),
              NamesWriteError::ReadOnly);
    EXPECT_FALSE(std::filesystem::exists(folder.file("MarvData.txt")));
}

TEST(NamesListWrite, CreatesANewListWithItsFolders) {
    test::TempFolder folder;
    const std::string list = folder.file("config/marvkao/MarvData.txt");
    ASSERT_TRUE(CreateNamesList(list, "A=1\r\n"));
    EXPECT_EQ(TextOf(list), "A=1\r\n");
}

#ifndef _WIN32
// Root writes any file, so the list is written as an unprivileged user, who may create files in
// the folder (the replacement could be renamed over the list) but not write the list itself.
TEST(NamesListWrite, AReadOnlyListIsLeftAloneWithoutACopy) {
    test::TempFolder folder;
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    const std::string list = folder.file("MarvData.txt");
    test::WriteText(list, "Orin=1\r\n");
    ASSERT_EQ(::chmod(list.c_str(), 0444), 0);
    const int code = test::RunUnprivileged([&] {
        if (::access(list.c_str(), R_OK) != 0 || ::access(list.c_str(), W_OK) == 0) {
            return test::kChildPreconditionFailed;
        }
        const auto status = WriteNamesList(list, "Nox=1\r\n");
        return status.ok() ? 10 : 20 + static_cast<int>(status.error());
    });
    EXPECT_EQ(code, 20 + static_cast<int>(NamesWriteError::ReadOnly))
        << test::DescribeChildExit(code);
    EXPECT_EQ(TextOf(list), "Orin=1\r\n");
    EXPECT_FALSE(std::filesystem::exists(list + ".bak"));
}
#endif

}  // namespace
}  // namespace marvkao
