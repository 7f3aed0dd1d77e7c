// Drawing of the dungeon frame: backdrop, isometric floor, status bar, HUD,
// caption and the overlay of the current state.
#include <string>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "town/town.h"

namespace {

// Covers the whole 800 x 600 screen. It leaves the blend mode at BLEND_NONE, so a caller that
// still needs another mode must set it again. Alpha goes through unclamped, and several schedules
// below rise past 255.
void Veil(int alpha, unsigned colour = 0) {
    SetBlendMode(BLEND_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, colour, 1);
    SetBlendMode(BLEND_NONE, 0);
}

const char* const kCorridorName = "無限の回廊";

}  // namespace

const char* FloorNameText(int floor) {
    static const char* const kTree[31] = {
        "",           "若葉の根道", "苔むす洞",   "木漏れ日の間", "蒼の水脈",   "雫の回廊",
        "澄み淵",     "緑風の梢",   "蔦の迷い路", "深緑の社",     "琥珀の樹洞", "黄昏の枝道",
        "蜜色の祭壇", "灼熱の幹",   "焔の年輪",   "燠火の広間",   "紫晶の洞",   "夜霧の枝",
        "星影の樹冠", "金色の葉陰", "光輪の回廊", "天蓋の庭",     "碧玉の根",   "潮騒の空洞",
        "翠の迷宮",   "落陽の枝",   "緋色の梢",   "若芽の園",     "風詠みの峰", "天響の塔",
        "星樹の頂",
    };
    // From the first basement floor reached (floor 50) down to the last (40).
    static const char* const kBasement[11] = {
        "灰の地下道", "赤錆の坑道", "血潮の淵",   "焦土の底", "蒼き冥路", "深海の檻",
        "凍える奈落", "紫紺の闇",   "虚ろの祭壇", "終焉の間", "根源の玉座",
    };
    if (floor >= 1 && floor <= 30) return kTree[floor];
    // Floor 50 is entry 0 and floor 40 entry 10.
    if (floor >= 40 && floor <= 50) return kBasement[50 - floor];
    return nullptr;
}

void CDungeon::DrawBackdrop(bool title, bool withGrid) {
    // The party's cell decides: on a dark cell the picture under the backdrop is left out, except
    // behind the floor title.
    const bool dark = PosX >= 0 && PosX < DUNGEON_GRID_SIZE && PosY >= 0 &&
                      PosY < DUNGEON_GRID_SIZE && TerrainGrid[PosX][PosY] == TERRAIN_DARK;
    const bool lit = title || !dark;
    // Tree floors 19 to 30 lie on floorImages[1] in place of backImages[0], but behind the title
    // just floors 19 to 21 do.
    const bool ownBack = lit && mode == DUNGEON_MODE_TREE &&
                         (title ? (Floor >= 19 && Floor <= 21) : (Floor >= 19 && Floor <= 30));
    const int under = !lit ? -1 : ownBack ? floorImages[1] : backImages[0];
    const bool veiled = !(mode == DUNGEON_MODE_TREE && (Floor == 19 || Floor == 20));
    // Draws the part that depends on nothing but the values handed to stillBackdrop with it.
    // Something new that changes this picture belongs in those lists too, or a stored layer could
    // show the old state.
    auto still = [&] {
        SetDrawBrightness(tint[0], tint[1], tint[2]);
        if (lit) {
            // The floor's own picture is shown in its own colours; the tint comes back for the
            // layer above it.
            if (ownBack) SetDrawBrightness(255, 255, 255);
            DrawImage(0, 0, under, 1);
            if (ownBack) SetDrawBrightness(tint[0], tint[1], tint[2]);
        }
        SetBlendMode(BLEND_ALPHA, 255);
        DrawImage(0, 0, backImages[1], 1);
        SetBlendMode(BLEND_ADD, 255);
        DrawImage(0, 0, backImages[1], 1);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        if (veiled) Veil(160);
        if (withGrid) DrawGridBase(0, 0);
    };
    // The same every frame once the picture under it covers the screen.
    if (lit && PictureCoversScreen(under, 0, 0))
        stillBackdrop.Draw({tint[0], tint[1], tint[2], ownBack, veiled, withGrid}, {under, backImages[1], gridBaseImage},
                           still);
    else
        still();
    if ((Floor == 29 || Floor == 30) && system != nullptr) {
        SetBlendMode(BLEND_ADD, title ? 150 : 128);
        // Turns by a tenth of a degree per effectCounter, and slides against the party's moves: at
        // (64, 60) it lies at x 400 - 128 + 120 = 392 and y 820 - 124 = 696. As it moves, it stays
        // out of the still layer.
        system->DrawImageByMatrix(400 - 2 * PosX + 2 * PosY, 820 - PosX - PosY, 4.0, 2.0,
                                  effectCounter * 0.001745329, floorImages[7], 0);
        SetBlendMode(BLEND_NONE, 0);
    }
}

