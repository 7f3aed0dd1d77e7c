// The class constants of every event number: whether its class takes the
// extra argument, and its blocksPush, triggerKind and mapSymbol values.
// Event class constructors store them through InitEventClass.
#pragma once

struct EventClassInfo {
    int number;
    bool takesExtra;
    int blocksPush;
    int triggerKind;
    int mapSymbol;
};

// Row of an event number that has a class; nullptr for every other number.
const EventClassInfo* FindEventClassInfo(int number);
// Whether an event number has a class.
bool IsEventNumber(int number);
// Every event number that has a class, ascending.
int EventClassCount();
const EventClassInfo& EventClassAt(int index);
