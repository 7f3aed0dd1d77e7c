// The puppeteer's dolls walk past the speakers in every scene that shows
// them (floor 2's puppet scene, floor 4's boss, the glimpses of floor 7 and
// the three dolls before its boss battle): no doll drawn over a speaker's
// large portrait covers her face: the columns of her face's box, from its
// top (above the eyes) down to the mouth's bottom.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/system.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "tests/support/face_places.h"
#include "tests/support/story_env.h"

namespace puppets {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    bool Ink(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && (px[size_t(y) * w + x] >> 24) > 64; }
};

Picture PixelsOf(int handle) {
    Picture p;
    const uint32_t* px = GetImagePixels(handle, &p.w, &p.h);
    if (px != nullptr) p.px.assign(px, px + size_t(p.w) * p.h);
    return p;
}

Picture Load(const std::string& path) {
    const int handle = LoadImage(path.c_str(), 0);
    Picture p = handle > 0 ? PixelsOf(handle) : Picture{};
    if (handle > 0) DeleteImage(handle);
    return p;
}

// A face on the screen, as the header says, and whose it is.
struct Face {
    int x0, y0, x1, y1;
    int id;
};

class PuppetsTest : public StoryTest {};

TEST_F(PuppetsTest, NoDollCoversASpeakersFace) {
    const std::map<std::string, test_support::FacePlace> places = test_support::FacePlaces();
    std::vector<Picture> dolls;
    for (const char* path : {"img1/Event/EventGraph08.png", "img1/Event/EventGraph15.png", "img1/Event/EventGraph16.png"}) {
        dolls.push_back(Load(path));
        ASSERT_FALSE(dolls.back().px.empty()) << path;
    }
    // Which of the scene's pictures is a doll, by its pixels.
    std::map<int, const Picture*> dollOf;
    auto doll = [&](int handle) -> const Picture* {
        auto found = dollOf.find(handle);
        if (found != dollOf.end()) return found->second;
        const Picture p = PixelsOf(handle);
        const Picture* match = nullptr;
        for (const Picture& d : dolls)
            if (d.w == p.w && d.h == p.h && d.px == p.px) match = &d;
        return dollOf[handle] = match;
    };
    // How many of a doll's pixels, placed at (x, y), lie on a face.
    std::map<std::tuple<const Picture*, int, int, int, int, int, int>, int> covered;
    auto cover = [&](const Picture* d, int x, int y, const Face& f) {
        const auto key = std::make_tuple(d, x, y, f.x0, f.y0, f.x1, f.y1);
        auto found = covered.find(key);
        if (found != covered.end()) return found->second;
        int n = 0;
        for (int sy = f.y0; sy <= f.y1; ++sy)
            for (int sx = f.x0; sx <= f.x1; ++sx) n += d->Ink(sx - x, sy - y);
        return covered[key] = n;
    };

    // The scenes the dolls walk through.
    int facesPassed = 0;
    for (int number : {217, 412, 710, 721, 722, 723}) {
        SCOPED_TRACE("event " + std::to_string(number));
        NewGame();
        dollOf.clear();  // the scene loads its pictures anew
        Flag(number) = 1;
        Start(number);
        CEvent* e = game->eventList->currentEvent;
        ASSERT_NE(e, nullptr);
        int dollsDrawn = 0;
        std::set<std::tuple<int, int, int>> reported;  // step, doll's place, face
        StartDrawRecord();
        for (int f = 0; f < 6000 && game->eventList->currentEvent == e && game->system->scene == SCENE_EVENT; ++f) {
            ClearDrawRecord();
            EventFrame(f % 2 == 0 ? PAD_BUTTON1 : 0);
            if (game->eventList->currentEvent != e) break;  // ended: its portraits are gone
            // Each settled roster portrait's picture, with its face's box.
            std::map<int, int> slotIdOf;  // picture handle -> portrait id
            for (const PortraitSlot& s : e->portraits) {
                const int id = s.portraitId;
                if (s.fadeFrames > 20 && ((id >= 1 && id <= 99) || (id >= 1001 && id <= 1099)))
                    slotIdOf[e->PortraitPicture(id)] = id;
            }
            std::vector<Face> faces;  // the faces drawn so far in the frame
            for (const DrawCall& c : DrawRecord()) {
                auto portrait = slotIdOf.find(c.handle);
                if (portrait != slotIdOf.end() && (c.kind == DRAW_CALL_IMAGE || c.kind == DRAW_CALL_MIRRORED)) {
                    const int n = portrait->second % 1000;
                    const std::string path = test_support::LargePortraitPath(n);
                    ASSERT_FALSE(path.empty()) << n;
                    ASSERT_TRUE(places.count(path)) << path;
                    const test_support::FacePlace& place = places.at(path);
                    const int w = c.x2 - c.x1;
                    const double top = place.face[1], bottom = std::max(place.face[3], place.mouth[3]);
                    int x0 = int(place.face[0]), x1 = int(place.face[2]);
                    if (c.kind == DRAW_CALL_MIRRORED) std::tie(x0, x1) = std::make_tuple(w - 1 - x1, w - 1 - x0);
                    faces.push_back({c.x1 + x0, c.y1 + int(top), c.x1 + x1, c.y1 + int(bottom), portrait->second});
                    continue;
                }
                if (c.kind != DRAW_CALL_IMAGE && c.kind != DRAW_CALL_ROTATED) continue;
                const Picture* d = doll(c.handle);
                if (d == nullptr) continue;
                ++dollsDrawn;
                for (const Face& face : faces) {
                    ++facesPassed;
                    const int n = cover(d, c.x1, c.y1, face);
                    if (n > 0 && reported.insert({e->step, c.x1, face.id}).second)
                        ADD_FAILURE() << "step " << e->step << ": the doll at (" << c.x1 << ", " << c.y1 << ") covers "
                                      << n << " pixels of the face of " << face.id;
                }
            }
        }
        StopDrawRecord();
        EXPECT_GT(dollsDrawn, 0);
    }
    EXPECT_GT(facesPassed, 0);
}

}  // namespace puppets
