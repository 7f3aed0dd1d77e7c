// What a player does in the town between floors to grow stronger, through
// the facilities' keys: the hall's levels and bonus points, the library's
// raises, the shop's best equipment bought and put on, and random fights on
// the deepest floor reached. Reads the pages' cursors and the party as a
// player reads the screen (and, beyond it, what the road's player reads of
// a floor: player.h); writes no game state.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "player.h"

class CEventList;

namespace road {

// The key that moves a roster picker's cursor (two cards a row, the cards
// `open` names) from one card a step toward another, as a player moves it:
// to the row first (up or down, or across to the column whose card above or
// below is there), along it last; 0 when no key moves it on.
unsigned PickerKey(int at, int want, const std::function<bool(int)>& open);

// How the natural arc grows the party between its tries of a floor, as a
// player grows for the fight in front of it once that fight has beaten it.
// Ready for a fight not yet taken on: the level whose EXP pays for one and a
// half times its challenge level (a side fight is put off until then).
int ReadyFor(int challenge);
// Before a floor's first visit: ready for the lowest challenge level the
// floor shows then (the fight a player takes on first); before a later visit
// none (0), for the fights shown then have been in front of the party
// already, and those left are often the floor's hardest: it grows for one
// only once it lost there (GrowAfter).
int ReadyBefore(int visit, int challengeShown);
// What a visit not won lost of the fights the road needs: a set fight,
// random fights (a roaming enemy's fights among them, judged by its level
// as they are), or random fights alone whose foes all stood out of the
// party's reach, half again above the level lost at or more (floor 8's
// reaches: foes of level 119-124 striking the front row down on five
// meetings of six at every level from 45 to 82). A roaming enemy is never
// out of reach: the walk that met it meets it again as it stood, and only
// growing brings it in reach. (Grown for by a twentieth, as a set fight is,
// floor 16's 8160 took 7-10 visits and 30-40 losses on five floor-20 seeds
// against 4-6 and 18-27 by a tenth, 2.1-4.0 million frames against
// 1.9-4.1, and the party left the floor at the same levels, 148-178
// against 141-179.)
enum class LostTo { kSetFight, kRandomFights, kFoesOutOfReach };
LostTo LostKind(const std::vector<Figures::Defeat>& lost);
// After a visit not won: the level to grow to from the level paid, by a
// twentieth (two levels at least) where a set fight was lost, each try
// coming back to the same fight a little stronger, so that it is won not far
// past the strength it asks; by a tenth where only random fights were lost
// (foes far above the floor's own, which win when they strike first); not at
// all where only foes out of reach won, which a tenth more does not bring in
// reach: what such a walk loses to is the fights it meets on their ground,
// and the next visit walks it again (Player: across the least of that
// ground, a fight called just before it).
int GrowAfter(int level, LostTo lost);

// What the trips for random fights from one warp point paid: their EXP,
// fights met and frames (from the gate back to the town), each older trip
// counting half as much as the one after it, and the level paid when the
// last set out.
struct TripPay {
    double exp = 0, fights = 0, frames = 0;
    int level = 0;
    double perFrame() const { return frames > 0 ? exp / frames : 0; }
    // A trip added, the older halved.
    void Add(int64_t tripExp, int tripFights, int64_t tripFrames, int levelPaid);
};
// The order a trip for random fights tries a floor's lit warp points (`lit`,
// in the gate's order) in, for the party at `level` paid: first those not yet
// weighed at its strength (never set out from, or last when the level paid
// was a fifth lower: the fights that beat a weaker party may pay now), the
// deepest first (the last in the gate's order); then the others by the EXP a
// frame their trips paid, the best first, and at equal pay (none, where
// every fight was lost) by the fights met a frame: a warp point whose trips
// met no fight comes last.
std::vector<int> ByPay(const std::vector<int>& lit, const std::map<int, TripPay>& pay, int level);

// A story event whose last form waits for events of later floors: it counts
// as open on its floor only once they are finished, and the arc comes back
// to the floor for it then.
struct LaterFloorsFirst {
    int event;
    int floor;
    std::vector<int> after;
};
const std::vector<LaterFloorsFirst>& WaitingForLaterFloors();
// Whether the event still waits (false for an event that waits for nothing).
bool WaitsForLaterFloors(const CEventList& list, int event);

class NaturalPlayer {
public:
    NaturalPlayer(GameObjects& g, Player& p) : g_(g), p_(p) {}

