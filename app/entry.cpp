#include "app/entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <future>
#include <system_error>
#include <string>
#include <utility>
#include <vector>

#include "app/effect.h"
#include "app/data_folders.h"
#include "app/save_paths.h"
#include "app/start.h"
#include "app/system.h"
#include "app/title.h"
#include "archive/archive_fs.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_list.h"
#include "party/menu.h"
#include "party/party.h"
#include "platform/system/files.h"
#include "platform/system/pacing.h"
#include "platform/platform.h"
#include "tables/class_skill.h"
#include "tables/equip_list.h"
#include "town/town.h"

// The picture of boss enemy 9436, read once at start-up to prove that the
// archives can be read.
const char* const STARTUP_PICTURE_PATH = "img3/Enemy/25_崩れし竜.png";
const char* const STARTUP_PICTURE_ARCHIVE = "IMG3.DXA";

const ArchiveRow GAME_ARCHIVES[8] = {
    {"IMG1.DXA", "img1", "Title/01.png"},       {"IMG2.DXA", "img2", "Dungeon/F21/BG.png"},
    {"IMG3.DXA", "img3", "Dungeon/F22/BG.png"}, {"IMG4.DXA", "img4", "Battle/EnemyActBaseW.png"},
    {"BGM1.DXA", "bgm1", "SE/Spell/00500.wav"}, {"BGM2.DXA", "bgm2", "SE/Spell/00507.wav"},
    {"BGM3.DXA", "bgm3", "SE/Spell/00740.wav"}, {"BGM4.DXA", "bgm4", "SE/Spell/01498.wav"},
};

namespace {

// What start-up says of one archive: "" when it is whole and the game's.
std::string CheckArchive(const ArchiveRow& row) {
    std::string root = plat::AssetRootFor(row.name);
    struct stat st {};
    // Something under the name in the data folder that cannot be followed
    // (a loop of links) is the archive named, not one of the working
    // directory.
    if (root.empty() && !plat::AssetDir().empty() && ::lstat((plat::AssetDir() + row.name).c_str(), &st) == 0)
        root = plat::AssetDir();
    const std::string path = root + row.name;
    std::string what;
    // Only a regular file is read: a pipe would hold the start up.
    const plat::RegularFile opened = plat::OpenRegularFile(path.c_str());
    if (opened.fd >= 0) ::close(opened.fd);
    if (!opened.missing && opened.fd < 0) {
        what = std::string("it is ") + opened.kind + ", not an archive";
    } else {
        const ArchiveCheck check = CheckArchiveFile(path, ARCHIVE_KEY_STRING);
        if (check == ARCHIVE_CHECK_MISSING) {
            what = "it is missing";
        } else if (check == ARCHIVE_CHECK_DAMAGED) {
            what = "it is damaged";
        } else if (ArchiveFsHasFile(Utf8ToUtf16(path).c_str(), Utf8ToUtf16(row.holds).c_str()) != 1) {
            what = "it does not hold the game's " + std::string(row.folder) + "/ files (" + row.folder + "/" +
                   row.holds + " is not in it): another archive under its name?";
        }
    }
    return what.empty() ? what : "cannot read the archive " + std::string(row.name) + ": " + what;
}

// What start-up says of the archives, one line for each that is missing,
// damaged or not the game's, in the order above; empty when all are sound.
// Each archive's header and table block are read, side by side (on a cold
// disk the reads wait less so); when a thread cannot be started, the rest
// are read one after another. A file's data are checked when it is first
// read (the archive layer names one that is damaged then).
std::vector<std::string> CheckArchives() {
    std::vector<std::future<std::string>> checks;
    bool alone = false;
    for (const ArchiveRow& row : GAME_ARCHIVES) {
        if (!alone) {
            try {
                checks.push_back(std::async(std::launch::async, CheckArchive, std::cref(row)));
                continue;
            } catch (const std::system_error&) {
                alone = true;
                std::fprintf(stderr, "cannot start a thread: the archives are checked one after another\n");
            }
        }
        checks.push_back(std::async(std::launch::deferred, CheckArchive, std::cref(row)));
    }
    std::vector<std::string> said;
    for (auto& check : checks) {
        std::string line = check.get();
        if (!line.empty()) said.push_back(std::move(line));
    }
    return said;
}

}  // namespace

