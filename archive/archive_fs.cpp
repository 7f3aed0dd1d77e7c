// The archive file layer: path resolution into archives, the registry of
// open archives, the slot table of open streams, searches and settings.
#include "archive/archive_fs.h"

#include "archive/archive_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <unordered_set>

namespace {

constexpr int kMaxStreams = 32768;
constexpr int kMaxArchives = 4096;
constexpr uint32_t kHandleBits = 0xF0000000u;
constexpr uint32_t kSlotMask = 0x0FFFFFFFu;
constexpr size_t kRegistryPathChars = 520;  // 519 and a terminator
constexpr size_t kFullPathChars = 1536;     // 3,072 bytes
constexpr size_t kInnerPathBytes = 1536;

struct ArchiveFileSlot {
    int kind = 0;  // 1 inside an archive, 0 plain file
    plat::PlainFile plain = 0;
    int archiveIndex = -1;
    ArchiveFile file;
};

struct ArchiveRegistryEntry {
    int32_t refCount = 0;
    AssetArchive archive;
    char16_t path[kRegistryPathChars] = {};
};

struct ArchiveFindHandle {
    AssetArchive* archive = nullptr;
    uint8_t pattern[kInnerPathBytes] = {};
    uint64_t dir = 0;
    uint64_t next = 0;
};

struct ArchiveFsFindHandle {
    int kind = 0;  // 1 inside an archive, 0 on disk
    int archiveIndex = -1;
    ArchiveFindHandle* find = nullptr;
    intptr_t disk = -1;
};

ArchiveFileSlot* g_slots[kMaxStreams];
int g_slotCount = 0;
ArchiveRegistryEntry* g_registry[kMaxArchives];
int g_registryCount = 0;

// The archives paths were last resolved into, the latest first: a path
// below one's directory prefix goes to it without trying every shorter
// prefix on the disk again (the game reads from several archives in turn).
struct CachedArchive {
    char16_t path[kFullPathChars];
    size_t prefix = 0;  // characters of the directory prefix; 0: empty
    int index = -1;
};
constexpr int kCachedArchives = 8;
CachedArchive g_cache[kCachedArchives];

char16_t g_suffix[64];
int g_priority = 0;
char g_keyString[13];
bool g_keySet = false;

plat::Lock g_lock = nullptr;
bool g_initialised = false;

// The archive entries named as damaged ("IMG1.DXA" and the entry's path),
// each named once, and the paths asked for whose opening was refused so
// (until the layer is shut down).
std::set<std::string> g_namedDamaged;
std::set<std::u16string> g_refusedDamaged;

// The archive paths (full, upper case) whose file did not open as an
// archive, each tried once until the layer is shut down or the key string
// changes: a path that lies below folders that hold no archive looks for
// none of them again. An archive file put there while the layer runs is not
// seen.
std::unordered_set<std::u16string> g_missedArchives;

const char16_t kDefaultSuffix[] = u"DXA";

bool IsSep(char16_t c) { return c == u'\\' || c == u'/'; }

bool WideEqual(const char16_t* a, const char16_t* b) {
    return plat::CodePageStrCmp(a, b, plat::CODEPAGE_UTF16LE) == 0;
}

void SweepArchives() {
    for (int i = 0; i < kMaxArchives; ++i) {
        ArchiveRegistryEntry* e = g_registry[i];
        if (e && e->refCount <= 0) {
            CloseArchive(&e->archive);
            delete e;
            g_registry[i] = nullptr;
            --g_registryCount;
        }
    }
}

void InitLayer() {
    if (g_initialised) return;
    g_lock = plat::CreateLock();
    plat::EnterLock(g_lock);
    SweepArchives();
    plat::LeaveLock(g_lock);
    g_initialised = true;
}

void ReleaseArchive(int index) {
    if (index < 0 || index >= kMaxArchives || !g_registry[index]) return;
    if (g_registry[index]->refCount > 0) --g_registry[index]->refCount;
}

// The file name of a registered archive ("IMG1.DXA"), in UTF-8.
std::string ArchiveFileName(int index) {
    const std::u16string path = g_registry[index]->path;
    const size_t cut = path.find_last_of(u"\\/");
    return Utf16ToUtf8(cut == std::u16string::npos ? path : path.substr(cut + 1));
}

// How an archive not yet registered is opened.
struct ArchiveSource {
    int kind = 0;  // 0 from its file, 1 preloaded whole, 2 a caller's memory image
    void* image = nullptr;
    uint64_t size = 0;
};

// `diskPath`, when given, is the same archive path with its letters as the
// caller wrote them, which finds the file on disk with fewer case-blind
// lookups.
int FindOrOpenArchive(const char16_t* path, int hint, const ArchiveSource& source = ArchiveSource(),
                      const char16_t* diskPath = nullptr) {
    if (hint >= 0 && hint < kMaxArchives && g_registry[hint] && WideEqual(g_registry[hint]->path, path)) {
        ++g_registry[hint]->refCount;
        return hint;
    }
    // The registry holds g_registryCount entries: the search stops after the last.
    for (int i = 0, seen = 0; i < kMaxArchives && seen < g_registryCount; ++i) {
        if (!g_registry[i]) continue;
        ++seen;
        if (WideEqual(g_registry[i]->path, path)) {
            ++g_registry[i]->refCount;
            return i;
        }
    }
    if (plat::WideLen(path) >= kRegistryPathChars) return -1;
    if (source.kind == 0 && g_missedArchives.count(path) != 0) return -1;
    if (g_registryCount >= kMaxArchives) {
        SweepArchives();
        if (g_registryCount >= kMaxArchives) return -1;
    }
    auto* e = new (std::nothrow) ArchiveRegistryEntry;
    if (!e) return -1;
    const char* key = g_keySet ? g_keyString : nullptr;
    int opened = source.kind == 1   ? PreloadArchiveFromFile(&e->archive, diskPath ? diskPath : path, key, 0)
                 : source.kind == 2 ? OpenArchiveFromMemory(&e->archive, source.image, source.size, 0, 1, key, path)
                                    : OpenArchiveFromFile(&e->archive, diskPath ? diskPath : path, key);
    if (opened != 0) {
        delete e;
        if (source.kind == 0) g_missedArchives.insert(path);
        return -1;
    }
    // The game's archives carry the packer's checksums: a file's data are
    // checked when the file is first opened.
    e->archive.checkEntries = source.kind == 0 ? 1 : 0;
    int slot = -1;
    for (int i = 0; i < kMaxArchives; ++i) {
        if (!g_registry[i]) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        CloseArchive(&e->archive);
        delete e;
        return -1;
    }
    e->refCount = 1;
    plat::CodePageStrCopy(e->path, sizeof e->path, path, plat::CODEPAGE_UTF16LE);
    g_registry[slot] = e;
    ++g_registryCount;
    return slot;
}

void MakeFullPath(const char16_t* path, char16_t* out, size_t outChars, bool upperCase);

// Resolves a path into an archive: 0 with the registry index and the inner
// path in the archive's code page, or -1 when no archive holds it.
int ResolveArchivePath(const char16_t* path, int* index, uint8_t* inner, size_t innerBytes) {
    char16_t full[kFullPathChars];
    MakeFullUpperPath(path, full, kFullPathChars);
    const size_t len = plat::WideLen(full);
    const char16_t* rest = nullptr;
    int found = -1;

    const CachedArchive* cached = nullptr;
    for (const CachedArchive& c : g_cache) {
        if (c.prefix > 0 && len > c.prefix && std::memcmp(full, c.path, c.prefix * sizeof(char16_t)) == 0 &&
            IsSep(full[c.prefix])) {
            cached = &c;
            break;
        }
    }
    if (cached != nullptr) {
        found = FindOrOpenArchive(cached->path, cached->index);
        if (found < 0) return -1;
        rest = full + cached->prefix + 1;
    } else {
        // The full path with its letters as written: the archive files are
        // looked for on disk by it.
        char16_t written[kFullPathChars];
        MakeFullPath(path, written, kFullPathChars, false);
        std::u16string prefix;
        size_t pos = 0;
        if (len >= 2 && IsSep(full[0]) && IsSep(full[1])) {
            prefix = u"\\\\";
            pos = 2;
        } else if (len >= 1 && IsSep(full[0])) {
            prefix = u"\\";  // the root of a POSIX absolute path
            pos = 1;
        }
        const char16_t* suffix = g_suffix[0] ? g_suffix : kDefaultSuffix;
        for (;;) {
            size_t end = pos;
            while (end < len && !IsSep(full[end])) ++end;
            if (end >= len) return -1;  // the file name is never an archive
            if (end == pos) return -1;  // empty component
            prefix.append(full + pos, end - pos);
            std::u16string archivePath = prefix + u"." + suffix;
            const std::u16string diskPath = std::u16string(written, end) + u"." + suffix;
            int idx = FindOrOpenArchive(archivePath.c_str(), -1, ArchiveSource(), diskPath.c_str());
            if (idx >= 0) {
                if (archivePath.size() < kFullPathChars) {
                    std::move_backward(g_cache, g_cache + kCachedArchives - 1, g_cache + kCachedArchives);
                    CachedArchive& c = g_cache[0];
                    plat::CodePageStrCopy(c.path, sizeof c.path, archivePath.c_str(), plat::CODEPAGE_UTF16LE);
                    c.prefix = prefix.size();
                    c.index = idx;
                }
                found = idx;
                rest = full + end + 1;
                break;
            }
            prefix += u'\\';
            pos = end + 1;
        }
    }
    *index = found;
    if (plat::ConvertCodePage(rest, plat::CODEPAGE_UTF16LE, inner, innerBytes,
                              g_registry[found]->archive.codePage) < 0) {
        ReleaseArchive(found);
        return -1;
    }
    return 0;
}

ArchiveFileSlot* SlotOf(uint32_t handle) {
    uint32_t slot = handle & kSlotMask;
    if (slot >= static_cast<uint32_t>(kMaxStreams)) return nullptr;
    return g_slots[slot];
}

// Upper-cases a to z of text in a code page into `out` (same size or less).
size_t UpperInto(const uint8_t* text, size_t bytes, int cp, uint8_t* out) {
    size_t i = 0, o = 0;
    while (i < bytes) {
        int n = 0;
        uint32_t c = plat::CharCodeAt(text + i, cp, &n);
        if (c == 0 || n <= 0) break;
        if (c >= 'a' && c <= 'z') {
            o += plat::PutCharCode(c - 32, cp, out + o);
        } else {
            std::memcpy(out + o, text + i, n);
            o += n;
        }
        i += n;
    }
    return o;
}

// Next match of an archive search; 0 and the record filled, or -1.
int ArchiveFindStep(ArchiveFindHandle* h, StreamFileInfo* info) {
    AssetArchive* a = h->archive;
    const int cp = a->codePage;
    ArchiveDirEntry dir;
    if (!ReadArchiveDirEntry(a, h->dir, &dir)) return -1;
    const bool hasParent = dir.parent != ARCHIVE_NONE;
    const uint64_t total = 2 + dir.fileCount;
    for (uint64_t idx = h->next; idx < total; ++idx) {
        uint8_t dots[16] = {};
        const uint8_t* name = nullptr;
        ArchiveFileEntry e;
        ArchiveNameRecord rec;
        if (idx < 2) {
            if (idx == 1 && !hasParent) continue;
            int o = plat::PutCharCode('.', cp, dots);
            if (idx == 1) plat::PutCharCode('.', cp, dots + o);
            name = dots;
        } else {
            if (!ReadArchiveFileEntry(a, ArchiveFileEntryPosition(a, dir, idx - 2), &e)) return -1;
            if (!ReadArchiveNameRecord(a, e.nameOffset, &rec)) return -1;
            name = rec.searchName;
        }
        if (!MatchWildcard(name, h->pattern, cp)) continue;
        h->next = idx + 1;
        if (info) {
            std::memset(info, 0, sizeof *info);
            if (idx < 2) {
                info->name[0] = u'.';
                if (idx == 1) info->name[1] = u'.';
                info->isDirectory = 1;
            } else {
                plat::ConvertCodePage(rec.storedName, cp, info->name, sizeof info->name,
                                      plat::CODEPAGE_UTF16LE);
                info->isDirectory = e.IsDirectory() ? 1 : 0;
                info->size = e.size;
                plat::FileTimeToDate(e.creationTime, info->creationDate);
                plat::FileTimeToDate(e.lastWriteTime, info->lastWriteDate);
            }
        }
        return 0;
    }
    h->next = total;
    return -1;
}

int ArchiveFindFirst(ArchiveFindHandle* h, AssetArchive* a, const uint8_t* innerPattern, StreamFileInfo* info) {
    WaitForArchivePreload(a);
    const int cp = a->codePage;
    size_t len = plat::CodePageStrLen(innerPattern, cp);
    // Split at the last backslash, slash or colon.
    size_t cut = SIZE_MAX, cutBytes = 0;
    for (size_t i = 0; i < len;) {
        int n = 0;
        uint32_t c = plat::CharCodeAt(innerPattern + i, cp, &n);
        if (c == '\\' || c == '/' || c == ':') {
            cut = i;
            cutBytes = n;
        }
        i += n > 0 ? n : 1;
    }
    uint8_t dirPart[kInnerPathBytes + 8] = {};
    const uint8_t* namePart = innerPattern;
    size_t nameLen = len;
    if (cut != SIZE_MAX) {
        UpperInto(innerPattern, cut, cp, dirPart);
        namePart = innerPattern + cut + cutBytes;
        nameLen = len - cut - cutBytes;
    }
    if (nameLen + 4 > sizeof h->pattern) return -1;
    std::memset(h->pattern, 0, sizeof h->pattern);
    UpperInto(namePart, nameLen, cp, h->pattern);
    h->archive = a;
    const uint64_t remembered = a->currentDir;
    if (cut != SIZE_MAX && plat::CodePageStrLen(dirPart, cp) > 0) {
        if (ChangeArchiveDirectory(a, dirPart, 1, nullptr) != 0) {
            a->currentDir = remembered;
            return -1;
        }
    }
    h->dir = a->currentDir;
    a->currentDir = remembered;
    h->next = 0;
    return ArchiveFindStep(h, info);
}


}  // namespace

