// Save root resolution, slot folder paths and the write-then-swap of a slot.
#include "app/save_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "app/data_folders.h"
#include "app/save_io.h"
#include "app/system.h"
#include "platform/system/files.h"

namespace fs = std::filesystem;

namespace {

std::string g_root;
// The root of the working explored maps: the save root, or the data home
// when the saves stay beside the program but its data/ cannot be written.
std::string g_mapRoot;
std::string g_saveFolderNote;

constexpr uintmax_t kSlotHeaderBytes = 21;

// Slot whose files are being written into its temporary folder (0: none).
int g_writingSlot = 0;
bool g_writeFailed = false;

bool ValidSlot(int slot) { return slot >= 1 && slot <= 5; }

std::string SlotDirRelative(int slot) { return "save/save" + std::to_string(slot); }

fs::path RootPath() { return g_root.empty() ? fs::path(".") : fs::path(g_root); }

fs::path SlotDir(int slot) { return RootPath() / SlotDirRelative(slot); }
fs::path SlotTempDir(int slot) { return RootPath() / (SlotDirRelative(slot) + ".tmp"); }
fs::path SlotOldDir(int slot) { return RootPath() / (SlotDirRelative(slot) + ".old"); }

bool IsDir(const fs::path& p) { return save_io::IsFolder(p.string()); }

bool RemoveAll(const fs::path& p) { return save_io::RemoveTree(p.string()); }

void MakeDirs(const fs::path& p) { save_io::MakeFolders(p.string()); }

// What a probe of whether a folder can be written is named: the prefix and
// six letters or digits.
constexpr char kProbePrefix[] = ".write_probe.";

bool RemoveLeft(const std::vector<fs::path>& paths, const char* left);

// Whether an entry is a probe that a run killed before it removed it left:
// a regular file of no other name under a probe's name, holding at most the
// one byte a probe writes.
bool LeftProbe(const fs::path& entry) {
    const std::string name = entry.filename().string();
    const size_t prefix = sizeof kProbePrefix - 1;
    if (name.size() != prefix + 6 || name.compare(0, prefix, kProbePrefix) != 0) return false;
    for (size_t i = prefix; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    struct stat st {};
    return ::lstat(entry.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size <= 1;
}

// Whether a file can be written into a folder (made when it is missing).
// The probes earlier runs left there go first.
bool Writable(const fs::path& folder) {
    MakeDirs(folder);
    if (!IsDir(folder)) return false;
    if (save_io::InMemory()) return true;
    std::error_code ec;
    std::vector<fs::path> probes;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (LeftProbe(e.path())) probes.push_back(e.path());
    RemoveLeft(probes, "an earlier run's check of whether the folder can be written");
    // A file of the probe's own, under a name nothing had: it alone is
    // removed after.
    std::string probe = (folder / (std::string(kProbePrefix) + "XXXXXX")).string();
    const int fd = save_io::Allow(save_io::Operation::Create) ? ::mkostemp(probe.data(), O_CLOEXEC) : -1;
    if (fd < 0) return false;
    const char byte = 0;
    bool ok = ::write(fd, &byte, 1) == 1;
    ok = ::close(fd) == 0 && ok;
    ::unlink(probe.c_str());
    return ok;
}

// Which of "save/" and "data/" under a root can be written, each made first
// when it is missing.
struct RootAccess {
    bool save = false;
    bool data = false;
};

RootAccess PrepareRoot(const fs::path& root) {
    RootAccess access;
    access.save = Writable(root / "save");
    access.data = Writable(root / "data");
    return access;
}

// The game's folder in the per-user data home.
fs::path DataHome() { return fs::path(PlayerDataFolder()); }

// The folders the game writes files into, each with the names it writes
// there.
enum class Folder { Saves, Slot, Maps };

// The number written in two digits at `at` of a name, or -1.
int TwoDigitNumber(const std::string& s, size_t at) {
    if (s.size() < at + 2 || !std::isdigit(static_cast<unsigned char>(s[at])) ||
        !std::isdigit(static_cast<unsigned char>(s[at + 1])))
        return -1;
    return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

// Whether a name is `prefix`, a number from 1 to `last` in two digits, then
// `suffix` ("OD07.txt").
bool NumberedName(const std::string& name, const char* prefix, int last, const char* suffix) {
    const std::string p = prefix, x = suffix;
    if (name.size() != p.size() + 2 + x.size() || name.compare(0, p.size(), p) != 0 ||
        name.compare(p.size() + 2, x.size(), x) != 0)
        return false;
    const int n = TwoDigitNumber(name, p.size());
    return n >= 1 && n <= last;
}

// Whether the game writes a file of this name into such a folder beside
// its place first: "sys.ngd" in save/, a slot's files in a slot folder (the
// characters C01-C56, the explored maps D01-D50), a floor's working map in
// data/ (OD01-OD50).
bool WrittenThere(Folder folder, const std::string& name) {
    switch (folder) {
        case Folder::Saves:
            return name == "sys.ngd";
        case Folder::Maps:
            return NumberedName(name, "OD", 50, ".txt");
        case Folder::Slot:
            for (const char* file : {"SHD01.ngd", "PCF01.ngd", "PAM01.ngd", "PAC01.ngd", "PKO01.ngd", "PPC01.ngd",
                                     "FOE01.ngd", "PEX01.ngd", "EVF01.ngd", "EEF01.ngd", "EEN01.ngd"})
                if (name == file) return true;
            return NumberedName(name, "C", 56, ".ngd") || NumberedName(name, "D", 50, ".txt");
    }
    return false;
}

// What stands under a path, as lstat tells it without following a link: on
// disk its type and how many names the file has; with the files in memory a
// file or a folder.
struct Look {
    bool exists = false;
    mode_t type = 0;
    nlink_t links = 1;
};

Look LookAt(const fs::path& p) {
    if (save_io::InMemory()) {
        if (save_io::IsFolder(p.string())) return {true, S_IFDIR, 1};
        if (save_io::IsFile(p.string())) return {true, S_IFREG, 1};
        return {};
    }
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return {};
    return {true, static_cast<mode_t>(st.st_mode & S_IFMT), st.st_nlink};
}

// What stands in a folder under a name ending in ".part": Cut for a regular
// file that no other name shares under a name the game's own cut write
// leaves ("<name>.part" of a file it writes there); Other for anything else
// under such a name (a folder, a link, a FIFO, a file linked elsewhere);
// Foreign under any other such name (the player's); None for the rest.
enum class Leftover { None, Cut, Other, Foreign };

Leftover LeftoverAt(Folder folder, const fs::path& entry, const char** kind) {
    const std::string name = entry.filename().string();
    constexpr size_t kPart = 5;  // ".part"
    if (name.size() <= kPart || name.compare(name.size() - kPart, kPart, ".part") != 0) return Leftover::None;
    if (!WrittenThere(folder, name.substr(0, name.size() - kPart))) return Leftover::Foreign;
    const Look look = LookAt(entry);
    if (!look.exists) return Leftover::None;
    *kind = look.type == S_IFDIR   ? "a folder"
            : look.type == S_IFLNK ? "a link"
            : look.type == S_IFREG ? "a file with another name elsewhere too"
                                   : "not a regular file";
    return look.type == S_IFREG && look.links == 1 ? Leftover::Cut : Leftover::Other;
}

// Whether an entry of a slot folder is the game's: a regular file under a
// name a save writes, or what a cut write of one left. Anything else there
// is the player's.
bool GamesOwnSlotEntry(const fs::path& entry) {
    const char* kind = "";
    if (LeftoverAt(Folder::Slot, entry, &kind) == Leftover::Cut) return true;
    return WrittenThere(Folder::Slot, entry.filename().string()) && LookAt(entry).type == S_IFREG;
}

// Whether nothing stands under a path (a link leading nowhere is there).
bool Missing(const fs::path& p) {
    if (save_io::InMemory()) return !save_io::IsFolder(p.string()) && !save_io::IsFile(p.string());
    struct stat st {};
    return ::lstat(p.c_str(), &st) != 0 && errno == ENOENT;
}

// `name` numbered n: " (n)" before its extension ("notes (2).txt"), n from
// 2 up to kLastFreeNumber.
constexpr int kLastFreeNumber = 999;

std::string NumberedFreeName(const fs::path& name, int n) {
    return name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string();
}

// A name in a folder that nothing has, `name` numbered with the lowest
// number free there ("notes (2).txt"); "" when none is found.
std::string FreeName(const fs::path& folder, const fs::path& name) {
    for (int n = 2; n <= kLastFreeNumber; ++n) {
        const std::string candidate = NumberedFreeName(name, n);
        if (Missing(folder / candidate)) return candidate;
    }
    return "";
}

// A folder as the notes name it, ending in '/' (quoted when its name holds
// a control character).
std::string Shown(const fs::path& folder) { return plat::QuotedName(folder.string() + "/"); }

// Whether what stands under a path has not been named yet (slots are
// looked at again and again; each thing left is named once). A thing put
// there in place of one named may have the same inode number: its kind and
// the time it was made tell them apart (the time its inode last changed
// would not: moving the player's files, as a save over their slot does,
// changes it). Where the file system keeps no such time, the time its
// contents last changed stands in for it.
bool SayOnce(const fs::path& path) {
    static std::set<std::string> said;
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME | STATX_MTIME,
                &sx) != 0)
        return false;
    const struct statx_timestamp made = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime;
    return said
        .insert(path.string() + '\n' + std::to_string(sx.stx_dev_major) + ':' + std::to_string(sx.stx_dev_minor) +
                ':' + std::to_string(sx.stx_ino) + ':' + std::to_string(sx.stx_mode & S_IFMT) + ':' +
                std::to_string(made.tv_sec) + '.' + std::to_string(made.tv_nsec))
        .second;
}

// Removes files of the game's own that an earlier run left, each named on
// stderr with what left it ("a write cut short by an earlier run"). False
// when one of them stays.
bool RemoveLeft(const std::vector<fs::path>& paths, const char* left) {
    bool gone = true;
    for (const fs::path& p : paths) {
        if (RemoveAll(p)) std::fprintf(stderr, "removed %s, which %s left\n", plat::QuotedName(p.string()).c_str(), left);
        else gone = false;
    }
    return gone;
}

// Removes the files that the game's own cut writes left in a folder, each
// named on stderr. Anything else is left as it is; what else ends in
// ".part" is named too, once (what stands under a name of the game's, as
// the game's write of that file fails while it stands there).
void RemoveCutFiles(const fs::path& dir, Folder folder) {
    if (save_io::InMemory()) return;
    std::error_code ec;
    std::vector<fs::path> cut;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const char* kind = "";
        const Leftover left = LeftoverAt(folder, e.path(), &kind);
        if (left == Leftover::Cut) {
            cut.push_back(e.path());
        } else if (left == Leftover::Other && SayOnce(e.path())) {
            std::fprintf(stderr,
                         "%s is left as it is: it is %s, not a file the game was writing (writing %s fails while it "
                         "is there)\n",
                         plat::QuotedName(e.path().string()).c_str(), kind,
                         plat::QuotedName(e.path().stem().string()).c_str());
        } else if (left == Leftover::Foreign && SayOnce(e.path())) {
            std::fprintf(stderr, "%s is left as it is: the game writes no file of that name\n",
                         plat::QuotedName(e.path().string()).c_str());
        }
    }
    RemoveLeft(cut, "a write cut short by an earlier run");
}

// Whether a folder, and not a link to one, stands under a path: what the
// game keeps a slot in, sets one aside in or writes a new one into
// ("save/saveN", "save/saveN.old", "save/saveN.tmp"). Anything else there is
// never written through nor removed.
bool SetAsideFolder(const fs::path& p) { return LookAt(p).type == S_IFDIR; }

// Names once, on stderr, what stands at slot N's own, set-aside or new
// folder and is not a folder (a link, a file, a FIFO): it is left as it is,
// and every save of the slot fails while it is there.
void NameStray(int slot, const fs::path& p) {
    if (save_io::InMemory()) return;
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || !SayOnce(p)) return;
    const char* kind = S_ISLNK(st.st_mode)    ? "a link"
                       : S_ISREG(st.st_mode)  ? "a file"
                       : S_ISFIFO(st.st_mode) ? "a FIFO"
                                              : "a socket or a device";
    std::fprintf(stderr,
                 "%s is left as it is: it is %s, not a folder of the game's (saving slot %d fails while it is "
                 "there)\n",
                 plat::QuotedName(p.string()).c_str(), kind, slot);
}

