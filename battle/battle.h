// The battle scene object: the 17 battle slots with their units, the action
// gauges and the action queue, the action in play with its per-slot results,
// the reward pools and the loot, the command menu, the result screen and the
// game-over screen. CBattle::Update runs one frame of scene 3: the logic of
// the current state, then its drawing.
#pragma once

#include <cstdint>

#include "app/screen_layer.h"
#include "battle/unit.h"

class CSystem;
class CParty;
class CTown;
class CDungeon;
class CSpell;

constexpr int BATTLE_SLOT_COUNT = 17;
constexpr int ACTION_QUEUE_SIZE = 100;
constexpr int LOOT_LIST_SIZE = 12;
constexpr int SPELL_LIST_SIZE = 30;
constexpr int ENCOUNTER_LOTTERY_SIZE = 10000;
constexpr int GAUGE_START = 5000;
constexpr int GAUGE_READY = 10000;
constexpr int KILL_COUNT_CAP = 999;
// The spellCosts entry of a spell-list row whose spell has no action: no cost.
constexpr int32_t SPELL_COST_NONE = INT32_MIN;

enum BattleState : int {
    BATTLE_INTRO = 0,
    BATTLE_TURN_FLOW = 1,
    BATTLE_COMMAND = 2,
    BATTLE_ACTION_PLAY = 3,
    BATTLE_AFTER_ACTION = 4,
    BATTLE_VICTORY = 10,
    BATTLE_GAME_OVER = 20,
    BATTLE_ESCAPED = 30,
};

enum BattleKind : int {
    BATTLE_KIND_RANDOM = 0,
    BATTLE_KIND_BOSS = 1,
    BATTLE_KIND_FOE = 2,
    BATTLE_KIND_NO_REMATCH = 3,
    BATTLE_KIND_LOSS_CONTINUES = 4,
    BATTLE_KIND_RUSH1 = 100,
    BATTLE_KIND_RUSH2 = 200,
};

enum TargetKind : int {
    TARGET_ONE_OPPONENT = 0,
    TARGET_OPPONENT_ROW = 1,
    TARGET_OPPONENT_ROW_PIERCING = 2,
    TARGET_ALL_OPPONENTS = 3,
    TARGET_ONE_ALLY = 10,
    TARGET_ALLY_ROW = 11,
    TARGET_ALLY_ROW_ALT = 12,
    TARGET_ALL_ALLIES = 13,
    TARGET_SELF = 20,
    TARGET_EVERYONE = 30,
};

enum HitClass : int {
    HIT_NORMAL = 0,
    HIT_WEAK = 1,
    HIT_RESISTED = 10,
};

enum class CommandMenuState : int {
    MENU_MAIN = 0,
    MENU_ATTACK_TARGET = 10,
    MENU_SPELL_LIST = 20,
    MENU_TARGET_FIXED = 21,
    MENU_TARGET_OPPONENT = 22,
    MENU_TARGET_ALLY = 23,
    MENU_SWAP_FIRST = 30,
    MENU_SWAP_SECOND = 31,
    MENU_SWAP_RUNNING = 32,
    MENU_INFO = 100,
};

enum Command : int {
    COMMAND_ATTACK = 0,
    COMMAND_SPELL = 1,
    COMMAND_SWAP = 2,
    COMMAND_CONCENTRATE = 3,
    COMMAND_ESCAPE = 4,
};

enum HitPhase : int {
    PHASE_BEFORE_HIT = 0,
    PHASE_NUMBERS = 1,
    PHASE_NUMBERS_DONE = 2,
};

struct QueuedAction {
    int32_t spellId;  // -1 = free entry
    int32_t actorSlot;
    int32_t targetSlot;
    int32_t level;
};

struct LotteryEntry {
    int32_t enemyId;
    int32_t variant;
};