    // In the town: the hall's level-up of everyone its EXP pays for, then
    // each joined member's bonus points spent.
    bool LevelUp();
    // In the town: the shop's most costly main piece and sub pieces the
    // money pays for, bought for the front row where they beat what it
    // wears, and put on through the camp menu.
    bool BuyAndEquip();
    // In the town: the library's raises bought with the money left (kept:
    // a share for the next piece of equipment).
    bool Raise(int64_t keep);
    // In the town: the reserve's empty slots (the formation's last eight)
    // filled through the party office with the joined members not among
    // the twelve, the strongest first; a front-row member who falls in a
    // set fight is replaced from there (player.h).
    bool FillReserve();
    // In the town: the front row chosen through the camp menu's formation
    // page, by what the status page shows: a reserve member whose life
    // times its stronger offence (Power) outdoes a front-row member's by a
    // third takes its place. Before going back for a fight met and not yet
    // won on a floor (`ahead`), its life times its strike that lands
    // hardest on that floor's foes met, as the battle showed their
    // weaknesses and as its skill list describes its strikes' elements
    // (PowerAgainst), counts instead, for a reserve member of at least half
    // the Power of the one it replaces.
    bool ChooseFront();
    int64_t Power(int member) const;
    int64_t PowerAgainst(int member, const std::vector<int>& foes) const;
    // The floor of the fight the party goes back for next (0: none).
    int ahead = 0;
    // The strongest foes of the set fights of a floor that the party has
    // met and not finished, but those it passes by.
    std::vector<int> FoesAhead(int floor) const;
    // All of the above, and the skills the new points buy.
    bool Strengthen();
    // From the town: random fights on a floor (reached by the gate and the
    // stairs), walking back and forth between far cells clear of the
    // roaming enemies, until this many more are won, the
    // EXP won pays every front-row member up to `level`, or the party's TP
    // runs low or a fight is lost; back in the town at the end. The fights
    // won. It sets out from a warp point of its own choosing (Departures),
    // not the one the floor's story picked; where no fight is in reach from
    // there it tries the next, and once none on the floor has one, the
    // floors below in turn, down to floor 1.
    int Grind(int floor, int wins, int level = 0);
    // The fights met in the last Grind (won, left or lost).
    int lastFights() const { return lastFights_; }
    // The floor the last Grind fought on (or tried last).
    int lastFloor() const { return lastFloor_; }
    // Why the last Grind met no fight (empty when it met some): each way
    // onto each floor tried.
    const std::string& lastWhy() const { return lastWhy_; }
    // The warp points a trip for random fights on a floor sets out from, in
    // the order tried: the floor's lit ones by what their trips paid
    // (ByPay); on a floor with none, the highest lit below it (and the
    // stairs up).
    std::vector<int> Departures(int floor) const;
    // The lowest level the front row's EXP pays for now, at the hall.
    int LevelPaid() const;
    // The lowest challenge level of the challenge battles the current floor
    // shows, the one a player takes on first (0: none), but for those the
    // player passes by.
    int ChallengeShown() const;

    // The stat line (0 life, 1-5 attack .. speed) a member's points go to
    // next: its stronger offence, its life and its speed in turn.
    int LineFor(int member, int given) const;

private:
    GameObjects& g_;
    Player& p_;
    int lastFights_ = 0;
    int lastFloor_ = 0;
    std::string lastWhy_;
    // Per floor, what the trips onto it paid from each warp point.
    std::map<int, std::map<int, TripPay>> pay_;
    // One trip for random fights on the floor from a warp point (Grind);
    // `arrived`: whether the party reached the floor.
    int Trip(int floor, int from, int wins, int level, bool& arrived);

    // The square's cursor on a facility and decide; true once its menu waits.
    bool Enter(int facility);
    // Frames without keys until ready() holds (at most `bound`).
    template <class Ready>
    bool Until(Ready ready, int bound = 600);
    // Whether a cell lies near a roaming enemy's ground, which random fights
    // sought out keep away from.
    bool NearFoe(Cell cell) const;
    // The joined members outside the formation's twelve slots, the
    // strongest first.
    std::vector<int> Unplaced() const;
    // A roster picker's cursor moved onto the member and decided.
    bool Pick(int member, const int& cell, const int& scroll);
    // The cursor of a formation's slot grid (the office's, the camp menu's)
    // moved onto the slot.
    bool SlotCursor(const int& cursor, int slot);
    // The cursor of a cyclic list moved to the entry with up / down.
    bool Cursor(const int& cursor, int want, int count);
};

}  // namespace road
