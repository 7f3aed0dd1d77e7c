/*
 * Builds an archive image in memory from a tree of entries, and can fill such a tree from a
 * directory on disk. BuildArchiveTreeFromDirectory reads names and file contents into nodes;
 * WriteArchive then lays out directories, names, file data and tables, compressing files through
 * LzEncode where that saves space. Table offsets depend on everything placed before them, so the
 * header is put together last. Scrambling and checksums have a fixed order: file data are summed
 * after scrambling, the table block before it.
 */
#include "archive/writer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "archive/archive.h"
#include "platform/system/files.h"

namespace {

// Appends the low `bytes` bytes of the value, lowest first; higher bits are dropped. Put(v,
// 0x0102, 4) appends 02 01 00 00.
void Put(std::vector<uint8_t>& v, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Overwrites bytes that must already exist; the vector does not grow.
void PutAt(std::vector<uint8_t>& v, size_t at, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) v[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// One directory in the planned order. Its index in the plan times the directory entry size is its
// offset in the directory table.
struct PlannedDir {
    const ArchiveWriterEntry* node;
    int parent;              // index of the parent directory, -1 for the root
    uint64_t ownEntry;       // file-table offset of the entry naming it (root: none)
    uint64_t firstFile = 0;  // offset from the start of the file table
};

// --------------------------------------------------------------- LZ coder
constexpr size_t kMinMatch = 4;
// The longest length the code can carry: 4 + 31 from the five bits in the code byte + 255 * 32
// from the length byte = 8195.
constexpr size_t kMaxMatch = 8195;
// Distances are stored minus one in at most three bytes, so 1 << 24 still fits.
constexpr size_t kMaxDistance = 1u << 24;
constexpr int kMaxHashBits = 16;
// Limits the candidates tried at each position, so repetitive input does not make the search
// quadratic; a longer match further back may be missed.
constexpr int kChainDepth = 48;

// Needs four readable bytes at p. The top bits of the product are kept, as they depend on all four
// input bytes.
uint32_t Hash4(const uint8_t* p, int bits) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - bits);
}

// Distance 256 still takes one byte, because 255 is stored; 257 takes two and 65537 takes three.
int DistanceBytes(size_t distance) {
    size_t d = distance - 1;
    return d < 0x100 ? 1 : d < 0x10000 ? 2 : 3;
}

// Escape and code byte, a length byte from length 36 up, then the distance bytes.
size_t MatchCost(size_t length, size_t distance) {
    return 2 + (length - 4 >= 32 ? 1 : 0) + DistanceBytes(distance);
}

}  // namespace