const StreamTable AssetArchiveFileSystem = {
    ArchiveFsOpen,      ArchiveFsClose,     ArchiveFsTell,          ArchiveFsSeek,
    ArchiveFsRead,      ArchiveFsEof,       ArchiveFsIdle,          ArchiveFsChangeDir,
    ArchiveFsGetDir,    ArchiveFsGetDirBounded, ArchiveFsFindFirst, ArchiveFsFindNext,
    ArchiveFsFindClose,
};

namespace {

// MakeFullUpperPath, with the letters kept as they are when `upperCase` is
// false: both forms of a path have the same length, separators at the same
// places. The current directory is read only for a relative path.
void MakeFullPath(const char16_t* path, char16_t* out, size_t outChars, bool upperCase) {
    if (!out || outChars == 0) return;
    auto upper = [upperCase](char16_t c) -> char16_t {
        return (upperCase && c >= u'a' && c <= u'z') ? c - 32 : c;
    };
    auto currentDir = [&]() {
        char16_t cwdBuf[1025] = {};
        plat::GetCurrentDir(cwdBuf, 1025);
        std::u16string cwd;
        for (size_t i = 0; cwdBuf[i]; ++i) cwd += IsSep(cwdBuf[i]) ? u'\\' : upper(cwdBuf[i]);
        while (!cwd.empty() && cwd.back() == u'\\') cwd.pop_back();
        return cwd;
    };

    std::u16string result;
    if (!path) {
        result = currentDir();
        if (result.empty()) result = u"\\";
    } else {
        size_t pos = 0;
        const size_t len = plat::WideLen(path);
        if (len >= 2 && IsSep(path[0]) && IsSep(path[1])) {
            result = u"\\";  // network path: the first component adds the second
            pos = 2;
        } else if (len >= 1 && IsSep(path[0])) {
            result.clear();  // the root
            pos = 1;
        } else {
            result = currentDir();
        }
        while (pos < len) {
            size_t end = pos;
            while (end < len && !IsSep(path[end])) ++end;
            std::u16string comp;
            for (size_t i = pos; i < end; ++i) comp += upper(path[i]);
            if (end >= len) {  // final component, kept even when "." or ".."
                result += u'\\';
                result += comp;
                break;
            }
            if (comp.empty() || comp == u".") {
            } else if (comp == u"..") {
                size_t cut = result.rfind(u'\\');
                if (cut != std::u16string::npos) result.erase(cut);
            } else {
                result += u'\\';
                result += comp;
            }
            pos = end + 1;
        }
        if (result.empty()) result = u"\\";
    }
    size_t n = result.size() < outChars - 1 ? result.size() : outChars - 1;
    std::memcpy(out, result.data(), n * sizeof(char16_t));
    out[n] = 0;
}

}  // namespace

