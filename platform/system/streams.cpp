// File streams: the installed stream table (plain files by default; the
// asset-archive layer installs its own), whole-file reads, StreamFile and the
// case-insensitive path resolution of plain files.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/system/files.h"
#include "platform/platform.h"
#include "platform/system/sys_internal.h"

namespace {

// Plain-file stream handles: index + 1 into this table.
std::mutex g_plainMutex;
std::vector<plat::PlainFile> g_plainFiles;

plat::PlainFile PlainOf(uint32_t handle) {
    std::lock_guard<std::mutex> lock(g_plainMutex);
    if (handle == 0 || handle > g_plainFiles.size()) return 0;
    return g_plainFiles[handle - 1];
}

uint32_t PlainStreamOpen(const char16_t* path, int useCache, int blocking, int asyncRead) {
    plat::PlainFile f = plat::PlainFileOpen(path, useCache, blocking, asyncRead);
    if (!f) return 0;
    std::lock_guard<std::mutex> lock(g_plainMutex);
    for (size_t i = 0; i < g_plainFiles.size(); ++i) {
        if (!g_plainFiles[i]) {
            g_plainFiles[i] = f;
            return static_cast<uint32_t>(i + 1);
        }
    }
    g_plainFiles.push_back(f);
    return static_cast<uint32_t>(g_plainFiles.size());
}

int PlainStreamClose(uint32_t handle) {
    plat::PlainFile f = 0;
    {
        std::lock_guard<std::mutex> lock(g_plainMutex);
        if (handle == 0 || handle > g_plainFiles.size() || !g_plainFiles[handle - 1]) return -1;
        f = g_plainFiles[handle - 1];
        g_plainFiles[handle - 1] = 0;
    }
    return plat::PlainFileClose(f);
}

int64_t PlainStreamTell(uint32_t handle) {
    plat::PlainFile f = PlainOf(handle);
    return f ? plat::PlainFileTell(f) : -1;
}

int PlainStreamSeek(uint32_t handle, int64_t offset, int origin) {
    plat::PlainFile f = PlainOf(handle);
    return f ? plat::PlainFileSeek(f, offset, origin) : -1;
}

size_t PlainStreamRead(void* buffer, size_t elementSize, size_t count, uint32_t handle) {
    plat::PlainFile f = PlainOf(handle);
    if (!f || elementSize == 0) return 0;
    if (count > SIZE_MAX / elementSize) count = SIZE_MAX / elementSize;
    return plat::PlainFileRead(buffer, elementSize * count, f) / elementSize;
}

int PlainStreamEof(uint32_t handle) {
    plat::PlainFile f = PlainOf(handle);
    return f ? plat::PlainFileEof(f) : -1;
}

int PlainStreamIdle(uint32_t handle) {
    plat::PlainFile f = PlainOf(handle);
    return f ? plat::PlainFileIdle(f) : -1;
}

int PlainStreamChangeDir(const char16_t* path) {
    plat::SetCurrentDir(path);
    return 0;
}

int PlainStreamGetDir(char16_t* buffer) { return plat::GetCurrentDir(buffer, 1024); }

int PlainStreamGetDirBounded(char16_t* buffer, size_t bufferBytes) {
    return plat::GetCurrentDir(buffer, bufferBytes / sizeof(char16_t));
}

const StreamTable kPlainTable = {
    PlainStreamOpen,       PlainStreamClose,      PlainStreamTell,          PlainStreamSeek,
    PlainStreamRead,       PlainStreamEof,        PlainStreamIdle,          PlainStreamChangeDir,
    PlainStreamGetDir,     PlainStreamGetDirBounded, plat::PlainFindFirst, plat::PlainFindNext,
    plat::PlainFindClose,
};

std::atomic<const StreamTable*> g_table{&kPlainTable};

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::atomic<StreamSourceNamer> g_sourceNamer{nullptr};
std::atomic<StreamStamper> g_stamper{nullptr};
std::atomic<StreamDamageTeller> g_damageTeller{nullptr};
std::atomic<void (*)()> g_changing{nullptr};

void StreamsChanging() {
    if (void (*hook)() = g_changing.load()) hook();
}

}  // namespace

void plat::SetStreamsChangingHook(void (*hook)()) { g_changing = hook; }

void InstallStreamTable(const StreamTable* table) {
    StreamsChanging();
    g_table = table ? table : &kPlainTable;
}

void InstallStreamSourceNamer(StreamSourceNamer namer) { g_sourceNamer = namer; }