// Greedy encoder: at each position it takes the longest match found through the hash chains, or
// else emits one literal. Empty input yields just the 9-byte header.
std::vector<uint8_t> LzEncode(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    // The escape byte is the byte the input holds least often.
    size_t counts[256] = {};
    for (size_t i = 0; i < size; ++i) ++counts[data[i]];
    uint8_t escape = 0;
    for (int b = 1; b < 256; ++b)
        if (counts[b] < counts[escape]) escape = static_cast<uint8_t>(b);
    Put(out, size, 4);
    // Room for the encoded size, filled in once the length is known.
    Put(out, 0, 4);
    out.push_back(escape);

    int hashBits = 8;  // a table no larger than the input needs
    while (hashBits < kMaxHashBits && (size_t(1) << hashBits) < size) ++hashBits;
    // head holds the newest position for each hash, and prev links each position to the one before
    // it with the same hash; -1 ends a chain. Chains therefore run from near to far, which is why
    // the search can stop at the first distance that is too large.
    std::vector<int64_t> head(size_t(1) << hashBits, -1);
    std::vector<int64_t> prev(size, -1);
    auto insert = [&](size_t pos) {
        // The last three positions have no four bytes left to hash.
        if (pos + kMinMatch > size) return;
        uint32_t h = Hash4(data + pos, hashBits);
        prev[pos] = head[h];
        head[h] = static_cast<int64_t>(pos);
    };
    auto literal = [&](uint8_t b) {
        out.push_back(b);
        if (b == escape) out.push_back(escape);
    };

    size_t i = 0;
    while (i < size) {
        size_t bestLen = 0, bestDist = 0;
        if (i + kMinMatch <= size) {
            int64_t cand = head[Hash4(data + i, hashBits)];
            size_t limit = std::min(kMaxMatch, size - i);
            for (int depth = 0; cand >= 0 && depth < kChainDepth; ++depth) {
                size_t dist = i - static_cast<size_t>(cand);
                if (dist > kMaxDistance) break;
                const uint8_t* a = data + cand;
                const uint8_t* b = data + i;
                size_t len = 0;
                while (len < limit && a[len] == b[len]) ++len;
                // Strictly longer only, so among equal lengths the nearest candidate wins, with
                // the fewest distance bytes.
                if (len > bestLen) {
                    bestLen = len;
                    bestDist = dist;
                    if (len == limit) break;
                }
                cand = prev[static_cast<size_t>(cand)];
            }
        }
        size_t literalCost = 0;
        for (size_t k = 0; k < bestLen; ++k) literalCost += data[i + k] == escape ? 2 : 1;
        // A match has to save space. Four plain bytes at distance 200 cost 3 and are taken; at
        // distance 300 they cost 4 and stay literals, unless one of them is the escape byte, which
        // counts double.
        if (bestLen >= kMinMatch && MatchCost(bestLen, bestDist) < literalCost) {
            size_t l = bestLen - 4;
            int db = DistanceBytes(bestDist);
            // Length 40 at distance 300: l = 36, so l & 31 = 4 gives 32, the length-byte flag adds
            // 4 and db - 1 adds 1, making 37. With escape 10 it is written as 38, because a code
            // equal to the escape would read as an escaped literal. c is at most 254, so the
            // shifted code still fits a byte.
            unsigned c = static_cast<unsigned>(((l & 31) << 3) | (l >= 32 ? 4 : 0) | (db - 1));
            out.push_back(escape);
            out.push_back(static_cast<uint8_t>(c >= escape ? c + 1 : c));
            if (l >= 32) out.push_back(static_cast<uint8_t>(l >> 5));
            Put(out, bestDist - 1, db);
            // Positions inside the match are entered too, so later data can match from the middle
            // of it.
            for (size_t k = 0; k < bestLen; ++k) insert(i + k);
            i += bestLen;
        } else {
            literal(data[i]);
            insert(i);
            ++i;
        }
    }
    PutAt(out, 4, out.size(), 4);
    return out;
}

// Upper-cases ASCII letters alone, one whole character at a time. In Shift-JIS the second byte of
// a character can have the value of a lower-case letter, and a bytewise conversion would corrupt
// it.
std::string ArchiveUpperName(const std::string& name, int codePage) {
    std::string out;
    std::vector<uint8_t> buf(name.begin(), name.end());
    // Zero padding lets the character reader look at following bytes when the name ends in a
    // cut-off character.
    buf.resize(buf.size() + 4, 0);
    size_t i = 0;
    while (i < name.size()) {
        int n = 0;
        uint32_t c = plat::CharCodeAt(buf.data() + i, codePage, &n);
        // Guarantees progress on bytes that do not decode.
        if (n <= 0) n = 1;
        if (c >= 'a' && c <= 'z') {
            uint8_t u[4];
            int w = plat::PutCharCode(c - 32, codePage, u);
            out.append(reinterpret_cast<char*>(u), w);
        } else {
            out.append(name, i, n);
        }
        i += n;
    }
    return out;
}