void CDungeon::DrawGridBase(int dx, int dy) {
    SetBlendMode(BLEND_ALPHA, 128);
    DrawImageRotated(400 + dx, 300 + dy, 1.0, 0.0, gridBaseImage, 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CDungeon::Draw() {
    // Lists the states that have a picture; in any other, such as DUNGEON_FOE_BATTLE, nothing is
    // drawn.
    const bool known = (state >= 0 && state <= 8) || state == 10 || state == 11 || state == 20 ||
                       state == 21 || state == 100;
    if (!known) return;
    const int t = system != nullptr ? system->sceneTimer : 0;
    const bool dark = PosX >= 0 && PosX < DUNGEON_GRID_SIZE && PosY >= 0 &&
                      PosY < DUNGEON_GRID_SIZE && TerrainGrid[PosX][PosY] == TERRAIN_DARK;
    const bool title = state == DUNGEON_FLOOR_TITLE;
    const bool stepping = state == DUNGEON_STEP || state == DUNGEON_SLIDE;
    // The grid's base lies still on the backdrop while the party stands and
    // nothing is drawn between them.
    const bool gridStill = !stepping && !(Floor == 29 || Floor == 30);
    DrawBackdrop(title, gridStill);
    int dx = 0, dy = 0;
    if (stepping) StepSlide(t, facing, dx, dy);
    if (!gridStill) DrawGridBase(dx, dy);
    if (stepping) {
        DrawMap(t, facing);
    } else {
        DrawMap(0, 0);
    }
    if (!title) DrawRevealMarks();
    DrawDungeonEffect(t);
    if (party != nullptr) party->DrawFrontRowStatusBar(tint[0], tint[1], tint[2]);
    // On a dark cell the HUD is hidden, though not behind the title.
    if (title || !dark) DrawHud();
    if (system != nullptr && town != nullptr)
        system->DrawImageShaken(0, 0, town->upperAccessoryPicture, 1, 1);
    // The title ends the frame here, so the floor name, buffs and state overlays never cover it.
    if (title) {
        DrawFloorTitle();
        return;
    }
    DrawFloorName(8, 14);
    if (mode == DUNGEON_MODE_CORRIDOR || mode == DUNGEON_MODE_CORRIDOR_BASE) DrawFloorBuffs();
    DrawStateOverlay(t);
}

void CDungeon::DrawStateOverlay(int t) {
    switch (state) {
        case DUNGEON_MAP_VIEW: DrawMapView(t); break;
        case DUNGEON_ENCOUNTER:
            Veil(5 * t);
            if (system != nullptr) system->DrawTileWipe(1);
            break;
        // The value stays at 255 or more through t 9 and reaches 0 at t 60.
        case DUNGEON_AFTER_BATTLE: Veil(300 - 5 * t); break;
        case DUNGEON_TP_LEAVE: DrawLeaveNotice(t); break;
        case DUNGEON_RETURN_NOTICE:
        case DUNGEON_RETURN: DrawReturnNotice(t); break;
        case DUNGEON_MENU: Veil(10 * t); break;
        case DUNGEON_MENU_BACK: Veil(300 - 10 * t); break;
        case DUNGEON_GATE_MESSAGE: DrawGateNotice(t); break;
        // t 29 gives 290 and t 30 gives 300, so the two halves meet in black, and t 60 is clear.
        case DUNGEON_STEP_BACK: Veil(t < 30 ? 10 * t : 300 - 10 * (t - 30)); break;
        default: break;
    }
}

void CDungeon::DrawMapView(int t) {
    if (system == nullptr) return;
    Veil(system->Min(200, 10 * t));
    SetDrawBrightness(tint[0], tint[1], tint[2]);
    // One second turns the circles by 12 degrees, a full turn in 30 seconds.
    double a = system->playSeconds * 0.001745329 * 120;
    // Gives the turn the tick of a clock hand. Frames 58 and 59 lean 1 and 4 degrees ahead; frames
    // 0 and 1 of the next second overshoot its 12 degrees by 1.2 and 0.6, then the circle rests.
    switch (system->frameInSecond) {
        case 58: a += 0.01745329; break;
        case 59: a += 0.06981316; break;
        case 0: a += 0.020943948; break;
        case 1: a += 0.010471974; break;
        default: break;
    }
    if (town != nullptr) {
        SetBlendMode(BLEND_ADD, 64 - system->frameInSecond / 2);
        system->DrawImageRotatedShaken(640, 440, 1.6, a, town->largeCirclePicture, 1, 0, 1);
        system->DrawImageRotatedShaken(480, 360, 2.4, -a, town->largeCirclePicture, 1, 0, 1);
    }
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, system->Min(255, 12 * t));
    DrawExploredMap(mapViewX, mapViewY);
    SetBlendMode(BLEND_NONE, 0);
}

void CDungeon::DrawLeaveNotice(int t) {
    // Phase 0 darkens, 1 holds at 128, 2 goes on to the portrait and text below, and 3 clears
    // again from 128.
    switch (leavePhase) {
        case 0: Veil(6 * t); return;
        case 1: Veil(128); return;
        case 3: Veil(128 - 6 * t); return;
        case 2: break;
        default: return;
    }
    Veil(128);
    // leaveSlot indexes the 12 places of the formation, and an id of 0 or less means there is
    // nobody to show.
    if (party == nullptr || system == nullptr || leaveSlot < 0 || leaveSlot >= 12) return;
    const int id = party->formation[leaveSlot];
    if (id <= 0 || id >= CHARACTER_RECORD_COUNT || party->characters[id] == nullptr) return;
    CCharacter* ch = party->characters[id];
    SetBlendMode(BLEND_ALPHA, 25 * t);
    // The portrait is drawn first in black as its own shadow. 3t - 18 and 3t - 30 keep it 12
    // pixels to the right while both slide in, until t 10 stops them at 12 and 0.
    SetDrawBrightness(0, 0, 0);
    DrawImage(system->Min(12, 3 * t - 18), 6, ch->portraitLarge, 1);
    SetDrawBrightness(255, 255, 255);
    DrawImage(system->Min(0, 3 * t - 30), 0, ch->portraitLarge, 1);
    SetBlendMode(BLEND_NONE, 0);
    SetBlendMode(BLEND_ALPHA, 30 * t);
    if (battle != nullptr) {
        DrawImage(0, 410, battle->otherImages[1], 1);
        DrawImage(0, 440, battle->otherImages[2], 1);
    }
    SetBlendMode(BLEND_NONE, 0);
    SetBlendMode(BLEND_ALPHA, 30 * t);
    // The text slides left from 56 to 24 and stops at t 8.
    const int x = system->Max(24, 56 - 4 * t);
    DrawFormattedText(x, 398, 0xFFFFFF, system->font16, "%sのTPが０になりました！", ch->shortName);
    DrawFormattedText(x, 428, 0xFFFFFF, system->font16, "%sがパーティから離脱します！",
                      ch->shortName);
    SetBlendMode(BLEND_NONE, 0);
}

void CDungeon::DrawReturnNotice(int t) {
    if (system == nullptr) return;
    if (returnPhase == 0) {
        Veil(system->Min(5 * t, 150));
        SetDrawBrightness(tint[0], tint[1], tint[2]);
        // The panel waits for the veil, which reaches 150 at t 30, then unfolds from height 0 to
        // full over five frames.
        if (t >= 30) {
            const double scaleY = t < 35 ? 0.2 * (t - 30) : 1.0;
            system->DrawImageTurned(400, 280, 1.0, scaleY, 0.0, system->alert, 0);
            SetBlendMode(BLEND_ADD, 255);
            system->DrawImageTurned(400, 280, 1.0, scaleY, 0.0, system->alert, 0);
        }
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        SetBlendMode(BLEND_ALPHA, t < 30 ? 0 : 50 * (t - 30));
        if (state == DUNGEON_RETURN_NOTICE) {
            DrawFormattedText(128, 244, 0xFFFFFF, system->font16, "前衛キャラがいなくなりました！");
            DrawFormattedText(128, 262, 0xFFFFFF, system->font16, "エルシアに帰還します！");
        } else {
            DrawFormattedText(128, 244, 0xFFFFFF, system->font16,
                              "迷宮の加護が尽き、彷徨う霊がざわめき始めた……");
            DrawFormattedText(128, 262, 0xFFFFFF, system->font16,
                              "エルシアに帰還した方が良さそうだ。");
        }
        SetBlendMode(BLEND_NONE, 0);
    } else if (returnPhase == 1) {
        Veil(150);
        SetDrawBrightness(tint[0], tint[1], tint[2]);
        // Folds the panel up again over five frames, 1.0 down to 0.2, after which it is no longer
        // drawn.
        if (t < 5) {
            system->DrawImageTurned(400, 280, 1.0, 1.0 - 0.2 * t, 0.0, system->alert, 0);
            SetBlendMode(BLEND_ADD, 255);
            system->DrawImageTurned(400, 280, 1.0, 1.0 - 0.2 * t, 0.0, system->alert, 0);
            SetBlendMode(BLEND_NONE, 0);
        }
        SetDrawBrightness(255, 255, 255);
        Veil(2 * t + t / 2);
    }
}

void CDungeon::DrawGateNotice(int t) {
    if (system == nullptr) return;
    SetDrawBrightness(tint[0], tint[1], tint[2]);
    const double scaleY = t < 5 ? 0.2 * t : 1.0;
    system->DrawImageTurned(400, 280, 1.0, scaleY, 0.0, system->alert, 0);
    SetBlendMode(BLEND_ADD, 128);
    system->DrawImageTurned(400, 280, 1.0, scaleY, 0.0, system->alert, 0);
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_ALPHA, 50 * t);
    DrawFormattedText(128, 244, 0xFFFFFF, system->font16,
                      "ハードモードでは、設定されたチャレンジレベルよりLvの高い仲間がいる場合");
    DrawFormattedText(128, 262, 0xFFFFFF, system->font16,
                      "ボスイベントを開始する事が出来ません！");
    SetBlendMode(BLEND_NONE, 0);
}

