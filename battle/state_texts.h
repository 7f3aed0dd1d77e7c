// The texts of the battle's 200 states as the state lists show them: for
// each StateId either no text, one format, two formats chosen by the sign of
// the value, or plain texts chosen by the value; a state may begin with the
// name of a skill and end with the short name of a roster character.
#pragma once

#include <cstddef>

class CBattle;

enum StateTextKind : int {
    STATE_TEXT_NONE = 0,
    STATE_TEXT_ONE = 1,     // text, with or without "%d"
    STATE_TEXT_SIGNED = 2,  // text for a positive value, negativeText for a negative one
    STATE_TEXT_CHOICE = 3,  // choices by value 1, 2, 3 (no value printed)
};

struct StateTextRow {
    int stateId;
    int kind;
    int skillId;               // the skill whose name begins the text (0 none)
    const char* text;          // after the skill name
    const char* negativeText;  // STATE_TEXT_SIGNED
    const char* bottomText;    // when not null, the text of the bottom list
    const char* choices[3];    // STATE_TEXT_CHOICE: values 1, 2, 3
    int lastChoiceOpen;        // 1: values above the last choice use it
    int rosterNumber;          // when not 0: "(" + that character's short name + ")" follows
};

// The row of a StateId, or nullptr for a state without a text.
const StateTextRow* FindStateText(int stateId);
// Number of StateIds that have a text.
int CountStateTexts();

// Builds the format of a line of the state lists into out (empty when the
// state has no text for that value); returns 1 when there is a text.
// `bottom` selects the bottom list's text where the two differ.
int BuildStateText(CBattle* battle, int stateId, int value, int bottom, char* out, size_t size);
// The value a line prints: value * 6 / 5 for a raised statistic (10-16)
// when `skill363` is 1 or more, else the value itself.
int StateShownValue(int stateId, int value, int skill363);
// The colour of a line.
void StateTextColour(int stateId, int value, int* r, int* g, int* b);
