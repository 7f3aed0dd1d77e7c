// The file operations under the save root: on disk, or on files kept in
// memory once UseMemorySaveFiles has been called.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/save_io.h"
#include "app/save_paths.h"
#include "platform/system/files.h"

namespace fs = std::filesystem;

namespace {

// Keys in both are made by Key. A file can be held without its folder being listed, because
// StoreMemoryFile adds no folders.
struct MemoryFiles {
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
};

MemoryFiles* g_memory = nullptr;

// The fault plan of the tests (SetSaveFault) and the operations counted.
SaveFault g_faultKind = SaveFault::None;
// The number of operations let through before the fault begins: with 2, the first and second pass
// and the third is the first one affected.
long g_faultAfter = 0;
// Counts disk operations only, since Allow returns before counting when the files are in memory.
long g_operations = 0;
// Latched once the stopping point is passed; SetSaveFault is what clears it.
bool g_stopped = false;
// Why the last change refused failed (save_io::LastFailure).
std::error_code g_lastFailure;

// The key of a path: normalised, without a trailing '/'.
std::string Key(const std::string& path) {
    // The work is on the text alone, so links are not resolved: "a/./b/../c/" becomes "a/c/", and
    // the loop then takes off the last '/'. The size test keeps the root "/" whole.
    std::string k = fs::path(path).lexically_normal().string();
    while (k.size() > 1 && k.back() == '/') k.pop_back();
    return k;
}

bool Below(const std::string& key, const std::string& folder) {
    // The test for '/' keeps "save10/x" from counting as below "save1". A folder is not below
    // itself.
    return key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 && key[folder.size()] == '/';
}

const std::string* KeyOf(std::map<std::string, std::string>::iterator it) { return &it->first; }
const std::string* KeyOf(std::set<std::string>::iterator it) { return &*it; }

template <class Container>
void EraseTree(Container& c, const std::string& k) {
    for (auto it = c.begin(); it != c.end();) {
        const std::string& key = *KeyOf(it);
        // The key is a reference into the element, so it is compared before the erase; erase hands
        // back the next valid iterator.
        it = key == k || Below(key, k) ? c.erase(it) : std::next(it);
    }
}

}  // namespace

void SetSaveFault(SaveFault kind, long afterOperations) {
    g_faultKind = kind;
    g_faultAfter = afterOperations;
    // The count restarts here, so afterOperations is measured from this call.
    g_operations = 0;
    g_stopped = false;
}

long SaveFileOperations() { return g_operations; }

void UseMemorySaveFiles(bool on) {
    // Turning it on a second time keeps the files already held; turning it off discards them all.
    if (on && !g_memory) g_memory = new MemoryFiles();
    if (!on) {
        delete g_memory;
        g_memory = nullptr;
    }
}

void PutSaveFile(const std::string& path, const std::string* bytes) {
    // A null pointer asks for the path to be gone, while an empty string writes an empty file.
    if (!bytes) {
        save_io::RemoveTree(path);
        return;
    }
    save_io::MakeFolders(fs::path(path).parent_path().string());
    WriteSaveFile(path, *bytes);
}

bool WriteSaveFile(const std::string& path, const std::string& bytes) {
    save_io::OutFile out(path, false);
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) return false;
    // fwrite may only have filled the stream's buffer, so success is not known until the close has
    // reported.
    return out.Close();
}