class CBattle {
public:
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    int32_t state;
    int32_t kind;
    int32_t battleBgm;
    CUnit* units[BATTLE_SLOT_COUNT];
    int32_t actionGauge[BATTLE_SLOT_COUNT];
    QueuedAction actionQueue[ACTION_QUEUE_SIZE];
    int32_t actorSlot;
    int32_t targetSlot;
    // The slot whose turn is open (its turn start has run) and has not
    // ended yet; -1 when none: an action of that slot dropped unplayed ends
    // the turn with the gauge at its start. A turn ends when one of its
    // actor's actions starts to play, when its action is dropped, with a
    // formation swap, or when time moves on.
    int32_t turnSlot;
    CSpell* currentSpell;
    int32_t targetFlags[BATTLE_SLOT_COUNT];
    int32_t stateChanges[BATTLE_SLOT_COUNT][UNIT_STATE_COUNT];
    int32_t justDied[BATTLE_SLOT_COUNT];
    int32_t partyDeaths;
    int32_t enemiesDefeated;
    int64_t pendingHp[BATTLE_SLOT_COUNT];
    int32_t hitClass[BATTLE_SLOT_COUNT];
    int64_t expPool;
    int64_t moneyPool;
    int32_t lootList[LOOT_LIST_SIZE];
    int32_t expBonusPercent;
    int32_t moneyBonusPercent;
    int32_t dropBonusPercent;
    LotteryEntry encounterLottery[ENCOUNTER_LOTTERY_SIZE];
    int32_t corridorStepGain;
    CommandMenuState menuState;
    int32_t commandCursor;
    int32_t listCursor;
    int32_t targetCursor;
    int32_t spellList[SPELL_LIST_SIZE];
    int32_t spellCosts[SPELL_LIST_SIZE];
    int32_t spellListLast;
    int32_t animResult;
    int32_t hitPhase;
    // The actor's repeat counter (state 81) as the action began to play: a
    // counter the action itself raised repeats the actions after it, not
    // this one, so an action that grants repeats cannot repeat itself for
    // ever.
    int32_t repeatsBeforeHit;
    int32_t framesSinceHit;
    int32_t gameOverStep;
    int32_t gameOverChoice;
    int32_t gameOverImages[5];
    int32_t rematchSlots[BATTLE_SLOT_COUNT];
    int32_t victoryStep;
    // Battle pictures, loaded once at construction.
    int32_t baseCircleImages[6];
    int32_t baseLineImage;
    // The floor's backdrop with its darkening, while the screen is still.
    CScreenLayer stageBackdrop;
    int32_t actBarImage;
    int32_t hpBarImage;
    int32_t lvImage;
    int32_t charaActBaseImage;
    int32_t enemyActBaseImage;
    int32_t enemyActBaseWideImage;
    int32_t selectImages[4];
    int32_t selectIconImages[5];
    int32_t resultImages[14];
    int32_t elemIconImages[8];
    int32_t buffIconImages[21];
    int32_t otherImages[3];
    int32_t enemyShadowImage;
    int32_t buffMsgImage;
    // The pictures and the sound of the normal strikes, held for the
    // battle's life (the pictures decoded ahead like the battle's own), so
    // that a strike's loads copy them instead of decoding them; -2 for a
    // sound not loaded yet.
    int32_t strikeImages[6];
    int32_t strikeSound;
    // The handles DecodePictureAhead last found all decoded (a handle never
    // names another picture, so they stay decoded); -4 before.
    static constexpr int DECODED_AHEAD = 35;
    int32_t decodedAhead[DECODED_AHEAD];

    // Test support: when set, these are asked first for the spell or enemy of
    // an id (tests drive battles with their own kinds); nullptr from them
    // leaves the id to the real factories.
    static CSpell* (*spellFactoryOverride)(int id, int level, CBattle* battle);
    static CUnit* (*enemyFactoryOverride)(CBattle* battle, int slot, int id, int variant);

    CBattle();
    void Reset();
    // The state a new battle starts from (units and the current spell aside).
    void ClearRound();
    void Update();
    // Decodes the next of the pictures that the battle's pages first show
    // well into a battle (the command windows, the action names, the result
    // screen) whose decoding was put off: one a frame from the battle's
    // start, so that no later frame pays for decoding them.
    void DecodePictureAhead();

    // ---- state logic
    void UpdateIntro();
    void UpdateTurnFlow();
    void UpdateCommand();
    void UpdateActionPlay();
    void UpdateAfterAction();
    void UpdateVictory();
    void UpdateGameOver();
    void UpdateEscaped();

    // ---- drawing of the states (the presentation fills these in)
    void DrawState();
    void DrawIntro();
    void DrawTurnFlow();
    void DrawCommand();
    void DrawActionPlay();
    void DrawAfterAction();
    void DrawVictory();
    void DrawGameOver();
    int DrawDamageNumbers(int framesSinceHit);

    // drawing and set-up
    void DrawStatePopups(int framesSinceHit);
    void DrawEnemy(int slot);
    void DrawEnemyPanels();
    void DrawUnitPanel(int slot, int x, int y);
    void DrawTargetCircle(int slot);
    void DrawMemberBlock(int x, int y, int slot, int r, int g, int b);
    void DrawPartyBlocks(int r, int g, int b);
    void DrawReserveBlocks(int r, int g, int b);
    void DrawStateIcons(int x, int y, int slot);
    void DrawStateList(int slot);
    void DrawStateListReverse(int slot);
    void AddEncounterEntry(int enemyId, int weight, int variant);
    int SpawnEncounter(int count);
    int SetupEncounter(int floor, int x, int y);

