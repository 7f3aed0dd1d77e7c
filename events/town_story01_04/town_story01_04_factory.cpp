// Factory of the town events and the events of floors 1-4: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/event_set.h"
#include "events/town_story01_04/story_script.h"

namespace {

// Every number of the set, ascending.
using Set = EventSet<CStoryEvent, 30, 31, 32, 33, 34, 35, 37, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
                     60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71, 100, 110, 111, 112, 113, 114, 115,
                     116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 127, 130, 131, 132, 133, 134,
                     140>;

}  // namespace

CEvent* CreateTownF1to4Event(CEventList* list, int x, int y, int number, int extra) {
    return Set::Create(list, x, y, number, extra);
}
