// archive_tool: lists, extracts and packs asset archives.
//
//   archive_tool list ARCHIVE [--key K]
//   archive_tool extract ARCHIVE OUTDIR [--key K]
//   archive_tool pack DIR ARCHIVE [--key K] [--version N] [--no-compress]
//   archive_tool key K
//
// The key defaults to the build's archive key string. `pack` makes the
// contents of DIR the archive's root, so `pack tree/img1 IMG1.DXA` stores
// tree/img1/Battle/X.png as Battle\X.png. Names are stored in Shift-JIS.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/writer.h"
#include "platform/system/files.h"
#include "platform/platform.h"

#ifndef ARCHIVE_KEY_STRING
// Used when the build defines no key string; --key replaces either one at run time.
#define ARCHIVE_KEY_STRING ""
#endif

namespace {

// Returns 2 so that main can pass a wrong command line on as the exit status, apart from the 1 of
// a failed operation.
int Usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  archive_tool list ARCHIVE [--key K]\n"
                 "  archive_tool extract ARCHIVE OUTDIR [--key K]\n"
                 "  archive_tool pack DIR ARCHIVE [--key K] [--version N] [--no-compress]\n"
                 "  archive_tool key K\n");
    return 2;
}

// The buffer allows four UTF-8 bytes per counted unit plus room for the terminator: a length of 3
// gets 20 bytes. The result ends at the first zero byte.
std::string ToUtf8(const uint8_t* text, int cp) {
    size_t len = plat::CodePageStrLen(text, cp);
    std::vector<char> buf(len * 4 + 8);
    plat::ConvertCodePage(text, cp, buf.data(), buf.size(), plat::CODEPAGE_UTF8);
    return buf.data();
}

// An entry keeps two spellings of its path: the archive's own bytes, needed to open it again, and
// UTF-8 for messages and paths on disk.
struct Item {
    std::string inner;  // archive code page, '\\' separators
    std::string shown;  // UTF-8, '/' separators
    ArchiveFileEntry entry;
    // False when the name of this entry or of a folder above it is empty,
    // "." or "..", or holds a separator: such a path could lead out of the
    // folder it is extracted into.
    bool safe = true;
};

