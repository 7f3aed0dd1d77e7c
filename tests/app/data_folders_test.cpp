// The folders the game's data is looked for in, and which of them holds it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/data_folders.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolders, AreLookedForBesideTheProgramThenInTheInstallThenInTheDesktopsFolders) {
    struct Case {
        const char* what;
        std::string programDir;
        const char* dataHome;
        const char* home;
        const char* dataDirs;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {"the defaults", "/opt/game/bin/", nullptr, "/home/p", nullptr,
         {"/opt/game/bin/", "/opt/game/share/treedungeon/", "/home/p/.local/share/treedungeon/",
          "/usr/local/share/treedungeon/", "/usr/share/treedungeon/"}},
        {"the desktop's folders given", "/opt/game/bin", "/data/p", "/home/p", "/a:/b/",
         {"/opt/game/bin/", "/opt/game/share/treedungeon/", "/data/p/treedungeon/", "/a/treedungeon/",
          "/b/treedungeon/"}},
        {"relative folders of the desktop passed over", "/opt/game/bin/", "relative", "/home/p", "rel::/c",
         {"/opt/game/bin/", "/opt/game/share/treedungeon/", "/home/p/.local/share/treedungeon/",
          "/c/treedungeon/"}},
        // ~/.local: the install's share/ is the player's data folder.
        {"an install into the player's folder", "/home/p/.local/bin/", "", "/home/p", "/usr/share",
         {"/home/p/.local/bin/", "/home/p/.local/share/treedungeon/", "/usr/share/treedungeon/"}},
        // The account's home from the password database, never the folder
        // the game was started from.
        {"no program folder, no home", "", nullptr, nullptr, "/usr/share",
         {std::string(::getpwuid(::getuid())->pw_dir) + "/.local/share/treedungeon/", "/usr/share/treedungeon/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolderCandidates(c.programDir, c.dataHome, c.home, c.dataDirs), c.folders) << c.what;
    EXPECT_EQ(PlayerDataFolder("/x/", "/home/p"), "/x/treedungeon/");
    EXPECT_EQ(PlayerDataFolder("x", "/home/p"), "/home/p/.local/share/treedungeon/");
}

// Without HOME and an absolute XDG_DATA_HOME, the player's data folder is in
// the account's home, and the line that names it says so; the environment
// giving either, nothing is said.
TEST(DataFolders, WithoutAHomeTheAccountsHomeIsTakenAndNamed) {
    const struct passwd* entry = ::getpwuid(::getuid());
    ASSERT_TRUE(entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/')
        << "the account has no home in the password database";
    const std::string account = entry->pw_dir;
    EXPECT_EQ(AccountHome(), account);
    const std::string folder = account + "/.local/share/treedungeon/";
    const struct {
        const char* dataHome;
        const char* home;
    } unset[] = {{nullptr, nullptr}, {"", ""}, {"relative", nullptr}};
    const fs::path old = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    for (const auto& c : unset) {
        EXPECT_EQ(PlayerDataFolder(c.dataHome, c.home), folder);
        EXPECT_EQ(PlayerDataFolderNote(c.dataHome, c.home),
                  "neither XDG_DATA_HOME nor HOME is set: the player's data folder is " + folder +
                      ", in the account's home");
    }
    fs::current_path(old);
    EXPECT_EQ(PlayerDataFolderNote("/x", nullptr), "");
    EXPECT_EQ(PlayerDataFolderNote(nullptr, "/home/p"), "");
}

TEST(DataFolders, TheFirstThatHoldsAnArchiveIsTheGamesData) {
    const fs::path root = fs::temp_directory_path() / ("data_folders_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* folder : {"program", "share", "system"}) fs::create_directories(root / folder);
    // A folder holding the archive's name as a folder does not hold it.
    fs::create_directories(root / "program" / "IMG1.DXA");
    // The install's folder lacks an archive: it is still the game's.
    std::ofstream(root / "share" / "BGM4.DXA") << "archive";
    std::ofstream(root / "system" / "IMG1.DXA") << "archive";
    const std::string program = (root / "program").string() + "/", share = (root / "share").string() + "/",
                      system = (root / "system").string() + "/", missing = (root / "missing").string() + "/";
    const std::vector<std::string> archives = {"IMG1.DXA", "BGM4.DXA"};
    EXPECT_EQ(FindDataFolder({program, missing, share, system}, archives), share);
    EXPECT_EQ(FindDataFolder({system, share}, archives), system);
    EXPECT_EQ(FindDataFolder({program, share}, {"IMG1.DXA"}), "");
    EXPECT_EQ(FindDataFolder({program, missing}, archives), "");
    EXPECT_EQ(FindDataFolder({}, archives), "");
    fs::remove_all(root);
}

}  // namespace