// What keeps a folder from holding a whole save, or "" when it holds one:
// a save writes the slot's header last, once every other file of the slot
// is on the disk, so a header written whole (a regular file of its 21
// bytes, not a link) stands for the whole slot.
std::string WhyNotWhole(const fs::path& dir) {
    if (Missing(dir)) return "it is missing";
    const fs::path header = dir / "SHD01.ngd";
    const Look look = LookAt(header);
    if (!look.exists) return "its header SHD01.ngd is missing";
    if (look.type != S_IFREG) return "its header SHD01.ngd is not a file";
    if (save_io::InMemory()) return "";
    std::error_code ec;
    const uintmax_t size = fs::file_size(header, ec);
    if (ec || size != kSlotHeaderBytes)
        return "its header SHD01.ngd holds " + std::to_string(ec ? 0 : size) + " bytes, not " +
               std::to_string(kSlotHeaderBytes);
    return "";
}

bool CompleteSlot(const fs::path& dir) { return SetAsideFolder(dir) && WhyNotWhole(dir).empty(); }

// Says once why something cannot leave one of slot N's folders, or why the
// folder cannot go: `stays`, the set-aside or new folder, stays with it and
// keeps the slot from being saved (SlotSaveBlocker).
void SayStays(int slot, const fs::path& entry, const std::string& why, const fs::path& stays) {
    if (!SayOnce(entry)) return;
    if (entry == stays)
        std::fprintf(stderr, "%s stays: %s; saving slot %d fails while it is there\n", Shown(stays).c_str(),
                     why.c_str(), slot);
    else
        std::fprintf(stderr, "%s stays where it is: %s; %s stays with it, and saving slot %d fails while it is there\n",
                     plat::QuotedName(entry.string()).c_str(), why.c_str(), Shown(stays).c_str(), slot);
}

