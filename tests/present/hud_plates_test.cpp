// The HUD's numbers and names at the largest values the game allows: each
// stands inside its plate or card, clear of the map, the pictures and the
// text beside it. Measured on the draw record (where each picture and text
// lands) and on the drawn pictures' own pixels (their ink); frames are only
// rasterised for a look (PRESENT_SHOTS=dir keeps them as pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "battle/unit.h"
#include "enemies/enemy_factory.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "tests/present_fixture/fixture.h"
#include "town/shop.h"

using namespace fixture;

namespace hud_plates_test {
namespace {

constexpr int kLevelCap = 9999999;  // the highest level a member reaches
constexpr int kDepthCap = 9999;     // the corridor's deepest depth
constexpr int kRosterSize = 56;

struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 exclusive
    bool Empty() const { return x2 <= x1 || y2 <= y1; }
};

bool Overlap(const Box& a, const Box& b) {
    return !a.Empty() && !b.Empty() && a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool Inside(const Box& a, const Box& outer) {
    return a.x1 >= outer.x1 && a.y1 >= outer.y1 && a.x2 <= outer.x2 && a.y2 <= outer.y2;
}

std::string Show(const Box& b) {
    return "(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + ")-(" + std::to_string(b.x2) + "," +
           std::to_string(b.y2) + ")";
}

// The pixels of a picture, read once.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    int Alpha(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return (int)(pixels[(size_t)y * w + x] >> 24);
    }
};

const Picture& PixelsOf(int handle) {
    static std::map<int, Picture> cache;
    auto it = cache.find(handle);
    if (it != cache.end()) return it->second;
    Picture p;
    if (uint32_t* px = GetImagePixels(handle, &p.w, &p.h); px != nullptr) {
        p.pixels.assign(px, px + (size_t)p.w * p.h);
    } else if (GetImageSize(handle, &p.w, &p.h) == 0 && p.w > 0 && p.h > 0) {
        // A cell of a sheet: drawn alone onto a clear picture of its size.
        const std::vector<uint32_t> clear((size_t)p.w * p.h, 0);
        const int canvas = CreateImageFromPixels(clear.data(), p.w, p.h);
        int mode, param, r, g, b;
        GetDrawState(&mode, &param, &r, &g, &b);
        const bool was = IsRasterising();
        const int target = GetDrawTarget();
        SetRasterising(true);
        SetDrawTarget(canvas);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        DrawImage(0, 0, handle, 1);
        SetDrawTarget(target);
        SetBlendMode(mode, param);
        SetDrawBrightness(r, g, b);
        int w = 0, h = 0;
        if (uint32_t* px = GetImagePixels(canvas, &w, &h); px != nullptr) p.pixels.assign(px, px + (size_t)w * h);
        SetRasterising(was);
        DeleteImage(canvas);
    }
    if (p.pixels.size() != (size_t)p.w * p.h) p.w = p.h = 0;
    return cache.emplace(handle, std::move(p)).first->second;
}

// Where a drawn picture's ink (alpha above a quarter) lands.
Box InkOf(const DrawCall& c) {
    const Picture& p = PixelsOf(c.handle);
    Box b{p.w, p.h, 0, 0};
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++)
            if (p.Alpha(x, y) > 64) b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x + 1), std::max(b.y2, y + 1)};
    if (b.Empty()) return {};
    return {c.x1 + b.x1, c.y1 + b.y1, c.x1 + b.x2, c.y1 + b.y2};
}

Box RectOf(const DrawCall& c) { return {c.x1, c.y1, c.x2, c.y2}; }

bool IsDigit(const CSystem& s, int handle) {
    for (const int* sheet : {s.digitL, s.digitM, s.digitS, s.digitSS})
        for (int i = 0; i < 15; i++)
            if (sheet[i] == handle) return true;
    return false;
}

std::vector<DrawCall> Recorded(int handle = DRAW_ANY, int kind = DRAW_ANY) {
    DrawQuery q;
    q.handle = handle;
    q.kind = kind;
    return FindDrawCalls(q);
}

std::vector<DrawCall> Digits(const CSystem& s) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : DrawRecord())
        if (c.kind == DRAW_CALL_IMAGE && IsDigit(s, c.handle)) out.push_back(c);
    return out;
}

void KeepShot(const std::string& name, void (*draw)(void*), void* scene) {
    const char* dir = std::getenv("PRESENT_SHOTS");
    if (dir == nullptr) return;
    SetRasterising(true);
    ClearScreen();
    draw(scene);
    SaveScreenPng((std::string(dir) + "/" + name + ".png").c_str());
    SetRasterising(false);
}

