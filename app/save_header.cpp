// The slot header "save/saveN/SHD01.ngd" and the system file "save/sys.ngd".
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/save_io.h"
#include "app/save_paths.h"
#include "app/system.h"
#include "party/party.h"
#include "town/town.h"

namespace {

int32_t Low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// The seven options in file order, with their construction values and ranges.
struct OptionRow {
    int CSystem::*field;
    int initial;
    int low;
    int high;
};

constexpr OptionRow kOptions[7] = {
    {&CSystem::bgmVolume, 32, 0, 255},     {&CSystem::seVolume, 16, 0, 255},
    {&CSystem::screenEffect, 1, 0, 1},     {&CSystem::blurStrength, 80, 0, 150},
    {&CSystem::glowStrength, 10, 0, 50},   {&CSystem::textSpeed, 1, 1, 5},
    {&CSystem::dungeonEffectOff, 0, 0, 1},
};

}  // namespace

std::vector<uint8_t> save_io::FreshSystemFile() {
    std::vector<uint8_t> bytes(kSystemFileBytes, 0);
    for (size_t i = 0; i < 7; ++i) bytes[i] = static_cast<uint8_t>(kOptions[i].initial);
    return bytes;
}

bool CSystem::SaveSlotHeader(int slot) {
    if (slot < 1 || slot > 5 || !party) return false;
    int joinedCount = 0;
    for (int n = 0; n < 60; ++n)
        if (party->joined[n] >= 1) ++joinedCount;
    int achieved = 0;
    for (int a = 0; a < 200; ++a)
        if (party->achievementState[a] >= 2) ++achieved;
    std::vector<uint8_t> bytes;
    const auto put = [&bytes](int64_t v, int count) {
        for (int k = count - 1; k >= 0; --k) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * k)));
    };
    put(1, 1);
    put(playSeconds, 4);
    put(party->deepestFloor, 1);
    put(party->money, 8);
    put(party->victories, 4);
    put(joinedCount, 1);
    put(achieved, 2);
    const std::string path = save_io::SlotWritePath(slot, "SHD01.ngd");
    // A save writes the header into the new slot before the slot is swapped
    // in; the save house's header right after finds it in place.
    if (!save_io::WritingSlot(slot)) {
        save_io::FieldReader r(this, path);
        bool same = r.IsOpen();
        for (uint8_t b : bytes) same = same && r.Read(1, -1) == b;
        if (same && r.Read(1, -1) == -1) return true;
    }
    // Written beside the old header and moved over it, so the slot never
    // shows a cut header.
    save_io::OutFile out(path, false, true);
    FILE* f = out.get();
    if (!f) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) return false;
    return out.Close();
}

void CSystem::LoadSlotHeader(int slot) {
    if (!town || slot < 0 || slot > 5) return;
    CTown* t = town;
    t->headerUsed = 0;
    t->headerPlaySeconds = 0;
    t->headerDeepestFloor = 0;
    t->headerMoney = 0;
    t->headerBattlesWon = 0;
    t->headerJoinedCount = 0;
    t->headerAchievements = 0;
    if (slot == 0) return;
    RecoverSlot(slot);
    // A header that is missing or cut short shows 0 for what it lacks.
    save_io::FieldReader r(this, SlotFilePath(slot, "SHD01.ngd"));
    t->headerUsed = Low32(r.Read(1, 0));
    t->headerPlaySeconds = Low32(r.Read(4, 0));
    t->headerDeepestFloor = Low32(r.Read(1, 0));
    t->headerMoney = r.Read(8, 0);
    t->headerBattlesWon = Low32(r.Read(4, 0));
    t->headerJoinedCount = Low32(r.Read(1, 0));
    t->headerAchievements = Low32(r.Read(2, 0));
}

void CSystem::LoadOptions() {
    save_io::FieldReader r(this, SystemFilePath());
    if (!r.IsOpen()) return;  // the options keep the values they have
    for (const OptionRow& o : kOptions) {
        int64_t v = r.Read(1, -1);
        if (v == -1) v = o.initial;
        if (v < o.low) v = o.low;
        if (v > o.high) v = o.high;
        this->*o.field = static_cast<int>(v);
    }
}

void CSystem::SaveOptions() {
    // The three story marks after the options are kept as they are; a file
    // that does not exist yet is created with them clear.
    int marks[3] = {0, 0, 0};
    {
        save_io::FieldReader r(this, SystemFilePath());
        for (int i = 0; i < 7; ++i) r.Read(1, 0);
        for (int& m : marks) m = static_cast<int>(r.Read(1, 0));
    }
    save_io::MakeFolders(SavePath("save"));
    save_io::OutFile out(SystemFilePath(), false, true);
    bool kept = false;
    if (FILE* f = out.get()) {
        for (const OptionRow& o : kOptions) WriteBE(this->*o.field, 1, f);
        for (int m : marks) WriteBE(m, 1, f);
        for (int i = 0; i < 96; ++i) WriteBE(0, 1, f);
        kept = out.Close();
    }
    // The file stays as it was; the options hold for this run only.
    if (!kept) std::fprintf(stderr, "the options cannot be kept: %s cannot be written\n", SystemFilePath().c_str());
}
