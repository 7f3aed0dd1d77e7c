// The folders the game's data is looked for in.
#include "app/data_folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

// The install's data folder of the game, relative to the folder the
// installed program lies in (set by the build from the install's folders).
#ifndef GAME_DATA_FROM_PROGRAM
#define GAME_DATA_FROM_PROGRAM "../share/treedungeon"
#endif

namespace data_folders {
namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace
}  // namespace data_folders

std::string PlayerDataFolder(const char* dataHome, const char* home) {
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        base = std::string(home && home[0] ? home : ".") + "/.local/share";
    }
    return data_folders::WithSlash(data_folders::WithSlash(base) + GAME_DATA_FOLDER);
}

std::string PlayerDataFolder() { return PlayerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::vector<std::string> DataFolderCandidates(const std::string& programDir, const char* dataHome, const char* home,
                                              const char* dataDirs) {
    std::vector<std::string> folders;
    auto add = [&](const std::string& folder) {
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
    for (const std::string& folder : candidates)
        for (const std::string& marker : markers) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder + marker, ec)) return folder;
        }
    return "";
}
