// The pictures a scene shows beside its speakers leave their faces clear:
// an event is played to its end (decide on every other frame, battles won
// at once; one still running after 20,000 frames fails, naming its step)
// and every frame's draws are held against the faces on screen.
// A picture drawn after a settled portrait may not lay its ink on that
// portrait's face (the columns of the face's box, from above the eyes down
// to the mouth's bottom); a portrait drawn after a picture whose figure has
// a face (the generator says where, as it says for the portraits) may not
// lay its ink on the figure's face. Each set's test file holds only the
// table of the pictures its events show (a PicturesTable).
#pragma once

#include <map>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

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

// How an event is set up before it starts (on a new game): flags to set
// (its own flag is set to 1 in any case) and items owned.
struct EventSetup {
    std::vector<std::pair<int, int>> flags = {};  // (flag, value)
    std::vector<std::pair<int, int>> items = {};  // (item, count)
};
using EventSetups = std::map<int, EventSetup>;  // by event

// A story set's table of the pictures its events show, made at namespace
// scope: it registers the set's test, SUITE.NoPictureCoversASpeakersFace,
// which plays every event of every row and fails naming the event, the
// step, the picture and the face covered. Each row's picture must be drawn
// in each of its events.
class PicturesTable {
public:
    PicturesTable(const char* suite, std::vector<ShownPicture> pictures, EventSetups setups = {},
                  std::source_location where = std::source_location::current());
    PicturesTable(const PicturesTable&) = delete;  // the test registered reads this one
    PicturesTable& operator=(const PicturesTable&) = delete;

private:
    std::vector<ShownPicture> pictures_;
    EventSetups setups_;
};

}  // namespace picture_faces
