// A player for the road: plays the real game through its frame loop with the
// keys a keyboard gives (arrows, Z to decide, X to cancel), injected through
// the platform's input layer, and never writes game state. It reads the
// menus' cursors, the battle's units and the party as the screen shows them,
// and more than the party has seen of a floor: it plans on the whole floor's
// walls and sliding floors, unexplored cells too; it knows every placed
// event's cell, kind, number and flag (so which are the story's and which
// can start, where the map shows only the symbols of cells seen), the warp
// tiles' ends and the floor puzzle's devices (for the solver); and it keeps
// clear of the roaming enemies by their home cells, cells and sight ranges.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/entry.h"
#include "party/menu.h"
#include "events/gimmicks/floor_links.h"
#include "foe_ground.h"
#include "player_cell.h"

class CBattle;
class CParty;
class CEvent;

namespace road {

// Keys held on one frame. M, held on the floor, calls the next step's fight.
constexpr unsigned K_UP = 1, K_DOWN = 2, K_LEFT = 4, K_RIGHT = 8, K_Z = 16, K_X = 32, K_M = 64;

// What the player has done, for the arc's figures.
struct Figures {
    int64_t frames = 0;
    // Where the frames went: random fights, set fights, the roaming
    // enemies' fights, the floors (walking and the camp menu), events, the
    // town, and the rest (title, saves).
    enum Spent { kRandomFights, kSetFights, kRoamingFights, kWalking, kEvents, kTown, kOther, kSpentKinds };
    int64_t framesIn[kSpentKinds] = {};
    std::set<int> floors;           // floors stood on
    std::vector<int> eventsFinished;  // story events (and town scenes) finished, in order
    int battles = 0;
    int won = 0;
    int rematches = 0;
    // Ways shut by a floor's puzzle that the solver's plan opened, played
    // by keys, and the devices those plans used.
    int puzzles = 0;
    int puzzleDevices = 0;
    // The set fights (those an event starts) among the battles, and those won;
    // the roaming enemies' fights (met on the floor, no event starting them).
    int setBattles = 0;
    int setWon = 0;
    int roamingBattles = 0;
    // The random fights among the battles.
    int RandomBattles() const { return battles - setBattles - roamingBattles; }
    // Escapes the command menu refused (a fight the game does not let the
    // party leave).
    int escapesRefused = 0;
    // Random fights whose foes never showed (a cell whose encounters draw
    // no enemy): no fight met.
    int noFoes = 0;
    // Buffs and debuffs cast (in set fights too long for blows alone).
    int supportsCast = 0;
    // A fight as the figures keep it: the event that started it (0 for a
    // random fight or a roaming enemy's), that event's challenge level (its
    // extra where its map symbol marks a challenge battle, else 0), the
    // level of the party that fought it (the highest level of the members
    // who stood in the battle's front row at any time in it: FoughtLevel),
    // the floor, for a random fight or a roaming enemy's its foes' highest
    // level, and whether it was a roaming enemy's.
    struct Fight {
        int event = 0;
        int challenge = 0;
        int level = 0;
        int floor = 0;
        int foes = 0;
        bool roaming = false;
    };
    using Defeat = Fight;
    // The fights lost, each defeat.
    std::vector<Defeat> defeats;
    // The set fights won, in order, and the roaming enemies' fights won.
    std::vector<Fight> setWins;
    std::vector<Fight> roamingWins;
    // The battles the story lets the party lose (the event goes on whatever
    // the outcome) that were lost: no defeat.
    std::vector<Fight> lostOnStory;
};

class Player {
public:
    explicit Player(GameObjects& g, int64_t stallBound = 30000);

    // One frame with these keys held (and those of `held`).
    void Frame(unsigned keys);
    // Keys held on every frame besides those given (M while fights are
    // sought).
    unsigned held = 0;
    // A key pressed for one frame and let go for one.
    void Tap(unsigned keys);

    // Plays on (events, battles, notices, the floor title) until the game
    // waits for the player: the dungeon idle with no event running, or the
    // town square's choice. False when the bound ran out or the player stalled.
    bool Settle(int64_t limit = 200000);

