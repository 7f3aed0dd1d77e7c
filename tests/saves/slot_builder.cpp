/*
 * Holds a save slot in memory as named byte arrays plus numbered character records, and writes
 * each one out as its own file. The constructor fills in a default slot, tests then overwrite
 * single fields by element index or byte offset, and Write puts the result on disk. Multi-byte
 * values are stored highest byte first.
 */
#include "tests/saves/slot_builder.h"

#include <cstdio>

#include "tests/saves/save_fixture.h"

namespace saves_test {

namespace {

struct FileRow {
    const char* name;
    int count;
    int bytes;
};

constexpr FileRow kFixed[] = {
    {"PCF01.ngd", 100, 1},   {"PAM01.ngd", 200, 1},  {"PAC01.ngd", 200, 1},  {"PKO01.ngd", 10000, 2},
    {"PPC01.ngd", 12, 1},    {"FOE01.ngd", 1000, 1}, {"EVF01.ngd", 10000, 1}, {"EEF01.ngd", 2000, 1},
    {"EEN01.ngd", 2000, 2},
};

int WidthOf(const std::string& file) {
    for (const FileRow& s : kFixed)
        if (file == s.name) return s.bytes;
    // PEX01.ngd is not in the table and so counts as one byte per element.
    return 1;
}

}  // namespace

SlotBuilder::SlotBuilder() {
    for (const FileRow& s : kFixed) files[s.name] = std::vector<uint8_t>(s.count * s.bytes, 0);
    files["PEX01.ngd"] = std::vector<uint8_t>(217, 0);
    // This writes into PEX01.ngd, so the array has to exist by now; files.at throws for a missing
    // name.
    SetVersion(37);
    // A party of characters 1-4, the opening flags finished so that the
    // one-time patches do not run unless a test clears them.
    for (int n = 1; n <= 4; ++n) Set("PCF01.ngd", n, 1);
    for (int i = 0; i < 4; ++i) Set("PPC01.ngd", i, static_cast<uint64_t>(i + 1));
    Set("EVF01.ngd", 53, 2);
    Set("EVF01.ngd", 70, 2);
    Set("EVF01.ngd", 4040, 2);
    for (int n = 1; n <= 56; ++n) characters_[n] = Character();
}

SlotBuilder::Character::Character() {
    Level(1);
    SkillPoints(3);
}

void SlotBuilder::Character::Put(int offset, int count, uint64_t value) {
    for (int k = 0; k < count; ++k) bytes[offset + k] = static_cast<uint8_t>(value >> (8 * (count - 1 - k)));
}

void SlotBuilder::Set(const std::string& file, int index, uint64_t value) {
    const int w = WidthOf(file);
    std::vector<uint8_t>& b = files.at(file);
    // The index counts elements, not bytes: in the two-byte PKO01.ngd, index 3 with value 0x0102
    // sets byte 6 to 1 and byte 7 to 2.
    for (int k = 0; k < w; ++k) b[index * w + k] = static_cast<uint8_t>(value >> (8 * (w - 1 - k)));
}

void SlotBuilder::SetProgress(int offset, int bytes, uint64_t value) {
    std::vector<uint8_t>& b = files.at("PEX01.ngd");
    for (int k = 0; k < bytes; ++k) b[offset + k] = static_cast<uint8_t>(value >> (8 * (bytes - 1 - k)));
}

void SlotBuilder::Write(const std::filesystem::path& dir) const {
    for (const auto& [name, bytes] : files) WriteBytes(dir / name, bytes);
    for (const auto& [n, c] : characters_) {
        char name[16];
        // Number 7 becomes C07.ngd. A number first used through Char() is added to the map and
        // gets a file too.
        std::snprintf(name, sizeof name, "C%02d.ngd", n);
        WriteBytes(dir / name, c.bytes);
    }
}

}  // namespace saves_test