namespace save_io {

namespace {

bool Allowed(Operation op) {
    switch (g_faultKind) {
        case SaveFault::None:
            return true;
        case SaveFault::Stop:
            // Everything from the stopping point on is lost, as after a kill.
            if (g_operations > g_faultAfter) g_stopped = true;
            g_lastFailure = std::make_error_code(std::errc::interrupted);
            // Refusal lasts from the first operation past the limit, removals and renames
            // included, unlike on a full disk.
            return !g_stopped;
        case SaveFault::DiskFull:
            // Removing and renaming still work on a full disk; nothing new fits.
            g_lastFailure = std::make_error_code(std::errc::no_space_on_device);
            return g_operations <= g_faultAfter || op == Operation::Remove || op == Operation::Rename;
        case SaveFault::ReadOnly:
            g_lastFailure = std::make_error_code(std::errc::read_only_file_system);
            return g_operations <= g_faultAfter;
    }
    return true;
}

}  // namespace

bool Allow(Operation op) {
    if (g_memory) return true;
    // Counted before the check, so the first operation is number 1 and a refused one counts too.
    ++g_operations;
    return Allowed(op);
}

std::string LastFailure() { return g_lastFailure.message(); }

bool Stopped() { return g_stopped; }

void SyncFile(FILE* f) {
    // fsync covers what the system already has, not bytes still in the stream's buffer, so the
    // caller must flush the stream first.
    if (!g_memory && f) ::fsync(fileno(f));
}

void SyncFolder(const std::string& path) {
    // Syncing the folder is what makes a new or renamed entry in it last. After a simulated stop
    // nothing more may reach the disk.
    if (g_memory || g_stopped) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool InMemory() { return g_memory != nullptr; }

bool IsFolder(const std::string& path) {
    // Only folders that were added count; a file's key does not make its parent folders exist
    // here.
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
        // One operation for each folder made, outermost first.
        std::vector<fs::path> missing;
        std::error_code ec;
        // Climbs from the innermost folder to the first that exists. A relative path ends at an
        // empty parent; the root is its own parent, hence the break.
        for (fs::path p = fs::path(path).lexically_normal(); !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
            missing.push_back(p);
            if (p == p.parent_path()) break;
        }
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            // create_directory makes one level, so parents come first: with only "a" present,
            // "a/b/c" makes "a/b", then "a/b/c". A failure leaves the outer folders made.
            if (!Allow(Operation::MakeFolder) || !fs::create_directory(*it, ec)) return;
        }
        return;
    }
    fs::path built;
    for (const fs::path& part : fs::path(Key(path))) {
        // For "a/b/c" this adds "a", "a/b" and "a/b/c"; the set ignores those already there.
        built /= part;
        g_memory->folders.insert(built.string());
    }
}

bool RemoveTree(const std::string& path) {
    if (!g_memory) {
        // One operation for each file and folder, a folder's contents first.
        std::error_code ec;
        // The status is that of a link itself, so a link to a folder is removed as one entry and
        // the contents of its target are left alone.
        const fs::file_status st = fs::symlink_status(path, ec);
        if (ec || !fs::exists(st)) return true;
        bool gone = true;
        // The recursive call stands before "&& gone", so one failure does not stop the attempts on
        // the remaining names.
        if (fs::is_directory(st))
            for (const std::string& name : FolderNames(path)) gone = RemoveTree((fs::path(path) / name).string()) && gone;
        if (!Allow(Operation::Remove)) return false;
        if (!fs::remove(path, ec) || ec) {
            if (ec) g_lastFailure = ec;
            return false;
        }
        return gone;
    }
    const std::string k = Key(path);
    EraseTree(g_memory->files, k);
    EraseTree(g_memory->folders, k);
    return true;
}

std::vector<std::string> FolderNames(const std::string& path) {
    std::vector<std::string> names;
    if (!g_memory) {
        std::error_code ec;
        // A folder that cannot be opened gives an empty list, because the iterator then starts at
        // its end.
        for (const auto& e : fs::directory_iterator(path, ec)) names.push_back(e.path().filename().string());
    } else {
        const std::string k = Key(path);
        const auto add = [&](const std::string& key) {
            // Direct children only: below "s", the key "s/a" gives "a", while "s/a/b" has a
            // further '/' and is passed over.
            if (Below(key, k) && key.find('/', k.size() + 1) == std::string::npos)
                names.push_back(key.substr(k.size() + 1));
        };
        for (const auto& [key, bytes] : g_memory->files) add(key);
        for (const std::string& key : g_memory->folders) add(key);
    }
    // Directory order is unspecified, and the memory branch lists files before folders; sorting
    // gives both the same order.
    std::sort(names.begin(), names.end());
    return names;
}

