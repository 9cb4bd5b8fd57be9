// The values of the PARAMETER item's pages as data: each value a slot (the
// kind, modes and sheet that show it, its line and columns, its shape and
// record bytes), held while edited as a typed value (a constant, or a
// reference: source and number). The fields, the keys and OK of the page
// (ParamPageFields, ParamPageCommit) read them.
#pragma once

#include "panel_ladder/ParamPageRules.h"

#include <string>

enum ParamShape : int {
    SHAPE_TIMER,      // four digits at 4-8, the point by the unit; a short reference at 4-7
    SHAPE_UNIT,       // the timer's unit at 9-11
    SHAPE_PACKED6,    // six digits at 4-9; a short reference at 4-7
    SHAPE_HUNDREDTHS, // dd.dd at 4-8 into a short cell (its third byte 0); a short reference at 4-7
    SHAPE_COMPARE,    // dd.dd at 4-8 into two bytes; a source and number at 4-7
    SHAPE_THRESHOLD,  // dd.dd at 4-8 into two bytes; a short reference at 4-7
    SHAPE_CAPPED,     // the sign at 4, five digits at 5-9 kept at most 32767; a nibble reference at 5-8
    SHAPE_SIGNED,     // the sign and five digits at 4-9 within low..high; a nibble reference at 5-8
    SHAPE_POINTED,    // the same around a point at `dot`
    SHAPE_GAIN,       // dd.dd at 5-9, the point at 7
    SHAPE_ADDRESS,    // four hexadecimal digits at 4-7, or DR and a number
};

struct ParamSlot {
    char prefix; // ' ' the one-letter kinds
    char letter;
    int modeLow, modeHigh;
    int sheet; // 0 either
    int line, first, last;
    int shape;
    int bytes[3]; // the record bytes, in order
    int low, high; // SHAPE_SIGNED and SHAPE_POINTED
    int dot;
};

// A slot's value as held: a constant (source -1) or a reference.
struct ParamHeld {
    int source = -1; // an index into the slot's sources
    std::string letters;
    int number = 0;
    long value = 0;
    bool minus = false;
    int unit = 0; // a timer's: 0 minutes, 1 seconds, 2 the point at 7, 3 at 6
};

bool SameParamKind(char rowPrefix, char rowLetter, const ParamRef& ref);
// The slot of the shown page that holds `cursor`; null for none.
const ParamSlot* FindParamSlot(const ParamRef& ref, int cursor);
// Every slot of the shown page, in turn.
template <typename F> void ForEachParamSlot(const ParamRef& ref, F f);
const ParamSlot* ParamSlots(int& count);
bool ParamSlotShows(const ParamSlot& slot, const ParamRef& ref);
// The value a slot's fields hold now.
ParamHeld ReadParamHeld(const PanelFieldEditor& held, const ParamSlot& slot);

template <typename F> void ForEachParamSlot(const ParamRef& ref, F f)
{
    int count = 0;
    const ParamSlot* slots = ParamSlots(count);
    for (int i = 0; i < count; ++i)
        if (ParamSlotShows(slots[i], ref))
            f(slots[i]);
}