void MakeFullUpperPath(const char16_t* path, char16_t* out, size_t outChars) {
    MakeFullPath(path, out, outChars, true);
}

bool MatchWildcard(const void* nameText, const void* patternText, int cp) {
    const auto* name = static_cast<const uint8_t*>(nameText);
    const auto* pat = static_cast<const uint8_t*>(patternText);
    int nn = 0, pn = 0;
    for (;;) {
        uint32_t nc = plat::CharCodeAt(name, cp, &nn);
        uint32_t pc = plat::CharCodeAt(pat, cp, &pn);
        if (nc == 0 || pc == 0) return true;
        if (pc == '*') {
            while (plat::CharCodeAt(pat, cp, &pn) == '*') pat += pn;
            pc = plat::CharCodeAt(pat, cp, &pn);
            if (pc == 0) return true;
            for (;;) {
                nc = plat::CharCodeAt(name, cp, &nn);
                if (nc == 0) return false;
                if (nc == pc) break;
                name += nn;
            }
            name += nn;
            pat += pn;
        } else if (pc == '?' || pc == nc) {
            name += nn;
            pat += pn;
        } else {
            return false;
        }
    }
}

namespace {
// `damaged` is set when the path leads to an archive entry refused as
// damaged (named on standard error the first time).
uint32_t OpenStream(const char16_t* path, int useCache, int blocking, int asyncRead, bool* damaged);
}  // namespace

