// The warning for a picture or sound missing from the archive that should
// hold it (see platform/rooms.h).
#include <cctype>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "platform/platform.h"
#include "platform/system/sys_internal.h"

int plat::NotFound(const char* sjisPath, const char* kind, const char* use) {
    if (!LibraryUp()) return -1;
    // Only a path into one of the game's archives (img1/ in IMG1.DXA, ...,
    // bgm4/ in BGM4.DXA): a plain file beside them (a portrait put in
    // CharaGraph/) is one the player may leave out.
    const std::string path = SjisToUtf8(sjisPath);
    if (path.size() < 5 || path[4] != '/') return -1;
    std::string archive = path.substr(0, 4);
    for (char& c : archive) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if ((archive.compare(0, 3, "IMG") != 0 && archive.compare(0, 3, "BGM") != 0) || archive[3] < '1' ||
        archive[3] > '4')
        return -1;
    // A damaged archive entry was named when it was refused.
    if (StreamNamedDamaged(sjisPath)) return -1;
    static std::mutex lock;
    static std::set<std::string> said;
    std::lock_guard<std::mutex> hold(lock);
    if (said.insert(path).second)
        std::fprintf(stderr, "warning: the %s %s is not in %s.DXA; it is not %s\n", kind, path.c_str(),
                     archive.c_str(), use);
    return -1;
}