// Moves an entry of one of slot N's folders into another as the player's:
// under its own name when nothing there has it and the game writes no file
// of that name in a slot, otherwise under a free name (FreeName), which is
// said. False when it cannot be moved (said once, SayStays, with `stays`
// the folder left behind with it).
bool CarryEntry(int slot, const fs::path& entry, const fs::path& to, const fs::path& stays) {
    const fs::path name = entry.filename();
    const bool gamesName = WrittenThere(Folder::Slot, name.string());
    std::string free = name.string();
    if (gamesName || !Missing(to / name)) {
        free = FreeName(to, name);
        if (free.empty()) {
            SayStays(slot, entry, "every free name in " + Shown(to) + " up to " +
                                      plat::QuotedName(NumberedFreeName(name, kLastFreeNumber)) + " is taken",
                     stays);
            return false;
        }
    }
    if (!save_io::Rename(entry.string(), (to / free).string())) {
        SayStays(slot, entry, "it cannot be moved into " + Shown(to) + " (" + save_io::LastFailure() + ")", stays);
        return false;
    }
    if (free != name.string())
        std::fprintf(stderr, "%s is kept in %s as %s: %s\n", plat::QuotedName(entry.string()).c_str(),
                     Shown(SlotDir(slot)).c_str(), plat::QuotedName(free).c_str(),
                     gamesName ? "the game writes a file of its name in a slot" : "another file there has its name");
    return true;
}

