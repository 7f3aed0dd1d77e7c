// Keyboard and game-controller input: the first pad (keyboard merged with
// the first game controller) and single keys by PC scan code.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_map>

#include "platform/platform.h"
#include "platform/system/sys_internal.h"

namespace {

// Merges key presses, game-controller input, scripted keys and injected state into one answer per
// scan code and one pad bit mask. At each poll InputBeginPoll empties the latches, then
// InputHandleEvent latches whatever went down; IsKeyDown and ReadPadState combine those latches
// with injected state, the key script for the frame being built and the live device state. The key
// table translates between scan codes, script names and SDL scancodes in both directions. Key
// scripts are built with Hold, put in order by Settle or Add, and only then queried with Held,
// whose search relies on sorted runs.
struct KeyName {
    const char* name;
    int scan;
    SDL_Scancode sdl;
};

// PC scan codes, their key-script names and the SDL scancodes they stand for.
const KeyName kKeys[] = {
    {"ESCAPE", SCAN_ESCAPE, SDL_SCANCODE_ESCAPE},
    {"1", SCAN_1, SDL_SCANCODE_1},
    {"2", SCAN_2, SDL_SCANCODE_2},
    {"3", SCAN_3, SDL_SCANCODE_3},
    {"4", SCAN_4, SDL_SCANCODE_4},
    {"5", SCAN_5, SDL_SCANCODE_5},
    {"6", SCAN_6, SDL_SCANCODE_6},
    {"7", SCAN_7, SDL_SCANCODE_7},
    {"8", SCAN_8, SDL_SCANCODE_8},
    {"9", SCAN_9, SDL_SCANCODE_9},
    {"0", SCAN_0, SDL_SCANCODE_0},
    {"MINUS", 12, SDL_SCANCODE_MINUS},
    {"EQUALS", 13, SDL_SCANCODE_EQUALS},
    {"BACKSPACE", 14, SDL_SCANCODE_BACKSPACE},
    {"TAB", 15, SDL_SCANCODE_TAB},
    {"Q", SCAN_Q, SDL_SCANCODE_Q},
    {"W", SCAN_W, SDL_SCANCODE_W},
    {"E", SCAN_E, SDL_SCANCODE_E},
    {"R", SCAN_R, SDL_SCANCODE_R},
    {"T", SCAN_T, SDL_SCANCODE_T},
    {"Y", SCAN_Y, SDL_SCANCODE_Y},
    {"U", SCAN_U, SDL_SCANCODE_U},
    {"I", SCAN_I, SDL_SCANCODE_I},
    {"O", SCAN_O, SDL_SCANCODE_O},
    {"P", SCAN_P, SDL_SCANCODE_P},
    {"RETURN", SCAN_RETURN, SDL_SCANCODE_RETURN},
    {"LCONTROL", 29, SDL_SCANCODE_LCTRL},
    {"A", SCAN_A, SDL_SCANCODE_A},
    {"S", SCAN_S, SDL_SCANCODE_S},
    {"D", SCAN_D, SDL_SCANCODE_D},
    {"F", SCAN_F, SDL_SCANCODE_F},
    {"G", SCAN_G, SDL_SCANCODE_G},
    {"H", SCAN_H, SDL_SCANCODE_H},
    {"J", SCAN_J, SDL_SCANCODE_J},
    {"K", SCAN_K, SDL_SCANCODE_K},
    {"L", SCAN_L, SDL_SCANCODE_L},
    {"LSHIFT", 42, SDL_SCANCODE_LSHIFT},
    {"Z", SCAN_Z, SDL_SCANCODE_Z},
    {"X", SCAN_X, SDL_SCANCODE_X},
    {"C", SCAN_C, SDL_SCANCODE_C},
    {"V", SCAN_V, SDL_SCANCODE_V},
    {"B", SCAN_B, SDL_SCANCODE_B},
    {"N", SCAN_N, SDL_SCANCODE_N},
    {"M", SCAN_M, SDL_SCANCODE_M},
    {"RSHIFT", 54, SDL_SCANCODE_RSHIFT},
    {"LALT", 56, SDL_SCANCODE_LALT},
    {"SPACE", SCAN_SPACE, SDL_SCANCODE_SPACE},
    {"F1", 59, SDL_SCANCODE_F1},
    {"F2", 60, SDL_SCANCODE_F2},
    {"F3", 61, SDL_SCANCODE_F3},
    {"F4", 62, SDL_SCANCODE_F4},
    {"F5", 63, SDL_SCANCODE_F5},
    {"F6", 64, SDL_SCANCODE_F6},
    {"F7", 65, SDL_SCANCODE_F7},
    {"F8", 66, SDL_SCANCODE_F8},
    {"F9", 67, SDL_SCANCODE_F9},
    {"F10", 68, SDL_SCANCODE_F10},
    {"NUMPAD7", 71, SDL_SCANCODE_KP_7},
    {"NUMPAD8", SCAN_NUMPAD8, SDL_SCANCODE_KP_8},
    {"NUMPAD9", 73, SDL_SCANCODE_KP_9},
    {"NUMPAD4", SCAN_NUMPAD4, SDL_SCANCODE_KP_4},
    {"NUMPAD5", 76, SDL_SCANCODE_KP_5},
    {"NUMPAD6", SCAN_NUMPAD6, SDL_SCANCODE_KP_6},
    {"NUMPAD1", 79, SDL_SCANCODE_KP_1},
    {"NUMPAD2", SCAN_NUMPAD2, SDL_SCANCODE_KP_2},
    {"NUMPAD3", 81, SDL_SCANCODE_KP_3},
    {"NUMPAD0", 82, SDL_SCANCODE_KP_0},
    {"UP", SCAN_UP, SDL_SCANCODE_UP},
    {"LEFT", SCAN_LEFT, SDL_SCANCODE_LEFT},
    {"RIGHT", SCAN_RIGHT, SDL_SCANCODE_RIGHT},
    {"DOWN", SCAN_DOWN, SDL_SCANCODE_DOWN},
};

// A second spelling for a key; canonical must match a name in kKeys exactly, because
// ScanCodeForName looks it up with at(), which throws on a miss.
struct Alias {
    const char* name;
    const char* canonical;
};
const Alias kAliases[] = {{"ESC", "ESCAPE"}, {"ENTER", "RETURN"}};

// Size of the injected and latched tables, so valid scan codes run from 0 to 255; functions
// indexing them check this bound first.
constexpr int kScanCount = 256;

// Keys held by InjectKeyState. Unlike the latches these survive a poll, until they are released or
// ClearInjectedKeys runs.
bool g_injected[kScanCount] = {};
int g_injectedPad = 0;

// Keys and pad bits that went down since the last poll of the events: a
// press that begins and ends between two polls still reads as held once.
bool g_latched[kScanCount] = {};
int g_latchedPad = 0;

// Gates both opening a controller and handling controller events; keyboard events are handled
// whatever its value.
bool g_controllerEnabled = false;
SDL_GameController* g_controller = nullptr;
// Instance id of the open controller, -1 when none. Events carry this id, so input from a second
// controller can be told apart and ignored.
SDL_JoystickID g_controllerId = -1;

// Returns null for a key outside the table, in which case its key-down event latches nothing.
const KeyName* FindBySdl(SDL_Scancode sdl) {
    for (const KeyName& k : kKeys)
        if (k.sdl == sdl) return &k;
    return nullptr;
}

// The pad bit of a game-controller button, 0 for a button the game ignores.
int ButtonBit(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PAD_RIGHT;
        case SDL_CONTROLLER_BUTTON_A: return PAD_BUTTON1;  // south
        case SDL_CONTROLLER_BUTTON_B: return PAD_BUTTON2;  // east
        case SDL_CONTROLLER_BUTTON_X: return PAD_BUTTON4;  // west
        case SDL_CONTROLLER_BUTTON_Y: return PAD_BUTTON5;  // north
        // Zero is harmless to callers, which OR the result into a mask. No button here yields
        // PAD_BUTTON3; that bit comes from the C key or from injection.
        default: return 0;
    }
}

