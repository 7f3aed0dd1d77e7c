// Shared set-up of the save-file tests: one linked set of game objects and a
// fresh save root per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/save_paths.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"

namespace saves_test {

// The long-lived objects, built once and linked as the program entry does.
struct Game {
    CSystem* system;
    CTown* town;
    CParty* party;
    CClassSkill* classSkill;
    CEquipList* equipList;
    CDungeon* dungeon;
    CEventList* eventList;
};

Game& TheGame();

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Appends value as count big-endian bytes.
void PutBE(std::vector<uint8_t>& out, uint64_t value, int count);

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Root() const { return root_; }
    std::filesystem::path SlotDir(int slot) const {
        return root_ / "save" / ("save" + std::to_string(slot));
    }

    Game& g = TheGame();
    CSystem* sys = g.system;
    CParty* party = g.party;

private:
    std::filesystem::path root_;
};

}  // namespace saves_test
