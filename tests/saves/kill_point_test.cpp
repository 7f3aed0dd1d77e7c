// A save stopped at every one of its file operations, as a kill of the
// program would leave the disk, then the game started again: each slot, the
// system file and the working maps are always either the old or the new
// ones, whole. Also folders that cannot be written, or are full.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "tests/saves/save_fixture.h"

namespace fs = std::filesystem;

namespace {

using saves_test::Game;
using saves_test::TheGame;

// Every file and folder below a root: relative path to bytes ("" for a
// folder, whose path ends in '/').
using Tree = std::map<std::string, std::string>;

std::string ReadFile(const fs::path& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char chunk[1 << 15];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
        std::fclose(f);
    }
    return bytes;
}

Tree ReadTree(const fs::path& root) {
    Tree tree;
    std::error_code ec;
    const size_t prefix = root.string().size() + 1;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = it->path().string().substr(prefix);
        if (it->is_directory()) {
            tree[rel + "/"] = "";
        } else {
            tree[rel] = ReadFile(it->path());
        }
    }
    return tree;
}

// The paths in which two trees differ, for a failure's message.
std::string Differences(const Tree& a, const Tree& b) {
    std::string out;
    for (const auto& [rel, bytes] : a) {
        const auto it = b.find(rel);
        if (it == b.end()) out += " -" + rel;
        else if (it->second != bytes) out += " ~" + rel;
    }
    for (const auto& [rel, bytes] : b)
        if (!a.count(rel)) out += " +" + rel;
    return out;
}

