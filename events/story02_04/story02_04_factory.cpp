// Factory of the story events of floors 2-4: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/event_set.h"
#include "events/story02_04/story02_04.h"

namespace story02_04 {
namespace {

// Every number of the set, ascending; the factory and the number table both
// follow from this one list.
using Set = EventSet<CFloorEvent, 200, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 300,
                     310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323,
                     324, 325, 326, 327, 400, 410, 411, 412, 413, 415, 416, 417, 418, 419,
                     420, 421, 422, 424, 425, 426, 427, 428>;

}  // namespace

const int* const kEventNumbers = Set::numbers;
const std::size_t kEventNumberCount = Set::count;

}  // namespace story02_04

CEvent* CreateStory2to4Event(CEventList* list, int x, int y, int number, int extra) {
    return story02_04::Set::Create(list, x, y, number, extra);
}