// `out` is replaced only at the very end, so a failure leaves its old contents untouched.
bool WriteArchive(const ArchiveWriterEntry& root, const ArchiveWriterOptions& opt, std::vector<uint8_t>& out,
                  std::string* error) {
    auto failWith = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    const int version = opt.version;
    if (version < 1 || version > ARCHIVE_NEWEST_VERSION) return failWith("unsupported archive version");
    const bool wide = version >= 6;
    const int fieldBytes = wide ? 8 : 4;
    const int headerBytes = ArchiveHeaderBytes(version);
    const int entryBytes = ArchiveFileEntryBytes(version);
    const int dirBytes = ArchiveDirEntryBytes(version);
    // The header has a code page field only from version 4 on; older archives always get Shift-JIS
    // names.
    const int cp = version >= 4 ? opt.codePage : 932;
    const int unit = plat::CodeUnitBytes(cp);

    ArchiveKey key;
    MakeArchiveKey(opt.hasKey ? opt.keyString.substr(0, 12).c_str() : nullptr, &key);

    // Plan the directories breadth first; each one's entries are consecutive.
    std::vector<PlannedDir> dirs;
    dirs.push_back({&root, -1, ARCHIVE_NONE});
    std::vector<const ArchiveWriterEntry*> entries;
    std::vector<int> entryDirIndex;  // for directories: their planned index
    // dirs grows inside the loop, which is what makes the walk breadth first. For a root holding
    // a.txt and img/ with b.png, the entries are a.txt, img, b.png; img gets index 1 and its
    // firstFile is 2 * entryBytes.
    for (size_t d = 0; d < dirs.size(); ++d) {
        dirs[d].firstFile = entries.size() * entryBytes;
        for (const ArchiveWriterEntry& child : dirs[d].node->children) {
            int idx = -1;
            if (child.isDirectory) {
                idx = static_cast<int>(dirs.size());
                // Taken before the entry is pushed, so entries.size() is the position the entry is
                // about to get.
                dirs.push_back({&child, static_cast<int>(d), entries.size() * entryBytes});
            }
            entries.push_back(&child);
            entryDirIndex.push_back(idx);
        }
    }

    // Name table.
    std::vector<uint8_t> names;
    std::vector<uint64_t> nameOffsets;
    for (const ArchiveWriterEntry* e : entries) {
        if (e->name.empty()) return failWith("empty name in archive tree");
        std::string upper = ArchiveUpperName(e->name, cp);
        if (upper.size() + 4 > 1024) return failWith("name too long: " + e->name);
        nameOffsets.push_back(names.size());
        // Length in four-byte units, rounded so that at least one zero byte follows the text: 3
        // bytes take one unit, while 4 or 5 take two.
        size_t units = (upper.size() + 4) / 4;
        uint16_t parity = 0;
        for (unsigned char c : upper) parity = static_cast<uint16_t>(parity + c);
        Put(names, units, 2);
        Put(names, parity, 2);
        size_t at = names.size();
        names.insert(names.end(), upper.begin(), upper.end());
        names.resize(at + units * 4, 0);
        // The name as given follows the upper-cased one, ended by one zero code unit and padded so
        // the next record starts on a multiple of four.
        names.insert(names.end(), e->name.begin(), e->name.end());
        names.resize(names.size() + unit, 0);
        while (names.size() % 4) names.push_back(0);
    }

    // Data area and the file table.
    const uint64_t dataStart = headerBytes;
    std::vector<uint8_t> dataArea;
    std::vector<uint8_t> fileTable;
    for (size_t k = 0; k < entries.size(); ++k) {
        const ArchiveWriterEntry* e = entries[k];
        uint64_t attributes = e->isDirectory ? ARCHIVE_ATTR_DIRECTORY : 0x20;
        uint64_t dataOffset = 0, size = 0, compressed = ARCHIVE_NONE, checksum = 0;
        if (e->isDirectory) {
            dataOffset = static_cast<uint64_t>(entryDirIndex[k]) * dirBytes;
        } else {
            size = e->data.size();
            dataOffset = dataArea.size();
            std::vector<uint8_t> lz;
            if (opt.compress && version >= 2 && size > 0) lz = LzEncode(e->data.data(), e->data.size());
            // Compression is kept only when strictly smaller; otherwise the data are stored plain
            // and the compressed size stays ARCHIVE_NONE.
            if (!lz.empty() && lz.size() < size) {
                compressed = lz.size();
                dataArea.insert(dataArea.end(), lz.begin(), lz.end());
            } else {
                dataArea.insert(dataArea.end(), e->data.begin(), e->data.end());
            }
            uint64_t bytes = compressed == ARCHIVE_NONE ? size : compressed;
            // Must agree with the unscrambling side. Before version 5 the phase is the file
            // offset: data start 24 plus offset 100 is 124, key byte 4. From version 5 it is the
            // unpacked size, even for compressed data.
            uint64_t phase = version < 5 ? dataStart + dataOffset : size;
            // Scrambled now, so that its checksum covers the bytes as stored.
            XorArchiveData(dataArea.data() + dataOffset, bytes, phase, &key);
            checksum = ArchiveChecksum(dataArea.data() + dataOffset, bytes);
        }
        if (wide) {
            Put(fileTable, nameOffsets[k], 8);
            Put(fileTable, attributes, 8);
            Put(fileTable, e->creationTime, 8);
            Put(fileTable, checksum, 8);  // in the middle time stamp, which the reader skips
            Put(fileTable, e->lastWriteTime, 8);
            Put(fileTable, dataOffset, 8);
            Put(fileTable, size, 8);
            Put(fileTable, compressed, 8);
        } else {
            if (dataOffset > 0xFFFFFFFFULL || size > 0xFFFFFFFFULL) return failWith("archive too large for version");
            Put(fileTable, nameOffsets[k], 4);
            Put(fileTable, attributes, 4);
            Put(fileTable, e->creationTime, 8);
            Put(fileTable, checksum, 8);
            Put(fileTable, e->lastWriteTime, 8);
            Put(fileTable, dataOffset, 4);
            Put(fileTable, size, 4);
            if (version >= 2) Put(fileTable, compressed == ARCHIVE_NONE ? 0xFFFFFFFFULL : compressed, 4);
        }
    }

    // Directory table.
    std::vector<uint8_t> dirTable;
    for (const PlannedDir& d : dirs) {
        uint64_t parent = d.parent < 0 ? ARCHIVE_NONE : static_cast<uint64_t>(d.parent) * dirBytes;
        uint64_t own = d.ownEntry;  // the first field is not read
        if (!wide) {
            parent &= 0xFFFFFFFFULL;
            own &= 0xFFFFFFFFULL;
        }
        Put(dirTable, own, fieldBytes);
        Put(dirTable, parent, fieldBytes);
        Put(dirTable, d.node->children.size(), fieldBytes);
        Put(dirTable, d.firstFile, fieldBytes);
    }

    std::vector<uint8_t> table;
    table.insert(table.end(), names.begin(), names.end());
    // File and directory table offsets count from the start of the table block, not of the
    // archive.
    const uint64_t fileTableOffset = table.size();
    table.insert(table.end(), fileTable.begin(), fileTable.end());
    const uint64_t dirTableOffset = table.size();
    table.insert(table.end(), dirTable.begin(), dirTable.end());
    if (table.size() > 0xFFFFFFFFULL) return failWith("table block too large");
    // The table's own checksum in the root's first field, counted as zero.
    PutAt(table, dirTableOffset, 0, fieldBytes);
    // Taken over the finished, still unscrambled table, so it has to come after every other table
    // write and before the XOR below.
    PutAt(table, dirTableOffset, ArchiveChecksum(table.data(), table.size()), 4);
    const uint64_t tableOffset = dataStart + dataArea.size();
    if (!wide && tableOffset > 0xFFFFFFFFULL) return failWith("archive too large for version");

    std::vector<uint8_t> header;
    Put(header, ARCHIVE_MAGIC, 2);
    Put(header, version, 2);
    Put(header, table.size(), 4);
    Put(header, dataStart, fieldBytes);
    Put(header, tableOffset, fieldBytes);
    Put(header, fileTableOffset, fieldBytes);
    Put(header, dirTableOffset, fieldBytes);
    if (version >= 4) Put(header, static_cast<uint64_t>(cp), fieldBytes);

    XorArchiveData(header.data(), header.size(), 0, &key);
    // Before version 5 header, data and table share one key stream by file offset, so a whole
    // image can be unscrambled in one pass from phase 0. From version 5 the table starts its own
    // stream at 0.
    XorArchiveData(table.data(), table.size(), version < 5 ? tableOffset : 0, &key);

    out.clear();
    out.reserve(header.size() + dataArea.size() + table.size());
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), dataArea.begin(), dataArea.end());
    out.insert(out.end(), table.begin(), table.end());
    return true;
}

