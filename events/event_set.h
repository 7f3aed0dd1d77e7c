// An event set's factory and its table of numbers, both from the one list of
// its numbers: a set's factory file names its class template and its numbers,
//   using Set = EventSet<CFloorEvent, 200, 210, 211>;
// and serves Set::Create and Set::numbers.
#pragma once

#include <cstddef>

class CEvent;
class CEventList;

template <template <int> class Event, int... Ns>
struct EventSet {
    // Every number of the set, as listed (ascending).
    static constexpr int numbers[] = {Ns...};
    static constexpr std::size_t count = sizeof...(Ns);
    // The event of a number of the set; nullptr for any other number.
    static CEvent* Create(CEventList* list, int x, int y, int number, int extra) {
        CEvent* made = nullptr;
        ((made == nullptr && number == Ns ? (made = new Event<Ns>(list, x, y, Ns, extra)) : made), ...);
        return made;
    }
};