void CDungeon::DrawFloorTitle() {
    const int t = system != nullptr ? system->sceneTimer : 0;
    if (mode == DUNGEON_MODE_CORRIDOR_BASE) {
        if (t >= 0 && t <= 39) {
            Veil(255 - 6 * t);
        } else {
            DrawBox(0, 0, 800, 600, 0, 1);
        }
        return;
    }
    const bool corridor = mode == DUNGEON_MODE_CORRIDOR;
    // Veil and picture schedules; -1 where a schedule has no value.
    int v = -1, p = -1;
    if (t >= 0 && t <= 39) {
        // Lets the backdrop show faintly: 255 at t 0 falls to 255 - 39 - 13 = 203 at t 39, to join
        // the 200 that follows.
        v = 255 - t - t / 3;
        p = 0;
    } else if (t >= 40 && t <= 179) {
        v = 200;
        p = t <= 99 ? 4 * t - 160 : 255;
    } else if (t >= 180 && t <= 239) {
        v = 200 - 3 * (t - 180);
        p = 250 - 5 * (t - 180);
    }
    if (corridor) {
        // In the corridor the title runs on after t 239, so a missing value becomes 0 and the card
        // and its veil stay invisible under the modifier pictures.
        if (v < 0) v = 0;
        if (p < 0) p = 0;
    }
    auto blend = [](int a) {
        if (a >= 0) SetBlendMode(BLEND_ALPHA, a);
    };
    blend(v);
    DrawBox(0, 0, 800, 600, 0, 1);
    SetBlendMode(BLEND_NONE, 0);
    blend(p);
    SetDrawBrightness(tint[0], tint[1], tint[2]);
    DrawImage(0, 0, titleImages[0], 1);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BLEND_NONE, 0);
    blend(p);
    DrawImage(0, 264, titleImages[1], 1);
    SetBlendMode(BLEND_NONE, 0);
    blend(p);
    if (t >= 40 && t <= 99) {
        // Rolls in from x 140 to 199 while turning from -30 degrees toward 0, half a degree a
        // frame; it later rolls out to the right the same way.
        DrawImageRotated(t + 100, 224, 1.0, (t - 100) * 0.001745329 * 5.0, floorCircleImage, 1);
    } else if (t >= 100 && t <= 179) {
        DrawImageRotated(200, 224, 1.0, 0.0, floorCircleImage, 1);
    } else if (t >= 180 && t <= 239) {
        DrawImageRotated(t + 20, 224, 1.0, (t - 180) * 0.001745329 * 5.0, floorCircleImage, 1);
    }
    SetBlendMode(BLEND_NONE, 0);
    blend(p);
    if (t >= 40 && t <= 99) {
        // Moves against the circle: from x 60 to the left, and out to the left again except in the
        // corridor, where it stays put.
        DrawImage(100 - t, 0, floorTitleImage, 1);
    } else if (t >= 100 && t <= 179) {
        DrawImage(0, 0, floorTitleImage, 1);
    } else if (t >= 180 && t <= 239) {
        DrawImage(corridor ? 0 : 180 - t, 0, floorTitleImage, 1);
    }
    SetBlendMode(BLEND_NONE, 0);
    if (system == nullptr) return;
    if (!corridor) {
        const bool basement = Floor >= 40;
        if (basement) SetDrawBrightness(255, 100, 100);
        blend(p);
        // Basement floors count the other way: floor 50 is shown as 1 and floor 40 as 11.
        const int n = basement ? 51 - Floor : Floor;
        DrawImage(324, 366, titleImages[2], 1);
        system->DrawNumber(n, 364, 366, 2, 0);
        DrawImage(364 + 28 * system->CountDigits(n), 366, titleImages[3], 1);
        SetBlendMode(BLEND_NONE, 0);
        SetDrawBrightness(255, 255, 255);
        return;
    }
    blend(p);
    DrawImage(514, 416, titleImages[2], 1);
    system->DrawNumber(Floor, 554, 416, 2, 0);
    DrawImage(554 + 28 * system->CountDigits(Floor), 416, titleImages[3], 1);
    SetBlendMode(BLEND_NONE, 0);
    int a = 0;
    if (t >= 300 && t <= 389) a = 200;
    if (t >= 390 && t <= 419) a = 190 - 6 * (t - 390);
    Veil(a);
    a = 0;
    // A white flash builds up to 180 by t 299 and fades from 128 at t 300. It lies behind the
    // modifier pictures and marks the moment at which the plain one gives way to the floor's own.
    if (t >= 290 && t <= 299) a = 20 * (t - 290);
    if (t >= 300 && t <= 419) a = 128 - 3 * (t - 300);
    Veil(a, 0xFFFFFF);
    SetBlendMode(BLEND_ALPHA, t >= 240 && t <= 299 ? 6 * (t - 240) : 0);
    DrawImage(0, 0, modifierImages[0], 1);
    SetBlendMode(BLEND_NONE, 0);
    a = 0;
    if (t >= 300 && t <= 389) a = 255;
    if (t >= 390 && t <= 419) a = 250 - 8 * (t - 390);
    SetBlendMode(BLEND_ALPHA, a);
    // An FState of 1034 gives kind 1; kind 0 means no modifier and shows the plain picture again.
    const int kind = FState / 1000;
    if (kind >= 0 && kind < 4) DrawImage(0, 0, modifierImages[kind], 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CDungeon::DrawFloorName(int, int) {
    if (system == nullptr) return;
    if (mode == DUNGEON_MODE_CORRIDOR) {
        DrawFormattedText(8, 14, 0xFFFFFF, system->font16, "%s　第%d階層", kCorridorName, Floor);
        return;
    }
    if (mode == DUNGEON_MODE_CORRIDOR_BASE) {
        // The preparation floor is captioned with the number of the next floor down, one above
        // Floor.
        DrawFormattedText(8, 14, 0xFFFFFF, system->font16, "%s　第%d階準備構造", kCorridorName,
                          Floor + 1);
        return;
    }
    const char* name = FloorNameText(Floor);
    // Floors 31 to 39 and those beyond 50 have no name and end here, so the last branch below sees
    // just 40 to 50; floor 45 reads B6.
    if (name == nullptr) return;
    static const char* const kWide[10] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
    if (Floor >= 1 && Floor <= 9) {
        DrawFormattedText(8, 14, 0xFFFFFF, system->font16, "%sＦ　%s", kWide[Floor], name);
    } else if (Floor <= 30) {
        DrawFormattedText(8, 14, 0xFFFFFF, system->font16, "%dＦ　%s", Floor, name);
    } else {
        DrawFormattedText(8, 14, 0xFFFFFF, system->font16, "B%dＦ　%s", 51 - Floor, name);
    }
}

void CDungeon::DrawRevealMarks() {
    if (system == nullptr || town == nullptr) return;
    // Same order as revealFlags: up, right, down, left, which the isometric view puts at the upper
    // right, lower right, lower left and upper left.
    static const int kPos[4][2] = {{450, 215}, {450, 265}, {350, 265}, {350, 215}};
    int dx = 0, dy = 0;
    if (state == DUNGEON_STEP) StepSlide(system->sceneTimer, facing, dx, dy);
    for (int k = 0; k < 4; ++k) {
        if (revealFlags[k] < 1) continue;
        // Fades from 255 at idleFrames 0 to nothing at 12, while the circle grows by about a
        // quarter.
        SetBlendMode(BLEND_ADD, static_cast<int>(255 - 21.25 * idleFrames));
        system->DrawImageTurned(kPos[k][0] + dx, kPos[k][1] + dy, 0.3 + 0.006 * idleFrames,
                                0.15 + 0.003 * idleFrames, 0.0, town->smallCirclePicture, 0);
        SetBlendMode(BLEND_NONE, 0);
    }
}

void CDungeon::DrawFloorBuffs() {
    if (system == nullptr) return;
    static const char* const kTexts[9] = {
        "%d階層の間 攻撃防御%d％上昇",       "%d階層の間 魔力精神%d％上昇",
        "%d階層の間 敏捷%d％上昇",           "%d階層の間 獲得経験値%d％上昇",
        "%d階層の間 獲得金額%d％上昇",       "%d階層の間 敵ドロップ率%d％上昇",
        "%d階層の間 戦闘終了時にMP%d回復",   "%d階層の間 戦闘終了時%d％の確率でTP消費ﾅｼ",
        "%d階層の間 ｴﾝｶｳﾝﾄ率上昇値%d％抑制",
    };
    // Counts the lines in use, so live buffs close up: kinds 0 and 4 alone stand at y 40 and 58.
    int line = 0;
    for (int kind = 0; kind < 100; ++kind) {
        if (floorBuffs[kind].floorsLeft < 1) continue;
        if (kind < 9)
            DrawFormattedText(8, 40 + 18 * line, 0xFFFFFF, system->font16, kTexts[kind],
                              floorBuffs[kind].floorsLeft, floorBuffs[kind].value);
        ++line;
    }
}
