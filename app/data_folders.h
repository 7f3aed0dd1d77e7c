// Where the game's read-only data lies (the asset archives, data/ with the
// floor files, CharaGraph/) and the player's own data folder.
//
// The data is looked for beside the program first (a build's bin/, an
// unpacked copy), then in the data folder of the install the program lies in
// (share/treedungeon/ beside its bin/), then in the desktop's data folders:
// the player's ($XDG_DATA_HOME, or ~/.local/share) and the system's
// ($XDG_DATA_DIRS, or /usr/local/share and /usr/share), each followed by
// "treedungeon/".
#pragma once

#include <string>
#include <vector>

// The game's folder in every data folder of the desktop.
constexpr const char* GAME_DATA_FOLDER = "treedungeon";

// The player's data folder of the game: $XDG_DATA_HOME/treedungeon when
// XDG_DATA_HOME is an absolute path, else $HOME/.local/share/treedungeon;
// without a HOME, the account's home from the password database takes its
// place (and without that, the working folder, named whole). Ends in '/'.
std::string PlayerDataFolder(const char* dataHome, const char* home);
std::string PlayerDataFolder();
// The account's home in the password database; "" when it has none.
std::string AccountHome();
// "" when the environment gives the player's data folder; otherwise the
// line that names the folder taken in its place.
std::string PlayerDataFolderNote(const char* dataHome, const char* home);
std::string PlayerDataFolderNote();

// The folders the data is looked for in, in order, each ending in '/':
// programDir ("" for none), the install's data folder beside it, the
// player's data folder, then each absolute folder of dataDirs (':'
// separated; "" or null for /usr/local/share:/usr/share) with the game's
// folder; a folder named twice is kept at its first place.
std::vector<std::string> DataFolderCandidates(const std::string& programDir, const char* dataHome, const char* home,
                                              const char* dataDirs);
// The same from the environment.
std::vector<std::string> DataFolderCandidates(const std::string& programDir);

// The first of `candidates` that holds one of the files `markers` (the
// game's archives: a folder missing some of them is still the game's, and
// start-up names what it misses); "" when none does.
std::string FindDataFolder(const std::vector<std::string>& candidates, const std::vector<std::string>& markers);