// The comparisons are strict: a stick at 8000 is still centred, 8001 counts as pushed.
constexpr int kDeadZone = 8000;  // of 32767

const KeyName* FindByScan(int scan) {
    for (const KeyName& k : kKeys)
        if (k.scan == scan) return &k;
    return nullptr;
}

// Reads SDL's live keyboard state. A scan code missing from the table never reads as down here,
// though it can still be injected.
bool RealKeyDown(int scan) {
    if (plat::IsWindowless()) return false;
    const KeyName* key = FindByScan(scan);
    if (!key) return false;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    // SDL reports how many entries its state array has; a scancode at or past that count must not
    // be used as an index.
    if (!state || key->sdl >= count) return false;
    return state[key->sdl] != 0;
}

// Keys of the key script held on the frame being built.
bool ScriptedKeyDown(int scan) { return GetRunOptions().keyScript.Held(scan, GetFrameCount() + 1); }

// Does nothing while a controller is open, so calling it for each added device is harmless. A
// device that fails to open is passed over and the next one tried.
void OpenFirstController() {
    if (!g_controllerEnabled || g_controller) return;
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (!SDL_IsGameController(i)) continue;
        g_controller = SDL_GameControllerOpen(i);
        if (g_controller) {
            // The loop index is only a position in the current device list and can shift as
            // devices come and go; the instance id stays with the device.
            g_controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_controller));
            return;
        }
    }
}

