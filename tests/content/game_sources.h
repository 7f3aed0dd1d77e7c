// The walk over the game's own sources that the content checks read.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace content_test {

// Calls visit(path from the source root, text) for every source of the
// game's directories.
template <class Visit>
void ForEachGameSource(Visit&& visit) {
    namespace fs = std::filesystem;
    const fs::path root = TEST_SOURCE_DIR;
    const char* dirs[] = {"app", "archive", "tables", "battle", "spells", "party", "dungeon", "events", "town", "enemies"};
    for (const char* d : dirs) {
        const fs::path dir = root / d;
        std::error_code ec;
        if (!fs::exists(dir, ec)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            visit(fs::relative(e.path(), root).string(), ss.str());
        }
    }
}

}  // namespace content_test
