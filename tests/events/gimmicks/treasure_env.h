// Fixture of the treasure and passage gimmick tests: the scene objects an
// event script talks to, linked as the program links them, and helpers to
// drive a script frame by frame with a key held.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/party.h"
#include "tables/equip_list.h"
#include "tests/support/picture_scope.h"

class TreasureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The event of a number, made through the game's factory.
    std::unique_ptr<CEvent> Make(int number, int x = 60, int y = 60, int extra = 0);
    // One frame of the script with one key kind pressed (0: none).
    EventResult Frame(CEvent& e, int keyKind = 0);
    // Frames with the key until the script's step is `step` (true) or it
    // returns a result other than EVENT_CONTINUE or `limit` frames pass.
    bool RunToStep(CEvent& e, int step, int keyKind = 0, int limit = 1000);
    // Frames with the key until the script returns a result; EVENT_CONTINUE
    // when `limit` frames pass first.
    EventResult RunToEnd(CEvent& e, int keyKind = 0, int limit = 2000);
    // Number of placed events of a number on a cell, and the extra of the last.
    int PlacedAt(int number, int x, int y, int* extra = nullptr) const;

    test_support::PictureScope pictures;  // first: freed after the scene objects
    std::unique_ptr<CSystem> system;
    std::unique_ptr<CDungeon> dungeon;
    std::unique_ptr<CParty> party;
    std::unique_ptr<CEventList> list;
    std::unique_ptr<CEquipList> items;
    EventResult lastResult = EventResult::EVENT_CONTINUE;
};