void CloseController() {
    if (g_controller) SDL_GameControllerClose(g_controller);
    g_controller = nullptr;
    g_controllerId = -1;
}

// Polls the state as it is now, whereas the latches hold what happened between polls. Buttons and
// stick add up, so D-pad left with the stick pushed up gives both bits.
int ControllerBits() {
    if (!g_controller) return 0;
    int bits = 0;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (SDL_GameControllerGetButton(g_controller, static_cast<SDL_GameControllerButton>(b))) bits |= ButtonBit(b);
    int lx = SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_LEFTX);
    int ly = SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_LEFTY);
    // SDL's vertical axis grows downwards, so negative values mean up.
    if (ly < -kDeadZone) bits |= PAD_UP;
    if (ly > kDeadZone) bits |= PAD_DOWN;
    if (lx < -kDeadZone) bits |= PAD_LEFT;
    if (lx > kDeadZone) bits |= PAD_RIGHT;
    return bits;
}

}  // namespace

namespace plat {

void InputStartup(bool withController) {
    // Must be set before the call below, which returns at once while the flag is off.
    g_controllerEnabled = withController;
    if (withController) OpenFirstController();
}

void InputShutdown() {
    CloseController();
    g_controllerEnabled = false;
}

// Must run before the events of a poll are handled; run afterwards, it would wipe the presses just
// latched.
void InputBeginPoll() {
    std::fill(std::begin(g_latched), std::end(g_latched), false);
    g_latchedPad = 0;
}

void InputKeyWentDown(int scanCode) {
    if (scanCode >= 0 && scanCode < kScanCount) g_latched[scanCode] = true;
}

void InputPadWentDown(int padBits) { g_latchedPad |= padBits; }

// Sends a key through SDL's own queue, so it arrives at InputHandleEvent like a real one. Pushing
// an event does not alter SDL's keyboard state, so such a press reads as held only through its
// latch, until the next InputBeginPoll. False for a scan code outside the table or an event SDL
// did not queue.
bool QueueKeyEvent(int scanCode, bool down) {
    const KeyName* key = FindByScan(scanCode);
    if (!key) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key->sdl;
    return SDL_PushEvent(&event) == 1;
}

void InputHandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        // Auto-repeat is not a new press; a key still held already reads as down from the live
        // state.
        if (event.key.repeat) return;
        if (const KeyName* key = FindBySdl(event.key.keysym.scancode)) InputKeyWentDown(key->scan);
        return;
    }
    if (!g_controllerEnabled) return;
    const bool ours = g_controller != nullptr;
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        if (ours && event.cbutton.which == g_controllerId) InputPadWentDown(ButtonBit(event.cbutton.button));
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (ours && event.caxis.which == g_controllerId) {
            // A stick flicked out and back between two polls is caught here. Inside the dead zone
            // the bit is 0, which latches nothing and clears nothing.
            const int v = event.caxis.value;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                InputPadWentDown(v < -kDeadZone ? PAD_LEFT : v > kDeadZone ? PAD_RIGHT : 0);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                InputPadWentDown(v < -kDeadZone ? PAD_UP : v > kDeadZone ? PAD_DOWN : 0);
        }
    } else if (event.type == SDL_CONTROLLERDEVICEADDED) {
        OpenFirstController();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // For a removal, SDL gives the instance id here, so it can be compared directly. Once ours
        // is gone, another connected controller takes over.
        if (g_controller && event.cdevice.which == g_controllerId) {
            CloseController();
            OpenFirstController();
        }
    }
}

}  // namespace plat

int ScanCodeForName(const std::string& name) {
    // Every name and alias in capitals, found by one look-up: a key script
    // may name millions of keys.
    static const std::unordered_map<std::string, int> byName = [] {
        std::unordered_map<std::string, int> names;
        for (const KeyName& k : kKeys) names.emplace(k.name, k.scan);
        // Runs after the loop over kKeys because it reads the canonical names from the map: "esc"
        // is raised to "ESC" and yields SCAN_ESCAPE.
        for (const Alias& a : kAliases) names.emplace(a.name, names.at(a.canonical));
        return names;
    }();
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto found = byName.find(upper);
    return found == byName.end() ? -1 : found->second;
}

// Records that a key is held from frame first to last, both inclusive; a bad scan code or reversed
// span is ignored. kKeys here is the class's own key count, not the table above. With 10-20
// stored, adding 21-25 gives 10-25, while adding 5-8 appends a run out of order, which Settle must
// sort.
void KeyScript::Hold(int scan, int first, int last) {
    if (scan < 0 || scan >= kKeys || last < first) return;
    std::vector<Run>& runs = runs_[scan];
    // A span that follows on from the last one (the common script, frame
    // after frame or one span naming a key many times) grows it in place.
    if (!runs.empty() && first >= runs.back().first && int64_t{first} <= int64_t{runs.back().last} + 1) {
        runs.back().last = std::max(runs.back().last, last);
        return;
    }
    runs.push_back(Run{first, last});
}

