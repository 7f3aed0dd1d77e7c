// The whole story on one road: a new game from the title's town, each floor
// in story order with the events its placement makes available played
// through the frame loop (scripted battles are won at once), the town
// visited after every floor so that its scenes start when their flags say,
// and the way on to the next floor taken as the player takes it.
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "events/gimmicks/floor_links.h"
#include "player.h"
#include "tests/support/story_env.h"

class CEvent;

class RoadTest : public StoryTest {
protected:
    void SetUp() override;

    // The party of the road: roster 1-4 in the front row, strong enough for
    // any fight the frame loop runs, proof against every ailment.
    void Strengthen();
    // The party stands on the floor as a warp or a floor change leaves it.
    void OnFloor(int floor);
    // Plays every story event of the current floor that its placement makes
    // available (each placed event once per call), again and again while
    // one of them opens another; the numbers played, in order (a town scene
    // that an event led to as its negative).
    std::vector<int> PlayFloor();
    // Every town facility that has story scenes, each frame until no scene
    // starts; the numbers of the scenes played, in order.
    std::vector<int> VisitTown();
    // Takes a placed link of the kind that leads to the floor (its event must
    // be available on the current floor); the arrival event of the landing
    // cell is played too. False, with a failure, when there is none.
    bool TakeLink(FloorLinkKind kind, int toFloor);
    // The dungeon gate: the party sets out from one of the warp points the
    // gate lists on the floor (floor 1's entrance is always listed). False,
    // with a failure, when the gate lists none there.
    bool WarpTo(int floor);
    // A save to slot 1 and a load back, as a player who quits and comes back.
    void SaveAndLoad();

    // Runs frames until the game is back in the dungeon or the town with no
    // event running; a battle is won at once.
    void PlayToEnd(int limit = 60000);
    // The placed events of the current floor that could start now.
    std::vector<CEvent*> Startable() const;

    // Starts a placed event as the dungeon does: a step onto its cell, or
    // examining it from the cell below; whether that event is now running.
    bool Trigger(CEvent* e);

private:
    std::set<std::tuple<int, int, int, int>> tried_;
};

// Relay points, which the road activates for the gate's warp list.
constexpr int RELAY_POINT_EVENT = 10;
