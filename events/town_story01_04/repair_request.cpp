// The shop's repair request: the broken umbrella shown to the shopkeeper
// (40) and its repair for two materials and money (41).
#include <cstdio>

#include "app/system.h"
#include "events/event_list.h"
#include "events/town_story01_04/story_script.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/equip_list.h"

namespace {

// Plays the two shop scenes from line tables through PlayTownScene, with the picture slide, the
// darkened repair and the notices as steps of their own. Event 40 looks at the party's goods just
// to pick a line, then raises flag 41. Event 41 makes the exchange after its last line. Both share
// the show-in helpers, which need the image entries to match each event's load order.
constexpr int kLeaf = 561;
constexpr int kShell = 567;
constexpr int kBrokenUmbrella = 818;
constexpr int kRepairedUmbrella = 819;
constexpr long long kRepairPrice = 120;

// Needs one leaf, one shell and at least 120 money; exactly 120 is enough. Without a party the
// answer is no.
bool HoldsThePayment(const CEvent& e) {
    const CParty* party = e.eventList ? e.eventList->party : nullptr;
    return CEquipList::ownedCount[kLeaf] >= 1 && CEquipList::ownedCount[kShell] >= 1 && party != nullptr &&
           party->money >= kRepairPrice;
}

// The two pictures of a show-in: entry and resting place of each.
struct ShownItem {
    int baseEntry, baseX;
    int itemEntry, itemX;
};
// The entries follow the order of the pictures in LoadTownScript. Event 41 loads one more picture
// in front, so the base moves from entry 1 to 2 and the item from 2 to 3.
constexpr ShownItem kBrokenShown{1, -200, 2, 380};
constexpr ShownItem kRepairedShown{2, -300, 3, 280};

void DrawShownItem(CEvent& e, const ShownItem& s, int offset) {
    DrawImage(s.baseX + offset, -140, e.imageHandles[s.baseEntry], 1);
    DrawImageRotated(s.itemX + offset, 300, 1.0, 0.0, e.imageHandles[s.itemEntry], 1, 0);
}

// The pictures slide right into their rest while they fade in.
void ShowInStep(CEvent& e, const ShownItem& s, int next) {
    const int f = e.stepFrame;
    SetBlendMode(BLEND_ALPHA, 6 * f);
    // The offset runs from -39 on frame 1 to 0 on frame 40, one pixel a frame, while opacity
    // climbs by 6 to 240. The pictures then rest until frame 80.
    DrawShownItem(e, s, f < 40 ? f - 40 : 0);
    SetBlendMode(BLEND_NONE, 0);
    if (f >= 80) GoToStep(e, next);
}

// Rows 130 and 140 are alternatives that both name 150 as their next step, so a party hears one of
// them.
const ScriptLine kRequest[] = {
    {10, 2, "ねえマレン、ちょっと見てほしい物があるの。", 11, 2, 0, 20, 28, 1},
    {20, 13, "いらっしゃい！　どうしたの、改まって。", 0, 13},
    {30, 4, "この傘なのですが……。", 10, 4},
    {50, 13, "うわ、骨がぽっきり折れてるね。"},
    {60, 1, "迷宮で泣いていた子の、大事な傘なんです。", 11, 1},
    {70, 13, "なるほどね……。@これは相当古い品だよ。"},
    {80, 13, "でも、丁寧に使われてきたのが分かる。"},
    {90, 3, "直せそうか？", 10, 3},
    {100, 13, "任せて。@ただ、材料と手間賃がいるね。@大樹の葉と、虫の甲殻がひとつずつ。それに百二十銭。"},
    {110, 2, "材料は迷宮で探せそうね。", 11, 2},
    {120, 13, "揃ったら持ってきて。すぐ直してあげる。"},
    {130, 1, "それなら、今ちょうど全部持っています！", 10, 1, 150},
    {140, 1, "まだ足りない物がありますね……。@迷宮で集めてきます。", 10, 1, 150},
    {150, 13, "材料が揃って店に来てくれたら、@その場で直してあげるよ。"},
};

const ScriptLine kRepair[] = {
    {10, 13, "おっ、材料が揃ったみたいだね！", 0, 13, 200, 20, 28, 1},
    {200, 1, "はい。この傘の修理、お願いします。", 11, 1},
    {210, 13, "任せて！　ちょっと待っててね。"},
    {230, 13, "よし、できた！@骨も布も、新品同様だよ。", 0, 13},
    {240, 2, "すごい……。本当に元通りね。", 11, 2},
    {250, 13, "ついでに、ちょっと丈夫にしておいたよ。"},
    {290, 1, "ありがとうございます、マレンさん！", 10, 1},
    {300, 13, "どういたしまして。@持ち主の子によろしくね。"},
    {310, 2, "早く届けてあげましょう。"},
    {320, 1, "はい！　きっと喜んでくれます。"},
};

}  // namespace