// Empties a set-aside or new folder of slot N and removes it: the player's
// entries go into `keep`, the slot's own folder (CarryEntry; counted in
// `carried`), the game's own are removed. False when something stays, and
// the folder with it (said).
bool ClearSlotFolder(int slot, const fs::path& dir, const fs::path& keep, int* carried = nullptr) {
    bool cleared = true;
    for (const std::string& name : save_io::FolderNames(dir.string())) {
        if (GamesOwnSlotEntry(dir / name)) continue;
        if (CarryEntry(slot, dir / name, keep, dir)) {
            if (carried) ++*carried;
        } else {
            cleared = false;
        }
    }
    int kept = 0;
    for (const std::string& name : save_io::FolderNames(dir.string()))
        if (GamesOwnSlotEntry(dir / name) && !RemoveAll(dir / name)) ++kept;
    if (kept > 0) {
        SayStays(slot, dir,
                 std::to_string(kept) + (kept == 1 ? " file" : " files") + " of the game's in it cannot be removed (" +
                     save_io::LastFailure() + ")",
                 dir);
        return false;
    }
    // Only an empty folder is removed: what came into it meanwhile stays.
    if (!cleared || !save_io::FolderNames(dir.string()).empty()) return false;
    if (RemoveAll(dir)) return true;
    SayStays(slot, dir, "it cannot be removed (" + save_io::LastFailure() + ")", dir);
    return false;
}

// Makes a set-aside or new folder of slot N the slot's own folder. What the
// slot's folder held (not a whole save) goes into it first as the player's
// (CarryEntry: the files under the names the game writes as well, under
// free names), what the game's cut writes left there is removed. False
// when something stays in the slot's folder, or the move fails (said).
bool TakesPlace(int slot, const fs::path& from) {
    const fs::path dir = SlotDir(slot);
    bool emptied = true;
    for (const std::string& name : save_io::FolderNames(dir.string())) {
        const char* kind = "";
        if (LeftoverAt(Folder::Slot, dir / name, &kind) == Leftover::Cut)
            emptied = RemoveLeft({dir / name}, "a write cut short by an earlier run") && emptied;
        else
            emptied = CarryEntry(slot, dir / name, from, from) && emptied;
    }
    if (!emptied) return false;
    // Onto the slot's folder, now empty, or in its place.
    if (save_io::Rename(from.string(), dir.string())) return true;
    SayStays(slot, from, "it cannot be moved to " + Shown(dir) + " (" + save_io::LastFailure() + ")", from);
    return false;
}

void SyncSaveFolder() { save_io::SyncFolder((RootPath() / "save").string()); }

// The slot folders that are missing, made once the slots are recovered, and
// no file cut short by an earlier run left beside the saves and maps.
void MakeSlotFolders() {
    RemoveCutFiles(RootPath() / "save", Folder::Saves);
    RemoveCutFiles((g_mapRoot.empty() ? fs::path(".") : fs::path(g_mapRoot)) / "data", Folder::Maps);
    for (int slot = 1; slot <= 5; ++slot) {
        RecoverSlot(slot);
        MakeDirs(SlotDir(slot));
    }
}

std::string WithSlash(std::string root) {
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}

}  // namespace

void SetSaveRoot(const std::string& root) {
    g_root = WithSlash(root);
    g_mapRoot = g_root;
    plat::SetPlayerDir(g_root);
    PrepareRoot(RootPath());
    MakeSlotFolders();
}

void ResolveSaveRoot() { ResolveSaveRootBeside(plat::ProgramDir()); }