uint32_t ArchiveFsOpen(const char16_t* path, int useCache, int blocking, int asyncRead) {
    // A relative path is looked for beside the assets first, then from the
    // working directory.
    bool damaged = false;
    std::u16string beside;
    if (plat::PathBesideAssets(path, beside)) {
        if (const uint32_t handle = OpenStream(beside.c_str(), useCache, blocking, asyncRead, &damaged))
            return handle;
    }
    const uint32_t handle = OpenStream(path, useCache, blocking, asyncRead, &damaged);
    if (handle == 0 && damaged) {
        plat::EnterLock(g_lock);
        g_refusedDamaged.insert(path);
        plat::LeaveLock(g_lock);
    }
    return handle;
}

namespace {

uint32_t OpenStream(const char16_t* path, int useCache, int blocking, int asyncRead, bool* damaged) {
    if (!path) return 0;
    if (!g_initialised) InitLayer();
    plat::EnterLock(g_lock);
    if (g_slotCount >= kMaxStreams) {
        plat::LeaveLock(g_lock);
        plat::WriteLog("同時に開けるファイルの数が限界を超えました\n");
        return 0;
    }
    int idx = -1;
    for (int i = 0; i < kMaxStreams; ++i) {
        if (!g_slots[i]) {
            idx = i;
            break;
        }
    }
    auto* slot = idx >= 0 ? new (std::nothrow) ArchiveFileSlot : nullptr;
    if (!slot) {
        plat::LeaveLock(g_lock);
        plat::WriteLog("ファイルの情報を格納するメモリの確保に失敗しました\n");
        return 0;
    }
    auto fail = [&]() -> uint32_t {
        delete slot;
        plat::LeaveLock(g_lock);
        return 0;
    };
    uint8_t inner[kInnerPathBytes];
    int archiveIndex = -1;
    bool inArchive = false;
    if (g_priority == 0) {
        if (ResolveArchivePath(path, &archiveIndex, inner, sizeof inner) == 0) {
            inArchive = true;
        } else {
            slot->plain = plat::PlainFileOpen(path, useCache, blocking, asyncRead);
            if (!slot->plain) return fail();
        }
    } else {
        slot->plain = plat::PlainFileOpen(path, useCache, blocking, asyncRead);
        if (!slot->plain) {
            if (ResolveArchivePath(path, &archiveIndex, inner, sizeof inner) != 0) return fail();
            inArchive = true;
        }
    }
    if (inArchive) {
        slot->kind = 1;
        slot->archiveIndex = archiveIndex;
        std::string entry;
        if (OpenArchiveFile(&slot->file, &g_registry[archiveIndex]->archive, inner, asyncRead, &entry) != 0) {
            if (!entry.empty()) {
                *damaged = true;
                const std::string archive = ArchiveFileName(archiveIndex);
                if (g_namedDamaged.insert(archive + '\n' + entry).second)
                    std::fprintf(stderr, "cannot read the archive %s: its entry %s is damaged\n", archive.c_str(),
                                 entry.c_str());
            }
            ReleaseArchive(archiveIndex);
            return fail();
        }
    }
    g_slots[idx] = slot;
    ++g_slotCount;
    plat::LeaveLock(g_lock);
    return static_cast<uint32_t>(idx) | kHandleBits;
}

}  // namespace

