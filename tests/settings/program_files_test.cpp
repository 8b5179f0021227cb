// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its settings and finds its names list: beside itself when it may, in
// the user's configuration folder when its own folder is read-only (installed under /usr), and
// the names list also in the installation's shared data.

#include <gtest/gtest.h>

#ifdef _WIN32
TEST(ProgramFiles, InstalledLayout) {
    GTEST_SKIP() << "the installed layout (a read-only folder under /usr, XDG_CONFIG_HOME, "
                    "share/marvkao) and the unprivileged user it is tested as are POSIX ones";
}
#else
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "settings/program_files.h"
#include "settings/program_folder.h"
#include "settings/settings_file.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

namespace fs = std::filesystem;

// Sets (or, for nullptr, removes) an environment variable of this process: used in children.
void SetEnvironment(const char* name, const char* value) {
    if (value != nullptr) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

// An installation in a temporary folder: root/bin is the program folder, root/share/marvkao the
// shared data, root/config and root/home the user's folders; all open to the unprivileged user
// the children run as, apart from the program folder when it is to be read-only.
class ProgramFiles : public ::testing::Test {
protected:
    ProgramFiles() {
        for (const char* folder : {"bin", "share/marvkao", "config", "home"}) {
            fs::create_directories(m_root.path() / folder);
        }
        for (const char* folder : {"", "bin", "share", "share/marvkao", "config", "home"}) {
            fs::permissions(m_root.path() / folder, fs::perms::all);
        }
        SetProgramFolderForTesting(Path("bin"));
    }
    ~ProgramFiles() override {
        std::error_code ignored;
        fs::permissions(m_root.path() / "bin", fs::perms::all, ignored);
    }

    std::string Path(const std::string& relative) const {
        return (m_root.path() / relative).string();
    }
    void MakeProgramFolderReadOnly() {
        fs::permissions(m_root.path() / "bin", fs::perms::owner_read | fs::perms::owner_exec |
                                                   fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec);
    }

private:
    test::TempFolder m_root;
};

TEST_F(ProgramFiles, SettingsFileTable) {
    struct Case {
        const char* what;
        bool settingsBesideProgram;
        bool programFolderWritable;
        const char* configHome;  // relative to the root unless it is "relative"; nullptr: unset
        const char* home;
        const char* expected;  // relative to the root
        bool remembered;       // a setting can be stored there
    };
    const Case cases[] = {
        {"a copy in its own folder", false, true, "config", "home", "bin/MarvKao.ini", true},
        {"the file beside the program wins, even read-only", true, false, "config", "home",
         "bin/MarvKao.ini", false},
        {"installed: XDG_CONFIG_HOME", false, false, "config", "home", "config/marvkao/MarvKao.ini",
         true},
        {"installed: no XDG_CONFIG_HOME", false, false, nullptr, "home",
         "home/.config/marvkao/MarvKao.ini", true},
        {"installed: a relative XDG_CONFIG_HOME is ignored", false, false, "relative", "home",
         "home/.config/marvkao/MarvKao.ini", true},
        {"installed, no home known: beside the program (not remembered)", false, false, nullptr,
         nullptr, "bin/MarvKao.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.settingsBesideProgram) test::WriteText(Path("bin/MarvKao.ini"), "[GENERAL]\n");
        if (!c.programFolderWritable) MakeProgramFolderReadOnly();
        const int code = test::RunUnprivileged([&] {
            if (CanCreateFilesIn(Path("bin")) != c.programFolderWritable) {
                return test::kChildPreconditionFailed;
            }
            const std::string configHome = c.configHome == nullptr ? std::string()
                                           : std::string(c.configHome) == "relative"
                                               ? std::string("config")
                                               : Path(c.configHome);
            SetEnvironment("XDG_CONFIG_HOME", c.configHome ? configHome.c_str() : nullptr);
            const std::string home = c.home ? Path(c.home) : std::string();
            SetEnvironment("HOME", c.home ? home.c_str() : nullptr);
            const std::string path = SettingsFilePath();
            if (path != Path(c.expected)) return 10;
            // The folder is there to write in, and the file reads back what was stored.
            const bool stored =
                WriteSetting("GENERAL", "MarvPath", "/games/marv", SettingsFilePath());
            if (stored != c.remembered) return 20;
            if (!stored) return 0;
            return ReadSetting("GENERAL", "MarvPath", SettingsFilePath(), "") == "/games/marv" ? 0
                                                                                               : 30;
        });
        EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
        fs::permissions(Path("bin"), fs::perms::all);
        for (const char* file : {"bin/MarvKao.ini", "config/marvkao", "home/.config"}) {
            fs::remove_all(Path(file));
        }
        // No probe file is left behind in the program folder.
        EXPECT_TRUE(fs::is_empty(Path("bin")));
    }
}

TEST_F(ProgramFiles, SettingsWrittenForAnInstalledProgramHaveTheProfileForm) {
    MakeProgramFolderReadOnly();
    const int code = test::RunUnprivileged([&] {
        const std::string config = Path("config");
        SetEnvironment("XDG_CONFIG_HOME", config.c_str());
        return WriteSetting("GENERAL", "MarvPath", "/games/marv", SettingsFilePath()) ? 0 : 10;
    });
    ASSERT_EQ(code, 0) << test::DescribeChildExit(code);
    const auto bytes = test::ReadAllBytes(Path("config/marvkao/MarvKao.ini"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "[GENERAL]\r\nMarvPath=/games/marv\r\n");
}

TEST_F(ProgramFiles, NamesListIsFoundBesideTheProgramThenForTheUserThenInSharedData) {
    struct Case {
        const char* what;
        std::vector<const char*> present;
        const char* expected;
    };
    const Case cases[] = {
        {"all three", {"bin", "config/marvkao", "share/marvkao"}, "bin/MarvData.txt"},
        {"the user's and the shared one",
         {"config/marvkao", "share/marvkao"},
         "config/marvkao/MarvData.txt"},
        {"only the shared one", {"share/marvkao"}, "share/marvkao/MarvData.txt"},
        {"none: the one beside the program, reported missing", {}, "bin/MarvData.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* folder : c.present) {
            fs::create_directories(Path(folder));
            test::WriteText(Path(std::string(folder) + "/MarvData.txt"), "a=1\r\n");
        }
        const int code = test::RunInChild([&] {
            const std::string config = Path("config");
            SetEnvironment("XDG_CONFIG_HOME", config.c_str());
            return ProgramDataFilePath("MarvData.txt") == Path(c.expected) ? 0 : 10;
        });
        EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
        for (const char* folder : c.present) {
            fs::remove(Path(std::string(folder) + "/MarvData.txt"));
        }
    }
}

// Which program folders are an installed program's: below /usr, /opt or the install prefix, by
// whole folder names.
TEST(InstalledProgram, SystemFoldersAndThePrefix) {
    struct Case {
        const char* folder;
        const char* prefix;
        bool installed;
    };
    const Case cases[] = {
        {"/usr/bin/", "", true},
        {"/usr/local/bin/", "", true},
        {"/opt/marvkao/bin/", "", true},
        {"/usr", "", true},
        {"/usrlocal/bin/", "", false},
        {"/optional/bin/", "", false},
        {"/home/user/MarvKao/", "", false},
        {"/home/user/.local/bin/", "/home/user/.local", true},
        {"/home/user/.local/bin/", "/home/user/.local/", true},
        {"/home/user/.localx/bin/", "/home/user/.local", false},
        {"/home/user/MarvKao/", "/", false},  // a prefix of everything counts for nothing
        {"/tmp/build/bin/", "/usr/local", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSystemProgramFolder(c.folder, c.prefix), c.installed)
            << c.folder << " with prefix '" << c.prefix << "'";
    }
}

// Run from /usr/bin, which root may write: the settings go to the user's folder all the same, and
// nothing is made in /usr/bin.
TEST(InstalledProgram, KeepsSettingsInTheUserFolderEvenForRoot) {
    test::TempFolder config;
    const int code = test::RunInChild([&] {
        SetProgramFolderForTesting("/usr/bin");
        const std::string configHome = config.path().string();
        SetEnvironment("XDG_CONFIG_HOME", configHome.c_str());
        if (!IsInstalledProgram()) return 10;
        if (SettingsFilePath() != configHome + "/marvkao/MarvKao.ini") return 20;
        if (!WriteSetting("GENERAL", "MarvPath", "/games/marv", SettingsFilePath())) return 30;
        return 0;
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
    EXPECT_FALSE(fs::exists("/usr/bin/MarvKao.ini"));
    EXPECT_TRUE(fs::exists(config.path() / "marvkao" / "MarvKao.ini"));
}

// An installed program that knows no user folder keeps no settings at all, rather than writing
// into its own folder.
TEST(InstalledProgram, WithoutAUserFolderWritesNoSettings) {
    test::TempFolder root;
    fs::create_directories(root.path() / "bin");
    const int code = test::RunInChild([&] {
        SetProgramFolderForTesting(root.file("bin"));
        SetInstallPrefixForTesting(root.path().string());
        SetEnvironment("XDG_CONFIG_HOME", nullptr);
        SetEnvironment("HOME", nullptr);
        if (WriteSetting("GENERAL", "MarvPath", "/games/marv", SettingsFilePath())) return 10;
        return ReadSetting("GENERAL", "MarvPath", SettingsFilePath(), "none") == "none" ? 0 : 20;
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
    EXPECT_TRUE(fs::is_empty(root.path() / "bin"));
}

// The user's own folders follow the XDG variables (absolute ones only), else the home folder.
TEST(UserFolders, FollowTheXdgVariablesOrTheHomeFolder) {
    const int code = test::RunInChild([&] {
        SetEnvironment("HOME", "/home/u");
        SetEnvironment("XDG_CONFIG_HOME", nullptr);
        SetEnvironment("XDG_DATA_HOME", "relative/data");
        SetEnvironment("XDG_STATE_HOME", "/state");
        if (UserConfigFolder() != "/home/u/.config/marvkao") return 10;
        if (UserDataFolder() != "/home/u/.local/share/marvkao") return 20;
        if (UserStateFolder() != "/state/marvkao") return 30;
        return 0;
    });
    EXPECT_EQ(code, 0) << test::DescribeChildExit(code);
}

}  // namespace
}  // namespace marvkao
#endif