// The roster member whose short name is the widest.
int WidestShortName(CParty& party) {
    int best = 1, width = 0;
    for (int n = 1; n <= kRosterSize; n++) {
        const int w = GetFormattedTextWidth("%s", party.characters[n]->shortName);
        if (w > width) best = n, width = w;
    }
    return best;
}

// A member at the level cap with every gauge at its largest value.
void AtTheCaps(CCharacter* c) {
    c->level = kLevelCap;
    c->statEffective[STAT_MAX_HP] = c->hp = STAT_CAP;
    // The panels show at most nine digits of magic and technique points.
    c->statEffective[STAT_MAX_MP] = c->mp = 999999999;
    c->statEffective[STAT_MAX_TP] = c->tp = 999999999;
}

}  // namespace
}  // namespace hud_plates_test

using namespace hud_plates_test;

// Every depth the plate shows (the tree's floors and the corridor's depths
// to 9999) and the fullest encounter gauge, with the map around the party
// fully explored: their digits lie on the plate, clear of its rim, and off
// every map cell.
TEST(HudPlates, TheDepthStandsOnItsPlateClearOfTheMap) {
    Scene s;
    SetRasterising(false);
    CDungeon& d = *s.dungeon;
    d.system = s.system.get();
    d.PosX = d.PosY = 64;
    d.encounterCounter = 2000;
    for (int x = 40; x <= 88; x++)
        for (int y = 40; y <= 88; y++) d.TerrainGrid[x][y] = d.ExploredGrid[x][y] = 1;
    const Picture& plate = PixelsOf(d.miniMapImages[0]);
    ASSERT_EQ(plate.w, 800);

    struct Case {
        int mode, floor;
    };
    std::vector<Case> cases;
    for (int f = 1; f <= 50; f++) cases.push_back({DUNGEON_MODE_TREE, f});
    for (int depth : {1, 9, 10, 99, 100, 999, 1000, 1111, 4444, 8888, kDepthCap})
        cases.push_back({DUNGEON_MODE_CORRIDOR, depth});
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " floor " + std::to_string(c.floor));
        d.mode = c.mode;
        d.Floor = c.floor;
        StartDrawRecord();
        d.DrawHud();
        StopDrawRecord();
        const std::vector<DrawCall> cells = Recorded(d.miniMapImages[2]);
        ASSERT_GT(cells.size(), 300u) << "the map around the party is drawn";
        // The depth above the map's centre row, the encounter gauge below it
        // (2000 is the most it holds: 200.0 %).
        int digits = 0;
        for (const DrawCall& digit : Digits(*s.system)) {
            const Box ink = InkOf(digit);
            if (ink.y2 > 200) continue;
            digits += ink.y2 <= 115 ? 1 : 0;
            // On the plate and at least 3 px inside its edge, which is
            // where its rim's light line runs.
            for (int y = ink.y1 - 3; y < ink.y2 + 3; y++)
                for (int x = ink.x1 - 3; x < ink.x2 + 3; x++)
                    ASSERT_GE(plate.Alpha(x, y), 190) << "digit " << Show(ink) << " off the plate at " << x << "," << y;
            for (const DrawCall& cell : cells)
                ASSERT_FALSE(Overlap(ink, RectOf(cell))) << "digit " << Show(ink) << " over a map cell";
        }
        EXPECT_EQ(digits, (int)std::to_string(c.mode == DUNGEON_MODE_TREE && c.floor >= 38 ? 51 - c.floor : c.floor).size());
    }
    d.mode = DUNGEON_MODE_CORRIDOR;
    d.Floor = kDepthCap;
    KeepShot("hud_depth_9999", [](void* p) { static_cast<CDungeon*>(p)->DrawHud(); }, &d);
    SetRasterising(true);
}

