/*
 * Runs the title scene as a state machine: splash, menu, new game, the slot list with its
 * question, options and quit. Update draws the current state first and then handles its keys and
 * waits, so a change of state shows from the next frame. The system's sceneTimer is the common
 * clock: transitions set it, and both the waits and the fades are worked out from it. The load
 * pages keep their pictures and slot data in the town object, so the pictures are loaded on the
 * way into the list and deleted on the way out, whether back to the menu or into the town.
 */
#include "app/title.h"

#include <cmath>
#include <cstdio>

#include "app/save_paths.h"
#include "app/system.h"
#include "party/menu.h"
#include "tables/character.h"
#include "platform/platform.h"
#include "town/town.h"

namespace {

constexpr double kTenthDegree = 0.001745329;
constexpr double kDegree = 0.01745329;
constexpr double kHundredthDegree = 0.0001745329;
constexpr double kPi = 3.14159265;

// Picture name of roster character 56, the save-house keeper, whose labels
// the load page shows.
const char* KeeperPictureName() {
    // Without an identity record the name is empty, so the path built from it in LoadLoadPictures
    // is still formed from a valid string.
    const CharacterIdentity* identity = GetCharacterIdentity(56);
    return identity != nullptr ? identity->pictureName : "";
}

// Blend mode and brightness stay in force for everything drawn after them, so a drawing step that
// changed them has to put them back.
void ResetDrawState() {
    SetBlendMode(BLEND_NONE, 0);
    SetDrawBrightness(255, 255, 255);
}

// Leaves blending switched off, so a caller that had a mode set must set it again afterwards.
void FillScreen(int mode, int amount, unsigned int colour) {
    SetBlendMode(mode, amount);
    DrawBox(0, 0, 800, 600, colour, 1);
    SetBlendMode(BLEND_NONE, 0);
}

struct OptionRow {
    const char* label;
    const char* help;
};

// The row index is the option number. ChangeOption and the values array in DrawOptions use the
// same order, so a row moved here must move there too.
const OptionRow kOptionRows[7] = {
    {"ＢＧＭ音量", "ＢＧＭの音量を調節します。"},
    {"ＳＥ音量", "効果音の音量を調節します。"},
    {"画面効果", "画面にかけるぼかし、発光処理の有無を設定します。OFFにすると動作が軽くなります。"},
    {"画面効果・ぼかしの強さ", "画面効果がONの際の、画面ぼかし処理の強さを調節します。"},
    {"画面効果・発光の強さ", "画面効果がONの際の、画面発光処理の強さを調節します。"},
    {"台詞表示スピード", "イベント時のセリフの表示スピードを調節します。"},
    {"ダンジョンエフェクト",
     "ダンジョン内での特殊描写の有無。OFFにするとダンジョン内での動作が軽くなります。"},
};

}  // namespace

CTitle::CTitle() {
    char path[64];
    for (int i = 0; i < 12; ++i) {
        std::snprintf(path, sizeof path, "img1/Title/%02d.png", i);
        picture[i] = LoadImage(path, 0);
    }
}

