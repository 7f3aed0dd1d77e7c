// Where the game keeps its save slots, the system file and the working
// explored maps.
//
// Every such file lives under "save/" or "data/" in the game's save root.
// The root is the program's own folder when the game's data lies there and
// it can be written to; otherwise (an installed game, whose data lies in a
// share/ folder, or a folder that cannot be written) it is the game's folder
// in the per-user XDG data home ($XDG_DATA_HOME, or ~/.local/share, followed
// by "treedungeon"; app/data_folders.h). The root is a path prefix: the
// working directory is never changed.
#pragma once

#include <string>

// Picks the save root and creates "save/", "save/save1/" to "save/save5/"
// and "data/" beneath it when they are missing. The program entry calls it
// once at start-up, before anything reads or writes a save file (before
// CSystem::LoadOptions). Also puts back a slot whose swap was cut short.
void ResolveSaveRoot();
// The same with the program's folder given ("" for the working directory).
void ResolveSaveRootBeside(const std::string& programDir);
// The save root of an installed game, whose data does not lie beside the
// program: the data home whether the program's folder can be written or not.
// Each resolution also makes the save root the folder in which the player's
// own files (CharaGraph/) are looked for first (plat::SetPlayerDir).
void ResolveSaveRootInDataHome();

// With true, keeps every file under the save root in memory from now on
// instead of on disk (the fuzz target loads slots without any disk
// traffic); false drops those files and goes back to the disk. PutSaveFile
// writes a file under the save root (nullptr removes it).
void UseMemorySaveFiles(bool on);
void PutSaveFile(const std::string& path, const std::string* bytes);
// Writes a whole file under the save root beside its old copy and moves it
// over that copy, so the file is always either the old or the new one.
// False when it could not be written (its folder is not made).
bool WriteSaveFile(const std::string& path, const std::string& bytes);

// Test support: a fault plan for the file operations under the save root
// (creating, closing, renaming and removing a file, making a folder). After
// `afterOperations` of them, Stop makes every later one do nothing, as a
// kill of the program at that point would leave the disk (a file being
// written stays cut); DiskFull makes every later creation fail while
// removing and renaming still work; ReadOnly makes every later one fail.
// SaveFileOperations counts the operations since the last SetSaveFault.
// None (the default) counts only.
enum class SaveFault { None, Stop, DiskFull, ReadOnly };
void SetSaveFault(SaveFault kind, long afterOperations);
long SaveFileOperations();

// Sets the save root directly (tests and tools): "" for the working
// directory, otherwise a folder path; a missing trailing '/' is added. The
// folders are created as ResolveSaveRoot does.
void SetSaveRoot(const std::string& root);

// The current save root: "" or a folder path ending in '/'.
const std::string& SaveRoot();
// Empty, or what the player is told at start-up, one line per folder that
// cannot be written: a "save/" beside the program is still read and saving
// fails; the explored maps of a "data/" there are kept in the data home; a
// "save/" or "data/" in the data home that the game uses cannot be written
// (saving fails; what is explored is lost on leaving the floor). A line
// names the data home when neither XDG_DATA_HOME nor HOME gives it.
const std::string& SaveFolderNote();

// A path relative to the game's working directory ("save/sys.ngd",
// "data/OD07.txt") turned into the path to open.
std::string SavePath(const std::string& relative);

// "save/saveN/" under the save root (N = 1 to 5).
std::string SlotDirPath(int slot);

// A file of slot N: SlotFilePath(2, "C07.ngd") is "<root>save/save2/C07.ngd".
std::string SlotFilePath(int slot, const char* name);

// The working explored map of a floor, "<root>data/ODnn.txt" (floor 1-50).
std::string WorkingMapPath(int floor);

// The system file, "<root>save/sys.ngd".
std::string SystemFilePath();

// Creates the 106-byte system file (options at their construction values,
// marks 0) when it does not exist, so that code opening it for update finds
// it. Returns true when the file exists afterwards.
bool EnsureSystemFile();

// The three story marks the system file keeps after the options (bytes
// 7-9: the first arc won, won in hard mode, every pillar done), 0 for each
// the file does not hold; read through the save files as every save file is
// (so from memory after UseMemorySaveFiles).
struct SystemMarks {
    int firstArc = 0, hard = 0, pillars = 0;
};
SystemMarks ReadSystemMarks();
// Sets to 1 the marks given true that are clear (a mark set stays), the bytes
// kept, the file made first when missing (EnsureSystemFile) and written
// whole beside its old copy: false when it could not be written (the old
// file then stays as it was).
bool SetSystemMarks(bool firstArc, bool hard, bool pillars);

// Byte 0 of slot N's header (1 when the slot holds a save): -1 for an empty
// or missing header file, as the load pages expect.
int ReadSlotUsed(int slot);

// Finishes or undoes a save of slot N that was cut short, from whatever its
// folder, the older slot set aside beside it ("save/saveN.old") and the new
// slot written beside it ("save/saveN.tmp") hold: a whole new slot is moved
// in; a set-aside slot is removed only beside a whole one, and otherwise
// put back; a new slot cut short is removed. What a folder emptied on the
// way holds that is not the game's is the player's and ends in the slot's
// folder, as does what stood in the slot's place without a whole save: one
// whose name is taken there, or is a name the game writes, goes in under a
// free name ("notes (2).txt"). Each step is said on stderr, and so is
// (once) what cannot be moved or removed, with why. A link, a file or a
// FIFO at any of the three names is never followed nor removed: it is named
// once on stderr.
void RecoverSlot(int slot);

// What keeps slot N from being saved, as the player is shown it (the path
// under the save root, "save/save1.old"), or "" when nothing does: anything
// under the name the old slot is set aside under or the new one is written
// under that is not the game's (a link, a file, a FIFO, a folder of the
// player's files that could not be moved into the slot), or anything but a
// folder under the slot's own name (a link to one as well).
std::string SlotSaveBlocker(int slot);