// The member cards of the battle at the level cap, every gauge at its
// largest value and all fourteen state icons on, for every roster member
// (the widest name among them): everything the card draws stays on the
// card; the icons, the name, the level, the gauge and its digits and the
// portrait keep clear of each other.
TEST(HudPlates, TheBattleCardHoldsItsMemberAtTheCaps) {
    Scene s;
    SetRasterising(false);
    CParty& p = *s.party;
    CBattle& b = *s.battle;
    const int widest = WidestShortName(p);
    for (int n = 1; n <= kRosterSize; n++) {
        SCOPED_TRACE("member " + std::to_string(n));
        p.joined[n] = 1;
        p.formation[0] = p.entryFormation[0] = n;
        b.CreateFriends();
        CUnit* u = b.units[0];
        ASSERT_NE(u, nullptr);
        u->level = kLevelCap;
        u->stats[STAT_MAX_HP] = u->hp = STAT_CAP;
        u->stats[STAT_MAX_MP] = u->mp = 999999999;
        u->stats[STAT_MAX_TP] = u->tp = 999999999;
        b.actionGauge[0] = 99999;
        for (int j = STATE_POISON; j <= STATE_DEATH; j++) u->stateValues[j].value = 1;
        for (int j = STATE_ATK; j <= STATE_EVA; j++) u->stateValues[j].value = j % 2 == 0 ? 10 : -10;
        StartDrawRecord();
        b.DrawMemberBlock(10, 494, 0, 255, 255, 255);
        StopDrawRecord();

        const Box card{10, 494, 192, 600};
        const Box inner{card.x1 + 2, card.y1 + 2, card.x2 - 2, card.y2 - 2};
        const std::vector<DrawCall> icons = [&] {
            std::vector<DrawCall> out;
            for (const DrawCall& c : DrawRecord())
                for (int h : b.buffIconImages)
                    if (c.handle == h && c.blendMode == BLEND_NONE) out.push_back(c);
            return out;
        }();
        EXPECT_EQ(icons.size(), 14u);
        const std::vector<DrawCall> texts = Recorded(DRAW_ANY, DRAW_CALL_TEXT);
        ASSERT_EQ(texts.size(), 2u);
        const std::vector<DrawCall> portrait = Recorded(p.characters[n]->portraitSmall);
        ASSERT_EQ(portrait.size(), 1u);
        const Box face = InkOf(portrait[0]);
        const Box gauge = InkOf(Recorded(b.charaActBaseImage)[0]);
        const Box labels = InkOf(Recorded(p.hpMpTpImage)[0]);
        for (const DrawCall& t : texts) {
            SCOPED_TRACE(t.text);
            EXPECT_TRUE(Inside(RectOf(t), inner)) << Show(RectOf(t));
            EXPECT_FALSE(Overlap(RectOf(t), face)) << Show(RectOf(t)) << " over the portrait " << Show(face);
            EXPECT_FALSE(Overlap(RectOf(t), gauge)) << Show(RectOf(t)) << " over the gauge";
        }
        EXPECT_FALSE(Overlap(RectOf(texts[0]), RectOf(texts[1]))) << Show(RectOf(texts[0])) << Show(RectOf(texts[1]));
        for (const DrawCall& icon : icons) {
            const Box ink = InkOf(icon);
            EXPECT_TRUE(Inside(ink, inner)) << "icon " << Show(ink);
            for (const DrawCall& t : texts) EXPECT_FALSE(Overlap(ink, RectOf(t))) << "icon " << Show(ink) << " on " << t.text;
        }
        for (const DrawCall& digit : Digits(*s.system)) {
            const Box ink = InkOf(digit);
            EXPECT_TRUE(Inside(ink, inner)) << "digit " << Show(ink) << " off the card";
            EXPECT_FALSE(Overlap(ink, labels)) << "digit " << Show(ink) << " on the gauges' labels";
            for (const DrawCall& t : texts) EXPECT_FALSE(Overlap(ink, RectOf(t))) << "digit " << Show(ink) << " on " << t.text;
        }
        if (n == widest) {
            KeepShot("hud_battle_card", [](void* q) { static_cast<CBattle*>(q)->DrawMemberBlock(10, 494, 0, 255, 255, 255); }, &b);
        }
        for (auto& v : u->stateValues) v.value = 0;
        p.joined[n] = 0;
    }
    SetRasterising(true);
}