void CTitle::Update() {
    // From frame 110 a new game is no longer drawn. Its black fade grows by 3 a frame and has been
    // full since frame 85.
    if (!(state == TITLE_NEW_GAME && system->sceneTimer >= 110)) Draw();
    // Goes on counting in the pages behind the menu, so the items do not slide in again on the way
    // back from the list or the options.
    if (state >= 1) menuFrames += 1;

    CSystem& sys = *system;
    switch (state) {
        case TITLE_SPLASH:
            if (sys.sceneTimer >= 180 || sys.IsPressed(KEY_DECIDE) || sys.IsPressed(KEY_CANCEL)) {
                state = TITLE_MENU;
                sys.sceneTimer = 0;
                menuCursor = 1;
                subCursor = 0;
                sys.PlayBgm(1);
            }
            break;
        case TITLE_MENU:
            UpdateMenu();
            break;
        case TITLE_NEW_GAME:
            // A new game is the loading of slot 0, which lies outside the slots 1-5 that the load
            // list offers.
            if (sys.sceneTimer >= 120) {
                sys.sceneTimer = 0;
                sys.scene = SCENE_TOWN;
                sys.LoadGame(0);
            }
            break;
        case TITLE_LOAD_LIST:
            UpdateLoadList();
            break;
        case TITLE_LOAD_CONFIRM:
            UpdateLoadConfirm();
            break;
        case TITLE_LOADING:
            // The wait gives the fade of DrawLoadQuestion time to run: 4 a frame makes 240 by
            // frame 60.
            if (sys.sceneTimer >= 60) {
                sys.LoadGame(subCursor);
                sys.sceneTimer = 0;
                // Set after LoadGame, so the town opens at its square with the save house closed
                // whatever the load left in these fields.
                town->facility = TOWN_SQUARE;
                town->facilityFrames = 0;
                town->squareCursor = 0;
                town->saveHouseState = 0;
                town->saveHouseCursor = 0;
                sys.scene = SCENE_TOWN;
                DeleteLoadPictures();
            }
            break;
        case TITLE_OPTIONS:
            UpdateOptions();
            break;
        case TITLE_QUIT:
            // The fade to black, 4 a frame, is complete at frame 64, before the scene changes.
            if (sys.sceneTimer >= 80) sys.scene = SCENE_QUIT;
            break;
        default:
            break;
    }
}

void CTitle::UpdateMenu() {
    CSystem& sys = *system;
    // Keys are ignored for the first 60 frames. The pages that return here set the timer to 60 so
    // that the menu answers at once.
    if (sys.sceneTimer < 60) return;
    idleFrames += 1;
    if (sys.IsPressed(KEY_UP)) {
        menuCursor = menuCursor == 0 ? 3 : menuCursor - 1;
        idleFrames = 0;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DOWN)) {
        menuCursor = menuCursor == 3 ? 0 : menuCursor + 1;
        idleFrames = 0;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DECIDE)) {
        sys.sceneTimer = 0;
        subCursor = 0;
        // Turns the item into a state number: items 0 to 3 give 10, 20, 30 and 40. The state
        // values and the order of the items must keep to this.
        state = (menuCursor + 1) * 10;
        sys.PlaySe(sys.seDecide);
        if (menuCursor == 1) {
            LoadLoadPictures();
            // A header that is missing, empty or not a file: an empty slot.
            for (int slot = 1; slot <= 5; ++slot) town->slotUsed[slot] = ReadSlotUsed(slot);
            // The list counts its slots from 1, so the 0 set above is replaced, and the header of
            // slot 1 is loaded to match the cursor.
            subCursor = 1;
            sys.LoadSlotHeader(1);
        }
    } else if (sys.IsPressed(KEY_CANCEL) && menuCursor != 3) {
        // Cancel moves the cursor to the last item but does not choose it.
        menuCursor = 3;
        sys.PlaySe(sys.seCancel);
    } else if (sys.IsPressed(KEY_EXTRA1)) {
        state = TITLE_SPLASH;
        sys.sceneTimer = 0;
        // Starting again from 0 makes the items slide in and the white flash play once more after
        // the splash.
        menuFrames = 0;
    }
}

