// The packer's checksums and the start-up check of an archive file: its
// header and tables, and every file's data byte for byte against the
// checksum packed with it.
#include <zlib.h>

#include <string>
#include <vector>

#include "archive/archive_fs.h"
#include "archive/archive_internal.h"

namespace {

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

// Whether a file's data, read from the archive file, match its checksum.
bool DataMatch(const AssetArchive* a, const ArchiveFileEntry& e, std::vector<uint8_t>& buffer) {
    const uint64_t field = ArchiveEntryChecksum(a, e);
    if (field > 0xFFFFFFFFULL) return false;
    uint64_t left = e.IsCompressed() ? e.compressedSize : e.size;
    if (plat::PlainFileSeek(a->file, static_cast<int64_t>(ArchiveDataOffset(a, e)), 0) != 0) return false;
    uint32_t crc = 0;
    while (left > 0) {
        const size_t n = left < buffer.size() ? static_cast<size_t>(left) : buffer.size();
        if (plat::PlainFileRead(buffer.data(), n, a->file) != n) return false;
        crc = ArchiveChecksum(buffer.data(), n, crc);
        left -= n;
    }
    return crc == field;
}

}  // namespace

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

uint64_t ArchiveEntryChecksum(const AssetArchive* a, const ArchiveFileEntry& e) {
    return LittleEndianField(a->table + e.position + (a->format32 ? 16 : 24), 8);
}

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

ArchiveCheck CheckArchiveFile(const std::string& utf8Path, const char* keyString, std::string* damagedEntry) {
    if (damagedEntry) damagedEntry->clear();
    const std::u16string path = Utf8ToUtf16(utf8Path);
    plat::PlainFile probe = plat::PlainFileOpen(path.c_str(), 0, 1, 0);
    if (!probe) return ARCHIVE_CHECK_MISSING;
    plat::PlainFileClose(probe);
    AssetArchive archive;
    // The open checks the header and the tree of the table block.
    if (OpenArchiveFromFile(&archive, path.c_str(), keyString) != 0) return ARCHIVE_CHECK_DAMAGED;
    ArchiveCheck result = ArchiveTableMatchesChecksum(&archive) ? ARCHIVE_CHECK_OK : ARCHIVE_CHECK_DAMAGED;
    // Every file in table order, which is the order of the data area, so
    // the archive file is read once from start to end.
    std::vector<uint8_t> buffer(1 << 20);
    struct Dir {
        uint64_t position;
        std::string prefix;
    };
    std::vector<Dir> dirs = {{archive.rootDir, ""}};
    for (size_t d = 0; d < dirs.size() && result == ARCHIVE_CHECK_OK; ++d) {
        ArchiveDirEntry dir;
        if (!ReadArchiveDirEntry(&archive, dirs[d].position, &dir)) break;
        for (uint64_t i = 0; i < dir.fileCount && result == ARCHIVE_CHECK_OK; ++i) {
            ArchiveFileEntry e;
            if (!ReadArchiveFileEntry(&archive, ArchiveFileEntryPosition(&archive, dir, i), &e)) break;
            const std::string name = dirs[d].prefix + NameOf(&archive, e);
            if (e.IsDirectory()) {
                const uint64_t off = archive.format32 ? e.dataOffset : (e.dataOffset & 0xFFFFFFFFULL);
                dirs.push_back({archive.header.dirTableOffset + off, name + "/"});
            } else if (!DataMatch(&archive, e, buffer)) {
                result = ARCHIVE_CHECK_DAMAGED;
                if (damagedEntry) *damagedEntry = name;
            }
        }
    }
    CloseArchive(&archive);
    return result;
}
