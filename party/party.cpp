// The party object: records, membership, formation queries, the price
// lists of levels and raises, the preview record and the large portraits.
#include "party/party.h"

#include <cstdio>

#include "platform/system/files.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"

namespace {

// Entry s becomes classNames[100 + s] in the constructor, so subclass numbers run from 100 to 122.
// Reordering this list would rename existing subclasses.
const char* const kSubclassNames[23] = {
    "護衛士", "体術士", "剛術士", "魔術士", "癒術師", "付術師", "禍術師", "蟲毒師",
    "魔力使い", "薬草使い", "軍師", "博打師", "歌姫", "能力増強", "大剣豪", "大魔術師",
    "鑑定士", "属性士", "忍者", "宣託者", "天叢雲剣の加護", "龍神の力", "*勝利者*の称号",
};

const char kNoClass[] = "-クラス無し-";

}  // namespace

CParty::CParty() {
    for (int i = 0; i < 100; ++i) {
        joined[i] = 0;
        rosterList[i] = 0;
    }
    for (int i = 0; i < 200; ++i) {
        achievementState[i] = 0;
        achievementNew[i] = 0;
        classNames[i] = nullptr;
    }
    // Zero marks an empty slot, which is why the formation queries skip it. Slots 0-3 are the
    // front row, slots 4-11 the rest.
    for (int i = 0; i < 12; ++i) {
        entryFormation[i] = 0;
        formation[i] = 0;
    }
    for (int i = 0; i < 10000; ++i) enemyDefeats[i] = 0;

    rosterCount = 0;
    rosterLast = 0;
    deepestFloor = 0;
    deepestCorridorLayer = 0;
    hardMode = 0;
    libraryRaises = 0;
    itemsCrafted = 0;
    reservedCounter = 0;
    chestsOpened = 0;
    lockedChestsOpened = 0;
    escapes = 0;
    dungeonEntries = 0;
    dropsObtained = 0;
    foesDefeated = 0;
    cellsWalked = 0;
    shopSpending = 0;
    salesIncome = 0;
    bestTripExp = 0;
    bestTripMoney = 0;
    bestTripDrops = 0;
    bestTripVictories = 0;
    bestTripEscapes = 0;
    exchangeTokens = 0;

    // Records 1-4 are the starting members. The preview record is flagged as joined too, because
    // GetSkillLevel answers 0 for a record that is not, and RefreshCharacter asks it about skills
    // 257 and 359.
    joined[1] = joined[2] = joined[3] = joined[4] = 1;
    joined[PREVIEW_RECORD] = 1;

    // The player's pictures of every record, from one listing of their folder.
    const plat::StreamFolderListing pictures("CharaGraph");
    // Every index gets a record, so the methods below need only a range check before using
    // characters[n]. The listing is a local object: the pointer handed over is good only until
    // this constructor ends.
    for (int i = 0; i < CHARACTER_RECORD_COUNT; ++i) characters[i] = new CCharacter(i, this, &pictures);

    formation[0] = 1;
    formation[1] = 2;
    formation[2] = 3;
    formation[3] = 4;

    money = 100;
    victories = 0;
    wipeOuts = 0;
    gemsOffered = 0;
    totalExp = 0;
    totalBattleMoney = 0;

    charaBaseImages[0] = LoadImage("img1/System/CharaBase0.png", 0);
    charaBaseImages[1] = LoadImage("img1/System/CharaBase1.png", 0);
    charaBaseImages[2] = LoadImage("img1/Party/CharaBase2.png", 0);
    charaBaseImages[3] = LoadImage("img1/System/CharaBase3.png", 0);
    selectCharaBaseImage = LoadImage("img1/Party/SelectCharaBase.png", 0);
    partyBaseImage = LoadImage("img1/System/PartyBase.png", 0);
    hpBarImages[0] = LoadImage("img1/Party/HPBar0.png", 0);
    hpBarImages[1] = LoadImage("img1/Party/HPBar1.png", 0);
    hpBarImages[2] = LoadImage("img1/Party/HPBar2.png", 0);
    mpBarImages[0] = LoadImage("img1/Party/MPBar0.png", 0);
    mpBarImages[1] = LoadImage("img1/Party/MPBar1.png", 0);
    mpBarImages[2] = LoadImage("img1/Party/MPBar2.png", 0);
    tpBarImage = LoadImage("img1/Party/TPBar.png", 0);
    hpMpBaseImage = LoadImage("img1/Party/HPMPBase.png", 0);
    hpMpTpImage = LoadImage("img1/Party/HPMPTP.png", 0);
    removeEquipBarImage = LoadImage("img1/Party/RemoveEquipBar.png", 0);
    miniExpImage = LoadImage("img1/Party/MiniEXP.png", 0);
    miniLvImage = LoadImage("img1/Party/MiniLv.png", 0);
    miniBonusImage = LoadImage("img1/Party/MiniBonus.png", 0);
    halfCardImage = LoadImage("img1/Party/PBaseHalf.png", 0);
    halfCardSelectedImage = LoadImage("img1/Party/PBaseHalfSel.png", 0);
    halfCardJoinedImage = LoadImage("img1/Party/PBaseHalfJoin.png", 0);
    cardFrameImages[0] = LoadImage("img1/Party/PBase1.png", 0);
    cardFrameImages[1] = LoadImage("img1/Party/PBase1.png", 0);
    cardFrameImages[2] = LoadImage("img1/Party/PBase2.png", 0);
    cardFrameImages[3] = LoadImage("img1/Party/PBase3.png", 0);
    equipBaseImage = LoadImage("img1/Party/EquipBase.png", 0);
    statusBaseImage = LoadImage("img1/Party/StatusBase.png", 0);
    resistBaseImage = LoadImage("img1/Party/ResistBase.png", 0);
    statusIconImage = LoadImage("img1/Party/StatusIcon_Conclusion.png", 0);
    resistIconImage = LoadImage("img1/Party/ResistIcon_Conclusion.png", 0);
    statusLvImage = LoadImage("img1/Party/StatusLV.png", 0);
    miniUpImage = LoadImage("img1/Party/MiniUp.png", 0);
    miniDownImage = LoadImage("img1/Party/MiniDown.png", 0);
    levelUpOkImage = LoadImage("img1/Party/LevelUPOK.png", 0);
    goldImage = LoadImage("img1/Party/Gold.png", 0);
    sellPriceImage = LoadImage("img1/Party/SellPrice.png", 0);
    playTimeImage = LoadImage("img1/Party/PlayTime.png", 0);

    // Index 0 means no class, 1-56 are the class titles and 100-122 the subclass names. The gaps
    // 57-99 and 123-199 stay null, so a caller must not print them unchecked.
    classNames[0] = kNoClass;
    for (int n = 1; n <= 56; ++n) classNames[n] = GetCharacterIdentity(n)->classTitle;
    for (int s = 0; s < 23; ++s) classNames[100 + s] = kSubclassNames[s];
}