// Each move of the cursor loads that slot's header, because DrawLoadList shows the header fields
// of the town and not those of a slot number.
void CTitle::UpdateLoadList() {
    CSystem& sys = *system;
    if (sys.IsPressed(KEY_RIGHT)) {
        subCursor = subCursor >= 5 ? 1 : subCursor + 1;
        sys.LoadSlotHeader(subCursor);
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_LEFT)) {
        subCursor = subCursor <= 1 ? 5 : subCursor - 1;
        sys.LoadSlotHeader(subCursor);
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DECIDE)) {
        // The range test comes before the lookup in slotUsed. An unused slot gets the error sound
        // and the list stays open.
        if (subCursor >= 1 && subCursor <= 5 && town->slotUsed[subCursor] >= 1) {
            sys.sceneTimer = 0;
            state = TITLE_LOAD_CONFIRM;
            // The question opens on 1, "no", so pressing decide twice in a row does not load.
            sys.yesNoCursor = 1;
            sys.PlaySe(sys.seDecide);
        } else {
            sys.PlaySe(sys.seError);
        }
    } else if (sys.IsPressed(KEY_CANCEL)) {
        sys.sceneTimer = 60;
        state = TITLE_MENU;
        sys.PlaySe(sys.seCancel);
        DeleteLoadPictures();
    }
}

void CTitle::UpdateLoadConfirm() {
    CSystem& sys = *system;
    if (sys.IsPressed(KEY_RIGHT) || sys.IsPressed(KEY_LEFT)) {
        sys.yesNoCursor = sys.yesNoCursor == 0 ? 1 : 0;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DECIDE) && sys.yesNoCursor == 0) {
        sys.sceneTimer = 0;
        state = TITLE_LOADING;
        sys.PlaySe(sys.seDecide);
    } else if (sys.IsPressed(KEY_CANCEL) || sys.IsPressed(KEY_DECIDE)) {
        // At 100 the fades of the list are already complete, so it is back at full strength and
        // does not fade in again.
        sys.sceneTimer = 100;
        state = TITLE_LOAD_LIST;
        sys.PlaySe(sys.seCancel);
    }
}

void CTitle::UpdateOptions() {
    CSystem& sys = *system;
    if (sys.IsPressed(KEY_UP)) {
        subCursor = subCursor <= 0 ? 6 : subCursor - 1;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_DOWN)) {
        subCursor = subCursor >= 6 ? 0 : subCursor + 1;
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_RIGHT)) {
        ChangeOption(1);
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_LEFT)) {
        ChangeOption(-1);
        sys.PlaySe(sys.seSelect);
    } else if (sys.IsPressed(KEY_CANCEL)) {
        sys.sceneTimer = 60;
        state = TITLE_MENU;
        // Changes take effect in memory as they are made and are written here, on leaving the
        // page.
        sys.SaveOptions();
        sys.PlaySe(sys.seCancel);
    }
}

void CTitle::ChangeOption(int direction) {
    CSystem& sys = *system;
    // Moves a value by one and holds it within its limits: a volume of 255 stays 255 on a step up.
    auto step = [&](int& value, int low, int high) {
        value = sys.Max(low, sys.Min(high, value + direction));
    };
    switch (subCursor) {
        case 0:
            step(sys.bgmVolume, 0, 255);
            // The music already playing has to be told of its new volume.
            SetSoundVolume(sys.bgmVolume, sys.bgmHandle);
            break;
        case 1: step(sys.seVolume, 0, 255); break;
        // A switch flips on either arrow key, whatever the direction.
        case 2: sys.screenEffect = sys.screenEffect == 1 ? 0 : 1; break;
        case 3: step(sys.blurStrength, 0, 150); break;
        case 4: step(sys.glowStrength, 0, 50); break;
        case 5: step(sys.textSpeed, 1, 5); break;
        // This setting is stored the other way round, 1 meaning off, so DrawOptions shows "ON" for
        // 0.
        case 6: sys.dungeonEffectOff = sys.dungeonEffectOff == 1 ? 0 : 1; break;
        default: break;
    }
}

// Fills entries 0 to 14 of the town's array. DrawLoadList depends on the order: 0 is the slot
// strip, 1 to 5 are picked by slot number, 6 to 12 belong to the header and 14 is the frame on
// top.
void CTitle::LoadLoadPictures() {
    int* pictures = town->saveHousePictures;
    pictures[0] = LoadImage("img1/Title/Load01.png", 0);
    char path[96];
    for (int k = 1; k <= 13; ++k) {
        std::snprintf(path, sizeof path, "img1/Town/%s_Other%02d.png", KeeperPictureName(), k);
        pictures[k] = LoadImage(path, 0);
    }
    pictures[14] = LoadImage("img1/Title/Load14.png", 0);
}

