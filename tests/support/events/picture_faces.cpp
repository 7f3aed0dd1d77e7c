/*
 * Holds every frame of a played event against the faces in it, by counting inked pixels of one
 * recorded draw that fall on a face laid down earlier in the same frame. The registered test first
 * keeps a pixel copy of each row's picture, then plays each event once and lets the plays fill two
 * sets, which it checks against the rows at the end. A portrait is recognised by the handle the
 * event gives for it, a row's picture by comparing pixels. Draws are walked in recorded order,
 * since only a later draw can cover an earlier one.
 */
#include "tests/support/events/picture_faces.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>

#include "app/system.h"
#include "battle/battle.h"
#include "events/event_list.h"
#include "platform/platform.h"
#include "tables/equip_list.h"
#include "tests/support/face_places.h"
#include "tests/support/headless_platform.h"
#include "tests/support/story_env.h"

namespace picture_faces {

namespace {

// A pixel whose alpha, scaled by its draw's blend, is above this covers
// what lies under it.
constexpr int kInk = 24;

// A picture's pixels, read once.
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // A point outside the picture counts as clear, so callers need no bounds check of their own.
    // Alpha is the top byte of the 32-bit pixel.
    int Alpha(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h ? int(px[size_t(y) * w + x] >> 24) : 0;
    }
};

// Copies the pixels, so the result stays valid after the handle is deleted, as TestBody does at
// once. When no pixels are returned px stays empty, which TestBody treats as fatal.
Pixels PixelsOf(int handle) {
    Pixels p;
    const uint32_t* px = GetImagePixels(handle, &p.w, &p.h);
    if (px != nullptr) p.px.assign(px, px + size_t(p.w) * p.h);
    return p;
}

// The alpha a draw lays its picture down with.
int DrawAlpha(const DrawCall& c) {
    if (c.blendMode == BLEND_NONE) return 255;
    // Only these two modes scale by blendParam. Any other mode counts as fully opaque, so its ink
    // is judged by the picture's own alpha alone.
    if (c.blendMode == BLEND_ALPHA || c.blendMode == BLEND_ADD) return std::clamp(c.blendParam, 0, 255);
    return 255;
}

bool DrawsAPicture(const DrawCall& c) {
    return c.kind == DRAW_CALL_IMAGE || c.kind == DRAW_CALL_MIRRORED || c.kind == DRAW_CALL_STRETCHED ||
           c.kind == DRAW_CALL_ROTATED;
}

// A face box of a picture (its columns, from above the eyes down to the
// mouth's bottom) where a draw of that picture puts it on the screen.
struct Box {
    // Screen corners that both belong to the box, unlike a draw's x2 and y2, which lie one past
    // its last pixel.
    int x0, y0, x1, y1;
};
// Scales the face by the draw's size and moves it to the draw's corner. Columns 10 to 30 of a
// picture 100 wide, drawn from x 200 to 400, land on 220 to 260; mirrored they become 69 to 89
// first and land on 338 to 378.
Box FaceOnScreen(const test_support::FacePlace& place, const DrawCall& c, int w, int h) {
    const double sx = w > 0 ? double(c.x2 - c.x1) / w : 1.0, sy = h > 0 ? double(c.y2 - c.y1) / h : 1.0;
    double x0 = place.face[0], x1 = place.face[2];
    const double top = place.face[1], bottom = std::max(place.face[3], place.mouth[3]);
    // The new ends are computed into a temporary tuple before either is assigned, and they swap
    // sides so that x0 stays the left one.
    if (c.kind == DRAW_CALL_MIRRORED) std::tie(x0, x1) = std::make_tuple(w - 1 - x1, w - 1 - x0);
    return {c.x1 + int(x0 * sx), c.y1 + int(top * sy), c.x1 + int(x1 * sx), c.y1 + int(bottom * sy)};
}

// The test a table registers.
class PictureFacesTest : public StoryTest {
public:
    PictureFacesTest(const std::vector<ShownPicture>& pictures, const EventSetups& setups)
        : pictures_(pictures), setups_(setups) {}
    void TestBody() override;

private:
    struct Face {
        int x0, y0, x1, y1;
        std::string whose;
        const ShownPicture* row;  // a figure's face: its picture's row
    };
    void PlayAndHold(int number, std::set<std::string>& drawn, std::set<std::string>& knownSeen);
    // Pixels of the picture, its alpha scaled by the draw's blend, that lie
    // on the face (placed as the draw places it).
    int Covered(int handle, const Pixels& p, int x1, int y1, int x2, int y2, bool mirrored, int alpha, const Face& f);

