// A light shows what it grants and asks whether to touch it; touching it
// makes every light of the base vanish and grants its effect.
#include "events/gimmicks/light_orbs.h"

#include <algorithm>
#include <cstdio>

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/event_list.h"
#include "events/gimmicks/gimmick_frame.h"
#include "events/script_kit.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"

namespace {


// Event number by which Touch recognises the lights among the placed events.
constexpr int kLightNumber = 25;

// The prompt lines of a code, written into three line buffers; null lines are not shown.
void PromptLines(int code, char lines[3][160], const char* shown[3]) {
    // A code packs its fields as decimal digits: 13205 gives kind 1, k 2 and pp 5. DecodeLight
    // splits it the same way, so a change to the layout has to be made in both places.
    const int kind = code / 10000;
    const int pp = code % 100;
    const int k = code % 1000 / 100;
    const char* const question = "この光に触りますか？";
    for (int i = 0; i < 3; ++i) {
        lines[i][0] = '\0';
        shown[i] = nullptr;
    }
    auto floorsLine = [&](int floors) {
        std::snprintf(lines[0], sizeof lines[0], "この光に触れると、以後%d階層の間", floors);
        shown[0] = lines[0];
    };
    // The format must hold exactly one %d. The percent signs in these texts are full-width
    // characters, which snprintf copies as they are instead of reading a conversion.
    auto effectLine = [&](const char* format, int value) {
        std::snprintf(lines[1], sizeof lines[1], format, value);
        shown[1] = lines[1];
    };
    const LightEffect effect = DecodeLight(code);
    switch (kind) {
        case 1: {
            static const char* const kStat[3] = {"味方全員の攻撃と防御が%d％上昇するようだ。",
                                                 "味方全員の魔力と精神が%d％上昇するようだ。",
                                                 "味方全員の敏捷が%d％上昇するようだ。"};
            floorsLine(effect.floors);
            // k counts from 1 and the table from 0; outside 1 to 3 there is no text and the second
            // line stays null.
            if (k >= 1 && k <= 3) effectLine(kStat[k - 1], pp);
            break;
        }
        case 2: {
            static const char* const kGain[3] = {"戦闘で得られる経験値が%d％上昇するようだ。",
                                                 "戦闘後の獲得金額が%d％上昇するようだ。",
                                                 "戦闘後のアイテムドロップ率が%d％上昇するようだ。"};
            floorsLine(effect.floors);
            if (k >= 1 && k <= 3) effectLine(kGain[k - 1], pp);
            break;
        }
        case 3:
            floorsLine(effect.floors);
            // Takes effect.value and not pp, because kind 3 keeps its floors in the tens digit:
            // for 30042 pp is 42, but the floors are 4 and the value is 2.
            effectLine("戦闘終了時に味方全員のＭＰが%d回復するようになるようだ。", effect.value);
            break;
        case 4:
            floorsLine(effect.floors);
            effectLine("%d％の確率で戦闘終了時のTP消費を無効化できるようだ。", pp);
            break;
        case 5:
            std::snprintf(lines[0], sizeof lines[0], "この光に触れると、味方全員のMPが%d％回復するようだ。", pp);
            shown[0] = lines[0];
            break;
        case 6:
            std::snprintf(lines[0], sizeof lines[0], "この光に触れると、味方全員のTPが%d％回復するようだ。", pp);
            shown[0] = lines[0];
            break;
        case 7:
            floorsLine(effect.floors);
            effectLine("エンカウント率の上昇度合が%d％抑制されるようだ。", pp);
            break;
        default: break;
    }
    // The question follows the last shown line.
    int last = shown[1] != nullptr ? 2 : shown[0] != nullptr ? 1 : 0;
    // Kinds 1 and 2 keep the question on the third line even when k has no text: 13005 shows the
    // floors line, a null line and then the question.
    if (kind == 1 || kind == 2) last = 2;
    shown[last] = question;
}

// Walks the twelve formation slots and raises MP when which is 1, otherwise TP, by a percentage of
// the character's effective maximum.
void Restore(CEvent& e, int which, int percent) {
    CParty* party = e.eventList ? e.eventList->party : nullptr;
    if (party == nullptr) return;
    for (int slot = 0; slot < 12; ++slot) {
        const int id = party->formation[slot];
        if (id <= 0 || id >= CHARACTER_RECORD_COUNT || party->characters[id] == nullptr) continue;
        CCharacter& c = *party->characters[id];
        int64_t& value = which == 1 ? c.mp : c.tp;
        const int64_t maximum = c.statEffective[which == 1 ? STAT_MAX_MP : STAT_MAX_TP];
        // Skipping full values also keeps a value above its maximum from being cut down by the min
        // below.
        if (value >= maximum) continue;
        // The division comes last and rounds down, so 15 percent of 250 adds 37. With 340 of 400
        // and 30 percent, the sum of 460 is capped at 400.
        value = std::min<int64_t>(value + maximum * percent / 100, maximum);
    }
}

void Touch(CEvent& e) {
    if (e.eventList != nullptr) {
        for (CEvent*& placed : e.eventList->placedEvents) {
            if (placed == nullptr || placed->number != kLightNumber) continue;
            delete placed;
            placed = nullptr;
        }
    }
    const LightEffect effect = DecodeLight(e.extra);
    // Replaces the whole entry, so a second light of the same kind overwrites the floors left
    // instead of adding to them.
    if (effect.buff >= 0 && e.dungeon != nullptr) e.dungeon->floorBuffs[effect.buff] = {effect.floors, effect.value};
    if (effect.restore != 0) Restore(e, effect.restore, effect.value);
}

}  // namespace

