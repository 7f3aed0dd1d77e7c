// Factory of the story events of floors 5-9: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/event_set.h"
#include "events/story05_09/story05_09.h"

namespace story05_09 {
namespace {

// Every number of the set, ascending; the factory and the number table both
// follow from this one list.
using Set = EventSet<CStoryEvent, 510, 511, 512, 513, 514, 515, 516, 517, 520, 521, 610, 611, 612, 613,
                     614, 615, 616, 619, 620, 700, 710, 711, 712, 713, 714, 715, 716, 717, 718,
                     719, 720, 721, 722, 723, 729, 730, 810, 811, 812, 813, 814, 815, 816, 817,
                     818, 819, 820, 821, 822, 823, 824, 825, 910, 911, 912, 913, 914, 915, 917,
                     918, 919, 920, 921, 922, 923, 924, 925, 926, 929, 930, 931, 932, 933>;

}  // namespace

const int* const kEventNumbers = Set::numbers;
const std::size_t kEventNumberCount = Set::count;

}  // namespace story05_09

CEvent* CreateStory5to9Event(CEventList* list, int x, int y, int number, int extra) {
    return story05_09::Set::Create(list, x, y, number, extra);
}
