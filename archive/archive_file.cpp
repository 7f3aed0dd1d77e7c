// Files opened inside an archive: compressed entries are decoded whole at
// opening, stored entries are read on demand and unscrambled as they come;
// an entry's data are checked against their checksum at its first opening.
#include <atomic>
#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_internal.h"

uint64_t NextArchiveSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {

// The contents of entries opened lately, decoded, by archive and entry: an
// open archive's data do not change, so an entry opened again is read from
// here instead of being read from the file (and decoded) again. A
// caller's memory image is read as it stands each time. Bounded in bytes,
// the least recently opened dropped first.
constexpr uint64_t kKeptBytes = 48u << 20;
constexpr uint64_t kKeptEntryMost = 4u << 20;  // bigger entries are read each time

struct KeptKey {
    uint64_t serial = 0;
    uint64_t position = 0;
    bool operator==(const KeptKey& o) const { return serial == o.serial && position == o.position; }
};
struct KeptKeyHash {
    size_t operator()(const KeptKey& k) const { return std::hash<uint64_t>()(k.serial * 0x9E3779B97F4A7C15ULL ^ k.position); }
};
struct KeptEntry {
    KeptKey key;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

struct KeptContents {
    std::mutex lock;
    std::list<KeptEntry> order;  // least recently used first
    std::unordered_map<KeptKey, std::list<KeptEntry>::iterator, KeptKeyHash> index;
    uint64_t bytes = 0;
};

KeptContents& Kept() {
    static KeptContents* kept = new KeptContents();
    return *kept;
}

bool Keepable(const AssetArchive* a, const ArchiveFileEntry& e, int async) {
    return !async && !a->callerImage && e.size > 0 && e.size <= kKeptEntryMost;
}

std::shared_ptr<const std::vector<uint8_t>> FindKept(const KeptKey& key) {
    KeptContents& k = Kept();
    std::lock_guard<std::mutex> hold(k.lock);
    auto it = k.index.find(key);
    if (it == k.index.end()) return nullptr;
    k.order.splice(k.order.end(), k.order, it->second);
    return it->second->bytes;
}

void Keep(const KeptKey& key, std::shared_ptr<const std::vector<uint8_t>> bytes) {
    KeptContents& k = Kept();
    std::lock_guard<std::mutex> hold(k.lock);
    if (k.index.count(key) != 0) return;
    k.bytes += bytes->size();
    k.order.push_back(KeptEntry{key, std::move(bytes)});
    k.index[key] = std::prev(k.order.end());
    while (k.bytes > kKeptBytes && !k.order.empty()) {
        k.bytes -= k.order.front().bytes->size();
        k.index.erase(k.order.front().key);
        k.order.pop_front();
    }
}

// Plain files on archive files that their files are done with, kept for
// the next file opened in the same archive (a few for each, closed with the
// archive): opening an entry then opens the archive file no more. Each file
// still holds a plain file of its own while it is open.
constexpr size_t kSpareFilesEach = 4;

struct SpareFile {
    uint64_t serial = 0;  // of the archive
    plat::PlainFile file = 0;
};

std::mutex& SpareLock() {
    static std::mutex* lock = new std::mutex();
    return *lock;
}

std::vector<SpareFile>& Spares() {
    static auto* spares = new std::vector<SpareFile>();
    return *spares;
}

plat::PlainFile TakeOwnFile(const AssetArchive* a) {
    {
        std::lock_guard<std::mutex> hold(SpareLock());
        std::vector<SpareFile>& spares = Spares();
        for (size_t i = spares.size(); i-- > 0;) {
            if (spares[i].serial == a->serial) {
                const plat::PlainFile file = spares[i].file;
                spares.erase(spares.begin() + static_cast<std::ptrdiff_t>(i));
                return file;
            }
        }
    }
    return plat::PlainFileOpen(a->path, 0, 1, 0);
}

// Keeps a file's own plain file for the next file of its archive, or closes
// it. One that has read up to the end goes back to the start first, so the
// end stays set on none that is kept.
void GiveBackOwnFile(const AssetArchive* a, plat::PlainFile file) {
    if (!file) return;
    if (a && a->file && !a->image && (plat::PlainFileEof(file) == 0 || plat::PlainFileSeek(file, 0, 0) == 0)) {
        std::lock_guard<std::mutex> hold(SpareLock());
        std::vector<SpareFile>& spares = Spares();
        size_t kept = 0;
        for (const SpareFile& s : spares) kept += s.serial == a->serial ? 1 : 0;
        if (kept < kSpareFilesEach) {
            spares.push_back(SpareFile{a->serial, file});
            return;
        }
    }
    plat::PlainFileClose(file);
}

void CloseSpareFiles(uint64_t serial) {
    std::vector<plat::PlainFile> closing;
    {
        std::lock_guard<std::mutex> hold(SpareLock());
        std::vector<SpareFile>& spares = Spares();
        for (size_t i = spares.size(); i-- > 0;) {
            if (spares[i].serial == serial) {
                closing.push_back(spares[i].file);
                spares.erase(spares.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    for (plat::PlainFile file : closing) plat::PlainFileClose(file);
}

// LZ data expands at most this many times (a 4-byte match item covers up to
// 8,195 bytes), so a larger entry size is a lie.
constexpr uint64_t kLzMaxExpansion = 2049;

// Decodes the LZ data of an entry into its contents; false when the block's
// sizes disagree with the entry or the stream is malformed.
bool DecodeEntry(const uint8_t* raw, const ArchiveFileEntry& e, uint8_t* contents) {
    uint32_t decoded = 0, encoded = 0;
    if (!LzBlockSizes(raw, static_cast<size_t>(e.compressedSize), &decoded, &encoded)) return false;
    if (decoded != e.size || encoded != e.compressedSize) return false;
    return LzDecode(raw, static_cast<size_t>(e.compressedSize), contents, static_cast<size_t>(e.size)) ==
           static_cast<int64_t>(e.size);
}

void FreeBuffers(ArchiveFile* f) {
    if (f->contents && !f->keptContents) plat::FreeMemory(f->contents);
    f->keptContents.reset();
    if (f->raw) plat::FreeMemory(f->raw);
    f->contents = nullptr;
    f->raw = nullptr;
}

// Reads `size` bytes as stored at the file's position; whether all came.
bool ReadWhole(void* buffer, size_t size, plat::PlainFile file) {
    const size_t got = plat::PlainFileRead(buffer, size, file);
    while (plat::PlainFileIdle(file) == 0) plat::SleepMs(1);
    return got == size;
}

void CompletePending(ArchiveFile* f) {
    while (ArchiveFileIdle(f) == 0) plat::SleepMs(1);
}

}  // namespace

int OpenArchiveFile(ArchiveFile* f, AssetArchive* a, const void* innerPath, int async, std::string* damagedEntry) {
    if (damagedEntry) damagedEntry->clear();
    if (!f || !a || !innerPath || !a->table) return -1;
    WaitForArchivePreload(a);
    *f = ArchiveFile();
    f->async = async;
    f->archive = a;
    auto fail = [&]() {
        FreeBuffers(f);
        GiveBackOwnFile(a, f->file);
        *f = ArchiveFile();
        return -1;
    };
    if (!FindFileEntry(a, innerPath, &f->entry)) return fail();
    const ArchiveFileEntry& e = f->entry;
    const uint64_t start = ArchiveDataOffset(a, e);
    const uint64_t bytes = e.IsCompressed() ? e.compressedSize : e.size;
    if (start < a->header.dataStart || start > a->fileSize || bytes > a->fileSize - start) return fail();
    // The entry's data as stored are checked against their checksum when
    // they are first read whole (below); an archive held in memory is not.
    uint8_t* check = a->checkEntries && !a->image ? &ArchiveEntryCheckOf(a, e) : nullptr;
    auto refuse = [&]() {
        *check = ARCHIVE_ENTRY_DAMAGED;
        if (damagedEntry) *damagedEntry = ArchiveEntryPath(a, e);
        return fail();
    };
    auto stored = [&](const void* data) {
        if (check == nullptr || *check != ARCHIVE_ENTRY_UNREAD) return true;
        if (!ArchiveStoredDataMatch(a, e, data)) return false;
        *check = ARCHIVE_ENTRY_SOUND;
        return true;
    };
    if (check && *check == ARCHIVE_ENTRY_DAMAGED) return refuse();
    const bool keepable = Keepable(a, e, async);
    const KeptKey key{a->serial, e.position};
    if (keepable) {
        // Kept only once read whole, and so checked.
        if (auto kept = FindKept(key)) {
            f->contents = const_cast<uint8_t*>(kept->data());
            f->keptContents = std::move(kept);
            return 0;
        }
    }
    if (!a->image) {
        f->file = TakeOwnFile(a);
        if (!f->file) return fail();
    }
    if (!e.IsCompressed()) {
        if (keepable) {
            // Read whole and kept; a read that falls short leaves the file
            // to be read as it goes.
            auto whole = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(e.size));
            const uint64_t phase = a->header.version < 5 ? start : e.size;
            bool read = false;
            if (a->image) {
                std::memcpy(whole->data(), a->image + start, whole->size());
                if (a->dataScrambled) XorArchiveData(whole->data(), whole->size(), phase, &a->key);
                read = true;
            } else if (plat::PlainFileSeek(f->file, static_cast<int64_t>(start), 0) == 0) {
                read = ReadWhole(whole->data(), whole->size(), f->file);
                if (read && !stored(whole->data())) return refuse();
                if (read) XorArchiveData(whole->data(), whole->size(), phase, &a->key);
            }
            if (read) {
                f->contents = whole->data();
                f->keptContents = whole;
                GiveBackOwnFile(a, f->file);
                f->file = 0;
                Keep(key, std::move(whole));
                return 0;
            }
        }
        // Read as it goes: its data are read through once first.
        if (check && *check == ARCHIVE_ENTRY_UNREAD) {
            if (!ArchiveFileDataMatch(a, e, f->file)) return refuse();
            *check = ARCHIVE_ENTRY_SOUND;
        }
        return 0;
    }

    if (e.compressedSize < LZ_HEADER_BYTES) return fail();
    if (e.size > (e.compressedSize - LZ_HEADER_BYTES) * kLzMaxExpansion) return fail();
    if (e.size > SIZE_MAX / 2 || e.compressedSize > SIZE_MAX / 2) return fail();
    std::shared_ptr<std::vector<uint8_t>> keeping;
    if (keepable) {
        keeping = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(e.size));
        f->contents = keeping->data();
        f->keptContents = keeping;
    } else {
        f->contents = static_cast<uint8_t*>(plat::AllocMemory(static_cast<size_t>(e.size)));
    }
    if (!f->contents) return fail();
    if (a->image) {
        const uint8_t* lz = a->image + start;
        if (a->dataScrambled) {
            f->raw = static_cast<uint8_t*>(plat::AllocMemory(static_cast<size_t>(e.compressedSize)));
            if (!f->raw) return fail();
            std::memcpy(f->raw, lz, static_cast<size_t>(e.compressedSize));
            XorArchiveData(f->raw, e.compressedSize, ArchiveDataPhase(a, e), &a->key);
            lz = f->raw;
        }
        bool ok = DecodeEntry(lz, e, f->contents);
        if (f->raw) plat::FreeMemory(f->raw);
        f->raw = nullptr;
        if (!ok) return fail();
        if (keeping) Keep(key, keeping);
        return 0;
    }
    f->raw = static_cast<uint8_t*>(plat::AllocMemory(static_cast<size_t>(e.compressedSize)));
    if (!f->raw) return fail();
    f->dataPosition = start;
    if (plat::PlainFileSeek(f->file, static_cast<int64_t>(start), 0) != 0) return fail();
    if (!ReadWhole(f->raw, static_cast<size_t>(e.compressedSize), f->file)) return fail();
    if (!stored(f->raw)) return refuse();
    if (async) {
        f->pending = 1;  // unscrambled and decoded when the read is seen done
        return 0;
    }
    XorArchiveData(f->raw, e.compressedSize, ArchiveDataPhase(a, e), &a->key);
    bool ok = DecodeEntry(f->raw, e, f->contents);
    plat::FreeMemory(f->raw);
    f->raw = nullptr;
    if (!ok) return fail();
    // Decoded whole: the file's own plain file is no longer needed, so an
    // open compressed file holds no file descriptor.
    GiveBackOwnFile(a, f->file);
    f->file = 0;
    if (keeping) Keep(key, keeping);
    return 0;
}

uint64_t ArchiveKeptBytes() {
    KeptContents& k = Kept();
    std::lock_guard<std::mutex> hold(k.lock);
    return k.bytes;
}

int ArchiveFileIdle(ArchiveFile* f) {
    if (!f) return 1;
    if (!f->async || f->pending == 0) return 1;
    if (f->file && plat::PlainFileIdle(f->file) == 0) return 0;
    const AssetArchive* a = f->archive;
    const ArchiveFileEntry& e = f->entry;
    if (f->pending == 1) {
        uint64_t phase = a->header.version < 5 ? f->dataPosition : e.size;
        XorArchiveData(f->raw, e.compressedSize, phase, &a->key);
        if (!DecodeEntry(f->raw, e, f->contents)) f->broken = 1;
        plat::FreeMemory(f->raw);
        f->raw = nullptr;
        GiveBackOwnFile(a, f->file);
        f->file = 0;
    } else if (f->pending == 2) {
        uint64_t phase = a->header.version < 5 ? f->dataPosition : e.size + f->pendingStart;
        XorArchiveData(f->pendingBuffer, f->pendingSize, phase, &a->key);
    }
    f->pending = 0;
    f->pendingBuffer = nullptr;
    f->pendingSize = 0;
    return 1;
}

size_t ArchiveFileRead(ArchiveFile* f, void* buffer, size_t bytes) {
    if (!f || !f->archive) return 0;
    if (f->pending && f->async) CompletePending(f);
    if (f->eof) return 0;
    const ArchiveFileEntry& e = f->entry;
    if (f->broken || f->position >= e.size) {
        f->eof = 1;
        return 0;
    }
    if (!buffer) return 0;
    uint64_t left = e.size - f->position;
    size_t n = bytes > left ? static_cast<size_t>(left) : bytes;
    size_t got = 0;
    const AssetArchive* a = f->archive;
    if (f->contents) {
        std::memcpy(buffer, f->contents + f->position, n);
        got = n;
    } else if (a->image) {
        uint64_t abs = ArchiveDataOffset(a, e) + f->position;
        std::memcpy(buffer, a->image + abs, n);
        if (a->dataScrambled)
            XorArchiveData(buffer, n, a->header.version < 5 ? abs : e.size + f->position, &a->key);
        got = n;
    } else if (n > 0) {
        uint64_t abs = ArchiveDataOffset(a, e) + f->position;
        f->dataPosition = abs;
        if (plat::PlainFileTell(f->file) != static_cast<int64_t>(abs) &&
            plat::PlainFileSeek(f->file, static_cast<int64_t>(abs), 0) != 0)
            return 0;
        if (f->async) {
            got = plat::PlainFileRead(buffer, n, f->file);
            f->pendingBuffer = static_cast<uint8_t*>(buffer);
            f->pendingSize = got;
            f->pendingStart = f->position;
            f->pending = 2;
        } else {
            uint64_t phase = a->header.version < 5 ? abs : e.size + f->position;
            got = ReadArchiveData(buffer, n, f->file, &a->key, phase);
        }
    }
    f->eof = 0;
    f->position += got;
    return got;
}

int ArchiveFileSeek(ArchiveFile* f, int64_t offset, int origin) {
    if (!f || !f->archive) return -1;
    CompletePending(f);
    const __int128 size = f->entry.size;
    __int128 p = origin == 1 ? static_cast<__int128>(f->position) + offset
                 : origin == 2 ? size + offset
                               : static_cast<__int128>(offset);
    if (p < 0) p = 0;
    if (p > size) p = size;
    f->position = static_cast<uint64_t>(p);
    f->eof = 0;
    return 0;
}

int64_t ArchiveFileTell(ArchiveFile* f) {
    if (!f || !f->archive) return -1;
    CompletePending(f);
    return static_cast<int64_t>(f->position);
}

int ArchiveFileEof(ArchiveFile* f) {
    if (!f || !f->archive) return -1;
    CompletePending(f);
    return f->eof ? -1 : 0;
}

int ArchiveFileClose(ArchiveFile* f) {
    if (!f) return 0;
    if (f->archive) CompletePending(f);
    FreeBuffers(f);
    GiveBackOwnFile(f->archive, f->file);
    *f = ArchiveFile();
    return 0;
}

uint64_t ArchiveFileSize(const ArchiveFile* f) { return f ? f->entry.size : 0; }

int CloseArchive(AssetArchive* a) {
    if (!a) return 0;
    if (!a->file && !a->image) return 0;
    WaitForArchivePreload(a);
    if (!a->image) {  // file-backed
        CloseSpareFiles(a->serial);
        plat::PlainFileClose(a->file);
        if (a->table) plat::FreeMemory(a->table);
    } else if (!a->callerImage) {  // preloaded
        if (a->table) plat::FreeMemory(a->table);
        plat::FreeMemory(a->image);
    } else if (a->imageCopied) {
        plat::FreeMemory(a->image);  // the table block lies inside the copy
    } else if (a->dataScrambled) {
        plat::FreeMemory(a->table);  // the unscrambled copy of the table block
    } else {
        // The caller's image, unscrambled in place: give it back as it was.
        const ArchiveHeader& h = a->header;
        if (h.version < 5) {
            XorArchiveData(a->image, a->imageSize, 0, &a->key);
        } else {
            ForEachArchiveFile(a, [&](const ArchiveFileEntry& e) {
                uint64_t bytes = e.IsCompressed() ? e.compressedSize : e.size;
                XorArchiveData(a->image + ArchiveDataOffset(a, e), bytes, e.size, &a->key);
            });
            XorArchiveData(a->image + h.tableOffset, h.tableSize, 0, &a->key);
        }
    }
    *a = AssetArchive();
    return 0;
}
