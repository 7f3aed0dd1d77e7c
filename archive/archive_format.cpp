// Archive format: opening an archive from its file, the checks of its
// tables, name keys, the directory walk and the file lookup.
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_internal.h"

namespace {

// Reading byte by byte makes the result independent of the host's byte order and of the alignment
// of p. The caller checks the bounds.
uint64_t Le(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// a + b <= limit without overflow.
bool FitsIn(uint64_t a, uint64_t b, uint64_t limit) { return a <= limit && b <= limit - a; }

bool IsSeparator(uint32_t c) { return c == '\\' || c == '/'; }

// Whether the whole text (archive code page) equals an ASCII text.
bool TextIs(const void* text, int codePage, const char* ascii) {
    const auto* p = static_cast<const uint8_t*>(text);
    for (;; ++ascii) {
        int n = 0;
        uint32_t c = plat::CharCodeAt(p, codePage, &n);
        // The terminator is compared like any other character, so a longer text fails: for ".x"
        // against ".", the x meets the terminating 0.
        if (c != static_cast<unsigned char>(*ascii)) return false;
        if (c == 0) return true;
        p += n;
    }
}

// The text is stepped through by whole characters, since in some code pages the second byte of a
// character can have the value of a backslash.
bool HasSeparator(const void* text, int codePage) {
    const auto* p = static_cast<const uint8_t*>(text);
    for (;;) {
        int n = 0;
        uint32_t c = plat::CharCodeAt(p, codePage, &n);
        if (c == 0) return false;
        if (IsSeparator(c)) return true;
        p += n;
    }
}

// The lengths must be compared first: a record's units can exceed what key.name holds, and only
// equal units keep memcmp inside it. The compared bytes include the zero padding.
bool KeyEqualsRecord(const ArchiveNameKey& key, const ArchiveNameRecord& rec) {
    return key.units == rec.units && key.parity == rec.parity &&
           std::memcmp(key.name, rec.searchName, static_cast<size_t>(key.units) * 4) == 0;
}

// Directory offsets in the records count from the directory table, while positions such as
// currentDir and rootDir count from the start of the table block.
uint64_t DirPosition(const AssetArchive* a, uint64_t offsetInDirTable) {
    return a->header.dirTableOffset + offsetInDirTable;
}

// The directory a directory entry leads to (position in the table block).
uint64_t ChildDirPosition(const AssetArchive* a, const ArchiveFileEntry& e) {
    uint64_t off = a->format32 ? e.dataOffset : (e.dataOffset & 0xFFFFFFFFULL);
    return DirPosition(a, off);
}

// Steps into the subdirectory named by the key; false when there is none.
bool StepInto(AssetArchive* a, const ArchiveNameKey& key) {
    ArchiveDirEntry dir;
    if (!ReadArchiveDirEntry(a, a->currentDir, &dir)) return false;
    for (uint64_t i = 0; i < dir.fileCount; ++i) {
        ArchiveFileEntry e;
        if (!ReadArchiveFileEntry(a, ArchiveFileEntryPosition(a, dir, i), &e)) return false;
        if (!e.IsDirectory()) continue;
        ArchiveNameRecord rec;
        if (!ReadArchiveNameRecord(a, e.nameOffset, &rec)) return false;
        if (KeyEqualsRecord(key, rec)) {
            uint64_t target = ChildDirPosition(a, e);
            ArchiveDirEntry probe;
            if (!ReadArchiveDirEntry(a, target, &probe)) return false;
            a->currentDir = target;
            return true;
        }
    }
    return false;
}

// Checks every directory reachable from the root once: records inside the
// table block, file data inside the archive file, each directory reached by
// exactly one path (no cycles), parents pointing back where they came from.
bool ValidateTree(const AssetArchive* a) {
    const uint64_t tableSize = a->header.tableSize;
    const int entryBytes = ArchiveFileEntryBytes(a->header.version);
    const int dirBytes = ArchiveDirEntryBytes(a->header.version);
    // Indexed by a directory's byte position in the table block, not by a running number.
    std::vector<bool> visited(tableSize + 1, false);
    // This budget is shared by the whole tree, so directories that claim overlapping runs of
    // entries cannot make the walk much longer than the table itself.
    uint64_t entriesLeft = tableSize / entryBytes;  // no more entries than fit the table
    struct Item {
        uint64_t dir;
        uint64_t parent;
    };
    // An explicit stack keeps deep nesting from using up the call stack.
    std::vector<Item> stack;
    stack.push_back({a->rootDir, ARCHIVE_NONE});
    visited[a->rootDir] = true;
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        ArchiveDirEntry dir;
        if (!ReadArchiveDirEntry(a, it.dir, &dir)) return false;
        // Only the root may lack a parent. For another directory, the parent offset turned into a
        // position must equal the directory whose entry led here; the \"..\" step relies on it.
        if (it.parent == ARCHIVE_NONE) {
            if (dir.parent != ARCHIVE_NONE) return false;
        } else if (dir.parent == ARCHIVE_NONE || DirPosition(a, dir.parent) != it.parent) {
            return false;
        }
        // Checked before the multiplication below: with the count bounded by the table's size,
        // fileCount * entryBytes cannot overflow.
        if (dir.fileCount > entriesLeft) return false;
        entriesLeft -= dir.fileCount;
        // The sum is proved to fit first, so that the next check can form fileTable + firstFile
        // without wrapping.
        if (!FitsIn(a->fileTable, dir.firstFile, tableSize)) return false;
        if (!FitsIn(a->fileTable + dir.firstFile, dir.fileCount * entryBytes, tableSize)) return false;
        for (uint64_t i = 0; i < dir.fileCount; ++i) {
            ArchiveFileEntry e;
            if (!ReadArchiveFileEntry(a, ArchiveFileEntryPosition(a, dir, i), &e)) return false;
            // The record is read only to prove that the name is well formed; its contents are not
            // used here.
            ArchiveNameRecord rec;
            if (!ReadArchiveNameRecord(a, e.nameOffset, &rec)) return false;
            if (e.IsDirectory()) {
                uint64_t child = ChildDirPosition(a, e);
                // Must come before the lookup in `visited`, which would otherwise be indexed out
                // of range. An entry that leads back to the root is refused by that lookup, as the
                // root was marked at the start.
                if (!FitsIn(child, dirBytes, tableSize)) return false;
                if (visited[child]) return false;
                visited[child] = true;
                stack.push_back({child, it.dir});
            } else {
                uint64_t start = a->header.dataStart;
                uint64_t bytes = e.IsCompressed() ? e.compressedSize : e.size;
                if (!FitsIn(start, e.dataOffset, a->fileSize)) return false;
                if (!FitsIn(start + e.dataOffset, bytes, a->fileSize)) return false;
                // File data never shares bytes with the table block.
                const uint64_t from = start + e.dataOffset;
                // Two ranges overlap when each starts before the other ends. With a table at 100
                // of 100 bytes, 50 bytes of data from 50 end at 100 and pass, while 51 bytes are
                // refused. Empty data overlap nothing.
                if (bytes > 0 && from < a->header.tableOffset + tableSize && a->header.tableOffset < from + bytes)
                    return false;
            }
        }
    }
    return true;
}

void ResetArchive(AssetArchive* a) { *a = AssetArchive(); }

}  // namespace

