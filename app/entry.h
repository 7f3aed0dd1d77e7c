// Program entry: start-up, the ten long-lived objects and the frame loop.
#pragma once

#include "app/effect.h"

class CSystem;
class CTitle;
class CTown;
class CMenu;
class CParty;
class CClassSkill;
class CEquipList;
class CDungeon;
class CBattle;
class CEventList;
enum class EventResult : int;

// The picture every start-up must be able to read, and the archive it lies in.
extern const char* const STARTUP_PICTURE_PATH;
extern const char* const STARTUP_PICTURE_ARCHIVE;

// The game's eight archives, each with a file the game loads from it that no
// other archive holds: start-up names an archive without it as another
// archive under its name.
struct ArchiveRow {
    const char* name;    // "IMG1.DXA"
    const char* folder;  // the leading folder of the paths it holds: "img1"
    const char* holds;   // a path inside it, below that folder
};
extern const ArchiveRow GAME_ARCHIVES[8];

struct GameObjects {
    CSystem* system = nullptr;
    CTitle* title = nullptr;
    CTown* town = nullptr;
    CMenu* menu = nullptr;
    CParty* party = nullptr;
    CClassSkill* classSkill = nullptr;
    CEquipList* equipList = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;
    CEventList* eventList = nullptr;
    EffectImages effect;
    int startupPicture = -1;
};

// Builds CSystem, the two fonts and the scene objects in start-up order,
// writing every link as soon as both of its ends exist. The objects live
// for the rest of the run.
void BuildGameObjects(GameObjects& objects);

// The program's start-up: the library, the archives beside the program, the
// effect images, the start-up picture, the save root (when asked; otherwise
// it stays as set), the objects and the options. 0; -1 when the library did
// not start; 1 when an archive is missing, damaged or not the game's, a
// floor's terrain file is missing or damaged, or the start-up picture cannot
// be read (each said on standard error; the library is ended again).
int StartUp(GameObjects& objects, bool resolveSaveRoot);

// One pass of the frame loop. Returns false when the loop ends (the quit
// scene, or the window has been closed).
bool RunFrame(GameObjects& objects);

// What the loop does with the result of one frame of the current event.
void HandleEventResult(GameObjects& objects, EventResult result);

// The whole program: run options, start-up, the frame loop, shut-down.
int GameMain(int argc, char** argv);
