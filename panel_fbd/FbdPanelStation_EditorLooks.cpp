// The block editor's looks: one row per kind and mode (see FbdPanelStation_EditorLooks.h).
#include "panel_fbd/FbdPanelStation_EditorLooks.h"

#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using Texts = std::initializer_list<std::pair<int, const char*>>;

// Builds a picture from glyphs with a code of their own and from texts, which are spelled out one
// character per cell. {{23, "AND"}} becomes 312 in cell 23, 325 in 24 and 315 in 25, each being
// the character code plus 247.
std::vector<FbdLookPut> Pic(std::initializer_list<FbdLookPut> puts, Texts texts = {})
{
    // The puts are copied because an initializer list's storage lasts no longer than the call that
    // spelled it, while the result is kept in the table.
    std::vector<FbdLookPut> all(puts);
    // Each text runs on to its terminating zero, so an empty one adds nothing. There is no check
    // against the end of a display line: a text too long for its line would run into the first
    // cells of the next, since lines start 16 cells apart.
    for (const auto& t : texts)
        for (int i = 0; t.second[i]; ++i)
            all.push_back({t.first + i, LookChar(t.second[i])});
    return all;
}

// Four glyphs from a cell.
std::vector<FbdLookPut> Run(int cell, int a, int b, int c, int d, std::vector<FbdLookPut> more = {})
{
    std::vector<FbdLookPut> all = {{cell, a}, {cell + 1, b}, {cell + 2, c}, {cell + 3, d}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Puts b behind a in one list. The first list is taken by value, so the calls can be nested
// without changing a list the caller still holds. Cells are not compared: two parts that name the
// same cell both stay in the result, so the parts should cover different cells.
std::vector<FbdLookPut> Join(std::vector<FbdLookPut> a, const std::vector<FbdLookPut>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A block of a mode without values: the "off" picture, its letter in 55
// (54 for the counter) and the box closed on line 3.
std::vector<FbdLookPut> Closed(int letterCell, char letter)
{
    return Join(Join(Run(22, 266, 512, 486, 408), Run(38, 266, 512, 486, 408)),
                {{letterCell, LookChar(letter)}, {52, 472}});
}

std::vector<FbdLookPut> CounterPic(std::vector<FbdLookPut> mode)
{
    return Join(Join(Join(Run(6, 342, 408, 408, 408), Run(22, 342, 342, 805, 408)), Run(38, 342, 342, 342, 408)),
                mode);
}

#define OUT_LEFT {477, 371, 407, 472}
#define GATE {477, 407, 407, 372}
#define ONE_IN {477, 407, 371, 472}
#define VALUE_ONE {477, 407, 371, 372}
#define VALUE_THREE {373, 407, 407, 372}

// The table is built on the first call and not changed afterwards, so pointers to its rows stay
// good for the rest of the run. Lookups hand out such pointers, which is why it must not be copied
// or grown later.
const std::vector<FbdEditorLook>& Looks()
{
    // A row gives kind, mode, box glyphs, pins, source place, value flag and extra glyphs. Pins
    // are numbered from 1 downwards, with 0 for a line without one. Mode -1 serves the modes that
    // have no row of their own; a kind lacking such a row, like the timer, has no look outside its
    // listed modes.
    static const std::vector<FbdEditorLook> looks = {
        // Outputs: a closed box, the input on line 2 (PWM and shift their own).
        {ELEM_PWM, 1, {373, 407, 407, 372}, {1, 2, 3, 4}, SOURCE_AT_ONE, false, {}},
        {ELEM_PWM, -1, {373, 371, 371, 472}, {1, 0, 0, 0}, SOURCE_AT_ONE, false, {}},
        {ELEM_SHIFT, -1, {477, 407, 407, 472}, {0, 1, 2, 0}, SOURCE_AT_ONE, false, {}},
        {0, -1, OUT_LEFT, {0, 0, 1, 0}, SOURCE_AT_ONE, false, {}},

        {ELEM_PULSE, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false,
         Join(Join(Pic({}, {{6, "P"}}), Run(22, 265, 342, 265, 342)), Run(38, 266, 486, 267, 342))},
        {ELEM_RS, -1, {477, 407, 407, 472}, {0, 1, 2, 0}, SOURCE_AT_ONE, false, Pic({}, {{24, "S"}, {40, "R"}})},
        // The edge blocks' letter stands inside the box, clear of the source.
        {ELEM_DIF, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false, Pic({}, {{23, "D"}})},
        {ELEM_DDIF, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false, Pic({}, {{23, "d"}})},

        {ELEM_TIMER, 0, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Run(22, 266, 512, 486, 408), Run(38, 342, 268, 805, 408))},
        {ELEM_TIMER, 1, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 265, 266, 486, 408), Run(38, 342, 342, 342, 266)), Run(54, 342, 342, 266, 408))},
        {ELEM_TIMER, 2, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 267, 342), Run(38, 342, 342, 342, 342)), Run(54, 266, 486, 269, 408))},
        {ELEM_TIMER, 3, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 267, 342), Run(38, 342, 342, 342, 342)), Run(54, 342, 342, 270, 408))},
        {ELEM_TIMER, 4, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Run(22, 266, 486, 486, 408), Run(38, 266, 267, 266, 408))},
        {ELEM_TIMER, 5, {477, 407, 407, 372}, {0, 1, 2, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 486, 408), Run(38, 342, 342, 342, 408)), Run(54, 266, 267, 266, 408))},
        {ELEM_TIMER, 6, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Join(Join(Run(22, 266, 486, 486, 408), Run(38, 266, 408, 266, 408)), {{54, 296}, {55, 297}})},
        {ELEM_TIMER, 7, {477, 407, 371, 472}, {0, 1, 0, 0}, SOURCE_RIGHT, false,
         Join(Join(Run(22, 266, 512, 486, 408), Run(38, 266, 512, 486, 408)), {{54, 331}})},

        {ELEM_COUNTER, 1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic({{55, 309}})},
        {ELEM_COUNTER, 2, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic(Pic({}, {{56, "PD"}}))},
        {ELEM_COUNTER, 3, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic(Pic({{55, 309}}, {{56, "PD"}}))},
        {ELEM_COUNTER, 4, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic(Pic({{56, 309}}, {{55, "C"}}))},
        {ELEM_COUNTER, 5, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         CounterPic(Pic({{55, 309}}, {{54, "C"}, {56, "PD"}}))},
        {ELEM_COUNTER, 6, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         CounterPic(Pic({{55, 294}}, {{54, "1"}, {56, "HZ"}}))},
        {ELEM_COUNTER, 7, {373, 407, 371, 372}, {1, 2, 0, 0}, SOURCE_RIGHT, true,
         CounterPic(Pic({{55, 294}}, {{54, "2"}, {56, "HZ"}}))},
        {ELEM_COUNTER, 8, {373, 371, 371, 472}, {1, 0, 0, 0}, SOURCE_RIGHT, false, Closed(54, 'C')},
        {ELEM_COUNTER, -1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true, CounterPic({})},

        {ELEM_RTC, 0, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "DD"}}), Run(38, 266, 408, 266, 408))},
        {ELEM_RTC, 1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "WW"}}), Run(38, 266, 486, 486, 408))},
        {ELEM_RTC, 3, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "30S"}}), Run(38, 162, 163, 162, 162))},
        {ELEM_RTC, 4, {477, 407, 371, 472}, {0, 1, 0, 0}, SOURCE_RIGHT, false, Closed(55, 'R')},
        {ELEM_RTC, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Join(Pic({{23, 510}}, {{55, "MD"}}), Run(38, 266, 486, 486, 408))},

        {ELEM_ANALOG_COMPARE, 0, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true,
         Pic({{24, 292}, {38, 494}, {41, 494}, {56, 290}}, {{22, "Ay"}, {25, "R"}, {39, "Ax"}, {54, "Ay"}, {57, "R"}})},
        {ELEM_ANALOG_COMPARE, 1, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 494}}, {{22, "Ax"}, {40, "Ay"}})},
        {ELEM_ANALOG_COMPARE, 2, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 495}}, {{22, "Ax"}, {40, "Ay"}})},
        {ELEM_ANALOG_COMPARE, 3, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 495}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, 4, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 494}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, 5, {373, 371, 371, 472}, {1, 0, 0, 0}, SOURCE_RIGHT, false, Closed(55, 'G')},
        {ELEM_ANALOG_COMPARE, 6, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 308}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, 7, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true,
         Pic({{38, 307}, {39, 309}}, {{22, "Ref"}, {40, "Ax"}})},
        {ELEM_ANALOG_COMPARE, -1, {373, 371, 371, 372}, {1, 0, 0, 0}, SOURCE_RIGHT, true, {}},

        {ELEM_AND, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{23, "AND"}})},
        {ELEM_AND_EDGE, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({{40, 496}, {41, 265}}, {{23, "AND"}})},
        {ELEM_NAND, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{22, "NAND"}})},
        {ELEM_NAND_EDGE, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({{40, 497}, {41, 265}}, {{22, "NAND"}})},
        {ELEM_OR, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{24, "OR"}})},
        {ELEM_NOR, -1, GATE, {0, 1, 2, 3}, SOURCE_AT_ONE, false, Pic({}, {{23, "NOR"}})},
        {ELEM_XOR, -1, {477, 407, 407, 472}, {0, 1, 2, 0}, SOURCE_AT_ONE, false, Pic({}, {{23, "XOR"}})},
        {ELEM_NOT, -1, ONE_IN, {0, 1, 0, 0}, SOURCE_TWO, false, Pic({}, {{22, "NOT"}})},

        {ELEM_DR, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true, Pic({{39, 312}, {40, 509}, {54, 315}, {55, 329}})},
        {ELEM_AS, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 290}, {24, 292}, {39, 312}, {40, 509}, {54, 312}, {55, 330}})},
        {ELEM_MD, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 289}, {24, 264}, {39, 312}, {40, 509}, {54, 324}, {55, 315}})},
        {ELEM_PID, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 263}, {24, 292}, {39, 312}, {40, 509}, {54, 327}, {55, 320}, {56, 315}})},
        {ELEM_MX, -1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         Pic({{23, 308}, {24, 292}, {39, 312}, {40, 509}, {54, 324}, {55, 335}})},
        {ELEM_AR, 2, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         Pic({{23, 308}, {24, 512}, {25, 339}, {39, 312}, {40, 509}, {54, 312}, {55, 329}})},
        {ELEM_AR, -1, VALUE_THREE, {1, 2, 3, 0}, SOURCE_RIGHT, true,
         Pic({{23, 308}, {24, 512}, {25, 806}, {39, 312}, {40, 509}, {54, 312}, {55, 329}})},
        {ELEM_MU, -1, VALUE_ONE, {0, 1, 0, 0}, SOURCE_RIGHT, true,
         Pic({{23, 295}, {39, 330}, {40, 509}, {54, 324}, {55, 332}})},
        {ELEM_BL, -1, VALUE_THREE, {1, 2, 3, 4}, SOURCE_AT_ONE, false, Pic({}, {{23, "BL"}})},
    };
    return looks;
}