void CTitle::DeleteLoadPictures() {
    for (int k = 0; k < TITLE_LOAD_PICTURES; ++k) {
        DeleteImage(town->saveHousePictures[k]);
        // Clears the entry so that no deleted handle stays behind in the array, which belongs to
        // the town.
        town->saveHousePictures[k] = 0;
    }
}

// ------------------------------------------------------------------ drawing

void CTitle::Draw() {
    const int t = system->sceneTimer;
    switch (state) {
        case TITLE_SPLASH:
            // The picture fades in by 6 a frame and passes 255 at frame 43.
            SetBlendMode(BLEND_ALPHA, 6 * t);
            DrawImageRotated(400, 300, 1.0, 0.0, picture[0], 1);
            SetBlendMode(BLEND_NONE, 0);
            // The white flash starts from 0 at frame 140 and reaches 160 by frame 180;
            // DrawMenuScene carries it on from 255 downwards.
            if (t >= 140) FillScreen(BLEND_ADD, 4 * t - 560, MakeColour(255, 255, 255));
            break;
        case TITLE_MENU:
            DrawMenuScene();
            break;
        case TITLE_NEW_GAME:
            DrawMenuScene();
            FillScreen(BLEND_ALPHA, 3 * t, MakeColour(0, 0, 0));
            break;
        case TITLE_LOAD_LIST:
            DrawMenuScene();
            DrawLoadList(t);
            break;
        case TITLE_LOAD_CONFIRM:
        case TITLE_LOADING:
            DrawMenuScene();
            // 1000 takes every fade paced by this value past its end. The timer itself would not
            // do, as it was set to 0 when the question opened.
            DrawLoadList(1000);
            DrawLoadQuestion();
            break;
        case TITLE_OPTIONS:
            DrawMenuScene();
            DrawOptions();
            break;
        case TITLE_QUIT:
            DrawMenuScene();
            FillScreen(BLEND_ALPHA, 4 * t, MakeColour(0, 0, 0));
            break;
        default:
            break;
    }
    // Whatever a page left set, the next drawing starts with plain settings.
    ResetDrawState();
}