    // The title: the splash passed and a new game chosen from its menu, up
    // to the town.
    bool NewGameFromTitle();
    // The town: enters a facility from the square (its scene, if one starts,
    // is played) and comes back to the square with cancel.
    bool VisitFacility(int facility);
    // The dungeon gate: sets out from the warp point of this id.
    bool Depart(int warpId);
    // The gate: the warp point on the floor, else the highest below it.
    // With departNearGoal, of a floor's several warp points the one whose
    // way to the floor's open story events, as last weighed on the floor,
    // crosses least of the shunned ground and among those is the shortest.
    bool DepartToward(int floor);
    bool departNearGoal = false;
    // The warp point DepartToward takes without departNearGoal: the first
    // the gate lists of the floor's lit ones, else of the highest floor's
    // below it.
    int WarpToward(int floor) const;

    // The save house: the game saved in a slot and loaded back from it
    // through the save house's pages.
    bool SaveAndLoad(int slot);
    // The save house: the game saved in a slot.
    bool SaveIn(int slot);
    // The title: the game in a slot loaded through the title's load list.
    bool LoadFromTitle(int slot);

    // The camp menu, from the town square or the dungeon: every skill each
    // front-row member can learn, learned on the learn page (level by level
    // while points last).
    bool LearnSkills();
    // The camp menu's equipment page: each front-row member (in formation
    // order) puts on the items listed for it, the first in the main slot
    // (0: left as it is) and the others in the sub slots.
    bool PutOn(const std::vector<std::vector<int>>& loadout);
    // The camp menu opened from the town square or the dungeon, at its
    // main page; closed again from there.
    bool OpenCampMenu();
    bool CloseCampMenu();
    // The camp menu's main page: the page under this cursor entered.
    bool EnterPage(int cursor, MenuPage page);
    // Back to the town through the camp menu's leave page.
    bool ReturnToTown();
    // Every facility entered once from the square, so that the town's
    // scenes start where their flags say; the scenes played are counted
    // with the events.
    bool TownRound();
    // From the town or the dungeon to a floor of the tree: the gate's warp
    // point on it or the nearest below it (`from`, when given, the warp
    // point to set out from, on the floor or below it, the party going home
    // first), then the stairs up.
    // A basement floor (40-50) the same way: the gate's warp point on it or
    // the nearest above it (floor 1's hole into floor 50 when none), then
    // the holes down.
    bool ReachFloor(int floor, int from = 0);
    bool ReachBasementFloor(int floor);
    // The endless corridor from the town's deep hole down to a depth, each
    // maze's hole and each base's taken on foot; its depths are counted
    // among the floors walked as negative numbers.
    bool CorridorTo(int depth);

    // The dungeon: walks to a cell (step events on the way are played);
    // false when no way is known.
    bool WalkTo(Cell target);
    // Starts a placed event as a player does: steps onto its cell, or
    // examines it from a neighbouring cell; plays it and what follows.
    bool Meet(CEvent* e);
    // The placed events of the current floor that could start now and are
    // the story's (or relay points), nearest first.
    std::vector<CEvent*> StoryEventsAvailable() const;
    // Plays every story event the floor offers until none is left that the
    // player can reach; the numbers met. The story events it gave up on
    // (offered, tried twice, still open) are in `givenUp`, each printed.
    std::vector<int> PlayFloor();
    std::vector<int> givenUp;
    // Where no story event is left in reach, PlayFloor opens a boulder
    // within reach that gives way now (or a red seal that breaks) and goes on.
    bool openBoulders = false;
    // Story events the player leaves alone (side fights, a switch of the
    // game's mode).
    std::set<int> passBy;
    // Examines a boulder within reach whose inscription says it gives way
    // now; whether one opened.
    bool OpenABoulder();
    // Takes a placed link of the kind to the floor (solving the floor's
    // puzzle where its way there is shut).
    bool TakeLink(FloorLinkKind kind, int toFloor);
    // The floor's puzzle solved where it shuts the way to a cell (to stand
    // on, or to examine): the solver's plan played by keys; whether one was
    // played (counted among the puzzles solved).
    bool SolveTheWay(Cell goal, bool examine);

    // The cells reachable on foot from the party's cell (for the sweeps and
    // for messages).
    std::map<Cell, int> Reachable() const;