    // Both are references into the PicturesTable that registered the test, which therefore has to
    // outlive the run.
    const std::vector<ShownPicture>& pictures_;
    const EventSetups& setups_;
    std::map<std::string, test_support::FacePlace> portraitFaces_, figureFaces_;
    std::map<std::string, Pixels> shown_;  // by path
    // Counts already made by Covered, kept across frames and events.
    std::map<std::tuple<int, int, int, int, int, int, int, int, int>, int> covered_;
};

int PictureFacesTest::Covered(int handle, const Pixels& p, int x1, int y1, int x2, int y2, bool mirrored, int alpha,
                              const Face& f) {
    // Two entries pack a pair each: alpha 128 mirrored gives 257, and a face corner at (120, 45)
    // gives 120045. The second stays unambiguous while f.y0 lies in 0 to 999. Whatever else comes
    // to influence the count has to join the key.
    const auto key = std::make_tuple(handle, x1, y1, x2 - x1, y2 - y1, alpha * 2 + int(mirrored), f.x0 * 1000 + f.y0,
                                     f.x1, f.y1);
    // A picture that stands still repeats the same draw on frame after frame, so its pixels are
    // walked only the first time.
    auto found = covered_.find(key);
    if (found != covered_.end()) return found->second;
    int n = 0;
    const int dw = x2 - x1, dh = y2 - y1;
    // A draw without area covers nothing, and the divisions below need both sizes above zero.
    if (dw > 0 && dh > 0) {
        // Walks only where the face and the draw overlap; the face's last row and column count,
        // the draw's y2 and x2 do not.
        for (int sy = std::max(f.y0, y1); sy <= std::min(f.y1, y2 - 1); ++sy)
            for (int sx = std::max(f.x0, x1); sx <= std::min(f.x1, x2 - 1); ++sx) {
                // Finds the picture's pixel behind a screen pixel. With 100 columns drawn across
                // 200, offset 51 reads column 25, or 74 when mirrored.
                int px = int(int64_t(sx - x1) * p.w / dw);
                const int py = int(int64_t(sy - y1) * p.h / dh);
                if (mirrored) px = p.w - 1 - px;
                // Adds one where the scaled alpha passes kInk: at a draw alpha of 128, a pixel of
                // alpha 48 scales to 24 and is left out, one of alpha 50 scales to 25 and counts.
                n += p.Alpha(px, py) * alpha / 255 > kInk;
            }
    }
    return covered_[key] = n;
}

void PictureFacesTest::TestBody() {
    const std::vector<ShownPicture>& pictures = pictures_;
    portraitFaces_ = test_support::FacePlaces();
    figureFaces_ = test_support::FacePlaces("/Event/");
    for (const ShownPicture& row : pictures) {
        // The handle serves only to read the pixels. The game draws with handles of its own, which
        // PlayAndHold matches to these copies.
        const int handle = LoadImage(row.path.c_str(), 0);
        ASSERT_GT(handle, 0) << row.path;
        shown_[row.path] = PixelsOf(handle);
        DeleteImage(handle);
        ASSERT_FALSE(shown_[row.path].px.empty()) << row.path;
    }
    // An event named by several rows is played once, and that play serves all of them.
    std::set<int> events;
    for (const ShownPicture& row : pictures) events.insert(row.events.begin(), row.events.end());
    std::set<std::string> drawn, knownSeen;  // "path event", "path event whose"
    // A fatal assertion inside a play leaves only that play, so the remaining events still run.
    for (int number : events) PlayAndHold(number, drawn, knownSeen);
    for (const ShownPicture& row : pictures) {
        for (int number : row.events)
            EXPECT_TRUE(drawn.count(row.path + " " + std::to_string(number)))
                << "event " << number << " never drew " << row.path;
        for (const KnownCover& k : row.known)
            EXPECT_TRUE(knownSeen.count(row.path + " " + std::to_string(k.event) + " " + k.whose))
                << "event " << k.event << ": " << row.path << " no longer covers the face of " << k.whose
                << " (drop it from the known covers)";
    }
}

void PictureFacesTest::PlayAndHold(int number, std::set<std::string>& drawn, std::set<std::string>& knownSeen) {
    SCOPED_TRACE("event " + std::to_string(number));
    const std::vector<ShownPicture>& pictures = pictures_;
    NewGame();
    // This flag and the setup's values are written after NewGame and before Start, so that they
    // are in place when the event begins.
    Flag(number) = 1;
    auto setup = setups_.find(number);
    if (setup != setups_.end()) {
        for (const auto& [flag, value] : setup->second.flags) Flag(flag) = value;
        for (const auto& [item, count] : setup->second.items) CEquipList::ownedCount[item] = count;
    }
    Start(number);
    CSystem& sys = *game->system;
    CEventList& list = *game->eventList;
    // Kept to notice the end: the event is over once currentEvent is no longer this pointer, and
    // from then on e must not be read.
    CEvent* e = list.currentEvent;
    ASSERT_NE(e, nullptr);
    // Which row's picture a handle shows (by its pixels), which portrait.
    std::map<int, const ShownPicture*> rowOf;
    std::map<int, Pixels> pixels;
    // Gives the row whose picture a handle shows, or null. The size is compared first, so pixels
    // are fetched only for likely handles, and a null answer is remembered too, so that an
    // unrelated picture is compared just once.
    auto row = [&](int handle) -> const ShownPicture* {
        auto found = rowOf.find(handle);
        if (found != rowOf.end()) return found->second;
        const ShownPicture* match = nullptr;
        int w = 0, h = 0;
        GetImageSize(handle, &w, &h);
        for (const ShownPicture& r : pictures) {
            const Pixels& s = shown_[r.path];
            if (s.w != w || s.h != h) continue;
            if (pixels.count(handle) == 0) pixels[handle] = PixelsOf(handle);
            if (pixels[handle].px == s.px) match = &r;
        }
        return rowOf[handle] = match;
    };
    std::set<std::tuple<int, std::string, std::string>> reported;  // step, picture, face
    // n pixels of the face of `whose` covered, in the row's picture (by it,
    // or over its figure by the portrait `by`).
    auto report = [&](const ShownPicture& r, const std::string& whose, const std::string& by, int n) {
        if (n == 0) return;
        // A known cover is noted as seen instead of failing, at whatever step of the event it
        // happens. TestBody later demands that each one was seen.
        for (const KnownCover& k : r.known)
            if (k.event == number && k.whose == whose) {
                knownSeen.insert(r.path + " " + std::to_string(number) + " " + whose);
                return;
            }
        // A cover that lasts 60 frames of a step fails once, not 60 times. The portrait's path is
        // part of the key, so two portraits over one figure are reported separately.
        if (!reported.insert({e->step, r.path, whose + by}).second) return;
        if (by.empty())
            ADD_FAILURE() << "step " << e->step << ": " << r.path << " covers " << n << " pixels of the face of " << whose;
        else
            ADD_FAILURE() << "step " << e->step << ": " << by << " is drawn over " << n << " pixels of the face of the "
                          << "figure of " << r.path;
    };
    // PICTURES_SHOTS=dir keeps, for a look, every tenth frame of a step that
    // draws a row's picture (EVENT-STEP-FRAME.png, frames of the step).
    const char* shots = std::getenv("PICTURES_SHOTS");
    std::optional<test_support::Rasterising> rasterising;
    if (shots != nullptr) rasterising.emplace();
    std::map<int, int> shownFrames;  // by step: frames that drew a row's picture
    // Played to its end; the bound only stops an event that never ends,
    // which fails.
    constexpr int kFramesAtMost = 20000;
    bool ended = false;
    // Nothing between here and StopDrawRecord returns from the function. A fatal assertion added
    // to the loop would leave the recording on.
    StartDrawRecord();
    for (int f = 0; f < kFramesAtMost && !ended; ++f) {
        if (sys.scene == SCENE_BATTLE) {  // won at once: the battle hands the event its next step
            game->battle->Reset();
            sys.scene = SCENE_EVENT;
            sys.sceneTimer = 0;
            continue;
        }
        // Cleared before each frame, so that faces of the last frame are not held against draws of
        // this one.
        ClearDrawRecord();
        // The button is let go on odd frames, which makes each press a new one.
        EventFrame(f % 2 == 0 ? PAD_BUTTON1 : 0);
        ended = list.currentEvent != e;  // then its portraits are gone
        if (ended || sys.scene != SCENE_EVENT) continue;
        // Each settled roster portrait's picture and whose it is.
        std::map<int, int> portraitOf;  // picture handle -> portrait id
        for (const PortraitSlot& s : e->portraits) {
            const int id = s.portraitId;
            // Both id ranges stand for a roster number, taken below as id % 1000, so 7 and 1007
            // share one face. A portrait that has not settled stays out of the map and is handled
            // like any other picture.
            if (s.fadeFrames > 20 && ((id >= 1 && id <= 99) || (id >= 1001 && id <= 1099)))
                portraitOf[e->PortraitPicture(id)] = id;
        }
        std::vector<Face> portraitFaces, figureFaces;  // drawn so far in the frame
        bool shown = false;
        for (const DrawCall& c : DrawRecord()) {
            if (!DrawsAPicture(c)) continue;
            const bool mirrored = c.kind == DRAW_CALL_MIRRORED;
            auto portrait = portraitOf.find(c.handle);
            if (portrait != portraitOf.end()) {
                const std::string path = test_support::LargePortraitPath(portrait->second % 1000);
                auto place = portraitFaces_.find(path);
                if (place == portraitFaces_.end()) {
                    ADD_FAILURE() << "no face known for " << path;
                    continue;
                }
                if (pixels.count(c.handle) == 0) pixels[c.handle] = PixelsOf(c.handle);
                const Pixels& p = pixels[c.handle];
                // A portrait is held only against figures drawn before it, never against other
                // portraits.
                for (const Face& face : figureFaces)
                    report(*face.row, "figure", path,
                           Covered(c.handle, p, c.x1, c.y1, c.x2, c.y2, mirrored, DrawAlpha(c), face));
                const Box b = FaceOnScreen(place->second, c, p.w, p.h);
                portraitFaces.push_back({b.x0, b.y0, b.x1, b.y1, "roster " + std::to_string(portrait->second % 1000), nullptr});
                continue;
            }
            const ShownPicture* r = row(c.handle);
            if (r == nullptr) continue;
            shown = true;
            // Counts as drawn however faint the draw is, and also in a veil's step.
            drawn.insert(r->path + " " + std::to_string(number));
            // Leaving here skips both directions: the veil's ink is not held against the
            // portraits, and its own figure is not added for later portraits to cover.
            if (std::find(r->veils.begin(), r->veils.end(), std::make_pair(number, e->step)) != r->veils.end())
                continue;
            const Pixels& p = shown_[r->path];
            for (const Face& face : portraitFaces)
                report(*r, face.whose, "", Covered(c.handle, p, c.x1, c.y1, c.x2, c.y2, mirrored, DrawAlpha(c), face));
            auto place = figureFaces_.find(r->path);
            // A figure drawn at alpha 24 or less is too faint to have a face that could be
            // covered.
            if (place != figureFaces_.end() && DrawAlpha(c) > kInk) {
                const Box b = FaceOnScreen(place->second, c, p.w, p.h);
                figureFaces.push_back({b.x0, b.y0, b.x1, b.y1, "figure", r});
            }
        }
        // The counter moves only on frames that showed a row's picture, being the last operand, so
        // the 1st, 11th and 21st such frame of a step are saved.
        if (shots != nullptr && shown && shownFrames[e->step]++ % 10 == 0)
            SaveScreenPng((std::string(shots) + "/" + std::to_string(number) + "-" + std::to_string(e->step) + "-" +
                           std::to_string(e->stepFrame) + ".png")
                              .c_str());
    }
    StopDrawRecord();
    // Only an event that is still current may be asked for its step.
    if (!ended)
        ADD_FAILURE() << "event " << number << " has not ended after " << kFramesAtMost << " frames: it stands at step "
                      << e->step << ", its frame " << e->stepFrame
                      << (sys.scene == SCENE_EVENT ? "" : ", in scene " + std::to_string(sys.scene));
}

}  // namespace

// The factory captures this, so the table must stay in place until the tests have run. GoogleTest
// takes the fixture class from the factory's return type, and the caller's source location makes
// the test point to the table's file rather than here.
PicturesTable::PicturesTable(const char* suite, std::vector<ShownPicture> pictures, EventSetups setups,
                             std::source_location where)
    : pictures_(std::move(pictures)), setups_(std::move(setups)) {
    ::testing::RegisterTest(suite, "NoPictureCoversASpeakersFace", nullptr, nullptr, where.file_name(), int(where.line()),
                            [this]() -> PictureFacesTest* { return new PictureFacesTest(pictures_, setups_); });
}

}  // namespace picture_faces
