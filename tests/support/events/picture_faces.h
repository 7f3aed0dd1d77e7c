// The pictures a scene shows beside its speakers leave their faces clear:
// an event is played to its end (decide on every other frame, battles won
// at once) and every frame's draws are held against the faces on screen.
// A picture drawn after a settled portrait may not lay its ink on that
// portrait's face (the columns of the face's box, from above the eyes down
// to the mouth's bottom); a portrait drawn after a picture whose figure has
// a face (the generator says where, as it says for the portraits) may not
// lay its ink on the figure's face. Each set's test gives the table of the
// pictures its events show.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/face_places.h"
#include "tests/support/story_env.h"

namespace picture_faces {

// A face a picture is known to cover in an event, not mended yet: "roster
// N" (the picture lies over that portrait's face) or "figure" (the
// portraits lie over the figure's). The test fails when it no longer does,
// so that the row goes once the picture is mended.
struct KnownCover {
    int event;
    std::string whose;
};
// A picture the events show, and the events that show it. A veil is an
// event's step in which the picture covers the whole scene on purpose (it
// comes up over the speakers and fades off them again).
struct ShownPicture {
    std::string path;
    std::vector<int> events;
    std::vector<std::pair<int, int>> veils = {};  // (event, step)
    std::vector<KnownCover> known = {};
};

// How an event is set up before it starts: flags to set (its own flag is
// set to 1 in any case).
using EventFlags = std::map<int, std::vector<std::pair<int, int>>>;

// A picture's pixels, read once.
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    int Alpha(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h ? int(px[size_t(y) * w + x] >> 24) : 0;
    }
};

class PictureFacesTest : public StoryTest {
protected:
    // Plays every event of every row and fails naming the event, the step,
    // the picture and the face covered. Each row's picture must be drawn in
    // each of its events.
    void ExpectFacesClear(const std::vector<ShownPicture>& pictures, const EventFlags& flags = {});

private:
    struct Face {
        int x0, y0, x1, y1;
        std::string whose;
        const ShownPicture* row;  // a figure's face: its picture's row
    };
    void PlayAndHold(int number, const std::vector<ShownPicture>& pictures, const EventFlags& flags,
                     std::set<std::string>& drawn, std::set<std::string>& knownSeen);
    // Pixels of the picture, its alpha scaled by the draw's blend, that lie
    // on the face (placed as the draw places it).
    int Covered(int handle, const Pixels& p, int x1, int y1, int x2, int y2, bool mirrored, int alpha, const Face& f);

    std::map<std::string, test_support::FacePlace> portraitFaces_, figureFaces_;
    std::map<std::string, Pixels> shown_;  // by path
    std::map<std::tuple<int, int, int, int, int, int, int, int, int>, int> covered_;
};

}  // namespace picture_faces
