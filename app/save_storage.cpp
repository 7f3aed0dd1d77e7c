// The file operations under the save root: on disk, or on files kept in
// memory once UseMemorySaveFiles has been called.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "app/save_io.h"
#include "app/save_paths.h"

namespace fs = std::filesystem;

namespace {

struct MemoryFiles {
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
};

MemoryFiles* g_memory = nullptr;

// The key of a path: normalised, without a trailing '/'.
std::string Key(const std::string& path) {
    std::string k = fs::path(path).lexically_normal().string();
    while (k.size() > 1 && k.back() == '/') k.pop_back();
    return k;
}

bool Below(const std::string& key, const std::string& folder) {
    return key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 && key[folder.size()] == '/';
}

const std::string* KeyOf(std::map<std::string, std::string>::iterator it) { return &it->first; }
const std::string* KeyOf(std::set<std::string>::iterator it) { return &*it; }

template <class Container>
void EraseTree(Container& c, const std::string& k) {
    for (auto it = c.begin(); it != c.end();) {
        const std::string& key = *KeyOf(it);
        it = key == k || Below(key, k) ? c.erase(it) : std::next(it);
    }
}

}  // namespace

void UseMemorySaveFiles(bool on) {
    if (on && !g_memory) g_memory = new MemoryFiles();
    if (!on) {
        delete g_memory;
        g_memory = nullptr;
    }
}

void PutSaveFile(const std::string& path, const std::string* bytes) {
    if (!bytes) {
        save_io::RemoveTree(path);
        return;
    }
    save_io::MakeFolders(fs::path(path).parent_path().string());
    save_io::OutFile out(path, false);
    if (out) std::fwrite(bytes->data(), 1, bytes->size(), out.get());
    out.Close();
}

namespace save_io {

bool InMemory() { return g_memory != nullptr; }

bool IsFolder(const std::string& path) {
    if (g_memory) return g_memory->folders.count(Key(path)) > 0;
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IsFile(const std::string& path) {
    if (g_memory) return g_memory->files.count(Key(path)) > 0;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void MakeFolders(const std::string& path) {
    if (!g_memory) {
        std::error_code ec;
        fs::create_directories(path, ec);
        return;
    }
    fs::path built;
    for (const fs::path& part : fs::path(Key(path))) {
        built /= part;
        g_memory->folders.insert(built.string());
    }
}

void RemoveTree(const std::string& path) {
    if (!g_memory) {
        std::error_code ec;
        fs::remove_all(path, ec);
        return;
    }
    const std::string k = Key(path);
    EraseTree(g_memory->files, k);
    EraseTree(g_memory->folders, k);
}

bool Rename(const std::string& from, const std::string& to) {
    if (!g_memory) {
        std::error_code ec;
        fs::rename(from, to, ec);
        return !ec;
    }
    const std::string f = Key(from), t = Key(to);
    if (g_memory->files.count(f)) {
        g_memory->files[t] = std::move(g_memory->files[f]);
        g_memory->files.erase(f);
        return true;
    }
    if (!g_memory->folders.count(f) || g_memory->files.count(t)) return false;
    // As on disk, a folder moves only onto a missing or empty one.
    for (const auto& [key, bytes] : g_memory->files)
        if (Below(key, t)) return false;
    EraseTree(g_memory->folders, t);
    MemoryFiles moved;
    for (auto it = g_memory->files.begin(); it != g_memory->files.end();) {
        if (Below(it->first, f)) {
            moved.files[t + it->first.substr(f.size())] = std::move(it->second);
            it = g_memory->files.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = g_memory->folders.begin(); it != g_memory->folders.end();) {
        if (*it == f || Below(*it, f)) {
            moved.folders.insert(t + it->substr(f.size()));
            it = g_memory->folders.erase(it);
        } else {
            ++it;
        }
    }
    g_memory->files.merge(moved.files);
    g_memory->folders.merge(moved.folders);
    return true;
}

bool CopyFile(const std::string& from, const std::string& to) {
    if (!g_memory) {
        std::error_code ec;
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    const auto it = g_memory->files.find(Key(from));
    if (it == g_memory->files.end()) return false;
    g_memory->files[Key(to)] = it->second;
    return true;
}

FILE* OpenForReading(const std::string& path) {
    if (!g_memory) return std::fopen(path.c_str(), "rb");
    const auto it = g_memory->files.find(Key(path));
    if (it == g_memory->files.end()) return nullptr;
    // The bytes stay in place while the file is open: nothing writes a file
    // that is being read.
    if (it->second.empty()) return std::fopen("/dev/null", "rb");
    return fmemopen(it->second.data(), it->second.size(), "rb");
}

void StoreMemoryFile(const std::string& path, const char* bytes, size_t size) {
    if (g_memory) g_memory->files[Key(path)] = std::string(bytes, size);
}

}  // namespace save_io
