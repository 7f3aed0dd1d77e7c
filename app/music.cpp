// Music by number and sound effects at the effect volume.
#include "app/system.h"
#include "platform/platform.h"

namespace {

struct BgmEntry {
    int number;
    const char* path;
    int loopStartMs;  // 0: loops from its beginning
};

// One file per music number; every piece loops except the jingle 290.
constexpr BgmEntry kBgmTable[] = {
    {1, "bgm1/bgm/001_樹海の序曲.ogg", 0},
    {10, "bgm1/bgm/010_木漏れ日の町.ogg", 0},
    {100, "bgm1/bgm/100_若葉の回廊.ogg", 0},
    {101, "bgm1/bgm/101_苔むす枝道.ogg", 0},
    {102, "bgm1/bgm/102_風渡る梢.ogg", 0},
    {103, "bgm1/bgm/103_琥珀の樹洞.ogg", 0},
    {104, "bgm1/bgm/104_灼熱の年輪.ogg", 0},
    {105, "bgm1/bgm/105_黄金の葉陰.ogg", 0},
    {106, "bgm1/bgm/106_天蓋への道.ogg", 0},
    {110, "bgm3/bgm/暁の枝先.ogg", 0},
    {111, "bgm3/bgm/薄明の空中庭園.ogg", 0},
    {112, "bgm3/bgm/白む天頂.ogg", 0},
    {113, "bgm3/bgm/大樹の頂.ogg", 0},
    {120, "bgm3/bgm/紅き最深部.ogg", 0},
    {121, "bgm3/bgm/紫紺の地下水脈.ogg", 0},
    {122, "bgm3/bgm/根の下の闇.ogg", 0},
    {130, "bgm3/bgm/終わりなき回廊.ogg", 0},
    {200, "bgm1/bgm/200_戦いの鼓動.ogg", 0},
    {201, "bgm1/bgm/201_枝上の激戦.ogg", 0},
    {202, "bgm3/bgm/奈落の死闘.ogg", 0},
    {203, "bgm3/bgm/天空の剣戟.ogg", 0},
    {204, "bgm3/bgm/回廊の迎撃.ogg", 0},
    {210, "bgm1/bgm/210_守護者の咆哮.ogg", 0},
    {220, "bgm1/bgm/220_強敵襲来.ogg", 0},
    {221, "bgm1/bgm/221_激突.ogg", 0},
    {230, "bgm1/bgm/230_宿命の対決.ogg", 0},
    {240, "bgm1/bgm/240_竜の怒り.ogg", 0},
    {241, "bgm1/bgm/241_崩れゆく世界.ogg", 0},
    {250, "bgm1/bgm/250_終焉に抗う者.ogg", 673527},
    {251, "bgm2/bgm/251_幻想の果て.ogg", 80347},
    {252, "bgm3/bgm/樹の神.ogg", 0},
    {280, "bgm1/bgm/280_勝利の凱歌.ogg", 0},
    {290, "bgm1/bgm/290_敗北.ogg", 0},
};

// Scans the table in order; a number without a row, 0 among them, gives nullptr, which callers
// must check before using the entry.
const BgmEntry* FindBgm(int number) {
    for (const BgmEntry& entry : kBgmTable) {
        if (entry.number == number) return &entry;
    }
    return nullptr;
}

}  // namespace

const char* CSystem::BgmPath(int number) {
    const BgmEntry* entry = FindBgm(number);
    return entry ? entry->path : nullptr;
}

// 0 stands both for a piece that loops from its beginning and for a number without a row; 251
// gives 80347.
int CSystem::BgmLoopStart(int number) {
    const BgmEntry* entry = FindBgm(number);
    return entry ? entry->loopStartMs : 0;
}

void CSystem::PlayBgm(int number) {
    // Asking for the current number again leaves the piece running, so scenes may call this
    // repeatedly without restarting it.
    if (number == bgmNumber) return;
    // The old handle is stopped and deleted before bgmHandle is overwritten, since no other copy
    // of it is kept here.
    StopSound(bgmHandle);
    DeleteSound(bgmHandle, 0);
    // Stored even when the number has no row, so a repeated request for it returns early too.
    bgmNumber = number;
    if (number == 0) {
        bgmHandle = -1;
    } else {
        const BgmEntry* entry = FindBgm(number);
        if (entry == nullptr) {
            bgmHandle = -1;
        } else {
            bgmHandle = LoadSound(entry->path, 3, -1);
            // Set between loading and playing, and just for rows with a loop point (250 and 251).
            if (entry->loopStartMs > 0) SetSoundLoopStart(entry->loopStartMs, bgmHandle);
        }
    }
    // Reached with handle -1 as well, after number 0 or one without a row.
    SetSoundVolume(bgmVolume, bgmHandle);
    PlaySound(bgmHandle, number == 290 ? PLAY_BACK : PLAY_LOOP, 1);
}

int CSystem::PlaySe(int handle) {
    // Applied at every play, so a changed seVolume takes effect from the next effect on.
    SetSoundVolume(seVolume, handle);
    return PlaySound(handle, PLAY_BACK, 1);
}
