// Factory of the basement events: maps each event number of floors 40-50 to its class.
#include "events/event_set.h"
#include "events/story30_50/basement.h"

namespace basement {
namespace {

// Every number of the set, ascending; the factory and the number table both
// follow from this one list.
using Set = EventSet<CBasementEvent, 4020, 4021, 4030, 4031, 4032, 4033, 4034, 4035, 4036, 4037, 4038,
                     4112, 4113, 4114, 4116, 4215, 4216, 4217, 4218, 4219, 4220, 4221,
                     4222, 4223, 4224, 4312, 4313, 4314, 4315, 4316, 4320, 4321, 4322, 4412,
                     4413, 4512, 4513, 4514, 4515, 4516, 4613, 4614, 4615, 4616, 4617, 4714,
                     4715, 4716, 4717, 4718, 4719, 4720, 4721, 4724, 4725, 4813, 4814, 4815,
                     4816, 4817, 4818, 4820, 4821, 4822, 4823, 4824, 4900, 4911, 4912, 4913,
                     4914, 4915, 4916, 4917, 4918, 4919, 4920, 4921, 5000, 5010, 5011, 5012,
                     5013, 5014, 5017, 5019, 5020, 5021, 5022, 5023>;

}  // namespace

const int* const kEventNumbers = Set::numbers;
const std::size_t kEventNumberCount = Set::count;

CEvent* CreateBasementEvent(CEventList* list, int x, int y, int number, int extra) {
    return Set::Create(list, x, y, number, extra);
}

}  // namespace basement