    // The ground a player keeps out of (FoeGround, per floor). Once a random
    // fight of foes far above the floor's own (twice the lower quartile of
    // the levels its fights showed and ten levels above it) was lost or left
    // with members down, the ground of that floor nearer to where such foes
    // were met than to where its own were (within a dozen cells), and all
    // the ground within a dozen cells of where such foes stood a quarter
    // above the front row's level, but for the cells next to where the
    // floor's own were met. The planner takes,
    // of the ways its passes find (keeping out of the roaming enemies'
    // grounds and off events first), the one that crosses least of it, and
    // crosses it only where no other way is left; a relay point there is
    // left. Shun adds the square round a spot.
    void Shun(int floor, Cell spot);
    // Whether a cell of the current floor is shunned.
    bool Shunned(int x, int y) const;
    // The cells stood on in the last walk, in order.
    std::vector<Cell> walked;
    // The cells of the floor shunned round one spot, either way along x and y.
    static constexpr int kShunRadius = 5;

    // Whether a front-row member has nearly spent its TP, a tenth of it left
    // or less (members with none left leave the party after a fight).
    bool Spent() const;

    const Figures& figures() const { return figures_; }
    // The level of the formation's members who fight a battle as its front
    // row shows them on one frame: the highest level among the four front
    // slots' units still standing that are members of the formation, or
    // `sofar` where that is higher. The reserve, who never stood in the front
    // row, does not count (a member swapped in from it does from then on),
    // nor a guest the story sends in to fight beside the party (floor 3's
    // 319, floor 9's 913).
    static int FoughtLevel(const CBattle& b, const CParty& party, int sofar);
    // The damage an action of a member has done on average to the foes of
    // random fights (0 when never seen).
    int64_t DamageOf(int member, int action) const {
        auto it = damageSeen_.find({member, action, 0});
        return it == damageSeen_.end() || it->second.uses == 0 ? 0 : it->second.total / it->second.uses;
    }
    // What the battle's target marks showed of a foe met: the affinity its
    // band stands for (below 100 a weakness, above it a resistance) against
    // an action of the element; 100 for a foe never met. The driver reads
    // the band the marks would show for each element as the battle first
    // waits for a command (a player sees them as it aims its actions).
    int AffinityShown(int enemy, int element) const;
    // The set fights met: by event, the enemy numbers of their strongest
    // foes (the foe the blows go to).
    const std::map<int, std::set<int>>& setFoes() const { return setFoes_; }
    // The last PlayFloor ended with a story event taking the party home.
    bool takenHome() const { return leftForStory_; }
    bool stalled() const { return stalled_; }
    // The scene, floor, cell, event and last keys, for failures.
    std::string Where() const;
    // How often each member casts each of its buffs and debuffs in a set
    // fight (the road's sweeps once: the floor-28 guardian's rematch asks
    // for blows, not buffs).
    int supportCasts = 1;
    // The answer given at every question (0 the left / yes, 1 the right / no).
    int answer = 0;
    // Answers for particular questions, by (event number, step of the
    // question): there decide waits until the cursor stands on the answer
    // (a choice reads no key for its first frames: a move of the cursor is
    // lost there, and the first decide it reads would take the answer the
    // cursor opened on). Questions not listed get `answer`.
    std::map<std::pair<int, int>, int> answerAt;
    // The listed questions as they were left: the event, the step and the
    // answer under the cursor, in order.
    struct Answered {
        int event;
        int step;
        int answer;
    };
    std::vector<Answered> answered;

private:
    GameObjects& g_;
    int64_t stallBound_;
    int64_t lastProgress_ = 0;
    bool stalled_ = false;
    // ROAD_TRACE set: every event start and scene change is printed.
    bool trace_ = false;
    // The frame from which battle states are traced too (ROAD_TRACE's value).
    int64_t traceFrom_ = 0;
    // The set fights of this event traced alone (ROAD_FIGHT's value).
    int traceFight_ = 0;
    int lastBattleState_ = -1;
    int lastActor_ = -1;
    Figures figures_;
    std::set<std::tuple<int, int, int>> cellsSeen_;
    std::vector<unsigned> lastKeys_;
    int lastScene_ = -1;
    // The town or the floors, where the party was last (the camp menu opens
    // from both).
    int lastPlace_ = -1;
    const CEvent* lastEvent_ = nullptr;
    // How often each event has begun.
    std::map<int, int> startsOf_;
    int lastEventNumber_ = 0;
    // The step of the event under way and the frame it began; an event
    // step that decide has not moved on within the bound is cancelled.
    int lastEventStep_ = -1;
    int64_t stepSince_ = 0;
    static constexpr int64_t kListBound = 1200;
    // Where a step onto a cell that runs a gimmick has taken the party.
    std::map<std::tuple<int, int, int, int>, Cell> learned_;
    // The cells of the floor that an event blocks and the event a step onto
    // each starts, as the last ScanEvents read them.
    mutable bool blocked_[128][128] = {};
    mutable const CEvent* stepEvent_[128][128] = {};
    void ScanEvents() const;
    // The red seals examined on this visit of their floor (floor, cell).
    static constexpr int kRedSeal = 72;
    std::set<std::tuple<int, int, int>> sealsTried_;
    // The ways the solver was asked for (floor, event, cell), once each.
    std::set<std::tuple<int, int, int, int>> solveTried_;
    // What the battle showed on the last frame, hashed.
    uint64_t battleSeen_ = 0;
    // The event step and the cell on the last frame.
    int stepSeen_ = -1;
    Cell cellAt_{-1, -1};
    bool battleWon_ = false;
    // The foes of the battle under way read (at its first command).
    bool foesRead_ = false;
    std::map<int, std::array<int, 9>> foeAffinity_;
    std::map<int, std::set<int>> setFoes_;
    void ReadFoes();
    // The battle under way is no random fight; of those, a roaming enemy's
    // (no event started it).
    bool setBattle_ = false;
    bool roamingBattle_ = false;
    // The battle under way is one the story goes on from when it is lost.
    bool lossContinues_ = false;
    // The event that started the battle under way and its challenge level.
    int battleEvent_ = 0;
    int battleChallenge_ = 0;
    bool battleTraced_ = false;
    int lastGameOverStep_ = -1;
    // Defeats since the last battle won.
    int defeatsRunning_ = 0;
    // Escapes chosen in the battle under way; decide pressed on the escape
    // command for it; the battle's menu refused an escape.
    int escapesTried_ = 0;
    int escapePresses_ = 0;
    bool escapeRefused_ = false;
    // The enemies' life at the party's last commands in the battle under way
    // (the oldest first), and its sum now.
    static constexpr std::size_t kCommandsSeen = 8;
    std::deque<int64_t> enemyHpSeen_;
    int64_t EnemyHp() const;