// Sorts each key's runs and joins those that overlap or touch, in place. Runs 1-3, 10-12, 4-6,
// 11-20 become 1-6 and 10-20.
void KeyScript::Settle() {
    for (std::vector<Run>& runs : runs_) {
        if (runs.size() < 2) continue;
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
        size_t kept = 0;
        for (size_t i = 1; i < runs.size(); ++i) {
            // Widened to 64 bits so that adding 1 to a run ending at the largest int cannot
            // overflow.
            if (int64_t{runs[i].first} <= int64_t{runs[kept].last} + 1)
                runs[kept].last = std::max(runs[kept].last, runs[i].last);
            else
                runs[++kept] = runs[i];
        }
        runs.resize(kept + 1);
        runs.shrink_to_fit();
    }
}

// Appending leaves the runs unsorted and perhaps overlapping, so Settle has to follow before Held
// is used.
void KeyScript::Add(const KeyScript& other) {
    for (int scan = 0; scan < kKeys; ++scan)
        runs_[scan].insert(runs_[scan].end(), other.runs_[scan].begin(), other.runs_[scan].end());
    Settle();
}

bool KeyScript::Held(int scan, int frame) const {
    if (scan < 0 || scan >= kKeys) return false;
    const std::vector<Run>& runs = runs_[scan];
    // The first run that starts after the frame; the one before it is the
    // only one that may hold it.
    const auto after = std::upper_bound(runs.begin(), runs.end(), frame,
                                        [](int f, const Run& run) { return f < run.first; });
    // With runs 1-6 and 10-20, frame 8 finds 10-20 as the later run and fails against 1-6; frame
    // 20 finds no later run and is inside 10-20. An empty list, or a frame before the first run,
    // stops at the first test.
    return after != runs.begin() && frame <= std::prev(after)->last;
}

bool KeyScript::Empty() const {
    return std::all_of(std::begin(runs_), std::end(runs_), [](const std::vector<Run>& runs) { return runs.empty(); });
}

size_t KeyScript::RunCount(int scan) const { return scan < 0 || scan >= kKeys ? 0 : runs_[scan].size(); }

// Any one source is enough, so releasing an injected key does not hide the same key held by the
// script or the player.
int IsKeyDown(int scanCode) {
    if (scanCode < 0 || scanCode >= kScanCount) return 0;
    if (g_injected[scanCode] || g_latched[scanCode]) return 1;
    if (ScriptedKeyDown(scanCode)) return 1;
    return RealKeyDown(scanCode) ? 1 : 0;
}

int ReadPadState(int inputType) {
    if (inputType != INPUT_KEY_PAD1) return 0;
    int bits = 0;
    struct Mapping {
        int scan;
        int bit;
    };
    static const Mapping kMap[] = {
        {SCAN_Z, PAD_BUTTON1},     {SCAN_X, PAD_BUTTON2},       {SCAN_C, PAD_BUTTON3},
        {SCAN_A, PAD_BUTTON4},     {SCAN_S, PAD_BUTTON5},       {SCAN_UP, PAD_UP},
        {SCAN_NUMPAD8, PAD_UP},    {SCAN_DOWN, PAD_DOWN},       {SCAN_NUMPAD2, PAD_DOWN},
        {SCAN_LEFT, PAD_LEFT},     {SCAN_NUMPAD4, PAD_LEFT},    {SCAN_RIGHT, PAD_RIGHT},
        {SCAN_NUMPAD6, PAD_RIGHT},
    };
    // Going through IsKeyDown lets scripted, injected and latched keys drive the pad as well as
    // real ones.
    for (const Mapping& m : kMap)
        if (IsKeyDown(m.scan)) bits |= m.bit;
    bits |= ControllerBits();
    bits |= g_injectedPad | g_latchedPad;
    return bits;
}

void InjectKeyState(int scanCode, bool held) {
    if (scanCode < 0 || scanCode >= kScanCount) return;
    g_injected[scanCode] = held;
}

void ClearInjectedKeys() {
    std::fill(std::begin(g_injected), std::end(g_injected), false);
    g_injectedPad = 0;
    // Drops the latches too; otherwise a press latched since the last poll would still read as
    // held after the clear.
    plat::InputBeginPoll();
}

// Replaces the whole injected mask rather than adding to it, so passing 0 releases every injected
// pad bit.
void InjectPadBits(int padBits) { g_injectedPad = padBits; }