namespace {

void Note(const std::string& line) {
    if (!g_saveFolderNote.empty()) g_saveFolderNote += '\n';
    g_saveFolderNote += line;
}

// Names what the data home holds for the game that cannot be written (its
// saves when `saves`, its explored maps when `maps`), and the folder taken
// for it when the environment names none.
void NoteDataHome(const fs::path& home, const RootAccess& access, bool saves, bool maps) {
    const std::string unset = PlayerDataFolderNote();
    if (!unset.empty()) Note(unset);
    if (saves && !access.save) Note(Shown(home / "save") + " cannot be written: saving fails");
    if (maps && !access.data)
        Note(Shown(home / "data") + " cannot be written: what is explored of a floor is lost once the party "
                                        "leaves it");
}

}  // namespace

void ResolveSaveRootBeside(const std::string& programDir) {
    const fs::path beside = programDir.empty() ? fs::path(".") : fs::path(programDir);
    g_saveFolderNote.clear();
    const RootAccess access = PrepareRoot(beside);
    if (access.save && access.data) {
        g_root = WithSlash(programDir);
        g_mapRoot = g_root;
    } else {
        const fs::path home = DataHome();
        const RootAccess homeAccess = PrepareRoot(home);
        if (IsDir(beside / "save")) {
            // The saves beside the program stay where they are and are read;
            // a save that cannot be written there fails and says so. Each
            // folder beside the program that cannot be written is named,
            // with what follows from it.
            g_root = WithSlash(programDir);
            g_mapRoot = access.data ? g_root : WithSlash(home.string());
            if (!access.save)
                Note(Shown(beside / "save") + " cannot be written: the saves there are read, saving fails");
            if (!access.data) {
                Note(Shown(beside / "data") + " cannot be written: the explored maps are kept in " +
                     Shown(home / "data"));
                NoteDataHome(home, homeAccess, false, true);
            }
        } else {
            g_mapRoot = WithSlash(home.string());
            g_root = g_mapRoot;
            NoteDataHome(home, homeAccess, true, true);
        }
    }
    plat::SetPlayerDir(g_root);
    MakeSlotFolders();
}

void ResolveSaveRootInDataHome() {
    g_saveFolderNote.clear();
    const fs::path home = DataHome();
    NoteDataHome(home, PrepareRoot(home), true, true);
    g_mapRoot = WithSlash(home.string());
    g_root = g_mapRoot;
    plat::SetPlayerDir(g_root);
    MakeSlotFolders();
}

const std::string& SaveFolderNote() { return g_saveFolderNote; }

const std::string& SaveRoot() { return g_root; }

std::string SavePath(const std::string& relative) {
    const bool map = relative.compare(0, 4, "data") == 0 && (relative.size() == 4 || relative[4] == '/');
    return (map ? g_mapRoot : g_root) + relative;
}

std::string SlotDirPath(int slot) { return g_root + SlotDirRelative(slot) + "/"; }

std::string SlotFilePath(int slot, const char* name) { return SlotDirPath(slot) + name; }

std::string WorkingMapPath(int floor) {
    char name[32];
    std::snprintf(name, sizeof name, "data/OD%02d.txt", floor);
    return SavePath(name);
}

std::string SystemFilePath() { return SavePath("save/sys.ngd"); }

bool EnsureSystemFile() {
    const std::string path = SystemFilePath();
    if (save_io::IsFile(path)) return true;
    MakeDirs(RootPath() / "save");
    // Synced before it is moved into place, as the slots are: a power cut
    // leaves no file or a whole one.
    return save_io::WriteDurableFile(path, save_io::FreshSystemFile());
}

namespace {

// The system file's bytes; empty when it is missing.
std::vector<uint8_t> SystemFileBytes() {
    std::vector<uint8_t> bytes;
    save_io::ReadWholeFile(SystemFilePath(), bytes);
    return bytes;
}

constexpr size_t kFirstMark = 7;

}  // namespace

SystemMarks ReadSystemMarks() {
    const std::vector<uint8_t> bytes = SystemFileBytes();
    const auto at = [&bytes](size_t i) { return i < bytes.size() ? int{bytes[i]} : 0; };
    return {at(kFirstMark), at(kFirstMark + 1), at(kFirstMark + 2)};
}

bool SetSystemMarks(bool firstArc, bool hard, bool pillars) {
    if (!EnsureSystemFile()) return false;
    std::vector<uint8_t> bytes = SystemFileBytes();
    // A file cut short is completed with the values of a fresh one for the
    // bytes it lacks: the options it lacks keep their construction values.
    const std::vector<uint8_t> fresh = save_io::FreshSystemFile();
    if (bytes.size() < fresh.size()) bytes.insert(bytes.end(), fresh.begin() + bytes.size(), fresh.end());
    const bool set[3] = {firstArc, hard, pillars};
    for (size_t i = 0; i < 3; ++i)
        if (set[i] && bytes[kFirstMark + i] == 0) bytes[kFirstMark + i] = 1;
    return save_io::WriteDurableFile(SystemFilePath(), bytes);
}