bool IsArchiveCodePage(uint64_t cp) {
    switch (cp) {
        case 932: case 936: case 949: case 950: case 1200: case 1201: case 32766: case 32767:
        case 65001: return true;
        default: return false;
    }
}

bool ReadArchiveFileEntry(const AssetArchive* a, uint64_t position, ArchiveFileEntry* e) {
    const int bytes = ArchiveFileEntryBytes(a->header.version);
    if (!a->table || !FitsIn(position, bytes, a->header.tableSize)) return false;
    const uint8_t* p = a->table + position;
    *e = ArchiveFileEntry();
    // The position serves as the entry's identity: the checksum outcomes and the kept contents are
    // filed under it, and ArchiveEntryChecksum finds its field from it.
    e->position = position;
    if (a->format32) {
        e->nameOffset = Le(p, 4);
        e->attributes = Le(p + 4, 4);
        e->creationTime = Le(p + 8, 8);
        e->lastWriteTime = Le(p + 24, 8);
        e->dataOffset = Le(p + 32, 4);
        e->size = Le(p + 36, 4);
        // Records of versions 0 and 1 end after the size field, so compressedSize keeps its
        // default there. The 32-bit all-ones marker is widened to ARCHIVE_NONE so that callers
        // test one value for both formats.
        if (a->header.version >= 2) {
            uint64_t c = Le(p + 40, 4);
            e->compressedSize = c == 0xFFFFFFFFULL ? ARCHIVE_NONE : c;
        }
    } else {
        // Only the low 32 bits are the offset in the 64-bit layout.
        e->nameOffset = Le(p, 8) & 0xFFFFFFFFULL;
        e->attributes = Le(p + 8, 8);
        e->creationTime = Le(p + 16, 8);
        e->lastWriteTime = Le(p + 32, 8);
        e->dataOffset = Le(p + 40, 8);
        e->size = Le(p + 48, 8);
        e->compressedSize = Le(p + 56, 8);
    }
    return true;
}

