// The story scenes stand their speakers' large portraits in twelve slots,
// the left row mirrored, each drawn over the ones before it. Every event is
// played from its start with decide held, and every two speakers a scene
// shows together, settled in their slots, are laid where the scene draws
// them: no pixel of the later bust (its hair, hat, hood or shoulders) lies
// on the earlier one's eyes or mouth (a hat over a neighbour's hair makes a
// group picture; over a face it does not), but where two slots stand too
// near for two faces. And no speaker's head or hat runs past the screen's
// side.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/entry.h"
#include "app/start.h"
#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/event.h"
#include "events/event_factory.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "tables/character.h"
#include "app_test_support.h"
#include "tests/support/face_places.h"

namespace scene_faces {

constexpr int kFrameLimit = 2000;
constexpr int kBattleFrames = 120;

// Where a slot's picture stands and whether it is mirrored, as the scenes
// draw it.
int SlotX(int slot) { return slot < 6 ? 142 * slot - 120 : 160 * slot - 1660; }
bool Mirrored(int slot) { return slot < 6; }
// The order the scenes draw their slots in: each over the ones before.
int DrawRank(int slot) { return slot < 6 ? 5 - slot : slot; }

struct Picture {
    std::string path;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    bool Ink(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && (px[size_t(y) * w + x] >> 24) > 64; }
};

// The large portrait of roster member (or its shadow) `id`.
const Picture& PictureOf(int id) {
    static std::map<int, Picture> pictures;
    const int n = id >= 1000 ? id - 1000 : id;
    auto found = pictures.find(n);
    if (found != pictures.end()) return found->second;
    Picture& p = pictures[n];
    p.path = test_support::LargePortraitPath(n);
    if (p.path.empty()) return p;
    const int handle = LoadImage(p.path.c_str(), 0);
    if (handle <= 0) return p;
    const uint32_t* px = GetImagePixels(handle, &p.w, &p.h);
    if (px != nullptr) p.px.assign(px, px + size_t(p.w) * p.h);
    DeleteImage(handle);
    return p;
}

class SceneFacesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { objects = BuildStartedGame(); }
    static void TearDownTestSuite() { CDungeon::floorDataRoot.clear(); }
    void TearDown() override { ClearInjectedKeys(); }
    static GameObjects* objects;
};
GameObjects* SceneFacesTest::objects = nullptr;

TEST_F(SceneFacesTest, NoSpeakerCoversAnotherSpeakersFaceNorRunsOffTheScreen) {
    GameObjects& g = *objects;
    const std::map<std::string, test_support::FacePlace> places = test_support::FacePlaces();
    // (slot, id) of the earlier and the later bust, and each speaker alone,
    // with the first event showing them.
    std::map<std::tuple<int, int, int, int>, int> pairs;
    std::map<std::pair<int, int>, int> speakers;
    for (int number = 1; number <= 10001; ++number) {
        {
            CEvent* probe = CreateEvent(g.eventList, 0, 0, number, 0);
            if (probe == nullptr) continue;
            delete probe;
        }
        std::unique_ptr<StartSession> session;
        std::string error;
        ASSERT_TRUE(StartEventAsRunStarts(g, number, session, error)) << number << ": " << error;
        InjectKeyState(SCAN_Z, true);
        int battleRun = 0;
        for (int f = 0; f < kFrameLimit; ++f) {
            ASSERT_TRUE(RunFrame(g));
            session->AfterFrame(g);
            const CEvent* e = g.eventList->currentEvent;
            if (g.system->scene == SCENE_EVENT && e != nullptr) {
                std::vector<std::pair<int, int>> shown;  // settled roster busts, by slot
                for (int k = 0; k < PORTRAIT_SLOT_COUNT; ++k) {
                    const PortraitSlot& s = e->portraits[k];
                    const int id = s.portraitId;
                    if (s.fadeFrames < 20 || !((id >= 1 && id <= 99) || (id >= 1001 && id <= 1099))) continue;
                    shown.push_back({k, id});
                    speakers.emplace(std::make_pair(k, id), number);
                }
                for (const auto& a : shown)
                    for (const auto& b : shown)
                        if (DrawRank(a.first) < DrawRank(b.first))
                            pairs.emplace(std::make_tuple(a.first, a.second, b.first, b.second), number);
            }
            battleRun = g.system->scene == SCENE_BATTLE ? battleRun + 1 : 0;
            if (battleRun > kBattleFrames) break;
            if (g.system->scene != SCENE_EVENT && g.system->scene != SCENE_BATTLE && f > 60) break;
        }
    }
    ASSERT_GT(pairs.size(), 100u);

    // The scenes stand the left row's slot 1 and the right row's slot 9 118
    // pixels apart, head to head: less than a face's width, so no picture can
    // keep the later bust off the earlier one's face there. The events that
    // fill those two slots together are listed, and the list kept true.
    const std::set<int> tooNear = {4112, 4513, 4615};
    std::set<int> tooNearSeen;

    for (const auto& [key, number] : pairs) {
        const auto [lowerSlot, lowerId, upperSlot, upperId] = key;
        const Picture& lower = PictureOf(lowerId);
        const Picture& upper = PictureOf(upperId);
        ASSERT_FALSE(lower.px.empty() || upper.px.empty()) << lower.path << " " << upper.path;
        ASSERT_TRUE(places.count(lower.path)) << lower.path;
        const int lowerX = SlotX(lowerSlot), upperX = SlotX(upperSlot);
        int covered = 0;
        for (const double* box : places.at(lower.path).Features())
            test_support::ForEachPixel(box, lowerX, Mirrored(lowerSlot), lower.w, [&](int x, int y) {
                const int ux = Mirrored(upperSlot) ? upper.w - 1 - (x - upperX) : x - upperX;
                covered += x >= 0 && x < 800 && upper.Ink(ux, y);
            });
        if (lowerSlot == 1 && upperSlot == 9 && covered > 0) {
            tooNearSeen.insert(number);
            continue;
        }
        EXPECT_EQ(covered, 0) << "event " << number << ": " << upper.path << " in slot " << upperSlot << " lies on "
                              << covered << " pixels of the eyes and mouth of " << lower.path << " in slot " << lowerSlot;
    }
    for (const auto& [key, number] : speakers) {
        const auto [slot, id] = key;
        const Picture& p = PictureOf(id);
        ASSERT_TRUE(places.count(p.path)) << p.path;
        // (the rows of the head and what it wears: above the mouth's foot)
        const int chin = int(places.at(p.path).mouth[3]);
        int off = 0;
        for (int y = 0; y <= chin; ++y)
            for (int x = 0; x < p.w; ++x) {
                const int sx = Mirrored(slot) ? SlotX(slot) + p.w - 1 - x : SlotX(slot) + x;
                off += (sx < 0 || sx >= 800) && p.Ink(x, y);
            }
        EXPECT_EQ(off, 0) << "event " << number << ": " << p.path << " in slot " << slot << " has " << off
                          << " pixels of its head and hat off the screen's side";
    }
    EXPECT_EQ(tooNearSeen, tooNear) << "the events whose slots 1 and 9 stand too near for two faces";
    std::printf("%zu pairs of speakers, %zu speakers in their slots; %zu scenes with slots 1 and 9 too near\n",
                pairs.size(), speakers.size(), tooNearSeen.size());
}

}  // namespace scene_faces