    // ---- population
    void CreateFriends();
    void SpawnEnemy(int slot, int enemyId, int variant);
    void CreateSpell(int id, int level, CBattle* battle);
    // Deletes the current action object, if any, and clears the pointer.
    void DeleteCurrentSpell();

    // ---- turn order
    static int CompressSpeed(int64_t speed);
    void AdvanceGauges();
    void QueueAction(int spellId, int actorSlot, int targetSlot, int level);
    void RemoveAction(int index);

    // ---- slot queries and row changes
    int UnitId(int slot);
    int InParty(int characterNumber);
    int InAllMembers(int characterNumber);
    int SkillLevel(int slot, int skillId);
    int PartyMaxSkill(int skillId);
    int AllMembersMaxSkill(int skillId);
    int PartyMaxState(int stateId);
    int AllMembersMaxState(int stateId);
    int HasEquipment(int slot, int itemId);
    static int HpBand(int64_t hp, int64_t maxHp);
    void SwapSlots(int a, int b);
    void OnMoveToReserve(int slot);
    void OnMoveToFront(int slot);

    // ---- statistics and conditions
    int64_t GetEffectiveStat(int slot, int stat, int applyModifier, int applyBonuses);
    void RefreshConditions(int slot);

    // ---- resolving an action
    void SelectTargets(int targetKind, int chosenSlot, int casterSlot);
    void RollHits();
    void ComputeDamage();
    void BeginAction();
    void ApplyHpChanges();
    void MarkDead();

    // ---- command menu
    void BuildSpellList(int characterNumber);

    // ---- after the action
    void RollDrops(int slot);
    void AddLoot(int itemId);
    void BeginTurn(int slot);
    void AfterActionPassives();
    void ReactToHit(int slot);

    // ---- end of the battle
    int ExpBonus();
    int MoneyBonus();
    int DropBonus();
    void AwardExp();
    void AwardMoney();
    void StorePartyAfterVictory();
    void StorePartyAfterEscape();

    // ---- small shared forms
    // The unit in a slot, or nullptr for an empty or out-of-range slot.
    CUnit* At(int slot) const {
        return (slot >= 0 && slot < BATTLE_SLOT_COUNT) ? units[slot] : nullptr;
    }
    int& SceneTimer();

private:
    void UpdateSwapRunning();
    // A taken entry that cannot be played: during its actor's turn the turn
    // ends as a wait does.
    void DropTurnAction(int actor);
    bool HasOpponent() const;
    void EndWithoutOpponent();
    // The dungeon's after-battle state, with its counters as a battle's end
    // leaves them.
    void ResumeDungeon();
    void CommandLeaveWithAction(int spellId, int target, int level, bool clearList, bool clearTarget);
    void BuildHighlightedSpell();
    void ClearActionTables();
    int StreakTerm();
    int CorridorModifierTerm();
    int DungeonModeValue();
    int FloorBuffValue(int entry);
    int EventFlag(int number);
    void ReviveEnemy(int slot);
};

// x * m / d with a wide intermediate, saturated to 64 bits. Values that stay
// in range are exactly the 64-bit result; statistics and damage near the
// cap would overflow a 64-bit product.
inline int64_t MulDiv64(int64_t x, int64_t m, int64_t d) {
    __int128 r = (__int128)x * m / d;
    if (r > INT64_MAX) return INT64_MAX;
    if (r < INT64_MIN) return INT64_MIN;
    return (int64_t)r;
}
// Raise or lower a value by a percent: x + x * p / 100, x - x * p / 100.
inline void RaisePercent(int64_t& x, int64_t p) { x = x + MulDiv64(x, p, 100); }
inline void LowerPercent(int64_t& x, int64_t p) { x = x - MulDiv64(x, p, 100); }
// A state value raised by n and capped at 100 / lowered by n and floored at -50.
inline void AddCapped(int32_t& value, int n) {
    value += n;
    if (value > MODIFIER_CAP) value = MODIFIER_CAP;
}
inline void SubFloored(int32_t& value, int n) {
    value -= n;
    if (value < MODIFIER_FLOOR) value = MODIFIER_FLOOR;
}
// HP healed by p percent of the maximum when below it, then capped.
inline void HealPercent(CUnit* u, int64_t p) {
    int64_t maxHp = u->stats[STAT_MAX_HP];
    if (u->hp < maxHp) {
        u->hp += maxHp * p / 100;
        if (u->hp > maxHp) u->hp = maxHp;
    }
}
// MP raised by n, capped at the maximum MP.
inline void GainMp(CUnit* u, int64_t n) {
    u->mp += n;
    if (u->mp > u->stats[STAT_MAX_MP]) u->mp = u->stats[STAT_MAX_MP];
}
// MP lowered by n, never below 0.
inline void LoseMp(CUnit* u, int64_t n) {
    u->mp -= n;
    if (u->mp < 0) u->mp = 0;
}
