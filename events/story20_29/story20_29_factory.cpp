// Factory of the events of floors 20-29: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/event_set.h"
#include "events/story20_29/story20_29.h"

namespace story20_29 {
namespace {

// Every number of the set, ascending; the factory and the number table both
// follow from this one list.
using Set = EventSet<CSummitEvent, 2010, 2011, 2012, 2013, 2020, 2021, 2022, 2023, 2110, 2111, 2112, 2113,
                     2115, 2116, 2117, 2123, 2124, 2210, 2212, 2213, 2214, 2215, 2216, 2217,
                     2218, 2219, 2220, 2312, 2313, 2314, 2315, 2316, 2410, 2411, 2412, 2413,
                     2414, 2415, 2510, 2511, 2512, 2513, 2514, 2520, 2521, 2522, 2523, 2525,
                     2526, 2527, 2528, 2529, 2610, 2611, 2710, 2711, 2712, 2713, 2714, 2820,
                     2821, 2822, 2823, 2824, 2830, 2920, 2921, 2922, 2923>;

}  // namespace

const int* const kEventNumbers = Set::numbers;
const std::size_t kEventNumberCount = Set::count;

}  // namespace story20_29

CEvent* CreateF20to29Event(CEventList* list, int x, int y, int number, int extra) {
    return story20_29::Set::Create(list, x, y, number, extra);
}
