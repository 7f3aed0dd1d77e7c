// Factory of the story events of floors 5-9: maps each event number of the block to its class.
#include <utility>

#include "events/event_factory.h"
#include "events/story05_09/story05_09.h"

namespace story05_09 {
namespace {

// Every number of the set, ascending; the factory and the number table both
// follow from this one list.
using Numbers = std::integer_sequence<int, 510, 511, 512, 513, 514, 515, 516, 517, 520, 521, 610, 611, 612, 613,
                                      614, 615, 616, 619, 620, 700, 710, 711, 712, 713, 714, 715, 716, 717, 718,
                                      719, 720, 721, 722, 723, 729, 730, 810, 811, 812, 813, 814, 815, 816, 817,
                                      818, 819, 820, 821, 822, 823, 824, 825, 910, 911, 912, 913, 914, 915, 917,
                                      918, 919, 920, 921, 922, 923, 924, 925, 926, 929, 930, 931, 932, 933>;

template <int... Ns>
CEvent* MakeAny(std::integer_sequence<int, Ns...>, int wanted, CEventList* list, int x, int y, int extra) {
    CEvent* made = nullptr;
    ((made == nullptr && wanted == Ns ? (made = new CStoryEvent<Ns>(list, x, y, Ns, extra)) : made), ...);
    return made;
}

template <int... Ns>
constexpr std::size_t CountOf(std::integer_sequence<int, Ns...>) {
    return sizeof...(Ns);
}

template <int... Ns>
struct NumberTable {
    static constexpr int values[] = {Ns...};
};
template <int... Ns>
constexpr const int* TableOf(std::integer_sequence<int, Ns...>) {
    return NumberTable<Ns...>::values;
}

}  // namespace

const int* const kEventNumbers = TableOf(Numbers{});
const std::size_t kEventNumberCount = CountOf(Numbers{});

}  // namespace story05_09

CEvent* CreateStory5to9Event(CEventList* list, int x, int y, int number, int extra) {
    return story05_09::MakeAny(story05_09::Numbers{}, number, list, x, y, extra);
}