template <>
EventResult CStoryEvent<40>::Run() {
    if (IsFirstFrame(*this)) {
        LoadTownScript(*this, 0, 255, 200,
                       {"img1/Town/BackGround4.png", "img1/Event/ItemBase1.png", "img1/Event/EventGraph00.png"});
    }
    DrawTownFrame(*this);
    // Step 40 draws the item through ShowInStep and later steps draw it here at offset 0, its
    // resting place, so it neither jumps nor is drawn twice.
    if (step > 40) DrawShownItem(*this, kBrokenShown, 0);
    if (step == 40) {
        ShowInStep(*this, kBrokenShown, 50);
        return EventResult::EVENT_CONTINUE;
    }
    // PlayTownScene may change the step, so the old one is kept. Seeing 120 turn into 130 catches
    // the single frame where the line can still be swapped for 140 before it appears.
    const int before = step;
    if (PlayTownScene(*this, kRequest, 160)) {
        FinishOwnFlag(*this);
        SetEventFlag(*this, 41, 1);
        return EventResult::EVENT_DONE_TO_TOWN;
    }
    // Whether the party already carries the payment only picks the next line.
    if (before == 120 && step == 130 && !HoldsThePayment(*this)) GoToStep(*this, 140);
    return EventResult::EVENT_CONTINUE;
}

template <>
EventResult CStoryEvent<41>::Run() {
    if (IsFirstFrame(*this)) {
        if (system != nullptr) system->yesNoCursor = 1;
        LoadTownScript(*this, 0, 255, 200,
                       {"img1/Event/Alert.png", "img1/Town/BackGround4.png", "img1/Event/ItemBase1.png",
                        "img1/Event/EventGraph01.png"});
    }
    // The background is entry 1 here because the notice picture is loaded first.
    DrawTownFrame(*this, 1);
    if (step > 260) DrawShownItem(*this, kRepairedShown, 0);
    char notice[200];
    std::snprintf(notice, sizeof notice, "特殊アイテム「%s」を手に入れた！", ItemName(*this, kRepairedUmbrella));
    switch (step) {
        case 220: {
            // The repair takes its time in the dark.
            const int f = stepFrame;
            // Darkness is full from frame 51 and lifts from frame 80: 255 at 80, 5 at 130, 0 at
            // 131. Later values would be negative and are held at 0.
            const int alpha = f < 80 ? 5 * f : 255 - 5 * (f - 80);
            DrawBlackBox(alpha < 0 ? 0 : alpha);
            // Message and portraits vanish at frame 60, while the screen is fully black, so the
            // change is not seen.
            if (f == 60) {
                messageShown = 0;
                SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            }
            if (f >= 160) GoToStep(*this, 230);
            return EventResult::EVENT_CONTINUE;
        }
        case 260: ShowInStep(*this, kRepairedShown, 270); return EventResult::EVENT_CONTINUE;
        case 270: NoticeShowStep(*this, notice, 280); return EventResult::EVENT_CONTINUE;
        case 280: NoticeFadeStep(*this, notice, 50, 20, 290); return EventResult::EVENT_CONTINUE;
        default: break;
    }
    if (!PlayTownScene(*this, kRepair, 330)) return EventResult::EVENT_CONTINUE;
    FinishOwnFlag(*this);
    // The exchange happens once, after the scene has ended. The tests keep counts and money from
    // going below zero.
    if (CEquipList::ownedCount[kLeaf] >= 1) CEquipList::ownedCount[kLeaf] -= 1;
    if (CEquipList::ownedCount[kShell] >= 1) CEquipList::ownedCount[kShell] -= 1;
    if (CParty* party = eventList ? eventList->party : nullptr) {
        if (party->money >= kRepairPrice) party->money -= kRepairPrice;
    }
    // The counts are set outright: one repaired umbrella, no broken one, whatever was held before.
    CEquipList::ownedCount[kRepairedUmbrella] = 1;
    CEquipList::everObtained[kRepairedUmbrella] = 1;
    CEquipList::ownedCount[kBrokenUmbrella] = 0;
    return EventResult::EVENT_DONE_TO_TOWN;
}
