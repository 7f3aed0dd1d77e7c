// Scenes started from the command line. A run may skip the title and begin
// a new game straight in a battle, on a floor, in the endless corridor, in an
// event or in the town,
// with a ready-made party, event flags and items, and a first action chosen
// in advance; at its end
// it may write a small JSON summary of where the game stands.
//
// The set-up goes through the same objects and steps the game itself uses:
// the new game of the title, the town square's refresh of the party, the
// departure of the dungeon gate, the deep hole's way into the corridor, the
// random encounter, and the event starts of the town and the dungeon.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct GameObjects;
struct RunOptions;

enum class StartKind : int {
    NONE = 0,  // the title, as in a normal run
    BATTLE = 1,
    FLOOR = 2,
    EVENT = 3,
    TOWN = 4,
    CORRIDOR = 5,
};

struct StartEnemy {
    int id = 0;
    int variant = 1;
};

// The forms of --start, --party, --cast and --state-out, read but not yet
// checked against the game's classes.
struct StartPlan {
    StartKind kind = StartKind::NONE;
    std::vector<StartEnemy> enemies;  // battle: 1-5 enemies, in slot order
    int floor = 0;                    // floor
    bool cellGiven = false;
    int x = 0;
    int y = 0;
    int event = 0;          // event
    int depth = 0;          // corridor
    std::vector<int> party;  // roster numbers in formation order (empty: the new game's)
    int partyLevel = 0;      // 0: the members keep their level
    int cast = -1;           // action id of the first member's first action (-1: none)
    std::string stateOut;    // JSON summary path (empty: none)
    std::vector<std::pair<int, int>> flags;  // event flag, value
    std::vector<std::pair<int, int>> items;  // item id, count held
    bool winBattles = false;  // every battle won as it begins (captures only)
};

// Reads the start options. False, with a one-line message, for a form that
// is malformed or out of range; ids are checked later, by StartSession::Begin.
bool ParseStartPlan(const RunOptions& options, StartPlan& plan, std::string& error);

// Arrival cell of a floor: the first warp point of the dungeon gate on that
// floor. False for a floor that has none.
bool FloorArrivalCell(int floor, int& x, int& y);

// Result of the last battle that ended in the run ("" while none has).
const char* BattleResultName(int battleState);

class StartSession {
public:
    explicit StartSession(StartPlan plan);

    // Checks the plan's ids against the game's classes and puts the game in
    // the planned scene. False, with a message, when an id has no class or
    // a floor or cell cannot be used; the run must then end.
    bool Begin(GameObjects& g, std::string& error);

    // After every frame: fills the caster's gauge as the battle's intro ends
    // so that it acts first, gives it its planned action when its first
    // command comes, watches that action play, wins a battle under way when
    // the plan wins them, and notes the result of a battle that ended.
    void AfterFrame(GameObjects& g);

    // While the planned action is still to come: another action in its
    // place (a benchmark copies one battle and casts a different action in
    // each copy). The id must have a class.
    void Recast(int id);

    // The summary as JSON text, and written to the plan's file (false with a
    // message when the file cannot be written).
    std::string StateJson(const GameObjects& g) const;
    bool WriteState(const GameObjects& g, std::string& error) const;

    // With --cast: one line on stderr saying whether the planned action was
    // cast (its play began) and whether its play ended.
    void ReportCast() const;

    const StartPlan& plan() const { return plan_; }
    bool castPending() const { return castPending_; }
    bool castPlayed() const { return castPlayed_; }
    bool castEnded() const { return castEnded_; }
    const std::string& battleResult() const { return battleResult_; }
    int battlesWon() const { return battlesWon_; }

private:
    bool CheckIds(GameObjects& g, std::string& error) const;
    void NewGame(GameObjects& g) const;
    bool StartBattle(GameObjects& g, std::string& error);
    bool StartFloor(GameObjects& g, std::string& error);
    bool StartEvent(GameObjects& g, std::string& error);
    void StartCorridor(GameObjects& g);
    void TakeFirstCommand(GameObjects& g);
    void GiveCasterTheFirstTurn(GameObjects& g);
    void WatchCast(GameObjects& g);
    void WinBattle(GameObjects& g);

    StartPlan plan_;
    std::vector<int32_t> flagsAtStart_;
    bool castPending_ = false;
    bool casterReady_ = false;  // the caster's gauge was filled as the intro ended
    bool castPlayed_ = false;   // the planned action began to play
    bool castEnded_ = false;    // and its play ended
    int castSlot_ = -1;
    std::string battleResult_;
    int battlesWon_ = 0;  // times WinBattle felled the enemies
};