int ArchiveFsClose(uint32_t handle) {
    plat::EnterLock(g_lock);
    ArchiveFileSlot* slot = SlotOf(handle);
    if (!slot) {
        plat::LeaveLock(g_lock);
        return -1;
    }
    if (slot->kind == 1) {
        ReleaseArchive(slot->archiveIndex);
        ArchiveFileClose(&slot->file);
    } else {
        plat::PlainFileClose(slot->plain);
    }
    delete slot;
    g_slots[handle & kSlotMask] = nullptr;
    --g_slotCount;
    plat::LeaveLock(g_lock);
    return 0;
}

int64_t ArchiveFsTell(uint32_t handle) {
    ArchiveFileSlot* s = SlotOf(handle);
    if (!s) return -1;
    return s->kind == 1 ? ArchiveFileTell(&s->file) : plat::PlainFileTell(s->plain);
}

int ArchiveFsSeek(uint32_t handle, int64_t offset, int origin) {
    ArchiveFileSlot* s = SlotOf(handle);
    if (!s) return -1;
    return s->kind == 1 ? ArchiveFileSeek(&s->file, offset, origin) : plat::PlainFileSeek(s->plain, offset, origin);
}

size_t ArchiveFsRead(void* buffer, size_t elementSize, size_t count, uint32_t handle) {
    ArchiveFileSlot* s = SlotOf(handle);
    if (!s || elementSize == 0) return 0;
    if (count > SIZE_MAX / elementSize) count = SIZE_MAX / elementSize;
    if (s->kind == 1) return ArchiveFileRead(&s->file, buffer, elementSize * count) / elementSize;
    return plat::PlainFileRead(buffer, elementSize * count, s->plain) / elementSize;
}