// The record's first field is skipped; in the root's record it holds the table checksum that
// ArchiveTableMatchesChecksum reads.
bool ReadArchiveDirEntry(const AssetArchive* a, uint64_t position, ArchiveDirEntry* d) {
    const int bytes = ArchiveDirEntryBytes(a->header.version);
    if (!a->table || !FitsIn(position, bytes, a->header.tableSize)) return false;
    const uint8_t* p = a->table + position;
    if (a->format32) {
        uint64_t parent = Le(p + 4, 4);
        d->parent = parent == 0xFFFFFFFFULL ? ARCHIVE_NONE : parent;
        d->fileCount = Le(p + 8, 4);
        d->firstFile = Le(p + 12, 4);
    } else {
        uint64_t parent = Le(p + 8, 8);
        // The marker is tested before masking, because the mask would cut it down and the root
        // would seem to have a parent.
        d->parent = parent == ARCHIVE_NONE ? ARCHIVE_NONE : (parent & 0xFFFFFFFFULL);
        d->fileCount = Le(p + 16, 8) & 0xFFFFFFFFULL;
        d->firstFile = Le(p + 24, 8) & 0xFFFFFFFFULL;
    }
    return true;
}

// A record is a 2-byte length in 4-byte units, a 2-byte sum, the search name, then the stored name
// with its terminator. At position 100 with 3 units, the search name takes bytes 104 to 115 and
// the stored name starts at 116.
bool ReadArchiveNameRecord(const AssetArchive* a, uint64_t nameOffset, ArchiveNameRecord* r) {
    const uint64_t size = a->header.tableSize;
    const uint64_t base = a->nameTable;
    if (!a->table || !FitsIn(base, nameOffset, size) || !FitsIn(base + nameOffset, 4, size)) return false;
    const uint8_t* p = a->table + base + nameOffset;
    r->units = static_cast<uint16_t>(Le(p, 2));
    r->parity = static_cast<uint16_t>(Le(p + 2, 2));
    uint64_t searchBytes = static_cast<uint64_t>(r->units) * 4;
    uint64_t stored = base + nameOffset + 4 + searchBytes;
    // A length of 0 is refused; MakeNameKey yields at least one unit even for an empty name.
    if (r->units == 0 || !FitsIn(base + nameOffset + 4, searchBytes, size)) return false;
    // The stored name must end inside the block.
    int unit = plat::CodeUnitBytes(a->codePage);
    bool terminated = false;
    // Steps by code units from the start of the name, so that in a two-byte code page the zero
    // halves of two neighbouring characters are not taken for the end.
    for (uint64_t q = stored; q + unit <= size; q += unit) {
        bool zero = true;
        for (int k = 0; k < unit; ++k)
            if (a->table[q + k]) zero = false;
        if (zero) {
            terminated = true;
            break;
        }
    }
    if (!terminated) return false;
    // Both pointers point into the table block and are valid only while the archive stays open.
    r->searchName = p + 4;
    r->storedName = a->table + stored;
    return true;
}