void BuildGameObjects(GameObjects& g) {
    g.system = new CSystem();
    CSystem& sys = *g.system;
    sys.font16 = CreateFontToHandle("メイリオ", 16, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);
    sys.font32 = CreateFontToHandle("メイリオ", 32, 7, FONT_ANTIALIAS_EDGE, -1, -1, 0, -1);

    g.title = new CTitle();
    sys.title = g.title;
    g.title->system = g.system;

    g.town = new CTown();
    sys.town = g.town;
    g.title->town = g.town;
    g.town->system = g.system;

    g.menu = new CMenu();
    sys.menu = g.menu;
    g.town->menu = g.menu;
    g.menu->system = g.system;
    g.menu->town = g.town;

    g.party = new CParty();
    sys.party = g.party;
    g.town->party = g.party;
    g.menu->party = g.party;
    g.party->system = g.system;
    g.party->town = g.town;
    g.party->menu = g.menu;

    g.classSkill = new CClassSkill();
    sys.classSkill = g.classSkill;
    g.party->classSkill = g.classSkill;
    g.classSkill->party = g.party;

    g.equipList = new CEquipList();
    sys.equipList = g.equipList;
    g.party->equipList = g.equipList;
    g.equipList->party = g.party;

    g.dungeon = new CDungeon();
    g.dungeon->blurImage = MakeOffscreenImage(800, 600, 0);
    sys.dungeon = g.dungeon;
    g.town->dungeon = g.dungeon;
    g.menu->dungeon = g.dungeon;
    g.dungeon->system = g.system;
    g.dungeon->party = g.party;
    g.dungeon->town = g.town;
    g.dungeon->menu = g.menu;

    g.battle = new CBattle();
    sys.battle = g.battle;
    g.dungeon->battle = g.battle;
    g.battle->system = g.system;
    g.battle->party = g.party;
    g.battle->town = g.town;
    g.battle->dungeon = g.dungeon;

    g.eventList = new CEventList();
    sys.eventList = g.eventList;
    g.town->eventList = g.eventList;
    g.dungeon->eventList = g.eventList;
    g.eventList->system = g.system;
    g.eventList->town = g.town;
    g.eventList->party = g.party;
    g.eventList->dungeon = g.dungeon;
}

void HandleEventResult(GameObjects& g, EventResult result) {
    const int value = static_cast<int>(result);
    CEventList& list = *g.eventList;
    CSystem& sys = *g.system;
    if (value >= 1) {
        list.EndCurrentEvent();
        sys.sceneTimer = 1;
        sys.scene = SCENE_DUNGEON;
        g.party->LoadPortraits();
    }
    if (value == 2) {
        const int index = sys.placedEventIndex;
        if (index >= 0 && index < PLACED_EVENT_COUNT) {
            delete list.placedEvents[index];
            list.placedEvents[index] = nullptr;
        }
        g.party->LoadPortraits();
    }
    if (value == -1) {
        list.EndCurrentEvent();
        sys.sceneTimer = 0;
        sys.scene = SCENE_TOWN;
        g.party->LoadPortraits();
    }
}

bool RunFrame(GameObjects& g) {
    CSystem& sys = *g.system;
    ClearScreen();
    sys.UpdateTimers();
    sys.CountFps();
    sys.UpdateInput();
    g.party->joined[99] = 1;

    switch (sys.scene) {
        case SCENE_TITLE: g.title->Update(); break;
        case SCENE_TOWN: g.town->Update(); break;
        case SCENE_DUNGEON: g.dungeon->Update(); break;
        case SCENE_BATTLE: g.battle->Update(); break;
        case SCENE_EVENT:
            // The event list always holds the event of this scene; an empty
            // one runs nothing.
            if (g.eventList->currentEvent != nullptr) {
                HandleEventResult(g, g.eventList->currentEvent->Run());
            }
            break;
        case SCENE_MENU: g.menu->Update(); break;
        case SCENE_QUIT: return false;
        default: break;
    }

    sys.DrawNumber(sys.fps, 778, 584, 1, 0);
    if (sys.screenEffect == 1) ApplyScreenEffect(sys, g.effect);
    PresentScreen();
    return ProcessMessages() != -1;
}