LightEffect DecodeLight(int code) {
    const int kind = code / 10000;
    const int pp = code % 100;
    const int k = code % 1000 / 100;
    switch (kind) {
        case 1:
        case 2: {
            const int first = kind == 1 ? FLOOR_BUFF_ATTACK_DEFENCE : FLOOR_BUFF_EXP;
            const int floors = code % 10000 / 1000;
            // The buff of -1 keeps Touch from writing outside the three entries that belong to
            // this kind.
            if (k < 1 || k > 3) return {-1, floors, pp, 0};
            return {first + k - 1, floors, pp, 0};
        }
        case 3: return {FLOOR_BUFF_MP_REGAIN, code % 100 / 10, code % 10, 0};
        // 40325 gives 3 floors and a value of 25; kind 7 is split the same way.
        case 4: return {FLOOR_BUFF_TP_SAVE, code % 1000 / 100, pp, 0};
        case 5: return {-1, 0, pp, 1};
        case 6: return {-1, 0, pp, 2};
        case 7: return {FLOOR_BUFF_ENCOUNTER, code % 1000 / 100, pp, 0};
        default: return {-1, 0, 0, 0};
    }
}

CEvent25::CEvent25(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
}

EventResult CEvent25::Run() {
    if (IsFirstFrame(*this)) {
        LoadMessageBox(*this);
        LoadScriptPicture(*this, 0, "img1/Event/Alert.png");
    }
    DrawDungeonFrame(*this, -1);
    switch (step) {
        case 0: OpeningStep(*this); break;
        case 10: {
            char lines[3][160];
            const char* shown[3];
            PromptLines(extra, lines, shown);
            DrawPlate(*this, 50 * stepFrame, shown, 3);
            switch (DrawChoice(*this, ChoiceForm::YES_NO, 0, 0, ChoiceShade::FULL)) {
                case ChoiceOutcome::LEFT: GoToStep(*this, 20); break;
                case ChoiceOutcome::RIGHT:
                case ChoiceOutcome::CANCELLED: return EventResult::EVENT_DONE;
                case ChoiceOutcome::NONE: break;
            }
            break;
        }
        case 20:
            // The strength reaches 255 at frame 51 and is back at 255 on frame 60 (735 - 480), so
            // the screen is still fully white when the lights go. It drops below zero at frame 92,
            // before the step's 100 frames are over.
            DrawFlash(BLEND_ADD, stepFrame < 60 ? 5 * stepFrame : 735 - 8 * stepFrame, 255, 255, 255);
            // Tests for equality because the grant must happen on a single frame; a range would
            // restore MP or TP again and again.
            if (stepFrame == 60) Touch(*this);
            WaitStep(*this, 100, 30);
            break;
        case 30: {
            char line[200];
            // From floor 57 on the closing line names nobody; below that it takes the name of
            // character 1, or an empty one if that character is absent.
            if (dungeon != nullptr && dungeon->Floor >= 57) {
                std::snprintf(line, sizeof line, "%s", "暖かい光は跡形もなく消え去った。");
            } else {
                const CParty* party = eventList ? eventList->party : nullptr;
                const char* name = party != nullptr && party->characters[1] != nullptr ? party->characters[1]->fullName : "";
                std::snprintf(line, sizeof line, "暖かい光が%sと仲間達を包み込んだ。", name);
            }
            const char* lines[1] = {line};
            DrawPlate(*this, 50 * stepFrame, lines, 1);
            if (stepFrame >= 10 && system != nullptr && system->IsPressed(KEY_DECIDE)) GoToStep(*this, 40);
            break;
        }
        case 40:
            if (stepFrame >= 20) return EventResult::EVENT_DONE;
            break;
        default: break;
    }
    return EventResult::EVENT_CONTINUE;
}