// The party's panels outside battle (the formation's and the status bar's)
// and the roster rows, for every member at the caps: the name keeps clear of
// the portrait and the level, the numbers stay on their panel.
TEST(HudPlates, ThePartyPanelsHoldTheirMemberAtTheCaps) {
    Scene s;
    SetRasterising(false);
    CParty& p = *s.party;
    for (int n = 1; n <= kRosterSize; n++) {
        SCOPED_TRACE("member " + std::to_string(n));
        p.joined[n] = 1;
        CCharacter* c = p.characters[n];
        AtTheCaps(c);

        struct Panel {
            const char* name;
            Box box;
            void (*draw)(CParty&, int);
        };
        const Panel panels[] = {
            {"formation panel", {20, 180, 202, 236}, [](CParty& q, int m) { q.DrawCharacterPanel(20, 180, m); }},
            {"status panel", {10, 494, 192, 600}, [](CParty& q, int m) { q.DrawStatusPanel(10, 494, m, 255, 255, 255); }},
        };
        for (const Panel& panel : panels) {
            SCOPED_TRACE(panel.name);
            StartDrawRecord();
            panel.draw(p, n);
            StopDrawRecord();
            const Box inner{panel.box.x1 + 2, panel.box.y1 + 2, panel.box.x2 - 2, panel.box.y2 - 2};
            const Box face = InkOf(Recorded(c->portraitSmall)[0]);
            const std::vector<DrawCall> texts = Recorded(DRAW_ANY, DRAW_CALL_TEXT);
            ASSERT_EQ(texts.size(), 2u);
            for (const DrawCall& t : texts) {
                EXPECT_TRUE(Inside(RectOf(t), inner)) << t.text << " " << Show(RectOf(t));
                EXPECT_FALSE(Overlap(RectOf(t), face)) << t.text << " " << Show(RectOf(t)) << " over the portrait " << Show(face);
            }
            for (const DrawCall& digit : Digits(*s.system)) {
                const Box ink = InkOf(digit);
                EXPECT_TRUE(Inside(ink, inner)) << "digit " << Show(ink) << " off the panel";
            }
        }

        // The roster row: the full name ends before the level's label.
        StartDrawRecord();
        p.DrawCharacterRow(20, 300, n, 0, 0);
        StopDrawRecord();
        const Box row{20, 300, 400, 332};
        const std::vector<DrawCall> names = Recorded(DRAW_ANY, DRAW_CALL_TEXT);
        ASSERT_EQ(names.size(), 1u);
        const Box lv = InkOf(Recorded(p.miniLvImage)[0]);
        EXPECT_FALSE(Overlap(RectOf(names[0]), lv)) << names[0].text << " " << Show(RectOf(names[0])) << " on Lv " << Show(lv);
        EXPECT_TRUE(Inside(RectOf(names[0]), row));
        for (const DrawCall& digit : Digits(*s.system)) {
            const Box ink = InkOf(digit);
            EXPECT_TRUE(Inside(ink, row)) << "digit " << Show(ink) << " off the row";
            EXPECT_FALSE(Overlap(ink, RectOf(names[0]))) << "digit " << Show(ink) << " on the name";
            EXPECT_FALSE(Overlap(ink, lv)) << "digit " << Show(ink) << " on Lv";
        }
        p.joined[n] = 0;
    }
    // The party office's page with the widest names in the formation.
    const int order[4] = {9, 8, 5, 1};
    for (int i = 0; i < 4; i++) {
        p.joined[order[i]] = 1;
        p.formation[i] = p.entryFormation[i] = order[i];
    }
    s.town->system = s.system.get();
    s.town->party = &p;
    s.town->eventList = s.events.get();
    s.town->officeState = OFFICE_MEMBER_CHOOSE;
    KeepShot("hud_office", [](void* t) { static_cast<CTown*>(t)->DrawPartyOffice(); }, s.town.get());
    SetRasterising(true);
}

// The purse on the shop's money plate, from one digit to the most the purse
// holds: on the plate, on the screen and clear of its label.
TEST(HudPlates, TheShopPurseStaysOnItsPlate) {
    Scene s;
    SetRasterising(false);
    s.town->system = s.system.get();
    s.town->party = s.party.get();
    s.town->shopState = SHOP_BUY;
    const Picture& plate = PixelsOf(s.town->shopPictures[3]);
    for (int64_t money = 9;; money = money * 10 + 9) {
        SCOPED_TRACE("money " + std::to_string(money));
        s.party->money = money;
        StartDrawRecord();
        s.town->DrawShop();
        StopDrawRecord();
        const std::vector<DrawCall> label = Recorded(s.party->goldImage);
        ASSERT_EQ(label.size(), 1u);
        const Box gold = InkOf(label[0]);
        const std::vector<DrawCall> plates = Recorded(s.town->shopPictures[3]);
        ASSERT_EQ(plates.size(), 1u);
        int digits = 0;
        for (const DrawCall& digit : Digits(*s.system)) {
            const Box ink = InkOf(digit);
            if (ink.y2 <= plates[0].y1 || ink.y1 >= plates[0].y2) continue;
            digits++;
            EXPECT_TRUE(Inside(ink, {0, 0, 800, 600})) << "digit " << Show(ink) << " off the screen";
            EXPECT_FALSE(Overlap(ink, gold)) << "digit " << Show(ink) << " on the label";
            for (int y = ink.y1; y < ink.y2; y++)
                for (int x = ink.x1; x < ink.x2; x++)
                    ASSERT_GE(plate.Alpha(x - plates[0].x1, y - plates[0].y1), 64) << "digit " << Show(ink) << " off the plate at " << x << "," << y;
        }
        EXPECT_EQ(digits, (int)std::to_string(money).size());
        if (money >= 999999999999999999LL) break;  // the purse holds 18 digits at most
    }
    KeepShot("hud_shop_purse", [](void* t) { static_cast<CTown*>(t)->DrawShop(); }, s.town.get());
    SetRasterising(true);
}