int StartUp(GameObjects& g, bool resolveSaveRoot) {
    SetWindowTitle("ゼルファ２ アルメス  ver1.107");
    ChangeWindowMode(1);
    SetScreenMode(800, 600, 32, 60);
    SetLogOutput(0);
    if (InitLibrary() == -1) return -1;
    // The archives, CharaGraph/ and data/ are found in the first of the
    // data folders that holds any of the game's archives (beside the program
    // first; app/data_folders.h), then in the working directory. With none,
    // they are looked for beside the program, and start-up names what is
    // missing there. The saves go beside the program only when the archives
    // lie there.
    const std::string programDir = plat::ProgramDir();
    const std::vector<std::string> dataFolders = DataFolderCandidates(programDir);
    std::vector<std::string> archives;
    for (const ArchiveRow& row : GAME_ARCHIVES) archives.push_back(row.name);
    const std::string dataFolder = FindDataFolder(dataFolders, archives);
    const bool dataBesideProgram = !programDir.empty() && dataFolder == dataFolders.front();
    plat::SetAssetDir(dataFolder.empty() ? programDir : dataFolder);
    InitArchiveFileSystem();
    SetArchiveKeyString(ARCHIVE_KEY_STRING);
    SetDrawInterpolation(1);
    SetSoundStorageMode(SOUND_STREAM_FILE);
    SetWindowResizable(1, 1);

    g.effect = MakeEffectImages();
    SetDrawTarget(SCREEN_BACK);
    // Every archive is checked before anything is read from one (there, a
    // regular file, its directory whole, its own folder's files in it), and
    // every floor's terrain file: each that is missing, damaged or not the
    // game's is named and the start ends there, rather than on a black
    // screen or a party walled in.
    CDungeon::floorDataRoot = plat::AssetRootFor("data");
    const std::vector<std::string> damaged = CheckArchives();
    for (const std::string& line : damaged) std::fprintf(stderr, "%s\n", line.c_str());
    std::error_code ec;
    int floorFiles = 0;
    if (!std::filesystem::is_directory(CDungeon::floorDataRoot + "data", ec)) {
        std::fprintf(stderr, "cannot read the floor files: the folder data/ is missing\n");
        floorFiles = 1;
    } else {
        floorFiles = NameDamagedTerrainFiles();
    }
    if (!damaged.empty() || floorFiles > 0) {
        TermArchiveFileSystem();
        EndLibrary();
        return 1;
    }

    g.startupPicture = LoadImage(STARTUP_PICTURE_PATH, 0);
    if (g.startupPicture == -1) {
        std::fprintf(stderr, "cannot read %s from %s\n", SjisToUtf8(STARTUP_PICTURE_PATH).c_str(),
                     STARTUP_PICTURE_ARCHIVE);
        TermArchiveFileSystem();
        EndLibrary();
        return 1;
    }

    if (resolveSaveRoot) {
        // An installed game keeps its saves and explored maps in the
        // player's data folder, not in the folder of the program.
        if (dataBesideProgram) ResolveSaveRoot();
        else ResolveSaveRootInDataHome();
        if (!SaveFolderNote().empty()) std::fprintf(stderr, "%s\n", SaveFolderNote().c_str());
    }
    // The pictures the objects load are decoded when first drawn: most
    // belong to pages the first frames do not show.
    plat::DeferPictureDecoding(true);
    BuildGameObjects(g);
    plat::DeferPictureDecoding(false);
    g.eventList->InitNewGameFlags();
    g.system->LoadOptions();
    return 0;
}