int ReadSlotUsed(int slot) {
    if (!ValidSlot(slot)) return -1;
    RecoverSlot(slot);
    FILE* f = save_io::OpenForReading(SlotFilePath(slot, "SHD01.ngd"));
    if (!f) return -1;
    const int c = std::fgetc(f);
    std::fclose(f);
    return c;  // -1 at the end of an empty file
}

namespace {

// What stands under one of slot N's three names: its own ("save/saveN"),
// the one a save sets the older slot aside under while it moves the new one
// in ("save/saveN.old") and the one a save writes the new slot under
// ("save/saveN.tmp"). Each is one bit, so that a row of the table below
// names several.
enum Held : unsigned {
    kMissing = 1,  // nothing
    kWhole = 2,    // a folder holding a whole save (WhyNotWhole)
    kPartial = 4,  // a folder holding files of the game's, but no whole save
    kPlayers = 8,  // a folder holding none of the game's files: empty, or only the player's
    kStray = 16,   // not a folder: a link (to a folder as well), a file, a FIFO, a device
};
constexpr unsigned kNotWhole = kPartial | kPlayers;
constexpr unsigned kFolder = kWhole | kNotWhole;
constexpr unsigned kNoFolder = kMissing | kStray;
constexpr unsigned kAny = kFolder | kNoFolder;

unsigned HeldAt(const fs::path& p) {
    if (Missing(p)) return kMissing;
    if (!SetAsideFolder(p)) return kStray;
    if (CompleteSlot(p)) return kWhole;
    for (const std::string& name : save_io::FolderNames(p.string()))
        if (GamesOwnSlotEntry(p / name)) return kPartial;
    return kPlayers;
}

// What one step of a slot's recovery does.
enum class Step {
    Done,           // nothing is left to do
    NewTakesPlace,  // saveN.tmp becomes saveN (TakesPlace)
    OldRemoved,     // saveN.old is emptied and removed (ClearSlotFolder)
    SetAside,       // saveN becomes saveN.old
    NewWaits,       // saveN.tmp is kept until saveN.old's name is free
    OldTakesPlace,  // saveN.old becomes saveN (TakesPlace)
    NewRemoved,     // saveN.tmp is emptied and removed (ClearSlotFolder)
};

struct RecoveryRow {
    unsigned dir, old, tmp;  // the states of saveN, saveN.old and saveN.tmp the row is for
    Step step;
};

// The recovery of a slot whose save was cut short, one row for every state
// of its three folders. A save writes the new slot into saveN.tmp, header
// last; sets saveN aside as saveN.old; moves saveN.tmp in as saveN; and
// removes saveN.old. A recovery takes the step of the row its folders' state
// is in, again and again until it is done; each step leaves a state whose
// row leads on to the same end, so that a recovery cut short is finished by
// the next. A set-aside slot is removed only beside a whole one; whatever
// else a folder that is emptied holds is the player's and is kept in the
// slot's folder. Nothing that is not a folder is ever followed, moved or
// removed.
constexpr RecoveryRow kRecovery[] = {
    // A stray in the slot's own place: nothing goes into it nor out of it.
    {kStray, kAny, kAny, Step::Done},
    // A whole new slot takes the place of a folder without a whole save.
    {kMissing | kNotWhole, kAny, kWhole, Step::NewTakesPlace},
    // A set-aside slot beside a whole one is the older: it goes.
    {kWhole, kFolder, kAny, Step::OldRemoved},
    // A whole slot and a whole new one: the swap goes on.
    {kWhole, kMissing, kWhole, Step::SetAside},
    {kWhole, kStray, kWhole, Step::NewWaits},
    // A set-aside slot beside no whole one comes back.
    {kMissing | kNotWhole, kFolder, kMissing | kNotWhole | kStray, Step::OldTakesPlace},
    // A new slot cut short goes.
    {kMissing | kFolder, kNoFolder, kNotWhole, Step::NewRemoved},
    {kMissing | kFolder, kNoFolder, kNoFolder, Step::Done},
};

constexpr unsigned kStates[] = {kMissing, kWhole, kPartial, kPlayers, kStray};

// Every state of the three folders has one row, and one only.
constexpr bool EveryStateHasOneRow() {
    for (unsigned dir : kStates)
        for (unsigned old : kStates)
            for (unsigned tmp : kStates) {
                int rows = 0;
                for (const RecoveryRow& r : kRecovery) rows += (r.dir & dir) && (r.old & old) && (r.tmp & tmp);
                if (rows != 1) return false;
            }
    return true;
}
static_assert(EveryStateHasOneRow());

Step StepFor(unsigned dir, unsigned old, unsigned tmp) {
    for (const RecoveryRow& r : kRecovery)
        if ((r.dir & dir) && (r.old & old) && (r.tmp & tmp)) return r.step;
    return Step::Done;
}

// Takes slot N's recovery steps until it is done or a step cannot be
// taken (what stays is said). With `tell`, each step taken is said on
// stderr, as at start-up; a save finishing its own swap says nothing.
void Recover(int slot, bool tell) {
    const fs::path dir = SlotDir(slot), old = SlotOldDir(slot), tmp = SlotTempDir(slot);
    const auto say = [tell](const std::string& line) {
        if (tell) std::fprintf(stderr, "%s\n", line.c_str());
    };
    const std::string n = std::to_string(slot);
    // The player's entries of a folder removed, kept in the slot's.
    const auto keptToo = [&dir](int carried) {
        return carried == 0 ? std::string()
                            : " (" + std::to_string(carried) + (carried == 1 ? " entry" : " entries") +
                                  " of the player's in it kept in " + Shown(dir) + ")";
    };
    // Each step but the last moves a folder on or away: a few are enough.
    for (int steps = 0; steps < 8; ++steps) {
        const unsigned held = HeldAt(dir);
        const std::string whyNot = held == kWhole ? "" : WhyNotWhole(dir);
        int carried = 0;
        switch (StepFor(held, HeldAt(old), HeldAt(tmp))) {
            case Step::Done:
                return;
            case Step::NewTakesPlace:
                if (!TakesPlace(slot, tmp)) return;
                say(Shown(tmp) + ", a whole save of slot " + n +
                    " that an earlier run had not finished moving in, is now " + Shown(dir));
                break;
            case Step::OldRemoved:
                if (!ClearSlotFolder(slot, old, dir, &carried)) return;
                say("removed " + Shown(old) + ", the older save of slot " + n + " set aside for a newer one" +
                    keptToo(carried) + ": " + Shown(dir) + " holds a whole save");
                break;
            case Step::SetAside:
                if (!save_io::Rename(dir.string(), old.string())) return;
                break;
            case Step::NewWaits:
                if (tell && SayOnce(tmp))
                    say(Shown(tmp) + ", a whole newer save of slot " + n + ", is kept beside " + Shown(dir) +
                        " until " + plat::QuotedName(old.string()) + " is gone");
                return;
            case Step::OldTakesPlace:
                if (!TakesPlace(slot, old)) return;
                say(Shown(old) + ", the save of slot " + n +
                    " that an earlier run set aside to save over it, is put back as " + Shown(dir) + ": " +
                    (held == kMissing ? "none stood there" : "what stood there held no whole save, as " + whyNot));
                break;
            case Step::NewRemoved:
                MakeDirs(dir);
                if (!SetAsideFolder(dir) || !ClearSlotFolder(slot, tmp, dir, &carried)) return;
                say("removed " + Shown(tmp) + ", which a save of slot " + n + " cut short by an earlier run left" +
                    keptToo(carried));
                break;
        }
        SyncSaveFolder();
    }
}

}  // namespace

