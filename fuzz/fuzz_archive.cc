// libFuzzer target: an arbitrary archive file opened and read through the
// archive reader and through the file layer.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_fs.h"
#include "platform/system/files.h"
#include "platform/platform.h"

namespace {

std::string g_dir;
std::string g_start;

void Walk(AssetArchive& a, uint64_t dirPos, const std::string& inner, int depth) {
    if (depth > 32) __builtin_trap();  // the reader rejects cycles, so depth stays small
    ArchiveDirEntry dir;
    if (!ReadArchiveDirEntry(&a, dirPos, &dir)) return;
    for (uint64_t i = 0; i < dir.fileCount && i < 64; ++i) {
        ArchiveFileEntry e;
        ArchiveNameRecord rec;
        if (!ReadArchiveFileEntry(&a, ArchiveFileEntryPosition(&a, dir, i), &e)) return;
        if (!ReadArchiveNameRecord(&a, e.nameOffset, &rec)) return;
        std::string name(reinterpret_cast<const char*>(rec.storedName),
                         plat::CodePageStrLen(rec.storedName, a.codePage));
        std::string path = inner.empty() ? name : inner + "\\" + name;
        if (e.IsDirectory()) {
            uint64_t off = a.format32 ? e.dataOffset : (e.dataOffset & 0xFFFFFFFFULL);
            Walk(a, a.header.dirTableOffset + off, path, depth + 1);
            continue;
        }
        std::string z = path;
        z.append(4, '\0');
        for (int async = 0; async < 2; ++async) {
            ArchiveFile f;
            if (OpenArchiveFile(&f, &a, z.data(), async) != 0) continue;
            uint8_t buf[4096];
            while (ArchiveFileRead(&f, buf, sizeof buf) > 0) ArchiveFileIdle(&f);
            ArchiveFileSeek(&f, -7, 2);
            ArchiveFileRead(&f, buf, 100);
            ArchiveFileEof(&f);
            ArchiveFileClose(&f);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::SetLogEnabled(false);
    // Relative paths are read from the scratch directory only, not from
    // beside the fuzz program.
    plat::SetAssetDir("");
    char cwd[4096];
    g_start = getcwd(cwd, sizeof cwd) ? cwd : ".";
    // The script hands over a scratch directory; the archive is written there
    // for every input.
    const char* dir = std::getenv("FUZZ_WORK_DIR");
    if (dir && *dir) {
        g_dir = dir;
    } else {
        char tmpl[] = "/tmp/fuzz_archive_XXXXXX";
        g_dir = mkdtemp(tmpl);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (chdir(g_dir.c_str()) != 0) return 0;
    const std::string path = g_dir + "/IMG1.DXA";
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return 0;
    std::fwrite(data, 1, size, fp);
    std::fclose(fp);

    // The reader directly.
    std::u16string wide = Utf8ToUtf16(path);
    AssetArchive a;
    if (OpenArchiveFromFile(&a, wide.c_str(), "TreeKey8") == 0) {
        Walk(a, a.rootDir, "", 0);
        // Again with each file's data checked against its checksum, as the
        // file layer opens them.
        a.checkEntries = 1;
        Walk(a, a.rootDir, "", 0);
        ArchiveFileEntry e;
        FindFileEntry(&a, "A\\B\\C.PNG\0", &e);
        ChangeArchiveDirectory(&a, "\\X\\..\\Y\0", 1, nullptr);
        CloseArchive(&a);
    }

    // The same bytes as a memory image, in each way of holding one.
    for (int mode = 0; mode < 3; ++mode) {
        std::vector<uint8_t> image(data, data + size);
        AssetArchive m;
        if (OpenArchiveFromMemory(&m, image.data(), image.size(), mode == 0, mode == 1, "TreeKey8", nullptr) == 0) {
            Walk(m, m.rootDir, "", 0);
            CloseArchive(&m);
            if (std::memcmp(image.data(), data, size) != 0) __builtin_trap();  // given back as it was
        }
    }

    // The file layer, as the game reads.
    InitArchiveFileSystem();
    SetArchiveKeyString("TreeKey8");
    std::vector<uint8_t> out;
    ReadStreamFile("img1/a.png", out);
    ReadStreamFile("img1/Battle/BaseCircle0.png", out);
    StreamFileInfo info;
    intptr_t h = ArchiveFsFindFirst(u"img1/*", &info);
    if (h != -1) {
        for (int i = 0; i < 64 && ArchiveFsFindNext(h, &info) == 0; ++i) {
        }
        ArchiveFsFindClose(h);
    }
    TermArchiveFileSystem();
    if (chdir(g_start.c_str()) != 0) return 0;
    return 0;
}