namespace {

// The signal that asked the run to end (SIGINT, SIGTERM, SIGHUP), or 0. The
// handler only sets it; the run ends after the frame under way. Lock-free,
// as a handler that runs on a worker thread sets it for the main one.
std::atomic<int> g_interrupted{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnInterrupt(int signal) {
    int none = 0;
    if (g_interrupted.compare_exchange_strong(none, signal)) return;
    // Asked twice (the run is held up, writing to a pipe nobody reads): it
    // ends at once, as the signal would end it, once this handler returns.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // Calls under way go on: a read or write is not cut by the signal.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool Interrupted() { return g_interrupted != 0; }

// Every output of the run, tried before anything runs: one that could not
// be written is named, and why, as its writer names it, rather than after
// the whole run.
bool OutputsCanBeWritten(const RunOptions& options) {
    bool all = true;
    for (const RunOutput& output : RunOutputs(options)) {
        const std::string why = plat::CheckOutputFile(output.path.c_str());
        if (why.empty()) continue;
        std::fprintf(stderr, "%s\n", CannotWriteOutput(output.kind, output.path, why, output.frame).c_str());
        all = false;
    }
    return all;
}

int RunGame(const StartPlan& plan) {
    // The long-lived objects stay reachable until the process ends; nothing
    // destroys them.
    static GameObjects g;
    const int started = StartUp(g, true);
    if (started != 0) return started;

    int status = 0;
    if (plan.kind == StartKind::NONE && plan.stateOut.empty()) {
        while (!Interrupted() && RunFrame(g)) {
        }
    } else {
        // A started scene: set up after the normal start-up, then the same
        // loop, watched after every frame.
        StartSession session(plan);
        std::string error;
        if (!session.Begin(g, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 2;
        } else {
            while (!Interrupted() && RunFrame(g)) session.AfterFrame(g);
            session.ReportCast();
            if (Interrupted()) {
                // Nothing is written of a run cut short.
            } else if (!session.WriteState(g, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                status = 1;
            }
        }
    }
    // An interrupted run gives its outputs up: what stands under their names
    // stays as it was, and no file of their own is left.
    const int interrupted = g_interrupted;
    if (interrupted != 0) {
        plat::GiveUpOutputs();
        const bool outputs = !RunOutputs(GetRunOptions()).empty();
        std::fprintf(stderr, "the run was interrupted (%s)%s\n", strsignal(interrupted),
                     outputs ? ": its outputs are not written" : "");
    }
    const bool soundKept = EndSoundRecord();
    TermArchiveFileSystem();
    EndLibrary();
    if (interrupted != 0) return 128 + interrupted;
    // A run whose record of frame hashes (its last lines are written as the
    // library ends) or of its sound was cut, or one of whose captures could
    // not be written, ends as one whose state file could not be written.
    if (status == 0 && (plat::FrameHashesLost() || plat::CapturesLost() || !soundKept)) status = 1;
    return status;
}

}  // namespace

int GameMain(int argc, char** argv) {
    // A write to a pipe whose reader has left, or past the largest file the
    // run may write, fails (EPIPE, EFBIG) and the output is given up and
    // named, where the signal would end the run unsaid.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    CatchInterrupts();
    RunOptions options;
    std::string message;
    const int parsed = ParseRunOptions(argc, argv, options, message);
    if (parsed == 1) {
        std::fputs(message.c_str(), stdout);
        return 0;
    }
    if (parsed != 0) {
        std::fputs(message.c_str(), stderr);
        return 2;
    }
    StartPlan plan;
    if (!ParseStartPlan(options, plan, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 2;
    }
    // As a run whose output fails at its end.
    if (!OutputsCanBeWritten(options)) return 1;
    SetRunOptions(options);
    SeedRandom(options.seedGiven ? options.seed : static_cast<uint32_t>(std::time(nullptr)));
    return RunGame(plan);
}