// The largest damage a blow deals, shown on every member and every enemy
// slot while the numbers stand still: a member's stays on its card, an
// enemy's on the screen.
TEST(HudPlates, TheLargestDamageStaysOnTheCardsAndTheScreen) {
    Scene s;
    SetRasterising(false);
    CBattle& b = *s.battle;
    constexpr int64_t kDamageCap = 9999999999999999LL;
    std::unique_ptr<CSpell> blow(MakeFixtureSpell(10000, 1, &b));
    b.currentSpell = blow.get();
    const int slots[] = {0, 1, 2, 3, 12, 13, 14, 15, 16};
    for (int slot : slots) {
        for (int64_t damage : {kDamageCap, int64_t{123456}, int64_t{7}}) {
            SCOPED_TRACE("slot " + std::to_string(slot) + " damage " + std::to_string(damage));
            for (auto& f : b.targetFlags) f = 0;
            b.targetFlags[slot] = 1;
            b.pendingHp[slot] = damage;
            b.hitClass[slot] = 0;
            StartDrawRecord();
            b.DrawDamageNumbers(30);
            StopDrawRecord();
            const Box area = slot < 4 ? Box{182 * slot + 10, 494, 182 * slot + 192, 600} : Box{0, 0, 800, 600};
            const std::vector<DrawCall> digits = Digits(*s.system);
            EXPECT_EQ(digits.size(), 4 * std::to_string(damage).size());
            for (const DrawCall& digit : digits) EXPECT_TRUE(Inside(InkOf(digit), area)) << "digit " << Show(InkOf(digit));
        }
    }
    b.currentSpell = nullptr;
    SetRasterising(true);
}

// The purse of the save slot's header, from one digit to the most it holds:
// clear of its label and on the screen.
TEST(HudPlates, TheSaveHeaderPurseKeepsClearOfItsLabel) {
    Scene s;
    SetRasterising(false);
    CTown& t = *s.town;
    t.system = s.system.get();
    t.party = s.party.get();
    t.eventList = s.events.get();
    for (int n = 0; n <= 14; ++n) {
        char path[96];
        std::snprintf(path, sizeof path, "img1/Town/%s_Other%02d.png", GetCharacterIdentity(56)->pictureName, n);
        t.saveHousePictures[n] = LoadImage(path, 0);
    }
    t.saveHouseState = SAVE_HOUSE_SAVE_SLOT;
    s.system->sceneTimer = 30;  // faded in
    t.saveSlot = 1;
    t.headerUsed = 1;
    for (int64_t money = 9;; money = money * 10 + 9) {
        SCOPED_TRACE("money " + std::to_string(money));
        t.headerMoney = money;
        StartDrawRecord();
        t.DrawSaveHouse();
        StopDrawRecord();
        const std::vector<DrawCall> label = Recorded(t.saveHousePictures[9]);
        ASSERT_EQ(label.size(), 1u);
        const Box name = InkOf(label[0]);
        int digits = 0;
        for (const DrawCall& digit : Digits(*s.system)) {
            const Box ink = InkOf(digit);
            if (ink.y2 <= name.y1 || ink.y1 >= name.y2) continue;  // the purse's line
            digits++;
            EXPECT_TRUE(Inside(ink, {name.x2 + 2, 0, 800, 600})) << "digit " << Show(ink) << " on the label " << Show(name);
        }
        EXPECT_EQ(digits, (int)std::to_string(money).size());
        if (money >= 999999999999999999LL) break;  // the purse holds 18 digits at most
    }
    KeepShot("hud_save_header", [](void* p) { static_cast<CTown*>(p)->DrawSaveHouse(); }, &t);
    SetRasterising(true);
}