    bool Walk(Cell target, bool examine);
    // The ground of far stronger foes that beat the party on this floor:
    // shunned, or nearer to where they were met than to where the floor's
    // own were.
    bool HardGround(Cell c) const;
    // Before a walk steps from the floor's own ground onto that of far
    // stronger foes with the encounter value the map's panel shows above
    // kFreshCount (tenths of a percent; a fight can come once it passes 40
    // percent, and each fight sets it back to 0): a fight called first, M
    // held and let go before a step onto a cell of the floor's own ground
    // beside and back (and again, a few times); whether one was fought. The
    // party sets out onto such ground with the longest stretch before a
    // fight can come: a long walk across it meets one fight, not two or
    // three.
    static constexpr int kFreshCount = 50;
    bool FightBeforeHardGround(Cell from);

    void Progress();
    void Watch();
    // One frame of playing on what the game shows (an event, a battle, a
    // notice); for the states that wait for nothing, no key.
    void PlayOn(int64_t frame);
    void BattleFrame(int64_t frame);
    bool ShouldEscape() const;
    // The first step of a way from the party's cell to the target (0: none);
    // shortest: the shortest way, through events and enemies' grounds.
    int PlanStep(Cell target, bool examineTarget, bool shortest = false) const;
    // Where a step from a cell in a direction lands (sliding floors, warps
    // and what the player has learned); false when the step is not possible.
    bool Land(int x, int y, int dir, Cell& out, bool throughEvents, Cell target) const;
    bool Idle() const;
    // Frames without keys until the game shows what the player waits for;
    // false, with a failure naming it, when it does not within the bound.
    template <class Ready>
    bool WaitFor(Ready ready, const char* what, int bound = 600);
    // The square to the save house; there, its save (0) or load (1) entry
    // played in a slot.
    bool EnterSaveHouse();
    bool SaveHouseEntry(int entry, int slot);