void CTitle::DrawMenuScene() {
    CSystem& sys = *system;

    // Background, once plain and once upside down, multiplied over itself.
    auto background = [&] {
        DrawImage(0, 0, picture[3], 1);
        DrawImageRotated(400, 300, 1.0, kPi, picture[3], 1);
        SetBlendMode(BLEND_MULTIPLY_ALPHA, 128);
        DrawImageRotated(400, 300, 1.0, kPi, picture[3], 1);
        SetBlendMode(BLEND_NONE, 0);
    };
    if (PictureCoversScreen(picture[3], 0, 0))
        menuBackground.Draw({}, {picture[3]}, background);
    else
        background();

    // Two rings turning against each other by 12 degrees a second.
    const int s = sys.playSeconds % 1000;
    const int f = sys.frameInSecond;
    // Angles are counted in tenths of a degree, 2 a frame. At second 3, frame 30 the sum is 420:
    // the front ring stands at 42 degrees and this one, offset by 100, at -32.
    const double back = -(120 * s + 2 * f - 100) * kTenthDegree;
    SetBlendMode(BLEND_ALPHA, 50);
    DrawImageRotated(400, 240, 1.0, back, picture[4], 1);
    SetBlendMode(BLEND_ADD, 128);
    DrawImageRotated(400, 240, 1.0, back, picture[4], 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawImageRotated(400, 240, 1.0, (120 * s + 2 * f) * kTenthDegree, picture[2], 1);

    // Logo with its shadow.
    SetDrawBrightness(0, 0, 0);
    // Brightness 0 turns the logo black; slightly larger and 12 pixels lower, it shows as a shadow
    // from under the logo drawn next.
    SetBlendMode(BLEND_ALPHA, 100);
    DrawImageRotated(400, 232, 1.05, 0.0, picture[1], 1);
    ResetDrawState();
    DrawImageRotated(400, 220, 1.0, 0.0, picture[1], 1);

    // Drawn here, the sparks pass over the logo but under the menu band and its items.
    DrawSparks();

    // Dark band under the menu.
    SetBlendMode(BLEND_MULTIPLY_ALPHA, 128);
    sys.DrawImageTurned(400, 495, 10.0, 0.82, 0.0, picture[10], 0);
    SetBlendMode(BLEND_NONE, 0);

    // The four items slide in one after the other.
    for (int i = 0; i < 4; ++i) {
        // Held below 1000 so that the fade-in amount cannot overflow on a
        // title left running for weeks; every value drawn is already 255 by then.
        const int d = sys.Min(menuFrames - 6 * i - 12, 1000);
        // Item i waits 12 + 6i frames and then moves 24 pixels to the right in 24 frames. The last
        // item, 3, starts at frame 30 and is in place at 54.
        const int x = d < 24 ? 396 + d : 420;
        const bool selected = i == menuCursor;
        if (selected) {
            // The bar behind the selected item opens to its height of 0.2 within ten frames, and
            // again after each up or down, since those keys set idleFrames to 0.
            const double open = sys.Min(2 * idleFrames, 20) / 100.0;
            SetBlendMode(BLEND_ALPHA, 200);
            sys.DrawImageTurned(x, 427 + 48 * i, 10.0, open, 0.0, picture[10], 0);
            SetBlendMode(BLEND_MULTIPLY_ALPHA, 100);
            sys.DrawImageTurned(x, 427 + 48 * i, 10.0, open, 0.0, picture[10], 0);
            SetBlendMode(BLEND_NONE, 0);
        }
        if (!selected) SetDrawBrightness(80, 80, 80);
        SetBlendMode(BLEND_ALPHA, 10 * d);
        // The selected item stands 20 pixels further right and keeps its full brightness.
        sys.DrawImageTurned(selected ? x + 20 : x, 428 + 48 * i, 1.0, 0.75, 0.0, picture[6 + i], 1);
        ResetDrawState();
    }

    // The end of the splash's white flash.
    if (menuFrames < 60) FillScreen(BLEND_ADD, 255 - 4 * menuFrames, MakeColour(255, 255, 255));
}

// Moves the sparks as well as drawing them, so they advance once per call. Positions are in
// hundredths of a pixel and headings in hundredths of a degree, which lets whole numbers carry
// slow movement.
void CTitle::DrawSparks() {
    // Two frames in three a new spark starts in the first free record.
    if (RandomInt(2) != 0) {
        for (int i = 0; i < TITLE_SPARK_COUNT; ++i) {
            int* p = spark[i];
            // Looks for a record not in use; when all are taken, no spark starts this frame.
            if (p[SPARK_ACTIVE] != 0) continue;
            p[SPARK_ACTIVE] = 1;
            // Starts between -200 and 800 across and 400 and 700 down. With a heading of 290 to
            // 320 degrees and y growing downwards, the spark rises to the right.
            p[SPARK_X] = (RandomInt(1000) - 200) * 100;
            p[SPARK_Y] = (700 - RandomInt(300)) * 100;
            p[SPARK_HEADING] = (290 + RandomInt(30)) * 100;
            p[SPARK_TURN] = RandomInt(60) - 30;
            p[SPARK_BRIGHTNESS] = 2550 - RandomInt(1280);
            p[SPARK_SPEED] = 200 + RandomInt(200);
            p[SPARK_SIZE] = 25 + RandomInt(75);
            // Ties speed and size to brightness: the brightest, 2550, gains 254 speed and no size,
            // while the dimmest, 1270, loses 2 speed and gains 128 size.
            p[SPARK_SPEED] += (p[SPARK_BRIGHTNESS] - 1280) / 5;
            p[SPARK_SIZE] += (2550 - p[SPARK_BRIGHTNESS]) / 10;
            break;
        }
    }
    for (int i = 0; i < TITLE_SPARK_COUNT; ++i) {
        int* p = spark[i];
        if (p[SPARK_ACTIVE] == 0) continue;
        SetBlendMode(BLEND_ADD, p[SPARK_BRIGHTNESS]);
        // Drawn before it is moved, so a new spark shows first at its starting point.
        DrawImageRotated(p[SPARK_X] / 100, p[SPARK_Y] / 100, p[SPARK_SIZE] / 100.0, 0.0, picture[11], 1);
        const double heading = p[SPARK_HEADING] * kHundredthDegree;
        p[SPARK_X] += static_cast<int>(p[SPARK_SPEED] * std::cos(heading));
        p[SPARK_Y] += static_cast<int>(p[SPARK_SPEED] * std::sin(heading));
        p[SPARK_HEADING] += p[SPARK_TURN];
        // Loses about 3 percent and 1 more each frame: 2550 becomes 2474. Below 5 the record is
        // freed for a new spark.
        p[SPARK_BRIGHTNESS] = p[SPARK_BRIGHTNESS] * 100 / 103 - 1;
        p[SPARK_SPEED] = p[SPARK_SPEED] * 200 / 201;
        if (p[SPARK_BRIGHTNESS] < 5) p[SPARK_ACTIVE] = 0;
    }
    SetBlendMode(BLEND_NONE, 0);
}

// `fade` paces the fade-ins of the list; the question pages pass a large
// value so that everything but the two circles shows fully.
void CTitle::DrawLoadList(int fade) {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    const int* pictures = town->saveHousePictures;
    // Falls back to slot 1 so that the picture lookup below stays within the slot entries.
    const int cursor = (subCursor >= 1 && subCursor <= 5) ? subCursor : 1;

    FillScreen(BLEND_ALPHA, sys.Min(20 * fade, 200), MakeColour(0, 0, 0));

    // Two ticking circles: each second a 12-degree jump with a run-up and overshoot.
    double degrees = sys.playSeconds * 12.0;
    // Around a change of second the angle runs 1 and 4 degrees ahead, then stands at 13.2 and 12.6
    // before it rests at 12.
    switch (sys.frameInSecond) {
        case 58: degrees += 1.0; break;
        case 59: degrees += 4.0; break;
        case 0: degrees += 1.2; break;
        case 1: degrees += 0.6; break;
        default: break;
    }
    const double a = degrees * kDegree;
    SetDrawBrightness(0, 200, 200);
    // The circles follow the scene timer and not `fade`, so they fade in afresh when the question
    // opens.
    SetBlendMode(BLEND_ADD, sys.Min(20 * t, 200));
    sys.DrawImageRotatedShaken(600, 400, 1.8, -a, town->largeCirclePicture, 1, 0, 1);
    sys.DrawImageRotatedShaken(680, 460, 1.2, a, town->largeCirclePicture, 1, 0, 1);
    ResetDrawState();

    // Five slot strips.
    for (int n = 1; n <= 5; ++n) {
        // The strips stand 64 pixels apart, from x 44 for slot 1 to x 300 for slot 5.
        const int x = 64 * n - 20;
        const bool used = town->slotUsed[n] >= 1;
        if (!used) SetDrawBrightness(128, 128, 128);
        SetBlendMode(BLEND_ALPHA, 25 * fade);
        DrawImage(x, 0, pictures[0], 1);
        ResetDrawState();
        town->DrawSlotLabel(x, n, used, n == cursor, sys.Min(25 * fade, 255), sys.Min(20 * fade, 160),
                            MakeColour(0, 200, 200));
    }

    // Header of the selected slot.
    SetBlendMode(BLEND_ALPHA, sys.Min(15 * fade, 150));
    DrawImage(0, 240, pictures[6], 1);
    // The header of an empty slot is shown darkened, like its strip.
    if (town->headerUsed == 0) SetDrawBrightness(128, 128, 128);
    SetBlendMode(BLEND_ALPHA, 25 * fade);
    DrawImage(470, 252, pictures[cursor], 1);
    DrawImage(370, 353, pictures[7], 1);
    const int seconds = town->headerPlaySeconds;
    const int hours = seconds / 3600;
    // Splits the play time: 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    sys.DrawNumber(hours, 630, 360, 2, 1);
    sys.DrawNumber(minutes, 695, 360, 2, 1);
    // A single digit gets its leading zero as a separate number, 24 pixels to the left; the
    // seconds do the same.
    if (minutes < 10) sys.DrawNumber(0, 671, 360, 2, 1);
    sys.DrawNumber(secs, 760, 360, 2, 1);
    if (secs < 10) sys.DrawNumber(0, 736, 360, 2, 1);
    // One glyph drawn twice, 12 pixels apart, makes the separator between hours and minutes, and
    // again between minutes and seconds.
    DrawImage(658, 340, sys.digitL[10], 1);
    DrawImage(658, 352, sys.digitL[10], 1);
    DrawImage(724, 340, sys.digitL[10], 1);
    DrawImage(724, 352, sys.digitL[10], 1);
    DrawImage(400, 404, pictures[8], 1);
    sys.DrawNumber(town->headerDeepestFloor, 732, 409, 2, 1);
    DrawImage(530, 479, pictures[9], 1);
    // Right of its label (whose ink ends by 590), in smaller digits if need be.
    sys.DrawNumberFitting(town->headerMoney, 770, 474, 3, 1, 592);
    DrawImage(530, 505, pictures[10], 1);
    DrawImage(530, 532, pictures[11], 1);
    DrawImage(530, 559, pictures[12], 1);
    sys.DrawNumber(town->headerBattlesWon, 770, 501, 3, 1);
    sys.DrawNumber(town->headerJoinedCount, 770, 528, 3, 1);
    sys.DrawNumber(town->headerAchievements, 770, 555, 3, 1);
    ResetDrawState();

    // Frame overlay.
    SetBlendMode(BLEND_ALPHA, 25 * fade);
    // Drawn last so that the frame lies over the strips and the header.
    DrawImage(0, 0, pictures[14], 1);
    SetBlendMode(BLEND_NONE, 0);
}

void CTitle::DrawLoadQuestion() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;

    FillScreen(BLEND_ALPHA, 150, MakeColour(0, 0, 0));
    SetDrawBrightness(0, 200, 200);
    DrawImage(0, 234, sys.alert, 1);
    // The second, additive pass brightens the panel just drawn.
    SetBlendMode(BLEND_ADD, 150);
    DrawImage(0, 234, sys.alert, 1);
    ResetDrawState();
    const unsigned int white = MakeColour(255, 255, 255);
    DrawFormattedText(128, 264, white, sys.font16, "%d番のデータをロードします。", subCursor);
    DrawFormattedText(128, 282, white, sys.font16, "よろしいですか？");

    if (state == TITLE_LOAD_CONFIRM) {
        const bool opening = t <= 7;
        // For the first eight frames the answers swing in from -42 degrees and grow from nothing.
        // At frame 7 the angle is 0 and the scales are 0.98 and 0.7, close to the resting 1.0 and
        // 0.66.
        const double angle = opening ? (t - 7) * 6 * kDegree : 0.0;
        for (int answer = 0; answer < 2; ++answer) {
            const bool selected = answer == sys.yesNoCursor;
            double scale = selected ? 1.0 : 0.66;
            if (opening) scale = selected ? 0.14 * t : 0.1 * t;
            if (selected) {
                SetDrawBrightness(0, 200, 200);
            } else {
                SetDrawBrightness(128, 128, 128);
            }
            sys.DrawImageTurned(500 + 150 * answer, 350, scale, scale, angle,
                                answer == 0 ? sys.choiceYes : sys.choiceNo, 0);
            ResetDrawState();
        }
        SetBlendMode(BLEND_ADD, 255);
        DrawImageRotated(500 + 150 * sys.yesNoCursor, 350, 0.66,
                         (60 * sys.playSeconds + sys.frameInSecond) * kDegree, town->smallCirclePicture, 1);
        SetBlendMode(BLEND_NONE, 0);
    } else {
        // While loading, the answers give way to the fade to black, which runs on the timer set to
        // 0 when "yes" was chosen.
        FillScreen(BLEND_ALPHA, 4 * t, MakeColour(0, 0, 0));
    }
}