// a->fileSize must be set before the call, as the offsets are checked against it. `raw` is left
// unchanged: the work is done on the copy in `head`.
int DecodeArchiveHeader(AssetArchive* a, const uint8_t* raw, size_t avail, const char* keyString) {
    MakeArchiveKey(keyString, &a->key);
    uint8_t head[48] = {};
    if (avail < 4) return -1;
    std::memcpy(head, raw, 4);
    XorArchiveData(head, 4, 0, &a->key);
    if (Le(head, 2) != ARCHIVE_MAGIC) {
        // The first try has already altered `head`, so the bytes are copied again from `raw`. If
        // the fallback key fits, it stays in a->key and is used for the table and the data as
        // well.
        MakeFallbackArchiveKey(&a->key);
        std::memcpy(head, raw, 4);
        XorArchiveData(head, 4, 0, &a->key);
        if (Le(head, 2) != ARCHIVE_MAGIC) return -1;
    }
    ArchiveHeader& h = a->header;
    h.magic = ARCHIVE_MAGIC;
    h.version = static_cast<uint16_t>(Le(head + 2, 2));
    // The version decides the header's length and layout, so an unknown one is refused before
    // either is used.
    if (h.version > ARCHIVE_NEWEST_VERSION) return -1;
    const size_t bytes = static_cast<size_t>(ArchiveHeaderBytes(h.version));
    if (avail < bytes) return -1;
    std::memcpy(head + 4, raw + 4, bytes - 4);
    XorArchiveData(head + 4, bytes - 4, 4, &a->key);  // the continuation of the first 4 bytes
    h.tableSize = static_cast<uint32_t>(Le(head + 4, 4));
    if (h.version < 6) {
        a->format32 = 1;
        h.dataStart = Le(head + 8, 4);
        h.tableOffset = Le(head + 12, 4);
        h.fileTableOffset = Le(head + 16, 4);
        h.dirTableOffset = Le(head + 20, 4);
        // Headers before version 4 have no code page field. The value read is kept in the header,
        // while a->codePage gets 932 when that value is not accepted.
        h.codePage = h.version >= 4 ? Le(head + 24, 4) : 932;
        a->codePage = IsArchiveCodePage(h.codePage) ? static_cast<int>(h.codePage) : 932;
    } else {
        a->format32 = 0;
        h.dataStart = Le(head + 8, 8);
        h.tableOffset = Le(head + 16, 8);
        h.fileTableOffset = Le(head + 24, 8);
        h.dirTableOffset = Le(head + 32, 8);
        h.codePage = Le(head + 40, 8);
        a->codePage = (h.codePage >> 32) == 0 && IsArchiveCodePage(h.codePage)
                          ? static_cast<int>(h.codePage)
                          : 932;
    }
    // Every offset of the header must lie inside the file and the block.
    const uint64_t dirBytes = ArchiveDirEntryBytes(h.version);
    if (!FitsIn(h.tableOffset, h.tableSize, a->fileSize)) return -1;
    if (h.dataStart > a->fileSize) return -1;
    if (h.fileTableOffset > h.tableSize) return -1;
    // The root's whole record must fit, not just its offset: ValidateTree and the table checksum
    // both start from it.
    if (!FitsIn(h.dirTableOffset, dirBytes, h.tableSize)) return -1;
    // Name offsets count from the very start of the table block.
    a->nameTable = 0;
    a->fileTable = h.fileTableOffset;
    a->rootDir = h.dirTableOffset;
    a->currentDir = a->rootDir;
    return 0;
}

bool ValidateArchiveTree(const AssetArchive* a) { return ValidateTree(a); }