// An exact mode beats the -1 row wherever the two stand in the table. ELEM_RTC in mode 2 has no
// row of its own and gets the "MD" look, while mode 4 gets its closed box.
const FbdEditorLook* LookOfKey(int key, int mode)
{
    const FbdEditorLook* any = nullptr;
    for (const FbdEditorLook& look : Looks()) {
        if (look.type != key)
            continue;
        if (look.mode == mode)
            return &look;
        // Only remembered, not returned, as a row for the exact mode may still follow.
        if (look.mode < 0)
            any = &look;
    }
    // Still null when the kind has no rows, or has rows but neither this mode nor a -1 row.
    return any;
}

} // namespace

// An I/O page without a look of its own shows the shared output look (key 0).
const FbdEditorLook* FbdEditorLookOf(int type, int mode)
{
    const std::vector<FbdEditorLook>& looks = Looks();
    // Asks about the kind alone, not the mode. A terminal with rows of its own, in whatever mode,
    // is thus not sent to the shared look.
    const bool own = std::any_of(looks.begin(), looks.end(), [type](const FbdEditorLook& l) { return l.type == type; });
    // A kind that has no rows and is no terminal keeps its own number as key, finds nothing and
    // yields null.
    return LookOfKey(own || !KindHasFlag(type, KIND_PANEL_TERMINAL) ? type : 0, mode);
}

// Timer mode 0 has pins {0, 1, 0, 0} and a value, which gives 16 and 48; an AND gate gives 16, 32
// and 48.
std::vector<int> FbdEditorLookStops(const FbdEditorLook& look)
{
    std::vector<int> stops;
    for (int line = 0; line < 4; ++line)
        if (look.pins[line] || (line == 3 && look.par))
            stops.push_back(16 * line);
    return stops;
}