// Puts back the parts of a tree that begin with one of the prefixes, as
// they are in it, and removes what else lies under those prefixes.
void RestoreTree(const fs::path& root, const Tree& tree, std::initializer_list<const char*> prefixes) {
    std::error_code ec;
    for (const char* prefix : prefixes) {
        const fs::path p = root / prefix;
        for (const auto& e : fs::directory_iterator(p.parent_path(), ec))
            if (e.path().filename().string().compare(0, p.filename().string().size(), p.filename().string()) == 0)
                fs::remove_all(e.path(), ec);
    }
    for (const auto& [rel, bytes] : tree) {
        bool under = false;
        for (const char* prefix : prefixes) under = under || rel.compare(0, std::strlen(prefix), prefix) == 0;
        if (!under) continue;
        if (rel.back() == '/') {
            fs::create_directories(root / rel);
        } else if (FILE* f = std::fopen((root / rel).c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }
}

// A working map of one floor with its first n cells explored.
std::string MapWithExplored(int n) {
    std::string map;
    for (int y = 0; y < 128; ++y) map += std::string(128, '.') + "\r\n";
    for (int i = 0; i < n; ++i) map[(i / 128) * 130 + i % 128] = '#';
    return map;
}

class KillPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A memory-backed folder keeps the hundreds of runs cheap.
        std::random_device rd;
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        root_ = base / ("kill_points_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
        SetSaveRoot(root_.string());
        sys->LoadGame(0);
    }
    void TearDown() override {
        SetSaveFault(SaveFault::None, 0);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The game started again on the disk as it is: the save root resolved
    // anew, which recovers every slot.
    void Restart() {
        SetSaveFault(SaveFault::None, 0);
        SetSaveRoot(root_.string());
    }

    // Runs `write` once for every count of operations it gets to do (0 to
    // all of them), each time on the disk `before` (of which the parts named
    // by `changing` are put back; the rest must stay as it is), and checks
    // what the restarted game finds with `check`. `prepare` sets the game up
    // once before the first run; `write` must give the same files whatever
    // `check` loaded. Returns the operations of one whole run.
    template <class Prepare, class Write, class Check>
    long AtEveryKillPoint(const Tree& before, std::initializer_list<const char*> changing, Prepare prepare,
                          Write write, Check check) {
        const auto run = [&](SaveFault fault, long k) {
            RestoreTree(root_, before, changing);
            Restart();
            SetSaveFault(fault, k);
            write();
        };
        RestoreTree(root_, before, changing);
        Restart();
        prepare();
        run(SaveFault::None, 0);
        const long operations = SaveFileOperations();
        for (long k = 0; k <= operations; ++k) {
            run(SaveFault::Stop, k);
            Restart();
            check(k);
            if (::testing::Test::HasFailure()) break;
        }
        return operations;
    }

    Game& g = TheGame();
    CSystem* sys = g.system;
    CParty* party = g.party;
    fs::path root_;
};

TEST_F(KillPointTest, ASaveStoppedAnywhereLeavesTheOldOrTheNewSlotWithItsHeader) {
    // Slot 2 holds a save, slot 1 a few files that must not change, sys.ngd
    // the options; slot 2 is saved over.
    saves_test::WriteBytes(root_ / "save" / "save1" / "SHD01.ngd", std::vector<uint8_t>(21, 1));
    saves_test::WriteBytes(root_ / "save" / "save1" / "PEX01.ngd", std::vector<uint8_t>(217, 7));
    party->money = 222;
    sys->playSeconds = 2000;
    ASSERT_TRUE(WriteSaveFile(WorkingMapPath(5), MapWithExplored(10)));
    ASSERT_TRUE(sys->SaveGame(2) && sys->SaveSlotHeader(2));
    sys->bgmVolume = 99;
    sys->SaveOptions();
    // The new save: other money, play time, a character and an explored map.
    ASSERT_TRUE(WriteSaveFile(WorkingMapPath(5), MapWithExplored(500)));
    const Tree before = ReadTree(root_);
    // The game before the save: slot 2 loaded (the old save or, after a
    // check has loaded it, the new one), then a floor explored further.
    const auto prepare = [this] { sys->LoadGame(2); };
    const auto save = [this] {
        party->money = 333;
        sys->playSeconds = 3000;
        party->characters[2]->level = 50;
        if (sys->SaveGame(2)) sys->SaveSlotHeader(2);
    };
    const auto changing = {"save/save2", "data"};
    prepare();
    RestoreTree(root_, before, changing);
    Restart();
    save();
    const Tree after = ReadTree(root_);
    ASSERT_NE(before.at("save/save2/PEX01.ngd"), after.at("save/save2/PEX01.ngd"));
    ASSERT_NE(before.at("save/save2/D05.txt"), after.at("save/save2/D05.txt"));

    // Only the save folder is compared whole: the working maps are the
    // caller's and loading rewrites them.
    const auto saveFolder = [](const Tree& t) {
        Tree s;
        for (const auto& [rel, bytes] : t)
            if (rel.compare(0, 5, "save/") == 0 && rel != "save/") s[rel.substr(5)] = bytes;
        return s;
    };
    const Tree oldSaves = saveFolder(before), newSaves = saveFolder(after);
    int keptOld = 0, gotNew = 0;
    const long operations = AtEveryKillPoint(before, changing, prepare, save, [&](long k) {
        const Tree now = ReadTree(root_ / "save");
        const bool isOld = now == oldSaves, isNew = now == newSaves;
        ASSERT_TRUE(isOld || isNew) << "stopped after " << k << " operations; from the old:"
                                    << Differences(oldSaves, now) << "; from the new:" << Differences(newSaves, now);
        (isOld ? keptOld : gotNew) += 1;
        // The header shows the slot it stands in, and loading gives it.
        sys->LoadSlotHeader(2);
        sys->LoadGame(2);
        EXPECT_EQ(g.town->headerUsed, 1) << k;
        EXPECT_EQ(g.town->headerMoney, isOld ? 222 : 333) << k;
        EXPECT_EQ(party->money, g.town->headerMoney) << k;
        EXPECT_EQ(sys->playSeconds, g.town->headerPlaySeconds) << k;
        EXPECT_EQ(party->characters[2]->level, isOld ? 1 : 50) << k;
        EXPECT_EQ(saves_test::ReadBytes(fs::path(WorkingMapPath(5))),
                  saves_test::ReadBytes(root_ / "save" / "save2" / "D05.txt")) << k;
    });
    // One save: the temporary folder, 116 files created and closed, the
    // header written beside its place and moved in, the two renames of the
    // swap and the old slot's 117 files and its folder removed.
    EXPECT_EQ(operations, 1 + 116 * 2 + 3 + 2 + 118);
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(gotNew, 0);
    EXPECT_EQ(keptOld + gotNew, operations + 1);
}

TEST_F(KillPointTest, RecoveryKeepsTheWholeCopyWhateverTheSwapLeft) {
    party->money = 444;
    ASSERT_TRUE(sys->SaveGame(3) && sys->SaveSlotHeader(3));
    const Tree whole = ReadTree(root_);
    const Tree slot = ReadTree(root_ / "save" / "save3");
    const fs::path dir = root_ / "save" / "save3";
    const fs::path old = root_ / "save" / "save3.old";
    const fs::path tmp = root_ / "save" / "save3.tmp";
    struct Case {
        const char* what;
        void (*arrange)(const fs::path& dir, const fs::path& old, const fs::path& tmp);
    };
    const Case cases[] = {
        {"the old copy set aside, an empty slot folder made beside it",
         [](const fs::path& d, const fs::path& o, const fs::path&) {
             fs::rename(d, o);
             fs::create_directories(d);
         }},
        {"the new copy complete but not yet moved in",
         [](const fs::path& d, const fs::path&, const fs::path& t) { fs::rename(d, t); }},
        {"both copies aside, an empty slot folder made beside them",
         [](const fs::path& d, const fs::path& o, const fs::path& t) {
             fs::copy(d, o);
             fs::rename(d, t);
             fs::create_directories(d);
         }},
        {"a cut write left in the slot",
         [](const fs::path& d, const fs::path&, const fs::path&) {
             saves_test::WriteBytes(d / "SHD01.ngd.part", {1, 2});
         }},
        {"a new copy without its header beside the slot",
         [](const fs::path& d, const fs::path&, const fs::path& t) {
             fs::copy(d, t);
             fs::remove(t / "SHD01.ngd");
         }},
    };
    for (const Case& c : cases) {
        RestoreTree(root_, whole, {"save/save3"});
        c.arrange(dir, old, tmp);
        Restart();
        EXPECT_EQ(ReadTree(dir), slot) << c.what;
        EXPECT_FALSE(fs::exists(old)) << c.what;
        EXPECT_FALSE(fs::exists(tmp)) << c.what;
        EXPECT_EQ(ReadSlotUsed(3), 1) << c.what;
    }
}

// The names a save writes into a slot folder.
bool SlotFileName(const std::string& name) {
    for (const char* file : {"SHD01.ngd", "PCF01.ngd", "PAM01.ngd", "PAC01.ngd", "PKO01.ngd", "PPC01.ngd", "FOE01.ngd",
                             "PEX01.ngd", "EVF01.ngd", "EEF01.ngd", "EEN01.ngd"})
        if (name == file) return true;
    char buf[16];
    for (int n = 1; n <= 56; ++n)
        if (std::snprintf(buf, sizeof buf, "C%02d.ngd", n) > 0 && name == buf) return true;
    for (int n = 1; n <= 50; ++n)
        if (std::snprintf(buf, sizeof buf, "D%02d.txt", n) > 0 && name == buf) return true;
    return false;
}

// The regular files under the names a save writes in a folder (a file
// itself when one stands there in place of the folder): what of a slot it
// holds.
Tree SlotFilesIn(const fs::path& folder) {
    Tree files;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(folder, ec);
    if (fs::is_regular_file(st)) files["(a file)"] = ReadFile(folder);
    if (!fs::is_directory(st)) return files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (SlotFileName(e.path().filename().string()) && fs::is_regular_file(fs::symlink_status(e.path())))
            files[e.path().filename().string()] = ReadFile(e.path());
    return files;
}

// What of the player's must still be somewhere under a folder: the bytes of
// files (as many times as listed), the targets of links, a number of FIFOs.
struct Kept {
    std::multiset<std::string> files;
    std::multiset<std::string> links;
    int fifos = 0;
};

Kept Everything(const fs::path& root) {
    Kept all;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
        const fs::file_status st = fs::symlink_status(it->path());
        if (fs::is_regular_file(st)) all.files.insert(ReadFile(it->path()));
        if (fs::is_symlink(st)) all.links.insert(fs::read_symlink(it->path()).string());
        if (fs::is_fifo(st)) ++all.fifos;
    }
    return all;
}

// What of `want` is not in `have`, for a failure's message ("" when all is).
std::string Lost(const Kept& want, const Kept& have) {
    std::string lost;
    std::multiset<std::string> files = have.files, links = have.links;
    for (const std::string& bytes : want.files) {
        const auto it = files.find(bytes);
        if (it == files.end()) lost += " a file of " + std::to_string(bytes.size()) + " bytes";
        else files.erase(it);
    }
    for (const std::string& target : want.links) {
        const auto it = links.find(target);
        if (it == links.end()) lost += " the link to " + target;
        else links.erase(it);
    }
    if (have.fifos < want.fifos) lost += " a FIFO";
    return lost;
}

// The recovery of slot 1 from every state its table knows: each of the
// three folders missing, a whole save (an older, the current and a newer
// one, all three told apart by their contents), a partial one, one holding
// only the player's entries, or a stray. Each arrangement is recovered
// whole, then stopped after every one of its file operations and started
// again: the slot ends holding the save it should, set-aside and new
// folders go or stay as they should, nothing of the player's (nor of what
// stood in the slot's place without a whole save) is lost, and the start
// says what it did.
TEST_F(KillPointTest, RecoveryTakesTheStepOfItsTableForEveryStateWhereverItStops) {
    const fs::path save = root_ / "save";
    const fs::path dir = save / "save1", old = save / "save1.old", tmp = save / "save1.tmp";
    const fs::path older = root_ / "older", current = root_ / "current", newer = root_ / "newer";
    for (const auto& [money, copy] : {std::pair{111, older}, std::pair{222, current}, std::pair{333, newer}}) {
        party->money = money;
        party->characters[5]->level = money / 10;
        ASSERT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
        // A few of its files are enough (the header above all), and keep
        // the thousands of runs below cheap.
        fs::copy(dir, copy);
        for (const auto& [name, bytes] : SlotFilesIn(copy))
            if (!std::set<std::string>{"SHD01.ngd", "PEX01.ngd", "C01.ngd", "C05.ngd", "D07.txt", "D50.txt"}.count(name))
                fs::remove(copy / name);
    }
    ASSERT_NE(ReadFile(older / "SHD01.ngd"), ReadFile(newer / "SHD01.ngd"));
    ASSERT_NE(ReadFile(older / "C05.ngd"), ReadFile(current / "C05.ngd"));

    // What one of the three folders holds, by a letter: '-' nothing; 'O',
    // 'C', 'N' the older, current or newer save; 'p' the newer save without
    // its header; 'o' the older save without its header and two files; the player's entries alone: 'e' none, 'm' a
    // mine.txt, 'd' a D07.txt, 'h' a folder SHD01.ngd/, 'l' a link C01.ngd,
    // 'f' a FIFO C01.ngd; strays: 'F' a file, 'L' a link to a folder
    // holding a whole save. A '+' after the letter adds a mine.txt. What of
    // the player's is put there goes into `kept`, and so does a partial
    // slot's files in the slot's own place, which are kept as the player's.
    const auto put = [&](const fs::path& at, const std::string& code, Kept& kept) {
        const std::string tag = at.filename().string();
        const auto file = [&](const fs::path& p, const std::string& bytes) {
            saves_test::WriteBytes(p, std::vector<uint8_t>(bytes.begin(), bytes.end()));
            kept.files.insert(bytes);
        };
        switch (code[0]) {
            case '-': break;
            case 'O': fs::copy(older, at); break;
            case 'C': fs::copy(current, at); break;
            case 'N': fs::copy(newer, at); break;
            case 'p':
                fs::copy(newer, at);
                fs::remove(at / "SHD01.ngd");
                if (at == dir)
                    for (const auto& [name, bytes] : SlotFilesIn(at)) kept.files.insert(bytes);
                break;
            case 'o':
                fs::copy(older, at);
                for (const char* name : {"SHD01.ngd", "C01.ngd", "C05.ngd"}) fs::remove(at / name);
                break;
            case 'e': fs::create_directories(at); break;
            case 'm': file(at / "mine.txt", "mine, in " + tag); break;
            case 'd': file(at / "D07.txt", "the player's D07.txt, in " + tag); break;
            case 'h': file(at / "SHD01.ngd" / "inside", "inside SHD01.ngd/, in " + tag); break;
            case 'l':
                fs::create_directories(at);
                fs::create_symlink("../link-from-" + tag, at / "C01.ngd");
                kept.links.insert("../link-from-" + tag);
                break;
            case 'f':
                fs::create_directories(at);
                ASSERT_EQ(::mkfifo((at / "C01.ngd").c_str(), 0600), 0);
                ++kept.fifos;
                break;
            case 'F': file(at, "a file at " + tag); break;
            case 'L':
                fs::copy(newer, root_ / "elsewhere");
                fs::create_directory_symlink(root_ / "elsewhere", at);
                kept.links.insert((root_ / "elsewhere").string());
                break;
        }
        if (code.size() > 1 && code[1] == '+') file(at / "mine.txt", "mine, beside a slot in " + tag);
    };
    const struct Row {
        const char* dir;
        const char* old;
        const char* tmp;
        char slot;  // whose save files saveN holds after: 'D', 'O' or 'T' as arranged, '0' none
        bool oldStays, tmpStays;
        const char* said;  // a part of what the start says
    } rows[] = {
        // A stray in the slot's place: nothing moves.
        {"F", "O", "N", 'D', true, true, "save1 is left as it is: it is a file"},
        // A whole new slot takes the place of a folder without a whole save.
        {"-", "O", "N", 'T', false, false, "save1.tmp/, a whole save of slot 1 that an earlier run had not finished"},
        {"d", "-", "N", 'T', false, false, "as D07 (2).txt: the game writes a file of its name in a slot"},
        {"p", "O", "N", 'T', false, false, "save1.old/, the older save of slot 1"},
        {"e", "F", "N", 'T', true, false, "is now "},
        // A set-aside slot beside a whole one goes, the player's files kept.
        {"N", "O+", "-", 'D', false, false, "set aside for a newer one (1 entry of the player's in it kept in"},
        {"N", "o", "p", 'D', false, false, "cut short by an earlier run left"},
        {"C", "h", "N", 'T', false, false, "SHD01 (2).ngd"},
        // The swap of a whole slot for a whole new one goes on.
        {"C+", "-", "N+", 'T', false, false, "is now "},
        {"C", "L", "N", 'D', true, true, "a whole newer save of slot 1, is kept beside"},
        // A set-aside slot beside no whole one comes back, what stood in its
        // place kept as the player's.
        {"d", "O", "-", 'O', false, false, "what stood there held no whole save, as its header SHD01.ngd is missing"},
        {"h", "O", "-", 'O', false, false, "its header SHD01.ngd is not a file"},
        {"l", "O+", "-", 'O', false, false, "C01 (2).ngd"},
        {"f", "O", "-", 'O', false, false, "is put back as"},
        {"p", "O", "-", 'O', false, false, "D50 (2).txt"},
        {"m", "o", "F", 'O', false, true, "is put back as"},
        {"-", "O", "p", 'O', false, false, "save/save1/: none stood there"},
        {"e", "O", "L", 'O', false, true, "is put back as"},
        // A new slot cut short goes, the player's files kept.
        {"C", "-", "p+", 'D', false, false, "cut short by an earlier run left (1 entry of the player's in it kept"},
        {"-", "F", "m", '0', true, false, "cut short by an earlier run left (1 entry of the player's in it kept"},
        // Nothing to do.
        {"C", "-", "-", 'D', false, false, ""},
        {"p", "-", "F", 'D', false, true, "save1.tmp is left as it is: it is a file"},
    };
    for (const Row& row : rows) {
        const std::string what = std::string("saveN ") + row.dir + ", saveN.old " + row.old + ", saveN.tmp " + row.tmp;
        Kept kept;
        const auto arrange = [&] {
            std::error_code ec;
            for (const fs::path& p : {dir, old, tmp, root_ / "elsewhere"}) fs::remove_all(p, ec);
            kept = Kept();
            put(dir, row.dir, kept);
            put(old, row.old, kept);
            put(tmp, row.tmp, kept);
        };
        arrange();
        const Tree slot = row.slot == 'D' ? SlotFilesIn(dir)
                          : row.slot == 'O' ? SlotFilesIn(old)
                          : row.slot == 'T' ? SlotFilesIn(tmp)
                                            : Tree();
        ASSERT_EQ(slot.empty(), row.slot == '0') << what;
        const auto check = [&](const std::string& when) {
            const Tree now = SlotFilesIn(dir);
            EXPECT_TRUE(now == slot) << what << when << ":" << Differences(slot, now);
            EXPECT_EQ(fs::exists(fs::symlink_status(old)), row.oldStays) << what << when;
            EXPECT_EQ(fs::exists(fs::symlink_status(tmp)), row.tmpStays) << what << when;
            const std::string lost = Lost(kept, Everything(save));
            EXPECT_EQ(lost, "") << what << when;
        };
        testing::internal::CaptureStderr();
        Restart();
        const std::string said = testing::internal::GetCapturedStderr();
        const long operations = SaveFileOperations();
        check("");
        if (row.said[0] == '\0') {
            EXPECT_EQ(said.find("save1"), std::string::npos) << what << ": " << said;
        } else {
            EXPECT_NE(said.find(row.said), std::string::npos) << what << ": " << said;
        }
        if (::testing::Test::HasFailure()) return;
        for (long k = 0; k < operations; ++k) {
            arrange();
            testing::internal::CaptureStderr();
            SetSaveFault(SaveFault::Stop, k);
            SetSaveRoot(root_.string());
            Restart();
            testing::internal::GetCapturedStderr();
            check(", stopped after " + std::to_string(k) + " operations");
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// A recovery that moves the player's files between folders whose names
// clash, stopped at every one of its operations and then run whole: the
// slot comes back whole (the newer one when there is one) and both of the
// player's files are in it.
TEST_F(KillPointTest, RecoveryStoppedAnywhereKeepsThePlayersFilesWhoseNamesClash) {
    const fs::path dir = root_ / "save" / "save3";
    const fs::path old = root_ / "save" / "save3.old";
    const fs::path tmp = root_ / "save" / "save3.tmp";
    const fs::path newer = root_ / "newer";
    party->money = 555;
    party->characters[4]->level = 55;
    ASSERT_TRUE(sys->SaveGame(3) && sys->SaveSlotHeader(3));
    fs::copy(dir, newer);
    const Tree newSlot = ReadTree(dir);
    party->money = 444;
    party->characters[4]->level = 1;
    ASSERT_TRUE(sys->SaveGame(3) && sys->SaveSlotHeader(3));
    const Tree oldSlot = ReadTree(dir);
    ASSERT_NE(oldSlot.at("PEX01.ngd"), newSlot.at("PEX01.ngd"));
    ASSERT_NE(oldSlot.at("C04.ngd"), newSlot.at("C04.ngd"));
    const struct {
        const char* what;
        bool newSlot;  // a whole newer slot at save3.tmp as well
    } cases[] = {
        {"the old copy with the player's file set aside, another of its name in an empty slot folder", false},
        {"the same with a whole newer slot beside them", true},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        for (const fs::path& p : {old, tmp}) fs::remove_all(p, ec);
        fs::rename(dir, old);
        if (c.newSlot) fs::copy(newer, tmp);
        const Tree& slot = c.newSlot ? newSlot : oldSlot;
        saves_test::WriteBytes(old / "mine.txt", {1});
        saves_test::WriteBytes(dir / "mine.txt", {2});
        const Tree arranged = ReadTree(root_);
        const long operations = [&] {
            RestoreTree(root_, arranged, {"save/save3"});
            SetSaveFault(SaveFault::None, 0);
            SetSaveRoot(root_.string());
            return SaveFileOperations();
        }();
        ASSERT_GT(operations, 3) << c.what;
        for (long k = 0; k <= operations; ++k) {
            RestoreTree(root_, arranged, {"save/save3"});
            SetSaveFault(SaveFault::Stop, k);
            SetSaveRoot(root_.string());
            Restart();
            Tree now = ReadTree(dir);
            std::multiset<std::string> mine;
            for (const char* name : {"mine.txt", "mine (2).txt"}) {
                if (now.count(name)) mine.insert(now.at(name));
                now.erase(name);
            }
            EXPECT_EQ(mine, (std::multiset<std::string>{"\1", "\2"})) << c.what << ", stopped after " << k;
            EXPECT_EQ(now, slot) << c.what << ", stopped after " << k << ":" << Differences(now, slot);
            EXPECT_FALSE(fs::exists(old)) << c.what << ", stopped after " << k;
            EXPECT_FALSE(fs::exists(tmp)) << c.what << ", stopped after " << k;
            if (::testing::Test::HasFailure()) return;
        }
        for (const char* name : {"mine.txt", "mine (2).txt"}) fs::remove(dir / name, ec);
    }
}

TEST_F(KillPointTest, TheSystemFileAndTheWorkingMapsAreOldOrNewWhereverTheyStop) {
    sys->bgmVolume = 10;
    sys->SaveOptions();
    for (int f = 1; f <= 50; ++f) ASSERT_TRUE(WriteSaveFile(WorkingMapPath(f), MapWithExplored(f)));
    ASSERT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
    for (int f = 1; f <= 50; ++f) ASSERT_TRUE(WriteSaveFile(WorkingMapPath(f), MapWithExplored(1000 + f)));
    const Tree before = ReadTree(root_);

    sys->bgmVolume = 200;
    const std::string oldSys = before.at("save/sys.ngd");
    const long optionOps = AtEveryKillPoint(
        before, {"save/sys.ngd"}, [] {}, [this] { sys->SaveOptions(); }, [&](long k) {
        const Tree now = ReadTree(root_);
        ASSERT_EQ(now.count("save/sys.ngd.part"), 0u) << k;
        const std::string& file = now.at("save/sys.ngd");
        ASSERT_EQ(file.size(), 106u) << k;
        EXPECT_TRUE(file == oldSys || static_cast<uint8_t>(file[0]) == 200) << k;
    });
    EXPECT_EQ(optionOps, 3);  // created beside the file, closed, moved over it

    // Loading slot 1 rewrites all fifty working maps.
    const long mapOps = AtEveryKillPoint(
        before, {"data"}, [] {}, [this] { sys->LoadGame(1); }, [&](long k) {
        const Tree now = ReadTree(root_ / "data");
        EXPECT_EQ(now.size(), 50u) << k;
        for (int f = 1; f <= 50; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "OD%02d.txt", f);
            const std::string& map = now.at(name);
            ASSERT_TRUE(map == MapWithExplored(f) || map == MapWithExplored(1000 + f)) << name << " after " << k;
            ASSERT_EQ(now.count(std::string(name) + ".part"), 0u) << name << " after " << k;
        }
    });
    EXPECT_EQ(mapOps, 50 * 3);
}

TEST_F(KillPointTest, AFolderThatCannotBeWrittenKeepsItsSlotsVisibleAndSavesFail) {
    party->money = 555;
    ASSERT_TRUE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
    const Tree before = ReadTree(root_ / "save");
    const fs::path home = root_ / "xdg";
    setenv("XDG_DATA_HOME", home.string().c_str(), 1);
    for (SaveFault fault : {SaveFault::ReadOnly, SaveFault::DiskFull}) {
        SetSaveFault(fault, 0);
        ResolveSaveRootBeside(root_.string());
        // Still the folder beside the program, and the player is told.
        EXPECT_EQ(SaveRoot(), root_.string() + "/");
        EXPECT_NE(SaveFolderNote().find("cannot be written"), std::string::npos);
        EXPECT_EQ(ReadSlotUsed(1), 1);
        sys->LoadSlotHeader(1);
        EXPECT_EQ(g.town->headerMoney, 555);
        party->money = 666;
        EXPECT_FALSE(sys->SaveGame(1) && sys->SaveSlotHeader(1));
        EXPECT_FALSE(sys->SaveGame(2) && sys->SaveSlotHeader(2));
        SetSaveFault(SaveFault::None, 0);
        const Tree now = ReadTree(root_ / "save");
        EXPECT_TRUE(now == before) << Differences(before, now);
        sys->LoadGame(1);
        EXPECT_EQ(party->money, 555);
    }
    // A full disk in the middle of a save: the slot stays as it was.
    for (long k : {5L, 120L, 234L}) {
        ResolveSaveRootBeside(root_.string());
        SetSaveFault(SaveFault::DiskFull, k);
        party->money = 777;
        EXPECT_FALSE(sys->SaveGame(1) && sys->SaveSlotHeader(1)) << k;
        SetSaveFault(SaveFault::None, 0);
        ResolveSaveRootBeside(root_.string());
        const Tree now = ReadTree(root_ / "save");
        EXPECT_TRUE(now == before) << k << Differences(before, now);
    }
    unsetenv("XDG_DATA_HOME");
}

// The player's data folder that cannot be written (a file in the place of
// XDG_DATA_HOME, a link that loops, a folder that cannot be made, a folder
// read-only or on a full disk) is named at start-up, each of its folders the
// game would use, and saving there fails; the same when an installed game's
// saves go there, and when a program folder that cannot be written sends
// them there.
TEST_F(KillPointTest, ADataHomeThatCannotBeWrittenIsNamedAtStartUp) {
    saves_test::WriteBytes(root_ / "a-file", {1});
    fs::create_directories(root_ / "loop");
    fs::create_symlink(root_ / "loop" / "treedungeon", root_ / "loop" / "treedungeon");
    fs::create_directories(root_ / "fine");
    const struct {
        const char* what;
        fs::path dataHome;
        SaveFault fault;
    } cases[] = {
        {"a file", root_ / "a-file", SaveFault::None},
        {"a link loop", root_ / "loop", SaveFault::None},
        {"a folder that cannot be made", "/proc", SaveFault::None},
        {"read-only", root_ / "fine", SaveFault::ReadOnly},
        {"a full disk", root_ / "fine", SaveFault::DiskFull},
    };
    // A program folder where save/ and data/ cannot be made.
    const fs::path program = root_ / "program";
    saves_test::WriteBytes(program / "save", {1});
    saves_test::WriteBytes(program / "data", {1});
    for (const auto& c : cases) {
        setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
        const std::string home = (c.dataHome / "treedungeon").string();
        const std::string said = home + "/save/ cannot be written: saving fails\n" + home +
                                 "/data/ cannot be written: what is explored of a floor is lost once the party "
                                 "leaves it";
        for (bool installed : {true, false}) {
            SetSaveFault(c.fault, 0);
            if (installed) ResolveSaveRootInDataHome();
            else ResolveSaveRootBeside(program.string());
            EXPECT_EQ(SaveRoot(), home + "/") << c.what;
            EXPECT_EQ(SaveFolderNote(), said) << c.what << (installed ? "" : ", beside");
            EXPECT_FALSE(sys->SaveGame(1) && sys->SaveSlotHeader(1)) << c.what;
            SetSaveFault(SaveFault::None, 0);
        }
    }
    // A data home that can be written is not named.
    ResolveSaveRootInDataHome();
    EXPECT_EQ(SaveFolderNote(), "");
    unsetenv("XDG_DATA_HOME");
}

TEST_F(KillPointTest, OptionsThatCannotBeKeptAreNamedOnStandardError) {
    sys->bgmVolume = 32;
    sys->SaveOptions();
    const Tree before = ReadTree(root_ / "save");
    for (SaveFault fault : {SaveFault::None, SaveFault::ReadOnly, SaveFault::DiskFull}) {
        SetSaveFault(fault, 0);
        sys->bgmVolume = fault == SaveFault::None ? 32 : 200;
        testing::internal::CaptureStderr();
        sys->SaveOptions();
        const std::string said = testing::internal::GetCapturedStderr();
        SetSaveFault(SaveFault::None, 0);
        if (fault == SaveFault::None) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(said, "the options cannot be kept: " + (root_ / "save" / "sys.ngd").string() +
                                " cannot be written\n");
        }
        const Tree now = ReadTree(root_ / "save");
        EXPECT_TRUE(now == before) << Differences(before, now);
    }
}

}  // namespace
