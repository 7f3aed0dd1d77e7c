// Headless platform for the event framework tests, and the shared helpers.
#include "events_env.h"

#include <gtest/gtest.h>

#include "archive/archive_fs.h"
#include "events/event_classes.h"
#include "platform/platform.h"
#include "tests/support/headless_platform.h"

namespace {

::testing::Environment* const kPlatform =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessPlatform());

}  // namespace

// Number of ProbeEvents alive now, which lets a test see that the event list deletes what it
// replaces or drops.
int ProbeEvent::liveCount = 0;

ProbeEvent::ProbeEvent(CEventList* list, int x, int y, int number, int extraArg) {
    InitEventClass(*this, list, x, y, number, extraArg);
    ++liveCount;
}

ProbeEvent::~ProbeEvent() { --liveCount; }

CEvent* MakeProbeEvent(CEventList* list, int x, int y, int number, int extra) {
    return new ProbeEvent(list, x, y, number, extra);
}

ProbeFactoryScope::ProbeFactoryScope() { SetEventFactoryOverride(MakeProbeEvent); }
// Null goes in here, not the override that was set before, so an inner scope that ends also ends
// the effect of an outer one.
ProbeFactoryScope::~ProbeFactoryScope() { SetEventFactoryOverride(nullptr); }