bool Rename(const std::string& from, const std::string& to) {
    if (!g_memory) {
        if (!Allow(Operation::Rename)) return false;
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) g_lastFailure = ec;
        return !ec;
    }
    const std::string f = Key(from), t = Key(to);
    if (g_memory->files.count(f)) {
        // A file already held under the new name is replaced.
        g_memory->files[t] = std::move(g_memory->files[f]);
        g_memory->files.erase(f);
        return true;
    }
    if (!g_memory->folders.count(f) || g_memory->files.count(t)) return false;
    // As on disk, a folder moves only onto a missing or empty one.
    for (const auto& [key, bytes] : g_memory->files)
        if (Below(key, t)) return false;
    EraseTree(g_memory->folders, t);
    // Renamed entries are gathered apart, so the loops below cannot meet them again while walking
    // the same containers.
    MemoryFiles moved;
    for (auto it = g_memory->files.begin(); it != g_memory->files.end();) {
        if (Below(it->first, f)) {
            // Only the front of the key changes: moving "a" to "b" turns "a/x/y" into "b" plus
            // "/x/y".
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
        // The whole copy counts as one operation, whatever the file's size.
        if (!Allow(Operation::Create)) return false;
        std::error_code ec;
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    const auto it = g_memory->files.find(Key(from));
    if (it == g_memory->files.end()) return false;
    // Adding a key to a std::map leaves its iterators valid, so the source entry can still be read
    // here.
    g_memory->files[Key(to)] = it->second;
    return true;
}

namespace {

// Opens a regular file for reading. Anything else is never read (a pipe
// would hold the game up, a device never ends): it is said once and
// the file is read as damaged, holding nothing.
FILE* OpenRegularFile(const std::string& path) {
    const plat::RegularFile opened = plat::OpenRegularFile(path.c_str());
    if (opened.fd < 0) {
        // A missing file is an ordinary case and gets no message.
        if (opened.missing) return nullptr;
        // Once for each thing found under the name.
        static std::mutex lock;
        static std::set<std::string> said;
        // Device and inode are part of the key, so another object put under the same name is
        // reported anew.
        const std::string key = path + '\n' + opened.kind + std::to_string(opened.device) + ':' +
                                std::to_string(opened.inode);
        std::lock_guard<std::mutex> hold(lock);
        if (said.insert(key).second)
            std::fprintf(stderr, "%s is %s, not a save file: it is read as a damaged file\n",
                         plat::QuotedName(path).c_str(), opened.kind);
        return nullptr;
    }
    FILE* f = ::fdopen(opened.fd, "rb");
    // fdopen takes over the descriptor only when it succeeds; otherwise it must be closed here.
    if (!f) ::close(opened.fd);
    return f;
}

}  // namespace

FILE* OpenForReading(const std::string& path) {
    if (!g_memory) return OpenRegularFile(path);
    const auto it = g_memory->files.find(Key(path));
    if (it == g_memory->files.end()) return nullptr;
    // The bytes stay in place while the file is open: nothing writes a file
    // that is being read.
    if (it->second.empty()) return std::fopen("/dev/null", "rb");
    return fmemopen(it->second.data(), it->second.size(), "rb");
}

// False means that the file could not be opened. A read that ends early still returns true, with
// the bytes that were had.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FILE* f = OpenForReading(path);
    if (f == nullptr) return false;
    // No reader needs a byte past the largest file of the format.
    bytes.resize(kLargestSaveFile);
    size_t have = 0, got;
    // fread may deliver less than asked, so it is repeated until the buffer is full or nothing
    // more comes.
    while (have < bytes.size() && (got = std::fread(bytes.data() + have, 1, bytes.size() - have, f)) > 0)
        have += got;
    bytes.resize(have);
    std::fclose(f);
    return true;
}

void StoreMemoryFile(const std::string& path, const char* bytes, size_t size) {
    // Replaces the whole contents, zero bytes included; does nothing when the files are on disk.
    if (g_memory) g_memory->files[Key(path)] = std::string(bytes, size);
}

}  // namespace save_io