// Every enemy on its panel at the highest level an enemy reaches (the
// corridor's deepest depth on the riskiest floor of the longest run): the
// level stands on the panel clear of the name and the gauges, the name on
// the panel but where it is longer than the panel (those are counted).
TEST(HudPlates, TheEnemyPanelHoldsTheHighestLevel) {
    Scene s;
    CBattle::enemyFactoryOverride = nullptr;
    SetRasterising(false);
    CBattle& b = *s.battle;
    s.dungeon->FState = 1050;  // the riskiest floor: +50 %
    const int highest = s.dungeon->CorridorEnemyLevel(kDepthCap, kDepthCap);
    ASSERT_GE(highest, 1000000);
    int count = 0, checked = 0, longer = 0;
    const EnemyBlock* blocks = EnemyBlocks(&count);
    for (int k = 0; k < count; k++)
        for (int r = 0; r < blocks[k].runCount; r++)
            for (int id = blocks[k].runs[r].first; id <= blocks[k].runs[r].last; id++) {
                CUnit* u = CreateEnemy(&b, 14, id, 1);
                if (u == nullptr) continue;
                SCOPED_TRACE("enemy " + std::to_string(id));
                b.units[14] = u;
                u->level = highest;
                StartDrawRecord();
                b.DrawEnemyPanels();
                StopDrawRecord();
                const std::vector<DrawCall> panels = Recorded(b.enemyActBaseImage);
                const std::vector<DrawCall> names = Recorded(DRAW_ANY, DRAW_CALL_TEXT);
                ASSERT_EQ(panels.size(), 1u);
                ASSERT_EQ(names.size(), 1u);
                const Box panel = RectOf(panels[0]);
                const Box inner{panel.x1 + 2, panel.y1 + 2, panel.x2 - 2, panel.y2 - 2};
                std::vector<Box> level = {InkOf(Recorded(b.lvImage)[0])};
                for (const DrawCall& digit : Digits(*s.system))
                    if (digit.y1 < panel.y1 + 20) level.push_back(InkOf(digit));  // the gauge's digits lie lower
                EXPECT_EQ(level.size(), 1 + std::to_string(highest).size());
                std::vector<Box> bars;
                for (const DrawCall& c : Recorded(b.hpBarImage)) bars.push_back(InkOf(c));
                for (const DrawCall& c : Recorded(b.actBarImage)) bars.push_back(InkOf(c));
                ASSERT_FALSE(bars.empty());
                for (const Box& ink : level) {
                    EXPECT_TRUE(Inside(ink, inner)) << "level " << Show(ink) << " off the panel " << Show(panel);
                    EXPECT_FALSE(Overlap(ink, RectOf(names[0]))) << "level " << Show(ink) << " on the name";
                    for (const Box& bar : bars) EXPECT_FALSE(Overlap(ink, bar)) << "level " << Show(ink) << " on a gauge";
                }
                const Box name = RectOf(names[0]);
                EXPECT_GE(name.x1, panel.x1);
                EXPECT_LE(name.y2, panel.y2);
                if (name.x2 - name.x1 > panel.x2 - panel.x1) longer++;
                else EXPECT_LE(name.x2, panel.x2) << "the name runs past its panel";
                checked++;
                DeleteUnit(u);
                b.units[14] = nullptr;
            }
    EXPECT_GT(checked, 600);
    std::printf("enemy names longer than the panel: %d of %d\n", longer, checked);
    const int shown[3][2] = {{12, 101}, {13, 2041}, {14, 2108}};
    for (const auto& e : shown) {
        b.units[e[0]] = CreateEnemy(&b, e[0], e[1], 1);
        if (b.units[e[0]] != nullptr) b.units[e[0]]->level = highest;
    }
    KeepShot("hud_enemy_panels", [](void* q) { static_cast<CBattle*>(q)->DrawEnemyPanels(); }, &b);
    SetRasterising(true);
}

// The purse before and after the battle on the victory screen, from one
// digit to the most the purse holds: where its plate stands at half its
// strength or more.
TEST(HudPlates, TheVictoryPurseStaysOnItsPlate) {
    Scene s;
    SetRasterising(false);
    CBattle& b = *s.battle;
    s.system->sceneTimer = 200;  // the whole result shown
    b.expPool = 0;
    b.moneyPool = 0;
    const Picture& plate = PixelsOf(b.resultImages[5]);
    int full = 0;  // the plate's strength where it does not fade
    for (int x = 0; x < plate.w; x++) full = std::max(full, plate.Alpha(x, plate.h / 2));
    for (int64_t money = 9;; money = money * 10 + 9) {
        SCOPED_TRACE("money " + std::to_string(money));
        s.party->money = money;
        StartDrawRecord();
        b.DrawVictory();
        StopDrawRecord();
        const std::vector<DrawCall> plates = Recorded(b.resultImages[5]);
        ASSERT_EQ(plates.size(), 1u);
        const Box onPlate = RectOf(plates[0]);
        const Box arrow = InkOf(Recorded(b.resultImages[7])[0]);
        int digits = 0;
        for (const DrawCall& digit : Digits(*s.system)) {
            const Box ink = InkOf(digit);
            if (ink.x1 >= onPlate.x2 || ink.y2 <= onPlate.y1 || ink.y1 >= onPlate.y2) continue;  // its two lines
            digits++;
            // Inside the rims (the plate's top and bottom rows) and where
            // the plate stands at half its strength.
            EXPECT_TRUE(Inside(ink, {onPlate.x1, onPlate.y1 + 2, onPlate.x2, onPlate.y2 - 2}))
                << "digit " << Show(ink) << " off the plate " << Show(onPlate);
            EXPECT_FALSE(Overlap(ink, arrow)) << "digit " << Show(ink) << " on the arrow";
            for (int x = ink.x1; x < ink.x2; x++)
                ASSERT_GE(2 * plate.Alpha(x - onPlate.x1, plate.h / 2), full)
                    << "digit " << Show(ink) << " where the plate fades below half at " << x;
        }
        EXPECT_EQ(digits, 2 * (int)std::to_string(money).size());
        if (money >= 999999999999999999LL) break;  // the purse holds 18 digits at most
    }
    KeepShot("hud_victory", [](void* q) { static_cast<CBattle*>(q)->DrawVictory(); }, &b);
    SetRasterising(true);
}


