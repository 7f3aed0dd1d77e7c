// Shared set-up: one party with its skill and item tables wired as the
// program entry wires them.
#pragma once

#include <gtest/gtest.h>

#include "party/party.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"

// One set of tables for the whole process, built by the first call of Get and never deleted. The
// constructor links the three objects in both directions before a test can reach them.
struct TablesWorld {
    CParty* party;
    CClassSkill* skills;
    CEquipList* items;
    static TablesWorld& Get() {
        static TablesWorld world;
        return world;
    }

private:
    TablesWorld() {
        party = new CParty();
        skills = new CClassSkill();
        items = new CEquipList();
        skills->party = party;
        items->party = party;
        party->classSkill = skills;
        party->equipList = items;
    }
};

// The tests share the objects of TablesWorld, so SetUp puts back item counters, joined flags and
// records. It does not touch party->formation: a test that moves characters has to restore it.
class TablesTest : public ::testing::Test {
protected:
    CParty* party = nullptr;
    CClassSkill* skills = nullptr;
    CEquipList* items = nullptr;

    void SetUp() override {
        TablesWorld& w = TablesWorld::Get();
        party = w.party;
        skills = w.skills;
        items = w.items;
        for (int i = 0; i < ITEM_ID_COUNT; ++i) {
            CEquipList::everObtained[i] = 0;
            CEquipList::upgradeLevel[i] = 0;
            CEquipList::ownedCount[i] = 0;
        }
        for (int n = 0; n < CHARACTER_RECORD_COUNT; ++n) {
            // Characters 1 to 4 are joined as in a new party, along with the preview record.
            party->joined[n] = (n >= 1 && n <= 4) || n == PREVIEW_RECORD;
            ResetRecord(n);
        }
    }

    // Puts record n back to a new game's counters.
    void ResetRecord(int n) {
        // Leaves expRate, statBase and statEffective as they are; a test that reads them
        // recomputes or sets them first.
        CCharacter* c = party->characters[n];
        c->number = n;
        c->level = 1;
        c->exp = 0;
        c->subclass = 0;
        c->mp = c->tp = c->hp = 0;
        for (auto& v : c->statRaises) v = 0;
        for (auto& v : c->levelBonus) v = 0;
        for (auto& s : c->skills) s = {0, 0};
        for (auto& v : c->boostUnlocks) v = 0;
        for (auto& v : c->boostUses) v = 0;
        for (auto& v : c->equipment) v = 0;
        c->skillPoints = 3;
        c->levelBonusStock = 0;
        c->mpLevelDivisor = 0;
    }

    CCharacter* Rec(int n) { return party->characters[n]; }

    // Sets the level of the slot holding `skillId` after the ids are laid out.
    void Learn(int n, int skillId, int level) {
        CCharacter* c = Rec(n);
        // ResetRecord clears the skill ids, so without this call no slot would match. The
        // statistics are not recomputed after the level is set.
        c->SetBaseParameters(n);
        for (auto& s : c->skills)
            if (s.id == skillId) {
                s.level = level;
                return;
            }
        // FAIL ends only this helper; the calling test runs on.
        FAIL() << "record " << n << " has no slot for skill " << skillId;
    }
};