int ArchiveFsEof(uint32_t handle) {
    ArchiveFileSlot* s = SlotOf(handle);
    if (!s) return -1;
    return s->kind == 1 ? ArchiveFileEof(&s->file) : plat::PlainFileEof(s->plain);
}

int ArchiveFsIdle(uint32_t handle) {
    ArchiveFileSlot* s = SlotOf(handle);
    if (!s) return -1;
    return s->kind == 1 ? ArchiveFileIdle(&s->file) : plat::PlainFileIdle(s->plain);
}

int ArchiveFsChangeDir(const char16_t* path) {
    plat::SetCurrentDir(path);
    return 0;
}

int ArchiveFsGetDir(char16_t* buffer) {
    plat::GetCurrentDir(buffer, 1024);
    return 0;
}

int ArchiveFsGetDirBounded(char16_t* buffer, size_t bufferBytes) {
    plat::GetCurrentDir(buffer, bufferBytes / sizeof(char16_t));
    return 0;
}

intptr_t ArchiveFsFindFirst(const char16_t* pattern, StreamFileInfo* info) {
    if (!pattern) return -1;
    auto* h = new (std::nothrow) ArchiveFsFindHandle;
    if (!h) return -1;
    if (!g_initialised) InitLayer();
    uint8_t inner[kInnerPathBytes];
    int index = -1;
    plat::EnterLock(g_lock);
    int resolved = ResolveArchivePath(pattern, &index, inner, sizeof inner);
    plat::LeaveLock(g_lock);
    if (resolved != 0) {
        h->kind = 0;
        h->disk = plat::PlainFindFirst(pattern, info);
        if (h->disk == -1) {
            delete h;
            return -1;
        }
        return reinterpret_cast<intptr_t>(h);
    }
    h->kind = 1;
    h->archiveIndex = index;
    h->find = new (std::nothrow) ArchiveFindHandle;
    plat::EnterLock(g_lock);
    int r = h->find ? ArchiveFindFirst(h->find, &g_registry[index]->archive, inner, info) : -1;
    if (r != 0) ReleaseArchive(index);
    plat::LeaveLock(g_lock);
    if (r != 0) {
        delete h->find;
        delete h;
        return -1;
    }
    return reinterpret_cast<intptr_t>(h);
}

int ArchiveFsFindNext(intptr_t findHandle, StreamFileInfo* info) {
    if (findHandle == 0 || findHandle == -1) return -1;
    auto* h = reinterpret_cast<ArchiveFsFindHandle*>(findHandle);
    if (h->kind == 0) return plat::PlainFindNext(h->disk, info);
    return ArchiveFindStep(h->find, info);
}

