// Factory of the events of floors 10-19: maps each event number of the block to its class.
#include "events/event_factory.h"
#include "events/event_set.h"
#include "events/story10_19/story10_19.h"

namespace story10_19 {
namespace {

// Every number of the set, ascending; the factory and the number table both
// follow from this one list.
using Set = EventSet<CTreeEvent, 1000, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                     1021, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121,
                     1122, 1123, 1124, 1125, 1126, 1127, 1130, 1140, 1141, 1142, 1143, 1144, 1145,
                     1210, 1211, 1212, 1213, 1214, 1216, 1217, 1300, 1310, 1311, 1312, 1313, 1314,
                     1315, 1316, 1317, 1350, 1352, 1410, 1411, 1412, 1413, 1415, 1416, 1417, 1420,
                     1510, 1511, 1512, 1600, 1610, 1611, 1612, 1613, 1614, 1615, 1710, 1810,
                     1811, 1812, 1900, 1910, 1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918,
                     1919, 1920, 1921, 1922>;

}  // namespace

const int* const kEventNumbers = Set::numbers;
const std::size_t kEventNumberCount = Set::count;

}  // namespace story10_19

CEvent* CreateF10to19Event(CEventList* list, int x, int y, int number, int extra) {
    return story10_19::Set::Create(list, x, y, number, extra);
}