    // What the player has learned of the actions of the battle's command
    // menu: a spell's target and whether it strikes or heals, as the list
    // shows it, and the damage each (member, action, foe) has done.
    struct SpellSeen {
        int targetKind = 0;
        bool strikes = false;
        bool heals = false;
        // The attack, magic, mind or defence it raises on the members it
        // reaches (a buff, the first of those it raises),
        // or the defence or mind it lowers on a foe (a debuff): the state
        // and the amount, 0 for none.
        int buffState = 0;
        int debuffState = 0;
    };
    // The buffs and debuffs cast in the battle under way, by member and spell.
    std::map<std::pair<int, int>, int> supportCast_;
    // A buff or debuff for the member to cast now in a set fight (0: none).
    int ChooseSupport(int slot);
    std::map<int, SpellSeen> spellsSeen_;
    std::map<int, int> spellCost_;
    std::set<int> listsScanned_;  // members whose spell list was read
    int spellTries_ = 0;
    struct DamageSeen {
        int64_t total = 0;
        int uses = 0;
    };
    std::map<std::tuple<int, int, int>, DamageSeen> damageSeen_;
    // The command chosen for the member whose turn it is: 0 an attack, a
    // spell id, -1 reading the spell list, -2 escape, -3 a swap; none
    // (-100) before.
    int plan_ = -100;
    int planTarget_ = -1;
    // The action in play: its member, action and the foes' life before it.
    int playingCharacter_ = -1;
    int playingAction_ = 0;
    int64_t hpBeforeAction_ = 0;
    // The foe a battle's damage is filed under (0 for random fights).
    int FoeKey() const;
    // The foe slot a set fight's blows are aimed at (-1: where the cursor opens).
    int FoeSlot() const;
    int ChooseCommand(int slot);
    // Whether a reserve member is to step into an empty front-row slot now
    // (plan -3): the slots in swapFront_ and swapReserve_.
    // A reserve member the menu shows weighed down is passed by; a swap the
    // menu refused (decide pressed on its second slot and the menu still
    // there) is given up for the rest of the battle.
    bool SwapIn();
    int swapFront_ = -1;
    int swapReserve_ = -1;
    int swapPresses_ = 0;
    bool swapRefused_ = false;
    unsigned CommandKey();

    // The last event met finished and took the party to the town.
    bool leftForStory_ = false;

    // The cells where a roaming enemy would chase the party (within its
    // sight of its home, or where it stands), DUNGEON_GRID_SIZE squared.
    std::vector<bool> FoeArea() const;

    // The warp point to set out from for a floor (departNearGoal), chosen
    // on the floor by ChooseDeparture: of its active warp points the one
    // whose way to the nearest open story event costs least, a step onto
    // shunned ground (or ground nearer to the far stronger foes) weighing
    // as much as a walk across the floor.
    std::map<int, int> departFrom_;
    void ChooseDeparture();
    // What the random fights of each floor showed and the ground shunned
    // there (the corridor's depths as negative floors).
    std::map<int, FoeGround> ground_;
    const FoeGround* GroundOf(int floor) const;
    // The level the floor's fights show (FoeGround::Level).
    int FloorFoeLevel(int floor) const;
    // On a floor where such foes beat the party, whether a cell lies nearer
    // to where they were met than to where the floor's own were.
    bool NearerHardFoes(Cell c) const;
    // The random fight under way: where it began, its foes' highest level,
    // and whether a member went down in it.
    int fightFloor_ = 0;
    Cell fightSpot_{-1, -1};
    int fightTop_ = 0;
    bool memberDown_ = false;
    bool fightLost_ = false;
    // The level of the members who stood in the battle under way so far.
    int foughtLevel_ = 0;
    int FloorKey() const;
    // The fight's foes are far above the levels the floor's fights show.
    bool FarAbove(int floor, int top) const;
    // The random fight under way is one to leave at once.
    bool Outclassed() const;
    // The random fight under way ended: lost (or left with a member down).
    void RandomFightEnded(bool lostOrDown);
};

// The sweeps' start: every floor open as a game that has come that far
// opens it; the story's flags then all at one value (below 0: as the
// openings leave them), the puzzles' pieces as those openings leave them.
void OpenEveryFloor(CEventList& list, int storyFlags);

// Whether a placed event is one of the story's (not a stairs, chest, tile or
// other gimmick of the floors).
bool IsStory(int number);

}  // namespace road