int ArchiveFsFindClose(intptr_t findHandle) {
    if (findHandle == 0 || findHandle == -1) return 0;
    auto* h = reinterpret_cast<ArchiveFsFindHandle*>(findHandle);
    if (h->kind == 1) {
        delete h->find;
        plat::EnterLock(g_lock);
        ReleaseArchive(h->archiveIndex);
        plat::LeaveLock(g_lock);
    } else {
        plat::PlainFindClose(h->disk);
    }
    delete h;
    return 0;
}

uint64_t ArchiveFsLoadFile(const char16_t* path, void* buffer, uint64_t bufferSize) {
    uint32_t h = ArchiveFsOpen(path, 0, 1, 0);
    if (h == 0) return 0;
    ArchiveFsSeek(h, 0, 2);
    int64_t size = ArchiveFsTell(h);
    ArchiveFsSeek(h, 0, 0);
    if (size < 0) size = 0;
    if (buffer && bufferSize >= static_cast<uint64_t>(size))
        ArchiveFsRead(buffer, static_cast<size_t>(size), 1, h);
    ArchiveFsClose(h);
    return static_cast<uint64_t>(size);
}

void SetArchiveKeyString(const char* keyString) {
    // A file that did not open with the old key may open with the new one.
    if (g_lock) plat::EnterLock(g_lock);
    g_missedArchives.clear();
    if (g_lock) plat::LeaveLock(g_lock);
    if (!keyString) {
        g_keySet = false;
        return;
    }
    size_t n = std::strlen(keyString);
    if (n > 12) n = 12;
    std::memcpy(g_keyString, keyString, n);
    g_keyString[n] = 0;
    g_keySet = true;
}

void SetArchiveSuffix(const char* sjisSuffix) {
    char16_t wide[1024] = {};
    if (sjisSuffix)
        plat::ConvertCodePage(sjisSuffix, plat::CODEPAGE_SJIS, wide, sizeof wide, plat::CODEPAGE_UTF16LE);
    size_t len = plat::WideLen(wide);
    if (len > 0 && len < 64) {
        std::memcpy(g_suffix, wide, (len + 1) * sizeof(char16_t));
    } else {
        g_suffix[0] = 0;
    }
}

void SetArchivePriority(int plainFirst) { g_priority = plainFirst; }

namespace {

// The stream source namer of the layer: the archive a handle reads from.
std::string ArchiveOfHandle(uint32_t handle) {
    std::string name;
    plat::EnterLock(g_lock);
    const ArchiveFileSlot* slot = SlotOf(handle);
    if (slot && slot->kind == 1 && slot->archiveIndex >= 0 && slot->archiveIndex < kMaxArchives &&
        g_registry[slot->archiveIndex])
        name = ArchiveFileName(slot->archiveIndex);
    plat::LeaveLock(g_lock);
    return name;
}

// The stream stamper of the layer: an entry of an archive opened from a file
// or preloaded, by the archive's serial and the entry's place in its table. A
// caller's memory image may change under it: unstamped, like plain files.
std::string StampOfHandle(uint32_t handle) {
    std::string stamp;
    if (GetStreamTable() != &AssetArchiveFileSystem) return stamp;  // another table's handle
    plat::EnterLock(g_lock);
    const ArchiveFileSlot* slot = SlotOf(handle);
    if (slot && slot->kind == 1 && slot->file.archive && !slot->file.archive->callerImage)
        stamp = std::to_string(slot->file.archive->serial) + ":" + std::to_string(slot->file.entry.position);
    plat::LeaveLock(g_lock);
    return stamp;
}

// The stream damage teller of the layer: whether opening the path was
// refused for a damaged entry.
bool RefusedAsDamaged(const char* sjisPath) {
    const std::u16string path = SjisToUtf16(sjisPath);
    plat::EnterLock(g_lock);
    const bool refused = g_refusedDamaged.count(path) != 0;
    plat::LeaveLock(g_lock);
    return refused;
}

}  // namespace

int InitArchiveFileSystem() {
    if (g_initialised) return -1;
    InitLayer();
    InstallStreamTable(&AssetArchiveFileSystem);
    InstallStreamSourceNamer(&ArchiveOfHandle);
    InstallStreamStamper(&StampOfHandle);
    InstallStreamDamageTeller(&RefusedAsDamaged);
    return 0;
}