// The statistic block of the status pages for a member at the caps: every
// value on its own bar, clear of the label painted at the bar's left end.
TEST(HudPlates, TheStatisticBlockHoldsTheCaps) {
    Scene s;
    SetRasterising(false);
    CParty& p = *s.party;
    p.joined[1] = 1;
    CCharacter* c = p.characters[1];
    AtTheCaps(c);
    for (int k : {STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD}) c->statEffective[k] = STAT_CAP;
    // Magic and technique points and evasion have no cap of their own; the
    // short bars hold five digits beside their labels.
    c->statEffective[STAT_MAX_MP] = c->statEffective[STAT_MAX_TP] = c->statEffective[STAT_EVA] = 99999;
    StartDrawRecord();
    p.DrawMainStats(1, 58, 497, 2);
    StopDrawRecord();
    const std::vector<DrawCall> labels = Recorded(p.statusIconImage);
    ASSERT_EQ(labels.size(), 1u);
    const Picture& painted = PixelsOf(p.statusIconImage);
    std::vector<Box> bars;
    for (const DrawCall& c2 : DrawRecord())
        if (c2.kind == DRAW_CALL_IMAGE && (c2.handle == s.system->choiceBarM[2] || c2.handle == s.system->choiceBarS[2]))
            bars.push_back(RectOf(c2));
    ASSERT_EQ(bars.size(), 9u);
    int values = 0;
    for (const Box& bar : bars) {
        // The label's ink on this bar.
        Box label{bar.x2, bar.y2, bar.x1, bar.y1};
        for (int y = bar.y1; y < bar.y2; y++)
            for (int x = bar.x1; x < bar.x2; x++)
                if (painted.Alpha(x - labels[0].x1, y - labels[0].y1) > 64)
                    label = {std::min(label.x1, x), std::min(label.y1, y), std::max(label.x2, x + 1), std::max(label.y2, y + 1)};
        ASSERT_FALSE(label.Empty()) << "a label on the bar " << Show(bar);
        for (const DrawCall& digit : Digits(*s.system)) {
            const Box ink = InkOf(digit);
            const int mid = (ink.y1 + ink.y2) / 2;
            if (mid < bar.y1 || mid >= bar.y2 || ink.x2 <= bar.x1 || ink.x1 >= bar.x2) continue;
            values++;
            EXPECT_TRUE(Inside(ink, {bar.x1, bar.y1 - 2, bar.x2, bar.y2 + 2})) << "digit " << Show(ink) << " off its bar " << Show(bar);
            EXPECT_FALSE(Overlap(ink, label)) << "digit " << Show(ink) << " on the label " << Show(label);
        }
    }
    EXPECT_GE(values, 9);
    KeepShot("hud_statistics", [](void* q) { static_cast<CParty*>(q)->DrawMainStats(1, 58, 497, 2); }, &p);
    SetRasterising(true);
}