CParty::~CParty() {
    for (CCharacter*& c : characters) {
        delete c;
        c = nullptr;
    }
}

// ------------------------------------------------------------------ queries

int CParty::IsEquipped(int n, int itemId) {
    // A record that has not joined counts as wearing nothing, whatever its slots hold.
    if (n < 0 || n >= CHARACTER_RECORD_COUNT || joined[n] == 0) return 0;
    for (int s = 0; s < 4; ++s)
        if (characters[n]->equipment[s] == itemId) return 1;
    return 0;
}

// Four answers: -1 for a bad number or a record not joined, 0 for joined but not placed, 1 for
// slots 0-3, 2 for slots 4-11. Test for > 0, not for nonzero, to learn whether someone is in the
// formation.
int CParty::GetPosition(int n) {
    if (n < 0 || n >= CHARACTER_RECORD_COUNT || joined[n] == 0) return -1;
    for (int s = 0; s < 12; ++s)
        if (formation[s] == n) return s < 4 ? 1 : 2;
    return 0;
}

int CParty::GetSkillLevel(int n, int skillId) {
    if (n < 0 || n >= CHARACTER_RECORD_COUNT || joined[n] == 0) return 0;
    const CCharacter* c = characters[n];
    // A slot with the right id but level 0 does not end the search; a later slot with the same id
    // can still answer. The first one at level 1 or more wins.
    for (int i = 0; i < SKILL_SLOT_COUNT; ++i)
        if (c->skills[i].id == skillId && c->skills[i].level >= 1) return c->skills[i].level;
    return 0;
}

// Takes the highest level in the formation, not the sum: members at 3 and 5 give 5. Joined members
// without a slot do not count.
int CParty::GetBestSkillLevel(int skillId) {
    int best = 0;
    for (int s = 0; s < 12; ++s) {
        if (formation[s] == 0) continue;
        int v = GetSkillLevel(formation[s], skillId);
        if (v > best) best = v;
    }
    return best;
}

