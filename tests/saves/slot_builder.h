// Builds the files of a save slot byte by byte, independently of the game's
// own writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace saves_test {

class SlotBuilder {
public:
    SlotBuilder();

    // A fixed file element: file name, element index, value.
    void Set(const std::string& file, int index, uint64_t value);
    // A field of PEX01.ngd at a byte offset.
    void SetProgress(int offset, int bytes, uint64_t value);
    void SetVersion(int version) { SetProgress(117, 1, static_cast<uint64_t>(version)); }

    // The 373 bytes of a character file; fields by offset.
    struct Character {
        std::vector<uint8_t> bytes = std::vector<uint8_t>(373, 0);
        Character();
        void Put(int offset, int count, uint64_t value);
        void Level(uint32_t level) { Put(0, 4, level); }
        void Exp(uint64_t exp) { Put(4, 8, exp); }
        void StatRaise(int i, uint32_t v) { Put(12 + 4 * i, 4, v); }
        void SkillLevel(int slot, int level) { Put(96 + 2 * slot, 2, static_cast<uint64_t>(level)); }
        void SkillPoints(int v) {
            Put(236, 1, v < 0 ? 1 : 0);
            Put(237, 2, static_cast<uint64_t>(v < 0 ? -v : v));
        }
        void BonusStock(int v) {
            Put(239, 1, v < 0 ? 1 : 0);
            Put(240, 4, static_cast<uint64_t>(v < 0 ? -v : v));
        }
        void LevelBonus(int i, uint32_t v) { Put(68 + 4 * i, 4, v); }
    };
    Character& Char(int number) { return characters_[number]; }

    // Writes every file into dir (the slot folder).
    void Write(const std::filesystem::path& dir) const;

    std::map<std::string, std::vector<uint8_t>> files;

private:
    std::map<int, Character> characters_;
};

}  // namespace saves_test
