// The packer's checksums: the start-up check of an archive file (its header,
// its tables and the table block's checksum) and the check of an entry's
// data against the checksum packed with them.
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "archive/archive_fs.h"
#include "archive/archive_internal.h"

namespace {

// The caller must know that all the bytes lie inside the buffer. The highest byte goes in first:
// for the two bytes 34 12 (hex), v is 0x12, then 0x1234.
uint64_t LittleEndianField(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

int FieldBytes(const AssetArchive* a) { return a->format32 ? 4 : 8; }

// A stored name (the archive's code page) in UTF-8.
std::string NameOf(const AssetArchive* a, const ArchiveFileEntry& e) {
    ArchiveNameRecord rec;
    if (!ReadArchiveNameRecord(a, e.nameOffset, &rec)) return "?";
    char utf8[4096];
    if (plat::ConvertCodePage(rec.storedName, a->codePage, utf8, sizeof utf8, plat::CODEPAGE_UTF8) < 0) return "?";
    return utf8;
}

}  // namespace

// The size is 64-bit but crc32 takes a uInt, so the data go in by pieces of at most 1 GiB: 2.5 GiB
// makes three calls. Passing one call's result as `running` to the next gives the checksum of both
// pieces joined; a size of 0 returns `running` unchanged.
uint32_t ArchiveChecksum(const void* data, uint64_t size, uint32_t running) {
    const auto* p = static_cast<const Bytef*>(data);
    uLong crc = running;
    while (size > 0) {
        const uInt n = size > 0x40000000ULL ? 0x40000000u : static_cast<uInt>(size);
        crc = crc32(crc, p, n);
        p += n;
        size -= n;
    }
    return static_cast<uint32_t>(crc);
}

// The field lies between the creation and last-write times, where ReadArchiveFileEntry skips it. A
// 32-bit entry at position 200 has it in bytes 216 to 223.
uint64_t ArchiveEntryChecksum(const AssetArchive* a, const ArchiveFileEntry& e) {
    return LittleEndianField(a->table + e.position + (a->format32 ? 16 : 24), 8);
}

// The checksum sits inside the block it covers, in the first bytes of the root directory's record,
// so zeros are summed in its place. The lengths cannot underflow, because DecodeArchiveHeader made
// sure the whole root record fits the block.
bool ArchiveTableMatchesChecksum(const AssetArchive* a) {
    const uint64_t at = a->rootDir;
    const int bytes = FieldBytes(a);
    const uint64_t field = LittleEndianField(a->table + at, bytes);
    if (field > 0xFFFFFFFFULL) return false;
    const uint8_t zeros[8] = {};
    uint32_t crc = ArchiveChecksum(a->table, at);
    crc = ArchiveChecksum(zeros, static_cast<uint64_t>(bytes), crc);
    crc = ArchiveChecksum(a->table + at + bytes, a->header.tableSize - at - bytes, crc);
    return crc == field;
}

// `stored` must be the bytes as they lie in the archive file, before unscrambling and decoding.
bool ArchiveStoredDataMatch(const AssetArchive* a, const ArchiveFileEntry& e, const void* stored) {
    const uint64_t field = ArchiveEntryChecksum(a, e);
    const uint64_t bytes = e.IsCompressed() ? e.compressedSize : e.size;
    return field <= 0xFFFFFFFFULL && ArchiveChecksum(stored, bytes) == field;
}

bool ArchiveFileDataMatch(const AssetArchive* a, const ArchiveFileEntry& e, plat::PlainFile file) {
    const uint64_t field = ArchiveEntryChecksum(a, e);
    if (field > 0xFFFFFFFFULL) return false;
    if (plat::PlainFileSeek(file, static_cast<int64_t>(ArchiveDataOffset(a, e)), 0) != 0) return false;
    uint64_t left = e.IsCompressed() ? e.compressedSize : e.size;
    // At most 1 MiB is held at a time. An empty entry gives an empty buffer and skips the loop, so
    // it matches only a field of 0.
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(left, 1 << 20)));
    uint32_t crc = 0;
    while (left > 0) {
        const size_t n = left < buffer.size() ? static_cast<size_t>(left) : buffer.size();
        if (plat::PlainFileRead(buffer.data(), n, file) != n) return false;
        crc = ArchiveChecksum(buffer.data(), n, crc);
        left -= n;
    }
    return crc == field;
}

uint8_t& ArchiveEntryCheckOf(AssetArchive* a, const ArchiveFileEntry& e) {
    // try_emplace leaves an earlier outcome alone; only an entry not met before starts as unread.
    return a->entryChecks.try_emplace(e.position, ARCHIVE_ENTRY_UNREAD).first->second;
}

std::string ArchiveEntryPath(const AssetArchive* a, const ArchiveFileEntry& wanted) {
    struct Dir {
        uint64_t position;
        std::string prefix;
    };
    std::vector<Dir> dirs = {{a->rootDir, ""}};
    // The tree was checked at opening: each directory is reached once.
    for (size_t d = 0; d < dirs.size(); ++d) {
        ArchiveDirEntry dir;
        if (!ReadArchiveDirEntry(a, dirs[d].position, &dir)) continue;
        for (uint64_t i = 0; i < dir.fileCount; ++i) {
            ArchiveFileEntry e;
            if (!ReadArchiveFileEntry(a, ArchiveFileEntryPosition(a, dir, i), &e)) break;
            const std::string name = dirs[d].prefix + NameOf(a, e);
            if (e.IsDirectory()) {
                const uint64_t off = a->format32 ? e.dataOffset : (e.dataOffset & 0xFFFFFFFFULL);
                dirs.push_back({a->header.dirTableOffset + off, name + "/"});
            } else if (e.position == wanted.position) {
                return name;
            }
        }
    }
    return "?";
}

ArchiveCheck CheckArchiveFile(const std::string& utf8Path, const char* keyString) {
    const std::u16string path = Utf8ToUtf16(utf8Path);
    // OpenArchiveFromFile returns -1 for every failure, so this probe is what tells a missing file
    // from a damaged one.
    plat::PlainFile probe = plat::PlainFileOpen(path.c_str(), 0, 1, 0);
    if (!probe) return ARCHIVE_CHECK_MISSING;
    plat::PlainFileClose(probe);
    AssetArchive archive;
    // The open checks the header and the tree of the table block: every
    // record inside the block, every file's data inside the archive file.
    if (OpenArchiveFromFile(&archive, path.c_str(), keyString) != 0) return ARCHIVE_CHECK_DAMAGED;
    // The result is taken before CloseArchive, which frees the table.
    const ArchiveCheck result = ArchiveTableMatchesChecksum(&archive) ? ARCHIVE_CHECK_OK : ARCHIVE_CHECK_DAMAGED;
    CloseArchive(&archive);
    return result;
}