int CParty::GetBestFrontSkillLevel(int skillId) {
    int best = 0;
    for (int s = 0; s < 4; ++s) {
        if (formation[s] == 0) continue;
        int v = GetSkillLevel(formation[s], skillId);
        if (v > best) best = v;
    }
    return best;
}

int CParty::SumBonusPoints(int n) {
    // Unlike the skill and equipment queries, this one also answers for records that have not
    // joined.
    if (n < 0 || n >= CHARACTER_RECORD_COUNT) return 0;
    int sum = 0;
    for (int k = 0; k < 14; ++k) sum += characters[n]->statRaises[k];
    return sum;
}

// The sum covers the formation, while the divisor is the number joined, held to 12. With four
// joined and placed at levels 10, 12, 9 and 11 the result is 42 / 4 = 10, the fraction dropped.
int CParty::GetAverageLevel() {
    int j = CountJoined();
    int s = 0;
    for (int slot = 0; slot < 12; ++slot) {
        int n = formation[slot];
        if (n <= 0 || n >= CHARACTER_RECORD_COUNT) continue;
        s += characters[n]->level;
    }
    if (j == 0) return 0;
    return j >= 12 ? s / 12 : s / j;
}

int CParty::GetMaxLevel() {
    int best = 0;
    for (int slot = 0; slot < 12; ++slot) {
        int n = formation[slot];
        if (n <= 0 || n >= CHARACTER_RECORD_COUNT) continue;
        if (characters[n]->level > best) best = characters[n]->level;
    }
    return best;
}

// Stopping at 56 keeps the preview record, which is flagged as joined, out of the count and so out
// of GetAverageLevel's divisor.
int CParty::CountJoined() {
    int count = 0;
    for (int n = 0; n <= 56; ++n)
        if (joined[n] == 1) ++count;
    return count;
}

// --------------------------------------------------- levels and raise costs

int64_t CParty::ExpForLevel(int level, int rate) {
    // At level 10 and rate 100, c is 220 and f is 5.0, so the price is 1100; at rate 50 it is 550.
    // The fraction is dropped once before the rate and again after it, so merging the two steps
    // could change a price by one.
    int32_t c = (level + 1) * 20;
    double f = static_cast<double>(level) * 0.4 + 1.0;
    int64_t d = static_cast<int64_t>(static_cast<double>(c) * f);
    int64_t r = static_cast<int64_t>(static_cast<double>(d) * static_cast<double>(rate) / 100.0);
    // This value lies far above the ordinary cap on the next line and must be tested first, or the
    // cap would replace it. At rate 100 the cap takes over at about level 335,400.
    if (level >= 9999999) return 999999999999999999LL;
    if (r > 900000000000LL) return 900000000000LL;
    return r;
}

// Adds the price of each step from level to level + count - 1, each capped on its own. A count of
// zero or less gives 0, and the work grows with count.
int64_t CParty::ExpForLevels(int level, int count, int rate) {
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += ExpForLevel(level + i, rate);
    return sum;
}

int CParty::CanLevelUp(int n) {
    if (n < 0 || n >= CHARACTER_RECORD_COUNT || joined[n] == 0) return 0;
    const CCharacter* c = characters[n];
    // Compares exp with the price of leaving the present level. Nothing is spent here.
    return c->exp >= ExpForLevel(c->level, c->expRate) ? 1 : 0;
}