std::string DescribeStream(const char* sjisPath, uint32_t handle) {
    std::string text = sjisPath ? SjisToUtf8(sjisPath) : std::string();
    const StreamSourceNamer namer = g_sourceNamer;
    const std::string archive = namer != nullptr && handle != 0 ? namer(handle) : std::string();
    if (!archive.empty()) text += " in " + archive;
    return text;
}

std::string StreamFile::Describe(const char* sjisPath) const { return DescribeStream(sjisPath, handle_); }

void InstallStreamStamper(StreamStamper stamper) {
    StreamsChanging();
    g_stamper = stamper;
}

std::string StreamFile::Stamp() const {
    const StreamStamper stamper = g_stamper;
    return stamper != nullptr && handle_ != 0 ? stamper(handle_) : std::string();
}

void InstallStreamDamageTeller(StreamDamageTeller teller) { g_damageTeller = teller; }

bool StreamNamedDamaged(const char* sjisPath) {
    const StreamDamageTeller teller = g_damageTeller;
    return teller != nullptr && sjisPath != nullptr && teller(sjisPath);
}

const StreamTable* GetStreamTable() { return g_table; }

bool ReadStreamFile(const char* sjisPath, std::vector<uint8_t>& out, std::string* source) {
    out.clear();
    if (!sjisPath) return false;
    const StreamTable* t = GetStreamTable();
    std::u16string wide = SjisToUtf16(sjisPath);
    uint32_t h = t->open(wide.c_str(), 0, 1, 0);
    if (h == 0) return false;
    if (source) *source = DescribeStream(sjisPath, h);
    uint8_t chunk[65536];
    for (;;) {
        size_t n = t->read(chunk, 1, sizeof chunk, h);
        if (n == 0 || n == static_cast<size_t>(-1) || n > sizeof chunk) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    t->close(h);
    return true;
}

StreamFile::~StreamFile() { Close(); }

bool StreamFile::Open(const char* sjisPath) {
    Close();
    if (!sjisPath) return false;
    std::u16string wide = SjisToUtf16(sjisPath);
    handle_ = GetStreamTable()->open(wide.c_str(), 0, 1, 0);
    return handle_ != 0;
}

void StreamFile::Close() {
    if (handle_ != 0) {
        GetStreamTable()->close(handle_);
        handle_ = 0;
    }
}

size_t StreamFile::Read(void* buffer, size_t bytes) {
    if (handle_ == 0 || bytes == 0) return 0;
    size_t n = GetStreamTable()->read(buffer, 1, bytes, handle_);
    if (n == static_cast<size_t>(-1) || n > bytes) return 0;
    return n;
}

int StreamFile::Seek(int64_t offset, int origin) {
    if (handle_ == 0) return -1;
    return GetStreamTable()->seek(handle_, offset, origin);
}

int64_t StreamFile::Tell() {
    if (handle_ == 0) return -1;
    return GetStreamTable()->tell(handle_);
}

namespace {

// Whether a listing of a directory read at `listed` (the clock read right
// before the listing began) still holds every name while the directory's
// modification time stays `changed` (taken before the listing): a later
// change is stamped at or after `listed`, so it moves the time once `listed`
// lies beyond the stamp's step. File systems that keep nanoseconds step by
// the kernel's clock tick (a few milliseconds) at most; one that keeps whole
// seconds (changed.tv_nsec 0) may step by two.
bool ListingSettled(const timespec& changed, const timespec& listed) {
    const int64_t step = changed.tv_nsec != 0 ? 50'000'000 : 2'000'000'000;
    const int64_t after = (static_cast<int64_t>(listed.tv_sec) - changed.tv_sec) * 1'000'000'000 +
                          (static_cast<int64_t>(listed.tv_nsec) - changed.tv_nsec);
    return after >= step;
}

// The name in directory `dir` (`dirStat` its status) that stands for `name`:
// `name` itself when it exists there, else the one equal to it without regard
// to letter case, or "" when there is none. `candidate` is `name` joined to
// `dir`. Listings are kept while the directory's modification time stays the
// same, and a kept listing answers both questions without touching the disk.
// A listing read within a time step of the directory's last change may miss
// a name added in that same step, which the time would not show: such a
// listing is read again at the next lookup, until one is read late enough.
std::string FindInDir(const std::string& dir, const struct stat& dirStat, const std::string& name,
                      const std::string& candidate) {
    struct Listing {
        timespec changed{};
        bool settled = false;
        std::vector<std::string> names;  // never empty once read: "." and ".." are in it
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Listing> listings;
    std::lock_guard<std::mutex> lock(mutex);
    Listing& l = listings[dir];
    const bool kept = l.settled && !l.names.empty() && l.changed.tv_sec == dirStat.st_mtim.tv_sec &&
                      l.changed.tv_nsec == dirStat.st_mtim.tv_nsec;
    if (kept) {
        if (std::find(l.names.begin(), l.names.end(), name) != l.names.end()) return name;
    } else {
        if (Exists(candidate)) return name;
        l.names.clear();
        timespec listed{};
        clock_gettime(CLOCK_REALTIME, &listed);
        l.changed = dirStat.st_mtim;
        l.settled = ListingSettled(dirStat.st_mtim, listed);
        DIR* d = opendir(dir.c_str());
        if (!d) return std::string();
        while (dirent* e = readdir(d)) l.names.emplace_back(e->d_name);
        closedir(d);
    }
    for (const std::string& n : l.names)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return n;
    return std::string();
}

// ResolvePlainPath of a path with '/' separators that may not exist as
// written; on success `st` holds the status of the path returned. The
// deepest folder that exists as written is found from the end, so a name
// missing from an existing folder costs two status calls whatever the
// folder's depth.
std::string ResolveFromEnd(const std::string& path, struct stat& st) {
    size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') --end;
    const size_t cut = path.rfind('/', end - 1);
    std::string parent;
    std::string comp;
    if (cut == std::string::npos) {
        comp = path.substr(0, end);
    } else {
        size_t parentEnd = cut;
        while (parentEnd > 0 && path[parentEnd - 1] == '/') --parentEnd;
        parent = parentEnd == 0 ? std::string("/") : path.substr(0, parentEnd);
        comp = path.substr(cut + 1, end - cut - 1);
    }
    if (comp.empty()) return stat(path.c_str(), &st) == 0 ? path : std::string();  // "/" itself
    // The folder's real path and status ("" for the working directory).
    std::string base = parent;
    if (parent.empty()) {
        if (stat(".", &st) != 0) return std::string();
    } else if (stat(parent.c_str(), &st) != 0) {
        base = ResolveFromEnd(parent, st);
        if (base.empty()) return std::string();
    }
    if (!S_ISDIR(st.st_mode)) return std::string();
    auto join = [&](const std::string& name) {
        if (base.empty()) return name;
        if (base.back() == '/') return base + name;
        return base + "/" + name;
    };
    std::string name = comp;
    if (comp != "." && comp != "..") {
        name = FindInDir(base.empty() ? std::string(".") : base, st, comp, join(comp));
        if (name.empty()) return std::string();
    }
    const std::string result = join(name);
    if (stat(result.c_str(), &st) != 0) return std::string();
    return result;
}

}  // namespace

std::string ResolvePlainPath(const std::string& utf8Path) {
    if (utf8Path.empty()) return std::string();
    std::string path = utf8Path;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (Exists(path)) return path;
    struct stat st;
    return ResolveFromEnd(path, st);
}

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Adds the names a search finds to `names`; false when it found nothing
// (not even "."), which is when the folder cannot be searched.
bool AddSearched(const StreamTable* table, const std::u16string& pattern, std::vector<std::string>& names) {
    StreamFileInfo info;
    const intptr_t find = table->findFirst(pattern.c_str(), &info);
    if (find == -1 || find == 0) return false;
    do {
        names.push_back(LowerAscii(Utf16ToUtf8(info.name)));
    } while (table->findNext(find, &info) == 0);
    table->findClose(find);
    return true;
}

}  // namespace

plat::StreamFolderListing::StreamFolderListing(const char* sjisFolder) {
    const std::string folder = sjisFolder ? SjisToUtf8(sjisFolder) : std::string();
    std::vector<std::string> roots{PlayerDir(), AssetDir(), std::string()};
    const StreamTable* table = GetStreamTable();
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string& root = roots[i];
        if (i + 1 < roots.size() && root.empty()) continue;  // no such folder: the working folder comes last
        const std::string place = root + folder;
        const std::u16string pattern = Utf8ToUtf16(place + "/*");
        // The table searches where it opens: in the archive that takes the
        // path, else on disk.
        if (!AddSearched(table, pattern, names_)) {
            struct stat st;
            const std::string real = ResolvePlainPath(place.empty() ? std::string(".") : place);
            if (!real.empty() && stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) unlisted_ = true;
        }
    }
    std::sort(names_.begin(), names_.end());
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
}

bool plat::StreamFolderListing::MayHold(const char* sjisName) const {
    if (unlisted_) return true;
    if (!sjisName) return false;
    return std::binary_search(names_.begin(), names_.end(), LowerAscii(SjisToUtf8(sjisName)));
}
