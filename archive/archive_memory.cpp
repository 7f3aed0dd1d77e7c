// Archives held whole in memory: preloaded from their file, or a memory
// image handed over by a caller (copied, used in place keeping its data
// scrambled, or unscrambled in place and scrambled back at close).
#include <cstring>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_internal.h"

namespace {

// The data of every file at its own phase (versions 5 and 6).
void XorEachFile(AssetArchive* a, uint8_t* image) {
    // The byte count is the stored length, while the phase is the unpacked size even for a
    // compressed file: a size of 50 starts at key byte 50 mod 12 = 2. As this is an XOR, a second
    // pass would scramble the data again.
    ForEachArchiveFile(a, [&](const ArchiveFileEntry& e) {
        uint64_t bytes = e.IsCompressed() ? e.compressedSize : e.size;
        XorArchiveData(image + ArchiveDataOffset(a, e), bytes, e.size, &a->key);
    });
}

}  // namespace

// Walks the tree with an explicit stack instead of recursion. The files of one directory come in
// table order, but its last subdirectory is visited first, so callers must not rely on path order.
void ForEachArchiveFile(const AssetArchive* a, const std::function<void(const ArchiveFileEntry&)>& fn) {
    std::vector<uint64_t> stack = {a->rootDir};
    // The tree was checked at opening (no cycles); the bound only guards
    // against a table changed since.
    uint64_t budget = a->header.tableSize / ArchiveDirEntryBytes(a->header.version) + 1;
    while (!stack.empty() && budget-- > 0) {
        uint64_t pos = stack.back();
        stack.pop_back();
        ArchiveDirEntry dir;
        if (!ReadArchiveDirEntry(a, pos, &dir)) continue;
        for (uint64_t i = 0; i < dir.fileCount; ++i) {
            ArchiveFileEntry e;
            if (!ReadArchiveFileEntry(a, ArchiveFileEntryPosition(a, dir, i), &e)) break;
            if (e.IsDirectory()) {
                uint64_t off = a->format32 ? e.dataOffset : (e.dataOffset & 0xFFFFFFFFULL);
                stack.push_back(a->header.dirTableOffset + off);
            } else {
                fn(e);
            }
        }
    }
}

void WaitForArchivePreload(AssetArchive* a) {
    if (a && a->preloadPending) CompleteArchivePreload(a);
}

// Finishes the read begun by PreloadArchiveFromFile and unscrambles the image in place. Clearing
// preloadPending makes a repeated call return at once; without that, a second XOR pass would
// scramble the data again.
int CompleteArchivePreload(AssetArchive* a) {
    if (!a || !a->preloadPending) return 0;
    while (plat::PlainFileIdle(a->preloadFile) == 0) plat::SleepMs(1);
    plat::PlainFileClose(a->preloadFile);
    a->preloadFile = 0;
    // Before version 5 one key stream runs over the whole file from offset 0, header and table
    // included. From version 5 each file has its own phase, so only file data is unscrambled and
    // the header and table inside the image stay scrambled.
    if (a->header.version < 5)
        XorArchiveData(a->image, a->imageSize, 0, &a->key);
    else
        XorEachFile(a, a->image);
    a->dataScrambled = 0;
    a->preloadPending = 0;
    return 0;
}

// Also 1 for an archive that was never preloaded; 0 for null.
int IsArchivePreloadDone(const AssetArchive* a) { return a && !a->preloadPending ? 1 : 0; }