// The digit sizes' table of ink edges, which the number drawing and the
// layouts that keep numbers on their plates read, tells where the sheets'
// digits really have their ink: the leftmost and rightmost ink column of
// the ten digits (at most a pixel wide of them), and the middle of their
// ink rows.
TEST(HudPlates, TheDigitTableTellsWhereTheSheetsInkLies) {
    Scene s;
    const int* sheets[4] = {s.system->digitSS, s.system->digitS, s.system->digitL, s.system->digitM};
    for (int size = 0; size < 4; size++) {
        SCOPED_TRACE("size " + std::to_string(size));
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        for (int d = 0; d < 10; d++) {
            const Picture& p = PixelsOf(sheets[size][d]);
            ASSERT_GT(p.w, 0);
            for (int y = 0; y < p.h; y++)
                for (int x = 0; x < p.w; x++)
                    if (p.Alpha(x, y) > 64) {
                        left = std::min(left, x), right = std::max(right, x + 1);
                        top = std::min(top, y), bottom = std::max(bottom, y + 1);
                    }
        }
        const CSystem::DigitCell& cell = CSystem::DigitCellOf(size);
        // The table's edges hold all the ink, at most a pixel wide of it.
        EXPECT_LE(cell.inkLeft, left);
        EXPECT_GE(cell.inkLeft, left - 1);
        EXPECT_GE(cell.inkRight, right);
        EXPECT_LE(cell.inkRight, right + 1);
        EXPECT_NEAR(cell.middle, (top + bottom) / 2, 1);
    }
}

namespace hud_plates_test {
namespace {

// Relative luminance of an sRGB colour (0-255 channels).
double Luminance(double r, double g, double b) {
    auto lin = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace
}  // namespace hud_plates_test

// The action gauge's value is drawn over the gauge's top half, white, and
// pale red once the gauge is full: both stand off that half's colour.
TEST(HudPlates, TheGaugeValueStandsOffTheGauge) {
    Scene s;
    const Picture& bar = PixelsOf(s.battle->actBarImage);
    ASSERT_GT(bar.w, 0);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < bar.h / 2; y++)
        for (int x = 0; x < bar.w; x++) {
            const uint32_t p = bar.pixels[(size_t)y * bar.w + x];
            const double a = (p >> 24) / 255.0;
            if (a <= 0) continue;
            r += ((p >> 16) & 255) / a, g += ((p >> 8) & 255) / a, b += (p & 255) / a, n++;
        }
    ASSERT_GT(n, 0);
    const double top = Luminance(r / n, g / n, b / n);
    EXPECT_GE(Contrast(Luminance(255, 255, 255), top), 4.0) << "white on the gauge";
    EXPECT_GE(Contrast(Luminance(255, 150, 150), top), 2.5) << "pale red on the full gauge";
}

// A state pop-up over a member's card starts 4 px above the card's top, so
// its first line stands across the card's rim: the grey of 鈍重 keeps a
// dark edge two pixels wide between its strokes and the rim's gold.
TEST(HudPlates, APopUpAcrossTheCardsRimKeepsItsEdge) {
    Scene s;
    CBattle& b = *s.battle;
    s.system->font16 = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    ASSERT_GT(s.system->font16, 0);
    s.Member(1, 0, 1000, 10, 10);
    b.CreateFriends();
    std::unique_ptr<CSpell> blow(MakeFixtureSpell(10000, 1, &b));
    b.currentSpell = blow.get();
    for (auto& f : b.targetFlags) f = 0;
    b.targetFlags[0] = 1;
    b.pendingHp[0] = 0;
    b.stateChanges[0][STATE_HEAVY] = 1;
    SetRasterising(true);
    ClearScreen();
    b.DrawPartyBlocks(255, 255, 255);
    b.DrawDamageNumbers(30);
    int w = 0, h = 0;
    const uint32_t* px = GetImagePixels(SCREEN_BACK, &w, &h);
    ASSERT_NE(px, nullptr);
    auto at = [&](int x, int y) { return px[(size_t)y * w + x]; };
    auto grey = [](uint32_t p, int lo, int hi) {
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, bl = p & 255;
        return std::abs(r - g) < 12 && std::abs(g - bl) < 12 && r >= lo && r <= hi;
    };
    auto gold = [](uint32_t p) {
        const int r = (p >> 16) & 255, bl = p & 255;
        return r > 100 && r - bl > 40;
    };
    // The label's strokes: its grey where the card's rim runs (y 494-495).
    int strokes = 0;
    const int labelEnd = 40 + GetFormattedTextWidthToHandle(s.system->font16, "鈍重");
    for (int y = 488; y < 500; y++)
        for (int x = 40; x < labelEnd; x++) {
            if (!grey(at(x, y), 160, 190)) continue;
            strokes++;
            for (int dy = -2; dy <= 2; dy++)
                for (int dx = -2; dx <= 2; dx++)
                    EXPECT_FALSE(gold(at(x + dx, y + dy)))
                        << "the rim's gold at " << x + dx << "," << y + dy << " beside the stroke at " << x << "," << y;
        }
    EXPECT_GT(strokes, 10) << "the label's strokes cross the rim";
    b.currentSpell = nullptr;
    DeleteFontHandle(s.system->font16);
    s.system->font16 = -1;
}
