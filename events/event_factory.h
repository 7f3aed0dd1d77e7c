// Event number to class. Each event set serves its block of numbers with a
// factory function of its own, in its own directory; the set factories
// return nullptr for a number they have no class for.
//
// A set adds the class of event NNN in a file of its own:
//   class CEventNNN : public CEvent {
//   public:
//       CEventNNN(CEventList* list, int x, int y, int number, int extra = 0) {
//           InitEventClass(*this, list, x, y, number, extra);  // constants from the class table
//       }
//       EventResult Run() override;  // the script, on the kit of script_kit.h
//   };
// and one case to its set's factory: case NNN: return new CEventNNN(list, x, y, number, extra);
#pragma once

class CEvent;
class CEventList;

using EventFactory = CEvent* (*)(CEventList* list, int x, int y, int number, int extra);

// Gimmick events 1-29, 72, 92-99 and the test event 10001 (events/gimmicks/).
CEvent* CreateGimmickEvent(CEventList* list, int x, int y, int number, int extra);
// Town events 30-71 and the story events of floor 1, 100-199 (events/town_story01_04/).
CEvent* CreateTownF1to4Event(CEventList* list, int x, int y, int number, int extra);
// The story events of floors 2-4, 200-499 (events/story02_04/).
CEvent* CreateStory2to4Event(CEventList* list, int x, int y, int number, int extra);
// The story events of floors 5-9, 500-999 (events/story05_09/).
CEvent* CreateStory5to9Event(CEventList* list, int x, int y, int number, int extra);
// Floors 10-19, 1000-1922 (events/story10_19/).
CEvent* CreateF10to19Event(CEventList* list, int x, int y, int number, int extra);
// Floors 20-29, 2010-2923 (events/story20_29/).
CEvent* CreateF20to29Event(CEventList* list, int x, int y, int number, int extra);
// Floor 30 and the basement floors, 3020-5023 (events/story30_50/).
CEvent* CreateF30BasementEvent(CEventList* list, int x, int y, int number, int extra);

// The set factory that serves a number's block; nullptr outside every block.
EventFactory EventFactoryFor(int number);

// Creates the event of a number that has a class, through its set's
// factory; nullptr for any other number or when the set has no class yet.
CEvent* CreateEvent(CEventList* list, int x, int y, int number, int extra);

// Test support: a factory consulted before the set factories (nullptr: none).
void SetEventFactoryOverride(EventFactory factory);
