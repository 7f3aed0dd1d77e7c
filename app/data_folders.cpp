// The folders the game's data is looked for in.
#include "app/data_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

// The install's data folder of the game, relative to the folder the
// installed program lies in (set by the build from the install's folders).
#ifndef GAME_DATA_FROM_PROGRAM
#define GAME_DATA_FROM_PROGRAM "../share/treedungeon"
#endif

namespace data_folders {
namespace {

// Turns the environment's values and the program's folder into an ordered list of folder names,
// then probes the disk for the first that holds a marker file. The overloads without environment
// arguments read getenv and pass the values on, so the rules themselves depend on their arguments.
// WithSlash closes a folder's name before anything is appended to it, which lets joining be plain
// concatenation. No folder is created here and no state is kept between calls.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The data home is given by the environment: an absolute XDG_DATA_HOME, or
// a HOME.
bool GivenByEnvironment(const char* dataHome, const char* home) {
    // These are the same tests by which PlayerDataFolder chooses its base, so the two must change
    // together. Any non-empty HOME counts, even a relative one.
    return (dataHome && dataHome[0] == '/') || (home && home[0]);
}

}  // namespace
}  // namespace data_folders

std::string AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; 4096 is then only a first try.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 4096);
    for (;;) {
        struct passwd entry;
        struct passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the entry's strings did not fit. The buffer doubles, 4096 to 8192 and so
        // on, up to 1 MiB; from there the error ends the search with "".
        if (error == ERANGE && buffer.size() < (size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A user without an entry is reported as error 0 with found left null, so both are tested.
        if (error != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return "";
        // pw_dir points into buffer, so it must be copied into the returned string before buffer
        // goes.
        return found->pw_dir;
    }
}

std::string PlayerDataFolder(const char* dataHome, const char* home) {
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        std::string folder = home && home[0] ? std::string(home) : AccountHome();
        if (folder.empty()) {
            // No home at all: the folder the game was started from, named
            // whole so that the player is told where it is.
            std::error_code ec;
            folder = std::filesystem::current_path(ec).string();
            if (ec || folder.empty()) folder = ".";
        }
        base = data_folders::WithSlash(folder) + ".local/share";
    }
    return data_folders::WithSlash(data_folders::WithSlash(base) + GAME_DATA_FOLDER);
}

std::string PlayerDataFolder() { return PlayerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string PlayerDataFolderNote(const char* dataHome, const char* home) {
    if (data_folders::GivenByEnvironment(dataHome, home)) return "";
    const std::string folder = PlayerDataFolder(dataHome, home);
    // AccountHome is asked again to tell which of the two fallbacks PlayerDataFolder took.
    return "neither XDG_DATA_HOME nor HOME is set: the player's data folder is " + folder +
           (AccountHome().empty() ? ", under the folder the game was started from (the account has no home)"
                                  : ", in the account's home");
}

std::string PlayerDataFolderNote() {
    return PlayerDataFolderNote(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::vector<std::string> DataFolderCandidates(const std::string& programDir, const char* dataHome, const char* home,
                                              const char* dataDirs) {
    std::vector<std::string> folders;
    auto add = [&](const std::string& folder) {
        // Normalising works on the text alone: "/opt/game/bin/../share/treedungeon" becomes
        // "/opt/game/share/treedungeon/". Different spellings of one folder then compare equal,
        // but symbolic links are not followed.
        const std::string path = data_folders::WithSlash(std::filesystem::path(folder).lexically_normal().string());
        if (std::find(folders.begin(), folders.end(), path) == folders.end()) folders.push_back(path);
    };
    if (!programDir.empty()) {
        add(programDir);
        add(data_folders::WithSlash(programDir) + GAME_DATA_FROM_PROGRAM);
    }
    add(PlayerDataFolder(dataHome, home));
    const std::string dirs = dataDirs && dataDirs[0] ? dataDirs : "/usr/local/share:/usr/share";
    size_t start = 0;
    // After the last entry start is size + 1, which ends the loop; a trailing ':' only yields one
    // more empty entry.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        // The desktop's folders are absolute; any other entry is passed over.
        if (!dir.empty() && dir[0] == '/') add(data_folders::WithSlash(dir) + GAME_DATA_FOLDER);
        start = end + 1;
    }
    return folders;
}

std::vector<std::string> DataFolderCandidates(const std::string& programDir) {
    return DataFolderCandidates(programDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                std::getenv("XDG_DATA_DIRS"));
}

std::string FindDataFolder(const std::vector<std::string>& candidates, const std::vector<std::string>& markers) {
    // Folder order outranks marker order: an earlier folder with just the last marker wins over a
    // later one with them all.
    for (const std::string& folder : candidates)
        for (const std::string& marker : markers) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder + marker, ec)) return folder;
        }
    return "";
}
