// The party object: the 100 character records, who has joined, the
// formation, achievements, per-enemy defeat counts, money, progress values
// and play counters, the class texts and the shared widget pictures.
#pragma once

#include <cstdint>

#include "tables/character.h"

class CSystem;
class CTown;
class CMenu;
class CClassSkill;
class CEquipList;

constexpr int PREVIEW_RECORD = 99;

class CParty final : public RecordParty {
public:
    // Links, written by the program entry.
    CSystem* system = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CClassSkill* classSkill = nullptr;
    CEquipList* equipList = nullptr;

    CCharacter* characters[CHARACTER_RECORD_COUNT];
    int joined[CHARACTER_RECORD_COUNT];
    int achievementState[200];
    int achievementNew[200];
    int enemyDefeats[10000];
    int rosterCount;
    int formation[12];
    int entryFormation[12];
    int rosterList[100];
    int rosterLast;

    // Saved progress values and play counters, in save order.
    int deepestFloor;
    int deepestCorridorLayer;
    int hardMode;
    int64_t totalExp;
    int64_t totalBattleMoney;
    const char* classNames[200];
    int64_t money;
    int victories;
    int wipeOuts;
    int gemsOffered;
    int64_t libraryRaises;
    int itemsCrafted;
    int reservedCounter;
    int chestsOpened;
    int lockedChestsOpened;
    int escapes;
    int dungeonEntries;
    int dropsObtained;
    int foesDefeated;
    int64_t cellsWalked;
    int64_t shopSpending;
    int64_t salesIncome;
    int64_t bestTripExp;
    int64_t bestTripMoney;
    int bestTripDrops;
    int bestTripVictories;
    int bestTripEscapes;
    int exchangeTokens;

    // Pictures of the shared character widgets.
    int charaBaseImages[4];
    int selectCharaBaseImage;
    int partyBaseImage;
    int hpBarImages[3];
    int mpBarImages[3];
    int tpBarImage;
    int hpMpBaseImage;
    int hpMpTpImage;
    int removeEquipBarImage;
    int cardFrameImages[4];
    int halfCardImage;
    int halfCardSelectedImage;
    int halfCardJoinedImage;
    int miniExpImage;
    int miniLvImage;
    int miniBonusImage;
    int levelUpOkImage;
    int goldImage;
    int sellPriceImage;
    int playTimeImage;
    int equipBaseImage;
    int statusBaseImage;
    int resistBaseImage;
    int statusIconImage;
    int resistIconImage;
    int statusLvImage;
    int miniUpImage;
    int miniDownImage;

    CParty();
    // The game keeps its party for the whole run; a party made and dropped
    // (tests, tools) releases its records.
    ~CParty();
    CParty(const CParty&) = delete;
    CParty& operator=(const CParty&) = delete;

    // What the tables read of the party.
    CClassSkill* SkillTable() override { return classSkill; }
    CEquipList* ItemTable() override { return equipList; }
    CCharacter* Record(int number) override { return characters[number]; }

    // Queries.
    int IsEquipped(int n, int itemId);
    int GetPosition(int n);
    int GetSkillLevel(int n, int skillId) override;
    int GetBestSkillLevel(int skillId);
    int GetBestFrontSkillLevel(int skillId);
    int SumBonusPoints(int n);
    int GetAverageLevel();
    int GetMaxLevel();
    int CountJoined();

    // Levels, experience and raise costs.
    static int64_t ExpForLevel(int level, int rate);
    static int64_t ExpForLevels(int level, int count, int rate);
    int CanLevelUp(int n);
    // The most one raise costs.
    static constexpr int64_t RAISE_PRICE_CAP = 999999999999LL;
    static int64_t StatRaiseCost(int kind, int n, int rate);
    static int StatRaiseCostInt(int kind, int n, int rate);

    // Preview record.
    void CopyCharacter(int dst, int src);
    void RefreshCharacter();

    // Large portraits.
    void LoadLargePortrait(int n);
    void FreeLargePortrait(int n);
    void LoadPortraits();

    // Gauges: HP and MP bars with value/max digits, the thin value bar (TP).
    void DrawHpBar(int x, int y, int64_t value, int64_t max);
    void DrawMpBar(int x, int y, int64_t value, int64_t max);
    void DrawValueBar(int x, int y, int64_t value, int64_t max);

    // Character panels and the status bars built from them.
    void DrawStatusPanel(int x, int y, int n, int r, int g, int b);
    void DrawCharacterPanel(int x, int y, int n);
    void DrawPartyStatusBar(int r, int g, int b);
    void DrawFrontRowStatusBar(int r, int g, int b);
    void DrawFormation(int x, int y);

    // Character cards, rows and the roster pages (which rebuild rosterList).
    void DrawCharacterCard(int x, int y, int n, int frame, int type, int kind);
    // The chosen card of a roster list lit: the card drawn once more under
    // BLEND_ADD `glow`, then its portrait plainly over it, so the light
    // brightens the card and its words but leaves the face its own colours.
    void DrawChosenCharacterCard(int x, int y, int n, int frame, int type, int kind, int glow);
    void DrawCharacterRow(int x, int y, int n, int extra, int mark);
    void DrawRosterCards(int x, int y, int firstRow, int rows, int frame, int type, int kind);
    void DrawRosterRows(int x, int y, int firstRow, int rows, int extra, int mark);
    void BuildRosterList();

    // Statistics, equipment lines and item pages.
    void DrawEquipmentSlots(int n, int x, int y);
    void DrawMainStats(int n, int x, int y, int b);
    void DrawMainStatComparison(int n, int other, int x, int y, int b);
    void DrawResistances(int n, int x, int y, int b);
    void DrawResistanceComparison(int n, int other, int x, int y, int b);
    void DrawItemListPage(int page, int x, int y);
};