// On failure a->table may already be allocated; the caller frees it, as OpenArchiveFromFile does.
int ReadArchiveHeaderAndTable(AssetArchive* a, plat::PlainFile f, const char* keyString) {
    int64_t fileSize = plat::PlainFileSize(f);
    if (fileSize < 0) return -1;
    a->fileSize = static_cast<uint64_t>(fileSize);
    uint8_t raw[48] = {};
    // A file shorter than the largest header is still read: 30 bytes give want = 30, and
    // DecodeArchiveHeader decides whether that is enough for the version found.
    size_t want = a->fileSize < sizeof raw ? static_cast<size_t>(a->fileSize) : sizeof raw;
    if (plat::PlainFileSeek(f, 0, 0) != 0 || plat::PlainFileRead(raw, want, f) != want) return -1;
    if (DecodeArchiveHeader(a, raw, want, keyString) != 0) return -1;
    const ArchiveHeader& h = a->header;
    a->table = static_cast<uint8_t*>(plat::AllocMemory(h.tableSize));
    if (!a->table) return -1;
    if (plat::PlainFileSeek(f, static_cast<int64_t>(h.tableOffset), 0) != 0) return -1;
    // Before version 5 the key stream runs with the position in the file; from version 5 on it
    // starts again at 0 for the table.
    uint64_t tablePhase = h.version < 5 ? h.tableOffset : 0;
    if (ReadArchiveData(a->table, h.tableSize, f, &a->key, tablePhase) != h.tableSize) return -1;
    return ValidateTree(a) ? 0 : -1;
}

int OpenArchiveFromFile(AssetArchive* a, const char16_t* path, const char* keyString) {
    if (!a || !path) return -1;
    // An archive already open is refused, since the reset below would lose its file and buffers.
    if (a->file || a->image) return -1;
    ResetArchive(a);
    plat::PlainFile f = plat::PlainFileOpen(path, 0, 1, 0);
    if (!f) return -1;
    // Keep the path as it exists on disk, so every file opened inside the
    // archive reopens it without a case-insensitive search.
    std::u16string real = Utf8ToUtf16(ResolvePlainPath(Utf16ToUtf8(path)));
    // The path as given is the fallback when no real path was found or it has 1024 or more UTF-16
    // units.
    const char16_t* keep = !real.empty() && real.size() < 1024 ? real.c_str() : path;
    plat::CodePageStrCopy(a->path, sizeof a->path, keep, plat::CODEPAGE_UTF16LE);
    if (ReadArchiveHeaderAndTable(a, f, keyString) != 0) {
        plat::PlainFileClose(f);
        if (a->table) plat::FreeMemory(a->table);
        ResetArchive(a);
        return -1;
    }
    // Set only on success. CloseArchive takes an archive with neither file nor image as not open
    // and does nothing.
    a->file = f;
    return 0;
}

// Turns one path component into the form of a record's search name: ASCII letters in upper case,
// other characters copied as they are, zero padding up to a multiple of 4 bytes. It stops at a
// separator or the end, and returns -1 when the name is too long for the key.
int MakeNameKey(const AssetArchive* a, ArchiveNameKey* key, const void* text, size_t* length) {
    const int cp = a->codePage;
    const auto* p = static_cast<const uint8_t*>(text);
    size_t out = 0;
    size_t in = 0;
    uint16_t parity = 0;
    std::memset(key->name, 0, sizeof key->name);
    for (;;) {
        int n = 0;
        uint32_t c = plat::CharCodeAt(p + in, cp, &n);
        if (c == 0 || IsSeparator(c)) break;
        uint8_t bytes[4];
        int w;
        if (c >= 'a' && c <= 'z') {
            w = plat::PutCharCode(c - 32, cp, bytes);
        } else {
            std::memcpy(bytes, p + in, n);
            w = n;
        }
        // Four bytes are kept free at the end, so the padding counted in `units` lies inside the
        // array.
        if (out + w + 4 > sizeof key->name) return -1;
        for (int k = 0; k < w; ++k) {
            key->name[out + k] = bytes[k];
            parity = static_cast<uint16_t>(parity + bytes[k]);
        }
        out += w;
        in += n;
    }
    // At least one zero byte is counted: 5 bytes of name give 9 / 4 = 2 units, and 8 bytes give 12
    // / 4 = 3.
    key->units = static_cast<uint16_t>((out + 4) / 4);
    key->parity = parity;
    // The length is in bytes of the input and leaves out the separator, so the caller can find
    // what ended the component.
    if (length) *length = in;
    return 0;
}