namespace {

bool BuildDir(const std::filesystem::path& dir, int cp, ArchiveWriterEntry& node, std::string* error, int depth) {
    namespace fs = std::filesystem;
    // The root is depth 0, so 64 nested levels pass. The limit also ends a recursion through
    // directory links that lead back up.
    if (depth > 64) {
        if (error) *error = "directory tree too deep: " + dir.string();
        return false;
    }
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        if (error) *error = "cannot read directory " + dir.string();
        return false;
    }
    for (const fs::directory_entry& de : it) {
        std::string utf8 = de.path().filename().string();
        std::vector<char> conv(utf8.size() * 4 + 8);
        if (plat::ConvertCodePage(utf8.c_str(), plat::CODEPAGE_UTF8, conv.data(), conv.size(), cp) < 0) {
            if (error) *error = "cannot convert name " + utf8;
            return false;
        }
        ArchiveWriterEntry child;
        child.name = conv.data();
        // The name must come back unchanged, or it cannot be looked up.
        std::vector<char> back(child.name.size() * 4 + 8);
        plat::ConvertCodePage(child.name.c_str(), cp, back.data(), back.size(), plat::CODEPAGE_UTF8);
        if (utf8 != back.data()) {
            if (error) *error = "name not representable in the archive's code page: " + utf8;
            return false;
        }
        // Fixed times keep the archive's bytes independent of the time stamps on disk.
        child.creationTime = ARCHIVE_FIXED_FILE_TIME;
        child.lastWriteTime = ARCHIVE_FIXED_FILE_TIME;
        if (de.is_directory(ec)) {
            child.isDirectory = true;
            if (!BuildDir(de.path(), cp, child, error, depth + 1)) return false;
        } else if (de.is_regular_file(ec)) {
            std::ifstream in(de.path(), std::ios::binary);
            if (!in) {
                if (error) *error = "cannot read " + de.path().string();
                return false;
            }
            child.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            // Entries that are neither directory nor regular file are left out, though their names
            // have already had to pass the conversion above.
            continue;
        }
        node.children.push_back(std::move(child));
    }
    // Directory iteration has no specified order; sorting by the converted name's bytes makes the
    // same tree give the same archive.
    std::sort(node.children.begin(), node.children.end(),
              [](const ArchiveWriterEntry& a, const ArchiveWriterEntry& b) { return a.name < b.name; });
    return true;
}

}  // namespace

// Discards whatever root held. The root keeps an empty name, which is accepted because
// WriteArchive writes names for its descendants alone. After a failure root may hold part of the
// tree.
bool BuildArchiveTreeFromDirectory(const std::string& dirUtf8, int codePage, ArchiveWriterEntry& root,
                                   std::string* error) {
    root = ArchiveWriterEntry();
    root.isDirectory = true;
    return BuildDir(std::filesystem::path(dirUtf8), codePage, root, error, 0);
}