namespace {

constexpr int64_t kRaisePriceCap = CParty::RAISE_PRICE_CAP;

// A double truncated toward zero into 32 bits; false when it lies outside
// them (or is not a number).
bool TruncateToInt32(double v, int32_t& out) {
    // The range is tested before the cast, since casting an out-of-range double is undefined. The
    // lower bound is one below INT32_MIN because -2147483648.5 still truncates into range. A NaN
    // fails both comparisons, which the negated form turns into false.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// The price of raise n + 1 of a resistance (kinds 6-13), the same in both
// price lists: every step holds a 32-bit value. False when a step would
// leave that range (from raise 229 on at rate 100); the loop stops there, so
// any n costs at most a few hundred steps.
bool ResistanceRaisePrice(int n, int rate, int32_t& price) {
    // Formed in 64 bits so that a large n is rejected by the next test instead of overflowing.
    const int64_t start = (int64_t{n} + 4) * 1200;
    if (start > INT32_MAX || start < INT32_MIN) return false;
    int32_t d = static_cast<int32_t>(start);
    // Adds 4 percent n times, dropping the fraction each time. For n = 2: 7200, 7488, 7787. A
    // closed formula with a power would not give the same prices.
    for (int i = 0; i < n; ++i)
        if (!TruncateToInt32(static_cast<double>(d) * 104.0 / 100.0, d)) return false;
    // The fraction goes before the rate is applied. For n = 2, 7787 becomes 77; rate 150 then
    // gives 115.5, cut to 115.
    d = d / 100;
    return TruncateToInt32(static_cast<double>(d) * static_cast<double>(rate) / 100.0, price);
}

}  // namespace

// Here n is the number of raises already made, so n = 0 prices the first. A kind outside 0-13
// costs 0, so callers must check the kind themselves.
int64_t CParty::StatRaiseCost(int kind, int n, int rate) {
    int64_t price = 0;
    if (kind >= 0 && kind <= 5) {
        // n + 2 is formed in 32 bits.
        const int32_t n2 = static_cast<int32_t>(static_cast<uint32_t>(n) + 2u);
        int64_t a = static_cast<int64_t>(n2) * 250 / 100;
        int64_t b = a * rate / 100;
        // The surcharge adds n for each full 112 in b. At rate 100, n = 42 gives b = 110 and a
        // price of 110, but n = 43 gives b = 112 and a price of 155. At n = 100 it is 255 + 2 *
        // 100 = 455.
        price = b + (b / 112) * n;
    } else if (kind >= 6 && kind <= 13) {
        int32_t p = 0;
        // A price too large for 32 bits becomes the cap, not 0, so it never looks free.
        if (!ResistanceRaisePrice(n, rate, p)) return kRaisePriceCap;
        price = p;
    }
    if (price > kRaisePriceCap) price = kRaisePriceCap;
    return price;
}

// Not a narrowed StatRaiseCost: kinds 0-5 carry no surcharge here, so n = 100 at rate 100 gives
// 255 where the other list gives 455. Resistances agree until the range runs out, where this one
// answers INT32_MAX.
int CParty::StatRaiseCostInt(int kind, int n, int rate) {
    if (kind >= 0 && kind <= 5) {
        int32_t c = (n + 2) * 5 / 2;
        return c * rate / 100;
    }
    if (kind >= 6 && kind <= 13) {
        int32_t p = 0;
        return ResistanceRaisePrice(n, rate, p) ? p : INT32_MAX;
    }
    return 0;
}

// ----------------------------------------------------------- preview record

void CParty::CopyCharacter(int dst, int src) {
    // Fields not listed below keep dst's own values. portraitLarge is one of them: it is a handle
    // that FreeLargePortrait deletes per record, so two records must not share it.
    if (dst < 0 || dst >= CHARACTER_RECORD_COUNT || src < 0 || src >= CHARACTER_RECORD_COUNT) return;
    CCharacter* d = characters[dst];
    const CCharacter* s = characters[src];
    // After this, dst's number names the source character while its index in characters stays dst.
    // RefreshCharacter relies on that to find the right base parameters.
    d->number = s->number;
    d->level = s->level;
    d->expRate = s->expRate;
    d->exp = s->exp;
    d->statRaiseRate = s->statRaiseRate;
    d->reserveHpRegen = s->reserveHpRegen;
    d->reserveMpRegen = s->reserveMpRegen;
    d->hp = s->hp;
    d->mp = s->mp;
    d->tp = s->tp;
    for (int i = 0; i < STAT_COUNT; ++i) {
        d->statEffective[i] = s->statEffective[i];
        d->statBase[i] = s->statBase[i];
        d->statPercent[i] = s->statPercent[i];
        d->statFlat[i] = s->statFlat[i];
    }
    for (int k = 0; k < 14; ++k) d->statRaises[k] = s->statRaises[k];
    for (int k = 0; k < 6; ++k) d->levelBonus[k] = s->levelBonus[k];
    d->subclass = s->subclass;
    d->skillPoints = s->skillPoints;
    d->levelBonusStock = s->levelBonusStock;
    for (int k = 0; k < SKILL_SLOT_COUNT; ++k) d->skills[k] = s->skills[k];
    for (int k = 0; k < 20; ++k) d->boostUnlocks[k] = s->boostUnlocks[k];
    for (int k = 0; k < 8; ++k) d->boostUses[k] = s->boostUses[k];
    d->skillItemUses = s->skillItemUses;
    d->battlePoints = s->battlePoints;
    for (int k = 0; k < 4; ++k) d->equipment[k] = s->equipment[k];
}

// Recomputes the preview record from the choices it holds, so copy a character in and change its
// skills, raises or equipment before calling. The order of the steps matters, since they work on
// the same record in turn.
void CParty::RefreshCharacter() {
    CCharacter* p = characters[PREVIEW_RECORD];
    p->SetBaseParameters(p->number);
    p->SetSubclassSkills(p->subclass);
    // The maximum MP passed in is the value as it stands at this point, before boost items, skills
    // and equipment. Moving the call would change its input.
    p->ApplyLevelBonus(p->statEffective[STAT_MAX_MP]);
    p->ApplyBoostItems();
    // The table links are null until the program entry writes them; without a table its step is
    // skipped.
    if (classSkill != nullptr) {
        for (int i = 0; i < SKILL_SLOT_COUNT; ++i)
            if (p->skills[i].id != 0) classSkill->ApplySkill(PREVIEW_RECORD, p->skills[i].id, p->skills[i].level);
    }
    if (equipList != nullptr) {
        // Either skill makes each item count twice, and both together three times. Only having the
        // skill matters, not its level.
        bool twice = GetSkillLevel(PREVIEW_RECORD, 257) > 0;
        bool thrice = GetSkillLevel(PREVIEW_RECORD, 359) > 0;
        for (int s = 0; s < 4; ++s) {
            int id = p->equipment[s];
            // Skips empty slots and keeps id within upgradeLevel.
            if (id <= 0 || id >= ITEM_ID_COUNT) continue;
            equipList->ApplyEquipment(PREVIEW_RECORD, id, CEquipList::upgradeLevel[id]);
            if (twice) equipList->ApplyEquipment(PREVIEW_RECORD, id, CEquipList::upgradeLevel[id]);
            if (thrice) equipList->ApplyEquipment(PREVIEW_RECORD, id, CEquipList::upgradeLevel[id]);
        }
    }
    p->ApplyRaisesAndBonuses();
    p->ApplySetBonus();
    p->ApplySubclassModifiers(p->subclass);
    p->ApplyLevelFormulas();
    p->ApplyPercentFlatAndCap();
    // Must come last: the gauges are filled to the finished maxima, replacing the current values
    // CopyCharacter brought over.
    p->hp = p->statEffective[STAT_MAX_HP];
    p->mp = p->statEffective[STAT_MAX_MP];
    p->tp = p->statEffective[STAT_MAX_TP];
}

// ------------------------------------------------------------------ portraits

void CParty::LoadLargePortrait(int n) {
    if (n < 0 || n >= CHARACTER_RECORD_COUNT) return;
    CCharacter* c = characters[n];
    // Zero means not loaded. Any other value, a stored -1 included, ends the call here, so a
    // failed load is not repeated until FreeLargePortrait resets the field.
    if (c->portraitLarge != 0) return;
    const CharacterIdentity* row = GetCharacterIdentity(n);
    if (row == nullptr) return;
    char path[256];
    // The numbered picture is tried first and so wins over the supplied one: record 7 looks for
    // CharaGraph/07_L.png. The folder and pictureName are used only when that load gives -1.
    std::snprintf(path, sizeof(path), "CharaGraph/%02d_L.png", n);
    c->portraitLarge = plat::LoadImageNow(path);  // as the small ones
    if (c->portraitLarge == -1) {
        std::snprintf(path, sizeof(path), "%s/Chara/%s_L.png", LargePortraitFolder(n), row->pictureName);
        c->portraitLarge = LoadImage(path, 0);
    }
}

void CParty::FreeLargePortrait(int n) {
    if (n < 0 || n >= CHARACTER_RECORD_COUNT) return;
    CCharacter* c = characters[n];
    if (c->portraitLarge != 0) {
        DeleteImage(c->portraitLarge);
        // Resetting to 0 lets LoadLargePortrait load the picture again and keeps a second call
        // from deleting the handle twice.
        c->portraitLarge = 0;
    }
}

// Call after the formation changes: it loads pictures for the placed and frees those of the
// others. Pictures already loaded are kept, so repeated calls cost little. The preview record lies
// outside the loop and must be handled separately.
void CParty::LoadPortraits() {
    for (int n = 0; n <= 56; ++n) {
        bool placed = false;
        for (int s = 0; s < 12; ++s)
            if (formation[s] == n) placed = true;
        if (placed) LoadLargePortrait(n);
        else FreeLargePortrait(n);
    }
}