int ChangeArchiveDirectory(AssetArchive* a, const void* path, int restoreOnFailure,
                           ArchiveNameKey* keyOut) {
    if (!a || !a->table || !path) return -1;
    WaitForArchivePreload(a);
    const int cp = a->codePage;
    // These special names count only as the whole path; inside a longer path, components are
    // looked up as ordinary names.
    if (TextIs(path, cp, ".")) return 0;
    if (TextIs(path, cp, "\\") || TextIs(path, cp, "/")) {
        a->currentDir = a->rootDir;
        return 0;
    }
    if (TextIs(path, cp, "..")) {
        ArchiveDirEntry dir;
        if (!ReadArchiveDirEntry(a, a->currentDir, &dir) || dir.parent == ARCHIVE_NONE) return -1;
        a->currentDir = DirPosition(a, dir.parent);
        return 0;
    }
    const uint64_t remembered = a->currentDir;
    ArchiveNameKey local;
    ArchiveNameKey* key = keyOut ? keyOut : &local;
    if (!HasSeparator(path, cp)) {
        if (MakeNameKey(a, key, path, nullptr) != 0) return -1;
        // No restoring is needed here, as a failed StepInto does not move currentDir.
        return StepInto(a, *key) ? 0 : -1;
    }
    const auto* p = static_cast<const uint8_t*>(path);
    size_t pos = 0;
    for (;;) {
        size_t len = 0;
        if (MakeNameKey(a, key, p + pos, &len) != 0) {
            if (restoreOnFailure) a->currentDir = remembered;
            return -1;
        }
        int n = 0;
        uint32_t after = plat::CharCodeAt(p + pos + len, cp, &n);
        // An empty component before a separator means the root, so \"/maps\" first goes to the
        // root and then steps into maps.
        if (len == 0 && IsSeparator(after)) {
            a->currentDir = a->rootDir;
        } else if (!StepInto(a, *key)) {
            // Without restoring, currentDir stays at the last directory entered and the key holds
            // the component that failed. WalkToFileEntry depends on both.
            if (restoreOnFailure) a->currentDir = remembered;
            return -1;
        }
        if (after == 0) return 0;
        int n2 = 0;
        // n is the width of the separator just met. For \"data/maps/\" the text ends right after
        // it, and the walk is done without an empty last component.
        if (plat::CharCodeAt(p + pos + len + n, cp, &n2) == 0) return 0;  // trailing separator
        pos += len + n;
    }
}

int ChangeArchiveDirectoryCp(AssetArchive* a, const void* path, int codePage) {
    if (!a || !path) return -1;
    uint8_t converted[4096];
    // Names are compared byte by byte in the archive's own code page, so the path must be
    // converted first; one that cannot be converted into the buffer fails.
    if (plat::ConvertCodePage(path, codePage, converted, sizeof converted, a->codePage) < 0) return -1;
    return ChangeArchiveDirectory(a, converted, 1, nullptr);
}