void CTitle::DrawOptions() {
    CSystem& sys = *system;
    const int t = sys.sceneTimer;
    // The menu object may not be linked; -1 then stands for no picture.
    const int panel = sys.menu != nullptr ? sys.menu->nBaseImages[2] : -1;
    const unsigned int white = MakeColour(255, 255, 255);
    const unsigned int valueColour = MakeColour(100, 255, 255);

    FillScreen(BLEND_ALPHA, sys.Min(15 * t, 150), MakeColour(0, 0, 0));

    const int row = (subCursor >= 0 && subCursor <= 6) ? subCursor : 0;
    SetBlendMode(BLEND_ALPHA, 200);
    DrawImageRotated(300, 360, 1.0, 0.0, panel, 1, 1);
    SetBlendMode(BLEND_NONE, 0);
    DrawFormattedText(16, 353, white, sys.font16, "%s", kOptionRows[row].help);

    // Same order as kOptionRows, since the loop below reads both by the same index.
    const int values[7] = {sys.bgmVolume, sys.seVolume, sys.screenEffect, sys.blurStrength,
                           sys.glowStrength, sys.textSpeed, sys.dungeonEffectOff};
    for (int k = 0; k < 7; ++k) {
        SetBlendMode(BLEND_ALPHA, 200);
        DrawImageRotated(500, 400 + 30 * k, 1.0, 0.0, panel, 1);
        if (k == row) {
            SetBlendMode(BLEND_ADD, 160);
            DrawImageRotated(500, 400 + 30 * k, 1.0, 0.0, panel, 1);
        }
        SetBlendMode(BLEND_NONE, 0);
        DrawFormattedText(520, 392 + 30 * k, white, sys.font16, "%s", kOptionRows[k].label);
        // Rows 2 and 6 are switches and show a word; row 6 compares with 0 because its value means
        // "off".
        if (k == 2) {
            DrawFormattedText(740, 392 + 30 * k, valueColour, sys.font16, "%s", values[k] == 1 ? "ON" : "OFF");
        } else if (k == 6) {
            DrawFormattedText(740, 392 + 30 * k, valueColour, sys.font16, "%s", values[k] == 0 ? "ON" : "OFF");
        } else {
            DrawFormattedText(740, 392 + 30 * k, valueColour, sys.font16, "%d", values[k]);
        }
    }

    // Arrows beside the selected row's value, bobbing by up to 2 pixels.
    const int b = (sys.frameInSecond % 30) / 10;
    const int y = 401 + 30 * row;
    const bool volume = row <= 1;
    const int value = values[row];
    // An arrow disappears only for the two volumes, at 0 and at 255. The other rows keep both
    // arrows, also at the ends of their ranges.
    if (!volume || value > 0) DrawImageRotated(734 - b, y, 0.12, kPi, sys.triangle, 1);
    if (!volume || value < 255) DrawImageRotated(782 + b, y, 0.12, 0.0, sys.triangle, 1);
}