bool SafeName(const std::string& utf8Name) {
    if (utf8Name.empty() || utf8Name == "." || utf8Name == "..") return false;
    // The explicit length 3 keeps the zero byte in the search set; a plain literal would end
    // before it. The backslash is refused on every platform, since on Windows it separates
    // folders.
    return utf8Name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Lists the tree depth first and adds a folder before its contents. When a read fails it returns
// false at once, but the entries found so far stay in items for the caller.
bool Walk(AssetArchive& a, uint64_t dirPos, const std::string& inner, const std::string& shown, bool safe,
          int depth, std::vector<Item>& items) {
    // Ends the recursion when damaged folder offsets form a loop, which would otherwise exhaust
    // the stack.
    if (depth > 256) return false;
    ArchiveDirEntry dir;
    if (!ReadArchiveDirEntry(&a, dirPos, &dir)) return false;
    for (uint64_t i = 0; i < dir.fileCount; ++i) {
        ArchiveFileEntry e;
        ArchiveNameRecord rec;
        if (!ReadArchiveFileEntry(&a, ArchiveFileEntryPosition(&a, dir, i), &e)) return false;
        if (!ReadArchiveNameRecord(&a, e.nameOffset, &rec)) return false;
        size_t nlen = plat::CodePageStrLen(rec.storedName, a.codePage);
        std::string name(reinterpret_cast<const char*>(rec.storedName), nlen);
        std::string sep;
        // Entries of the root get no separator: "Battle" stays as it is, and a file in it becomes
        // "Battle\X.png". The separator is encoded in the archive's code page like the rest of the
        // path.
        if (!inner.empty()) {
            uint8_t b[4];
            int n = plat::PutCharCode('\\', a.codePage, b);
            sep.assign(reinterpret_cast<char*>(b), n);
        }
        const std::string utf8Name = ToUtf8(rec.storedName, a.codePage);
        // The flag is passed down, so one refused folder name also marks whatever lies below it.
        Item it{inner + sep + name, shown + (shown.empty() ? "" : "/") + utf8Name, e, safe && SafeName(utf8Name)};
        items.push_back(it);
        if (e.IsDirectory()) {
            // Outside the 32-bit format the low half of the field alone locates the folder record:
            // 0x100000040 gives 0x40. The result counts from the start of the directory table.
            uint64_t off = a.format32 ? e.dataOffset : (e.dataOffset & 0xFFFFFFFFULL);
            // The paths come from the local item, not from the vector, because the recursion adds
            // to items and may move its elements.
            if (!Walk(a, a.header.dirTableOffset + off, it.inner, it.shown, it.safe, depth + 1, items)) return false;
        }
    }
    return true;
}

bool OpenFromDisk(AssetArchive& a, const std::string& path, const std::string& key) {
    std::u16string wide = Utf8ToUtf16(path);
    if (OpenArchiveFromFile(&a, wide.c_str(), key.c_str()) != 0) {
        std::fprintf(stderr, "archive_tool: cannot open archive %s (missing, damaged or another key)\n",
                     path.c_str());
        return false;
    }
    return true;
}

std::string Terminated(const std::string& s, int cp) {
    std::string t = s;
    // Four zero bytes end the name even where one character of the code page takes up to four
    // bytes.
    t.append(4, '\0');
    (void)cp;
    return t;
}

int List(const std::string& path, const std::string& key) {
    AssetArchive a;
    if (!OpenFromDisk(a, path, key)) return 1;
    std::vector<Item> items;
    // A failed walk does not stop the listing: the entries read before the failure are printed,
    // and the exit status becomes 1.
    bool ok = Walk(a, a.rootDir, "", "", true, 0, items);
    std::printf("version %d, code page %d, %zu entries\n", a.header.version, a.codePage, items.size());
    for (const Item& it : items) {
        if (it.entry.IsDirectory())
            std::printf("%12s %12s  %s/\n", "dir", "", it.shown.c_str());
        else if (it.entry.IsCompressed())
            std::printf("%12llu %12llu  %s\n", static_cast<unsigned long long>(it.entry.size),
                        static_cast<unsigned long long>(it.entry.compressedSize), it.shown.c_str());
        else
            std::printf("%12llu %12s  %s\n", static_cast<unsigned long long>(it.entry.size), "stored",
                        it.shown.c_str());
    }
    CloseArchive(&a);
    return ok ? 0 : 1;
}

// Works in two passes over the same item list: names are checked for the whole archive first, then
// entries are written one at a time. A failure in the second pass skips or shortens that entry,
// and the rest still go on; the exit status records it.
int Extract(const std::string& path, const std::string& outDir, const std::string& key) {
    namespace fs = std::filesystem;
    AssetArchive a;
    if (!OpenFromDisk(a, path, key)) return 1;
    std::vector<Item> items;
    bool ok = Walk(a, a.rootDir, "", "", true, 0, items);
    // Names that could lead out of the output folder refuse the whole
    // archive before anything is written.
    int unsafe = 0;
    for (const Item& it : items) {
        if (it.safe) continue;
        // The count goes on after the tenth message, so 25 refused names give ten lines and a
        // total of 25.
        if (++unsafe <= 10)
            std::fprintf(stderr, "archive_tool: refusing entry \"%s\": its name leads out of the output folder\n",
                         it.shown.c_str());
    }
    if (unsafe > 0) {
        std::fprintf(stderr, "archive_tool: %s holds %d such entries; nothing extracted\n", path.c_str(), unsafe);
        CloseArchive(&a);
        return 1;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    // The folder is created first and its links are resolved, so that it can be compared with the
    // resolved targets below.
    const fs::path base = fs::weakly_canonical(fs::absolute(outDir, ec), ec);
    for (const Item& it : items) {
        fs::path target = fs::path(outDir) / fs::path(it.shown);
        // A link already in the output folder must not carry a write out of it.
        const fs::path resolved = fs::weakly_canonical(fs::absolute(target, ec), ec);
        // Compares whole path components, not characters. With base /tmp/out, /tmp/out/a.png runs
        // through the base and has a part left over, so it passes; /tmp/out2/a.png differs at out2
        // and is refused. A target equal to the base itself is refused as well.
        const auto [end, rest] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
        if (end != base.end() || rest == resolved.end()) {
            std::fprintf(stderr, "archive_tool: refusing entry \"%s\": it would be written outside %s\n",
                         it.shown.c_str(), outDir.c_str());
            ok = false;
            continue;
        }
        if (it.entry.IsDirectory()) {
            fs::create_directories(target, ec);
            continue;
        }
        // A file's folder is made here too, so writing it does not depend on the folder's own
        // entry.
        fs::create_directories(target.parent_path(), ec);
        ArchiveFile f;
        std::string inner = Terminated(it.inner, a.codePage);
        if (OpenArchiveFile(&f, &a, inner.data(), 0) != 0) {
            std::fprintf(stderr, "archive_tool: cannot read %s\n", it.shown.c_str());
            ok = false;
            continue;
        }
        std::vector<uint8_t> data(static_cast<size_t>(it.entry.size));
        // An empty file skips the read; 0 bytes then match its size and an empty file is written.
        size_t got = data.empty() ? 0 : ArchiveFileRead(&f, data.data(), data.size());
        ArchiveFileClose(&f);
        // After a short read the bytes that did arrive are still written, but the run ends with
        // status 1.
        if (got != data.size()) {
            std::fprintf(stderr, "archive_tool: short read of %s\n", it.shown.c_str());
            ok = false;
        }
        std::ofstream out(target, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(got));
        if (!out) {
            std::fprintf(stderr, "archive_tool: cannot write %s\n", target.string().c_str());
            ok = false;
        }
    }
    CloseArchive(&a);
    return ok ? 0 : 1;
}

// The archive is built completely in memory before the disk is touched, so an error in the tree or
// the options leaves no output behind.
int Pack(const std::string& dir, const std::string& archivePath, const std::string& key, int version,
         bool compress) {
    ArchiveWriterEntry root;
    std::string error;
    if (!BuildArchiveTreeFromDirectory(dir, plat::CODEPAGE_SJIS, root, &error)) {
        std::fprintf(stderr, "archive_tool: %s\n", error.c_str());
        return 1;
    }
    ArchiveWriterOptions opt;
    opt.version = version;
    opt.codePage = plat::CODEPAGE_SJIS;
    opt.hasKey = !key.empty();
    opt.keyString = key;
    opt.compress = compress;
    std::vector<uint8_t> bytes;
    if (!WriteArchive(root, opt, bytes, &error)) {
        std::fprintf(stderr, "archive_tool: %s\n", error.c_str());
        return 1;
    }
    // Writing goes to a second name first, so a failed write leaves an existing archive as it was.
    std::string tmp = archivePath + ".tmp";
    {
        // The inner block closes the stream before the rename; Windows does not normally rename a
        // file that is still open.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "archive_tool: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, archivePath, ec);
    if (ec) {
        std::fprintf(stderr, "archive_tool: cannot write %s\n", archivePath.c_str());
        return 1;
    }
    return 0;
}

int PrintKey(const std::string& keyString) {
    ArchiveKey key;
    MakeArchiveKey(keyString.empty() ? nullptr : keyString.c_str(), &key);
    // Two digits per byte with a space between them: 0x0a and 0xff print as "0a ff".
    for (int i = 0; i < ARCHIVE_KEY_BYTES; ++i) std::printf(i ? " %02x" : "%02x", key.bytes[i]);
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string key = ARCHIVE_KEY_STRING;
    int version = ARCHIVE_NEWEST_VERSION;
    bool compress = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Options may stand before, between or after the plain arguments. One without its value
        // falls through to args, so "list A --key" counts three arguments and ends in the usage
        // text.
        if (a == "--key" && i + 1 < argc) {
            key = argv[++i];
        } else if (a == "--version" && i + 1 < argc) {
            version = std::atoi(argv[++i]);
        } else if (a == "--no-compress") {
            compress = false;
        } else if (a == "--help" || a == "-h") {
            // Help that was asked for counts as success, so the 2 from Usage is dropped.
            Usage();
            return 0;
        } else {
            args.push_back(a);
        }
    }
    plat::SetLogEnabled(false);
    if (args.empty()) return Usage();
    const std::string& cmd = args[0];
    if (cmd == "list" && args.size() == 2) return List(args[1], key);
    if (cmd == "extract" && args.size() == 3) return Extract(args[1], args[2], key);
    if (cmd == "pack" && args.size() == 3) return Pack(args[1], args[2], key, version, compress);
    if (cmd == "key" && args.size() == 2) return PrintKey(args[1]);
    return Usage();
}
