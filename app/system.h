// The system object: scene number and timer, play time, input with
// auto-repeat, screen shake, options, frame-rate count, music and effects,
// shared pictures and the drawing services every scene uses. Saving and
// loading (slots, headers, options, character files, explored maps and the
// big-endian integer helpers) are implemented in app/save*.cpp.
#pragma once

#include <cstdint>
#include <cstdio>

class CTitle;
class CTown;
class CMenu;
class CParty;
class CDungeon;
class CBattle;
class CEventList;
class CClassSkill;
class CEquipList;

// Scene numbers dispatched by the frame loop.
enum SceneNumber : int {
    SCENE_TITLE = 0,
    SCENE_TOWN = 1,
    SCENE_DUNGEON = 2,
    SCENE_BATTLE = 3,
    SCENE_EVENT = 4,
    SCENE_MENU = 5,
    SCENE_QUIT = 10,
};

// Key kinds handed to CSystem::IsPressed.
enum KeyKind : int {
    KEY_UP = 1,
    KEY_DOWN = 2,
    KEY_LEFT = 3,
    KEY_RIGHT = 4,
    KEY_DECIDE = 5,
    KEY_CANCEL = 6,
    KEY_EXTRA1 = 7,
    KEY_EXTRA2 = 8,
};

class CSystem {
public:
    // Links, written by the program entry once both ends exist.
    CTitle* title = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;
    CClassSkill* classSkill = nullptr;
    CEquipList* equipList = nullptr;

    int scene = SCENE_TITLE;
    int sceneTimer = 0;
    int playSeconds = 0;
    int frameInSecond = 0;
    int workTable[10000] = {};
    int placedEventIndex = 0;
    int font16 = -1;
    int font32 = -1;
    // Order of pressed/holdFrames: decide, cancel, extra 1, extra 2, up, down, right, left.
    int pressed[8] = {};
    int holdFrames[8] = {};
    int shakeAmplitude = 0;
    int shakeX = 0;
    int shakeY = 0;
    int bgmVolume = 32;
    int seVolume = 16;
    int actionAnimation = 1;
    int screenEffect = 1;
    int blurStrength = 80;
    int glowStrength = 10;
    int dungeonEffectOff = 0;  // set from the system file at start-up
    int fps = 0;
    int fpsTick = 0;
    int fpsFrames = 0;
    int textSpeed = 1;
    int bgmHandle = -1;
    int bgmNumber = 0;
    int digitL[15];
    int digitM[15];
    int digitS[15];
    int digitSS[15];
    int choiceBarS[9];
    int choiceBarM[9];
    int choiceBarL[9];
    int elementIcon[27];
    int nameBase = -1;
    int triangle = -1;
    int alert = -1;
    int choiceYes = -1;
    int choiceNo = -1;
    int yesNoCursor = 1;
    int wipeTile[60] = {};
    int seSelect = -1;
    int seDecide = -1;
    int seCancel = -1;
    int seError = -1;
    int seSpare[3] = {-1, -1, -1};

    CSystem();

    // Per-frame services, called at the start of every frame in this order.
    void UpdateTimers();
    void CountFps();
    void UpdateInput();
    int IsPressed(int kind) const;

    // Music and effects.
    void PlayBgm(int number);
    int PlaySe(int handle);
    // File path of a music number, or nullptr when the number has no piece.
    static const char* BgmPath(int number);
    // Loop start in milliseconds of a music number (0: from its beginning).
    static int BgmLoopStart(int number);

    // Drawing services.
    int DrawImageShaken(int x, int y, int handle, int transparent, int shake);
    int DrawImageRotatedShaken(int x, int y, double scale, double angle, int handle, int transparent,
                               int mirror, int shake);
    int DrawImageTurned(int x, int y, double scaleX, double scaleY, double angle, int handle,
                        int shake);
    int DrawImageByMatrix(int x, int y, double scaleX, double scaleY, double angle, int handle,
                          int unused);
    void DrawNumber(int64_t value, int x, int y, int size, int alignment);
    // A digit size's cell (0 SS, 1 S, 2 L, 3 M): the pitch from digit to
    // digit, the left and right edge of a digit's ink in its cell and the
    // cell's middle line.
    struct DigitCell {
        int pitch, inkLeft, inkRight, middle;
    };
    static const DigitCell& DigitCellOf(int size);  // size 0-3
    // DrawNumber in the largest size, from `size` down, whose digits' ink
    // stays short of `limit` (the right bound of a left-aligned number, the
    // left bound of a right-aligned one); a smaller size keeps the middle
    // line of `size`'s digits.
    void DrawNumberFitting(int64_t value, int x, int y, int size, int alignment, int limit);
    int CountDigits(int64_t value);
    // The 16-pixel font with its glyphs narrowed as little as lets `text`
    // take at most `width` pixels (font16 itself where it fits), down to
    // the narrowest still read at a glance, which a text too long even for
    // that gets.
    int Font16Fitting(int width, const char* text);
    // The same for another font handle (font32: a name in large letters).
    int FontFitting(int font, int width, const char* text);
    // The 16-pixel font with a dark edge two pixels wide: a text that
    // stands across a panel's rim or over a busy picture.
    int Font16Outlined();
    // A name right-aligned to `right` as the 16-pixel font measures it, in
    // glyphs narrowed so that it ends `margin` pixels short of `right`: the
    // ink of a last glyph that fills its cell keeps off a frame there.
    void DrawNameRightAligned(int right, int y, unsigned int colour, int margin, const char* name);
    void DrawTileWipe(int mode);
    int Min(int a, int b);
    int Max(int a, int b);
    int Abs(int a);

    // Save slots, slot headers, options and the files they consist of
    // (implemented in app/save*.cpp). SaveGame and SaveSlotHeader return
    // false when a file could not be written in full; the slot, or its
    // header, is then left as it was.
    bool SaveGame(int slot);
    void LoadGame(int slot);
    bool SaveSlotHeader(int slot);
    void LoadSlotHeader(int slot);
    void SaveOptions();
    void LoadOptions();
    void SaveFloorMap(int slot, int floor);
    void LoadFloorMap(int slot, int floor);
    void SaveCharacter(int slot, int number);
    void LoadCharacter(int slot, int number);
    int64_t ReadBE(int count, FILE* file);
    void WriteBE(int64_t value, int count, FILE* file);
    // The repairs and migrations run by LoadGame on a loaded slot, with the
    // slot's format version.
    void MigrateLoadedSave(int version);
};