int TermArchiveFileSystem() {
    if (!g_initialised) return -1;
    // The table goes first: what the sounds keep open closes through it.
    if (GetStreamTable() == &AssetArchiveFileSystem) InstallStreamTable(nullptr);
    InstallStreamSourceNamer(nullptr);
    InstallStreamStamper(nullptr);
    InstallStreamDamageTeller(nullptr);
    plat::EnterLock(g_lock);
    SweepArchives();
    g_namedDamaged.clear();
    g_refusedDamaged.clear();
    g_missedArchives.clear();
    plat::LeaveLock(g_lock);
    plat::DeleteLock(g_lock);
    g_lock = nullptr;
    g_initialised = false;
    return 0;
}

// ------------------------------------------------ offers by archive path

namespace {

int RegisteredIndex(const char16_t* fullPath) {
    for (int i = 0; i < kMaxArchives; ++i)
        if (g_registry[i] && WideEqual(g_registry[i]->path, fullPath)) return i;
    return -1;
}

// The full path, upper-cased (as archives are registered) or with the
// letters as written (as the file is looked for on disk).
std::u16string FullPath(const char16_t* path, bool upperCase = true) {
    char16_t full[kFullPathChars];
    MakeFullPath(path, full, kFullPathChars, upperCase);
    return full;
}

}  // namespace

int ArchiveFsHasFile(const char16_t* archivePath, const char16_t* innerPath) {
    if (!archivePath || !innerPath) return 0;
    if (!g_initialised) InitLayer();
    plat::EnterLock(g_lock);
    int idx =
        FindOrOpenArchive(FullPath(archivePath).c_str(), -1, ArchiveSource(), FullPath(archivePath, false).c_str());
    int found = 0;
    if (idx >= 0) {
        AssetArchive& a = g_registry[idx]->archive;
        uint8_t inner[kInnerPathBytes];
        ArchiveFileEntry e;
        if (plat::ConvertCodePage(innerPath, plat::CODEPAGE_UTF16LE, inner, sizeof inner, a.codePage) >= 0)
            found = FindFileEntry(&a, inner, &e) ? 1 : 0;
        ReleaseArchive(idx);
    }
    plat::LeaveLock(g_lock);
    return found;
}

int ArchiveFsPreload(const char16_t* archivePath) {
    if (!archivePath) return -1;
    if (!g_initialised) InitLayer();
    ArchiveSource source;
    source.kind = 1;
    plat::EnterLock(g_lock);
    int idx = FindOrOpenArchive(FullPath(archivePath).c_str(), -1, source, FullPath(archivePath, false).c_str());
    plat::LeaveLock(g_lock);
    return idx >= 0 ? 0 : -1;
}

int ArchiveFsIsPreloadDone(const char16_t* archivePath) {
    if (!archivePath) return -1;
    plat::EnterLock(g_lock);
    int idx = RegisteredIndex(FullPath(archivePath).c_str());
    int done = idx >= 0 ? IsArchivePreloadDone(&g_registry[idx]->archive) : -1;
    plat::LeaveLock(g_lock);
    return done;
}

int ArchiveFsReleaseArchive(const char16_t* archivePath) {
    if (!archivePath) return -1;
    plat::EnterLock(g_lock);
    int idx = RegisteredIndex(FullPath(archivePath).c_str());
    if (idx >= 0) ReleaseArchive(idx);
    SweepArchives();
    plat::LeaveLock(g_lock);
    return idx >= 0 ? 0 : -1;
}

int ArchiveFsOpenMemoryArchive(void* image, uint64_t size, const char16_t* archivePath) {
    if (!image || !archivePath) return -1;
    if (!g_initialised) InitLayer();
    ArchiveSource source;
    source.kind = 2;
    source.image = image;
    source.size = size;
    plat::EnterLock(g_lock);
    int idx = FindOrOpenArchive(FullPath(archivePath).c_str(), -1, source);
    plat::LeaveLock(g_lock);
    return idx >= 0 ? 0 : -1;
}

int ArchiveFsReleaseMemoryArchive(const void* image) {
    if (!image) return -1;
    plat::EnterLock(g_lock);
    int found = -1;
    for (int i = 0; i < kMaxArchives; ++i) {
        ArchiveRegistryEntry* e = g_registry[i];
        if (e && e->archive.callerImage &&
            (e->archive.image == image || e->archive.callerImageAddress == image)) {
            ReleaseArchive(i);
            found = 0;
        }
    }
    SweepArchives();
    plat::LeaveLock(g_lock);
    return found;
}

int ArchiveFsStreamCount() { return g_slotCount; }
int ArchiveRegistryCount() { return g_registryCount; }
