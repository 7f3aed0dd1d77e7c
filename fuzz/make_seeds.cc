// Writes seed inputs for the fuzz targets: small archives of every version
// and a few LZ blocks.
#include <cstdio>
#include <string>
#include <vector>

#include "archive/lz.h"
#include "archive/writer.h"

namespace {

// A path that cannot be opened is skipped without a message, and main still returns 0. Nothing
// here creates directories, so both output directories must exist beforehand.
void Save(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return;
    std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::fclose(fp);
}

ArchiveWriterEntry File(const std::string& name, const std::string& text) {
    ArchiveWriterEntry e;
    e.name = name;
    e.data.assign(text.begin(), text.end());
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string archives = argv[1], blocks = argv[2];
    std::string rep;
    // 1500 bytes that repeat every 5, so the compressor has long matches to find.
    for (int i = 0; i < 300; ++i) rep += "abcab";
    ArchiveWriterEntry battle;
    battle.name = "Battle";
    battle.isDirectory = true;
    battle.children = {File("BaseCircle0.png", rep), File("s.wav", "stored")};
    ArchiveWriterEntry root;
    root.isDirectory = true;
    root.children = {File("a.png", "hello"), battle};
    for (int v = 1; v <= 6; ++v) {
        ArchiveWriterOptions opt;
        opt.version = v;
        opt.hasKey = true;
        // fuzz_archive.cc opens its input with this same key, so the two must change together.
        opt.keyString = "TreeKey8";
        std::vector<uint8_t> out;
        std::string error;
        if (WriteArchive(root, opt, out, &error)) Save(archives + "/v" + std::to_string(v) + ".dxa", out);
    }
    for (const std::string& s : {std::string("ABCABCABCX"), rep, std::string(1000, '\0')}) {
        std::vector<uint8_t> block = LzEncode(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        // fuzz_lz.cc takes the first two bytes as the destination size, low byte first: 1500 is
        // 0x05DC and is written as DC 05. Two bytes hold at most 65535, so a longer sample would
        // need another layout.
        std::vector<uint8_t> in = {static_cast<uint8_t>(s.size() & 0xFF), static_cast<uint8_t>(s.size() >> 8)};
        in.insert(in.end(), block.begin(), block.end());
        Save(blocks + "/lz" + std::to_string(s.size()) + ".bin", in);
    }
    return 0;
}