void RecoverSlot(int slot) {
    if (!ValidSlot(slot) || slot == g_writingSlot) return;
    // A link, a file or a FIFO under any of the three names is the
    // player's: it is named and left, never followed. With one in the
    // slot's own place nothing is recovered into it nor out of it (a link to
    // a folder elsewhere is still loaded through).
    NameStray(slot, SlotDir(slot));
    NameStray(slot, SlotOldDir(slot));
    NameStray(slot, SlotTempDir(slot));
    Recover(slot, true);
    if (SetAsideFolder(SlotDir(slot))) RemoveCutFiles(SlotDir(slot), Folder::Slot);
}

std::string SlotSaveBlocker(int slot) {
    if (!ValidSlot(slot)) return "";
    // Nothing but a folder in the slot's own place (a link to one would be
    // swapped out and removed with it), nor anything under the set-aside or
    // new folder's name.
    const fs::path dir = SlotDir(slot);
    if (!Missing(dir) && !SetAsideFolder(dir)) return SlotDirRelative(slot);
    if (!Missing(SlotOldDir(slot))) return SlotDirRelative(slot) + ".old";
    if (!Missing(SlotTempDir(slot))) return SlotDirRelative(slot) + ".tmp";
    return "";
}

namespace save_io {

std::string SlotWritePath(int slot, const char* name) {
    if (slot == g_writingSlot && ValidSlot(slot)) return (SlotTempDir(slot) / name).string();
    if (ValidSlot(slot)) {
        // A single file written into the slot itself: the slot must be whole
        // and its folder present first.
        RecoverSlot(slot);
        MakeDirs(SlotDir(slot));
    }
    return SlotFilePath(slot, name);
}

bool WritingSlot(int slot) { return ValidSlot(slot) && slot == g_writingSlot; }

void NoteWriteFailure() { g_writeFailed = true; }

bool BeginSlotWrite(int slot) {
    if (!ValidSlot(slot)) return false;
    RecoverSlot(slot);
    MakeDirs(RootPath() / "save");
    // What the recovery left under the new or set-aside folder's name is the
    // player's (SlotSaveBlocker): it stays, and the save fails.
    if (!SlotSaveBlocker(slot).empty()) return false;
    const fs::path tmp = SlotTempDir(slot);
    MakeDirs(tmp);
    if (!SetAsideFolder(tmp)) return false;
    g_writingSlot = slot;
    g_writeFailed = false;
    return true;
}

bool EndSlotWrite(int slot, bool complete) {
    if (slot != g_writingSlot || !ValidSlot(slot)) return false;
    g_writingSlot = 0;
    const fs::path dir = SlotDir(slot);
    const fs::path tmp = SlotTempDir(slot);
    const fs::path old = SlotOldDir(slot);
    if (!complete || g_writeFailed || !CompleteSlot(tmp)) {
        MakeDirs(dir);
        if (SetAsideFolder(dir)) ClearSlotFolder(slot, tmp, dir);
        return false;
    }
    // Every file of the new slot, its header last, is on the disk: from here
    // on the new slot is the one recovery keeps. The swap is the recovery's.
    save_io::SyncFolder(tmp.string());
    Recover(slot, false);
    if (Missing(tmp)) return true;
    // The swap could not finish: the slot stays as it was.
    if (Missing(dir) && SetAsideFolder(old)) save_io::Rename(old.string(), dir.string());
    MakeDirs(dir);
    if (SetAsideFolder(dir)) ClearSlotFolder(slot, tmp, dir);
    SyncSaveFolder();
    return false;
}

namespace {

// Makes a file to write under a name nothing had (created exclusively):
// whatever stands under the name (a file, a link, a FIFO, a hard link to a
// file elsewhere) is never opened, emptied nor followed; nullptr then.
FILE* OpenToWrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    FILE* f = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flags != -1 &&
                      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1
                  ? ::fdopen(fd, "wb")
                  : nullptr;
    if (!f) ::close(fd);
    return f;
}

}  // namespace