namespace {

// Lookups made before, by archive, directory and inner path: an open
// archive's tables do not change, so a path looked up again is answered
// without walking its directories. A caller's memory image is walked each
// time. Forgotten whole when it grows past its bound.
constexpr size_t kLookupsKept = 1u << 16;
// In bytes. Paths this long or longer are walked each time, which bounds the size of a key.
constexpr size_t kLookupPathMost = 512;

// Misses are kept too, with `found` false, so asking again for an absent file costs no walk.
struct Lookup {
    bool found = false;
    ArchiveFileEntry entry;
};

struct Lookups {
    std::mutex lock;
    std::unordered_map<std::string, Lookup> byKey;
};

Lookups& KeptLookups() {
    // Never deleted, so lookups made while other static objects are being destroyed still find it.
    static Lookups* lookups = new Lookups();
    return *lookups;
}

// The key of a lookup, or "" when it is not kept.
std::string LookupKey(const AssetArchive* a, const void* innerPath) {
    if (a->callerImage) return std::string();
    const auto* p = static_cast<const uint8_t*>(innerPath);
    const int unit = plat::CodeUnitBytes(a->codePage);
    size_t bytes = 0;
    for (;; bytes += unit) {
        if (bytes >= kLookupPathMost) return std::string();
        bool zero = true;
        for (int k = 0; k < unit; ++k)
            if (p[bytes + k]) zero = false;
        if (zero) break;
    }
    // The serial keeps archives apart, and the current directory is included because the same
    // relative path can lead elsewhere from another one. The key is raw bytes and may contain
    // zeros. Case is not folded, so two spellings of a name get two records.
    std::string key(sizeof a->serial + sizeof a->currentDir + bytes, '\0');
    std::memcpy(key.data(), &a->serial, sizeof a->serial);
    std::memcpy(key.data() + sizeof a->serial, &a->currentDir, sizeof a->currentDir);
    std::memcpy(key.data() + sizeof a->serial + sizeof a->currentDir, p, bytes);
    return key;
}

// For \"dir/a.txt\" the directory walk enters dir and fails on a.txt, leaving currentDir at dir
// and the key made from a.txt; the scan then looks for a file of that name there. The caller's
// currentDir is put back before returning.
bool WalkToFileEntry(AssetArchive* a, const void* innerPath, ArchiveFileEntry* entry) {
    const uint64_t remembered = a->currentDir;
    ArchiveNameKey key;
    if (!HasSeparator(innerPath, a->codePage)) {
        if (MakeNameKey(a, &key, innerPath, nullptr) != 0) return false;
    } else if (ChangeArchiveDirectory(a, innerPath, 0, &key) == 0) {
        a->currentDir = remembered;  // the path names a directory
        return false;
    }
    bool found = false;
    ArchiveDirEntry dir;
    if (ReadArchiveDirEntry(a, a->currentDir, &dir)) {
        for (uint64_t i = 0; i < dir.fileCount && !found; ++i) {
            ArchiveFileEntry e;
            if (!ReadArchiveFileEntry(a, ArchiveFileEntryPosition(a, dir, i), &e)) break;
            if (e.IsDirectory()) continue;
            ArchiveNameRecord rec;
            if (!ReadArchiveNameRecord(a, e.nameOffset, &rec)) break;
            if (KeyEqualsRecord(key, rec)) {
                *entry = e;
                found = true;
            }
        }
    }
    a->currentDir = remembered;
    return found;
}

}  // namespace

bool FindFileEntry(AssetArchive* a, const void* innerPath, ArchiveFileEntry* entry) {
    if (!a || !a->table || !innerPath) return false;
    const std::string key = LookupKey(a, innerPath);
    Lookups& kept = KeptLookups();
    if (!key.empty()) {
        std::lock_guard<std::mutex> hold(kept.lock);
        auto it = kept.byKey.find(key);
        if (it != kept.byKey.end()) {
            if (it->second.found) *entry = it->second.entry;
            return it->second.found;
        }
    }
    // The walk runs without the lock. Two threads may both walk for the same key; emplace then
    // keeps the first record.
    Lookup made;
    made.found = WalkToFileEntry(a, innerPath, &made.entry);
    if (made.found) *entry = made.entry;
    if (!key.empty()) {
        std::lock_guard<std::mutex> hold(kept.lock);
        if (kept.byKey.size() >= kLookupsKept) kept.byKey.clear();
        kept.byKey.emplace(key, made);
    }
    return made.found;
}

// The starting point in the key stream for an entry's data. In version 4, data at file position
// 1000 start at phase 1000; from version 5 on, an entry of 300 bytes starts at 300 wherever it
// lies, and the size is the unpacked one even for compressed data.
uint64_t ArchiveDataPhase(const AssetArchive* a, const ArchiveFileEntry& e) {
    return a->header.version < 5 ? ArchiveDataOffset(a, e) : e.size;
}