// Without completeNow, success leaves the file handle open in preloadFile and the image scrambled
// until CompleteArchivePreload runs.
int PreloadArchiveFromFile(AssetArchive* a, const char16_t* path, const char* keyString, int completeNow) {
    if (!a || !path) return -1;
    // Tested before the reset below, which would lose the handle or buffer the archive still
    // holds.
    if (a->file || a->image) return -1;
    *a = AssetArchive();
    plat::PlainFile f = plat::PlainFileOpen(path, 0, 1, 0);
    if (!f) return -1;
    plat::CodePageStrCopy(a->path, sizeof a->path, path, plat::CODEPAGE_UTF16LE);
    // Undoes whichever steps were reached; the table can be allocated even when reading it failed.
    auto fail = [&]() {
        plat::PlainFileClose(f);
        if (a->table) plat::FreeMemory(a->table);
        if (a->image) plat::FreeMemory(a->image);
        *a = AssetArchive();
        return -1;
    };
    if (ReadArchiveHeaderAndTable(a, f, keyString) != 0) return fail();
    if (a->fileSize > SIZE_MAX / 2) return fail();
    a->image = static_cast<uint8_t*>(plat::AllocMemory(static_cast<size_t>(a->fileSize)));
    if (!a->image) return fail();
    // The header and table reads moved the position; the image must start at file byte 0 so that
    // archive offsets index it directly.
    if (plat::PlainFileSeek(f, 0, 0) != 0) return fail();
    if (plat::PlainFileRead(a->image, static_cast<size_t>(a->fileSize), f) != a->fileSize) return fail();
    a->imageSize = a->fileSize;
    a->inMemory = 1;
    a->dataScrambled = 1;
    a->preloadFile = f;
    a->preloadPending = 1;
    if (completeNow) CompleteArchivePreload(a);
    return 0;
}

// Works in one of three modes: an unscrambled private copy, the caller's image left scrambled
// beside a private table, or the caller's image unscrambled in place. If both flags are set, copy
// wins. In each mode the table is unscrambled and checked before any file data is touched.
int OpenArchiveFromMemory(AssetArchive* a, void* image, uint64_t size, int copy, int keepScrambled,
                          const char* keyString, const char16_t* name) {
    if (!a || !image) return -1;
    if (a->file || a->image) return -1;
    *a = AssetArchive();
    a->fileSize = size;
    auto* src = static_cast<uint8_t*>(image);
    if (DecodeArchiveHeader(a, src, static_cast<size_t>(size), keyString) != 0) {
        *a = AssetArchive();
        return -1;
    }
    const ArchiveHeader& h = a->header;
    const bool whole = h.version < 5;  // one stream keyed by file offset
    if (copy) {
        if (size > SIZE_MAX / 2) return -1;
        auto* buf = static_cast<uint8_t*>(plat::AllocMemory(static_cast<size_t>(size)));
        if (!buf) {
            *a = AssetArchive();
            return -1;
        }
        std::memcpy(buf, src, static_cast<size_t>(size));
        XorArchiveData(buf + (whole ? 0 : h.tableOffset), whole ? size : h.tableSize, 0, &a->key);
        a->table = buf + h.tableOffset;
        if (!ValidateArchiveTree(a)) {
            plat::FreeMemory(buf);
            *a = AssetArchive();
            return -1;
        }
        if (!whole) XorEachFile(a, buf);
        a->image = buf;
        a->imageCopied = 1;
        a->callerImageAddress = image;
    } else if (keepScrambled) {
        a->table = static_cast<uint8_t*>(plat::AllocMemory(h.tableSize));
        if (!a->table) {
            *a = AssetArchive();
            return -1;
        }
        std::memcpy(a->table, src + h.tableOffset, h.tableSize);
        // Where one stream covers the file, the table begins at key phase tableOffset; otherwise
        // it has a stream of its own from 0.
        XorArchiveData(a->table, h.tableSize, whole ? h.tableOffset : 0, &a->key);
        if (!ValidateArchiveTree(a)) {
            plat::FreeMemory(a->table);
            *a = AssetArchive();
            return -1;
        }
        a->image = src;
        a->dataScrambled = 1;
    } else {
        XorArchiveData(src + (whole ? 0 : h.tableOffset), whole ? size : h.tableSize, 0, &a->key);
        a->table = src + h.tableOffset;
        if (!ValidateArchiveTree(a)) {
            // The same XOR again gives the caller its original bytes back before failing.
            XorArchiveData(src + (whole ? 0 : h.tableOffset), whole ? size : h.tableSize, 0, &a->key);
            *a = AssetArchive();
            return -1;
        }
        if (!whole) XorEachFile(a, src);
        a->image = src;
    }
    a->inMemory = 1;
    a->callerImage = 1;
    a->imageSize = size;
    if (name) plat::CodePageStrCopy(a->path, sizeof a->path, name, plat::CODEPAGE_UTF16LE);
    return 0;
}