OutFile::OutFile(const std::string& path, bool direct) : OutFile(path, direct, direct) {}

OutFile::OutFile(const std::string& path, bool direct, bool durable) : path_(path), durable_(durable) {
    writePath_ = direct ? path : path + ".part";
    if (InMemory()) {
        // Written in one piece on Close: nothing is ever seen half-written.
        writePath_ = path;
        file_ = open_memstream(&memoryBytes_, &memorySize_);
    } else if (Allow(Operation::Create)) {
        file_ = OpenToWrite(writePath_);
    }
    if (!file_) NoteWriteFailure();
}

OutFile::~OutFile() { Close(); }

bool OutFile::Close() {
    if (closed_) return false;
    closed_ = true;
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    if (InMemory()) {
        ok = (std::fclose(file_) == 0) && ok;
        file_ = nullptr;
        if (ok) StoreMemoryFile(path_, memoryBytes_, memorySize_);
        std::free(memoryBytes_);
        memoryBytes_ = nullptr;
        if (!ok) NoteWriteFailure();
        return ok;
    }
    if (!Allow(Operation::Close)) {
        // Stopped before the file was whole: what a kill leaves is a cut file.
        if (Stopped()) {
            const long written = std::ftell(file_);
            const int cut = written > 0 ? ::ftruncate(fileno(file_), written / 2) : 0;
            (void)cut;
        }
        ok = false;
    }
    if (ok && durable_) SyncFile(file_);
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    std::error_code ec;
    if (!ok) {
        NoteWriteFailure();
        if (writePath_ != path_ && Allow(Operation::Remove)) fs::remove(writePath_, ec);
        return false;
    }
    if (writePath_ != path_) {
        if (!Rename(writePath_, path_)) {
            if (Allow(Operation::Remove)) fs::remove(writePath_, ec);
            NoteWriteFailure();
            return false;
        }
        if (durable_) SyncFolder(fs::path(path_).parent_path().string());
    }
    return true;
}

bool WriteDurableFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    OutFile out(path, false, true);
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) return false;
    return out.Close();
}

FieldReader::FieldReader(CSystem* system, const std::string& path) {
    (void)system;
    // The file is read whole at once; the fields are taken from memory.
    open_ = ReadWholeFile(path, bytes_);
    ended_ = !open_;
}

FieldReader::~FieldReader() = default;

int64_t FieldReader::Read(int count, int64_t fallback) {
    if (ended_ || count <= 0) return fallback;
    if (count > 8) count = 8;
    if (bytes_.size() - pos_ < static_cast<size_t>(count)) {
        ended_ = true;
        return fallback;
    }
    uint64_t value = 0;
    for (int k = 0; k < count; ++k) value = (value << 8) | bytes_[pos_++];
    return static_cast<int64_t>(value);
}

}  // namespace save_io
