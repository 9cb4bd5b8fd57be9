// The table of element kinds, one row per type code, and the creation and
// look-ups that read it.
#include "fbd/ElementFactory.h"

#include "fbd/AllElements.h"
#include "link/CBlockNameTable.h"
#include "resource.h"

#include <cstring>

namespace {

// Each instantiation is a plain function with the signature of CElementKind::create, so a row can
// hold a constructor as a pointer. The new element belongs to the caller, and CreateElementOfType
// still has to set its type code and pin count.
template <class TItem>
CItemBase* Make()
{
    return new TItem;
}

using T = CBlockNameTable;
// One short name per KIND_* flag keeps the rows readable. A row ORs them together, so 0, as for
// ELEM_JINPUT, means no flag.
const unsigned FB = KIND_FUNCTION_BLOCK;
const unsigned PM = KIND_PROGRAM_MADE;
const unsigned IN = KIND_INPUTS_ONLY;
const unsigned AS = KIND_ANALOG_SOURCE;
const unsigned AIO = KIND_ANALOG_IO;
const unsigned CC = KIND_CLASS_CHECKED;
const unsigned LN = KIND_LOOP_NODE;
const unsigned NO = KIND_NO_OUTPUT;
const unsigned O2 = KIND_SECOND_OUTPUT;
const unsigned P2 = KIND_INPUTS_FROM_PIN2;
const unsigned DLG = KIND_BLOCK_DIALOG;
const unsigned SP = KIND_SPLIT_POINT;
const unsigned HS = KIND_HIGH_SPEED;
const unsigned ST = KIND_SHARED_TERMINALS;
const unsigned B2 = KIND_B_SECOND_OUTPUT;
const unsigned FL = KIND_FIXED_LEVEL;
const unsigned PT = KIND_PANEL_TERMINAL;
const unsigned PC = KIND_PASSING_COIL;
const int C = ELEM_CELL, TC = ELEM_TALL_CELL;

// PICS builds three resource ids in the order off, simulating, monitoring: PICS(INPUT) needs
// IDB_ELEM_INPUT, IDB_ELEM_INPUT_SIM and IDB_ELEM_INPUT_MON to exist. The zeros of OWN make
// FindElementPictures return null for the kind. ELEM_LOW is spelled out because it shows one
// picture in the three states.
#define PICS(name) {IDB_ELEM_##name, IDB_ELEM_##name##_SIM, IDB_ELEM_##name##_MON}
#define OWN {0, 0, 0}

// type, class, pins (view factory), pins (program factory, 0 same), input
// pins, program words, flags, number slot, letter, prefix, pictures, size,
// analog inputs (first, last), analog output, inputs a loop search follows,
// the panel's name of it as a source, the start of a name read as the kind
const CElementKind kKinds[] = {
    {ELEM_INPUT, Make<CInput>, 1, 0, 1, 0, PM | ST | PT, &T::m_I, 0, "I", PICS(INPUT), C, C, {0, 0}, -1, 0, nullptr, "I"},
    {ELEM_AINPUT, Make<CAinput>, 1, 0, 1, 0, PM | AS | AIO | PT, &T::m_Ai, 0, "Ai", OWN, C, C, {0, 0}, 0, 0, " A", "A"},
    {ELEM_HSINPUT, Make<CHSInput>, 1, 0, 1, 0, PM | HS | PT, &T::m_HSI, 0, "HS-I", OWN, C, C, {0, 0}, -1, 0, nullptr, "H"},
    {ELEM_OUTPUT, Make<COutput>, 2, 0, 1, 0, PM | PT | PC, &T::m_Q, 0, "Q", PICS(OUTPUT), C, C, {0, 0}, -1, 0, nullptr, "Q"},
    {ELEM_XINPUT, Make<CX>, 1, 0, 1, 0, PM | PT, &T::m_X, 0, "X", PICS(XINPUT), C, C, {0, 0}, -1, 0, nullptr, "X"},
    {ELEM_YOUTPUT, Make<CYOut>, 2, 0, 1, 0, PM | PT | PC, &T::m_Y, 0, "Y", PICS(YOUTPUT), C, C, {0, 0}, -1, 0, nullptr, "Y"},
    {ELEM_MARKER, Make<CMarker>, 2, 0, 1, 0, PM | PT | PC, &T::m_M, 0, "M", PICS(MARKER), C, C, {0, 0}, -1, 0, nullptr, "M"},
    {ELEM_NMARKER, Make<CNMarker>, 2, 0, 1, 0, PM | PT | PC, &T::m_N, 0, "N", PICS(NMARKER), C, C, {0, 0}, -1, 0, nullptr, "N"},
    {ELEM_HMI, Make<CHMI>, 1, 0, 1, 0, PM | IN | NO | PT, &T::m_H, 0, "H", PICS(HMI), C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_PWM, Make<CPWM>, 4, 0, 4, 0, PM | IN | NO | PT, &T::m_P, 0, "P", OWN, C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_SHIFT, Make<CShift>, 2, 0, 2, 0, PM | IN | NO | PT, &T::m_S, 0, "S", PICS(SHIFT), C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_LINK, Make<CLink>, 1, 0, 1, 0, PM | IN | NO | PT, &T::m_L, 0, "L", PICS(LINK), C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_HIGH, Make<CHighInput>, 1, 0, 1, 0, PM | FL, nullptr, 0, "High", PICS(HIGH), C, C, {0, 0}, -1, 0, nullptr, "Hi"},
    {ELEM_LOW, Make<CLowInput>, 1, 0, 1, 0, PM | FL, nullptr, 0, "Low", {IDB_ELEM_LOW, IDB_ELEM_LOW, IDB_ELEM_LOW}, C, C, {0, 0}, -1, 0, nullptr, "L"},
    {ELEM_PULSE, Make<CPulse>, 2, 0, 1, 4, FB | PM | LN, nullptr, 0, "B", PICS(PULSE), C, C, {0, 0}, -1, 1, nullptr, nullptr},
    {ELEM_RS, Make<CRSTrigger>, 3, 0, 2, 6, FB | PM | LN, nullptr, 0, "B", PICS(RS), C, C, {0, 0}, -1, 2, nullptr, nullptr},
    {ELEM_DIF, Make<CDif>, 2, 0, 1, 0, PM | LN, nullptr, 0, "B", PICS(DIF), C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_DDIF, Make<CDdif>, 2, 0, 1, 0, PM | LN, nullptr, 0, "B", PICS(DDIF), C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_TIMER, Make<CTimer>, 2, 0, 3, 10, FB | PM | CC | LN | O2 | P2 | DLG | B2, &T::m_T, 'T', "B", OWN, C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_COUNTER, Make<CCounter>, 4, 0, 4, 14, FB | PM | CC | LN | O2 | P2 | DLG, &T::m_C, 'C', "B", OWN, C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_RTC, Make<CRTC>, 2, 0, 1, 11, FB | PM | LN | DLG, &T::m_R, 'R', "B", OWN, C, C, {0, 0}, -1, 1, nullptr, nullptr},
    {ELEM_ANALOG_COMPARE, Make<CAnalogCompare>, 4, 0, 4, 12, FB | PM | CC | LN | DLG, &T::m_G, 'G', "B", OWN, C, C, {0, 0}, -1, 1, nullptr, nullptr},
    {ELEM_AND, Make<CAnd>, 4, 0, 3, 8, FB | PM | LN, nullptr, 0, "B", PICS(AND), C, C, {0, 0}, -1, 3, nullptr, nullptr},
    {ELEM_AND_EDGE, Make<CAndEdge>, 4, 0, 3, 8, FB | PM | LN, nullptr, 0, "B", PICS(AND_EDGE), C, C, {0, 0}, -1, 3, nullptr, nullptr},
    {ELEM_NAND, Make<CNAnd>, 4, 0, 3, 8, FB | PM | LN, nullptr, 0, "B", PICS(NAND), C, C, {0, 0}, -1, 3, nullptr, nullptr},
    {ELEM_NAND_EDGE, Make<CNAndEdge>, 4, 0, 3, 8, FB | PM | LN, nullptr, 0, "B", PICS(NAND_EDGE), C, C, {0, 0}, -1, 3, nullptr, nullptr},
    {ELEM_OR, Make<COR>, 4, 0, 3, 8, FB | PM | LN, nullptr, 0, "B", PICS(OR), C, C, {0, 0}, -1, 3, nullptr, nullptr},
    {ELEM_NOR, Make<CNOR>, 4, 0, 3, 8, FB | PM | LN, nullptr, 0, "B", PICS(NOR), C, C, {0, 0}, -1, 3, nullptr, nullptr},
    {ELEM_XOR, Make<CXOR>, 3, 0, 2, 6, FB | PM | LN, nullptr, 0, "B", PICS(XOR), C, C, {0, 0}, -1, 2, nullptr, nullptr},
    {ELEM_NOT, Make<CNOT>, 2, 0, 1, 4, FB | PM | LN, nullptr, 0, "B", PICS(NOT), C, C, {0, 0}, -1, 1, nullptr, nullptr},
    {ELEM_ZINPUT, Make<CZ>, 1, 0, 1, 0, PM | LN, &T::m_Z, 0, "Z", PICS(ZINPUT), C, C, {0, 0}, -1, 0, nullptr, "Z"},
    {ELEM_VINPUT, Make<CV>, 1, 0, 1, 0, PM | AS | AIO | LN, &T::m_V, 0, "V", OWN, C, C, {0, 0}, 0, 0, " V", "V"},
    {ELEM_SPLIT, Make<CSplitBlock>, 1, 0, 1, 0, LN | SP, nullptr, 0, "B", OWN, SPLIT_WIDTH, SPLIT_HEIGHT, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_AT, Make<CAT>, 1, 0, 1, 0, PM | AS | AIO | LN, &T::m_AT, 0, "AT", OWN, C, C, {0, 0}, 0, 0, "AT", nullptr},
    {ELEM_AQ, Make<CAQ>, 2, 0, 1, 0, PM | AS | CC | LN, &T::m_AQ, 0, "AQ", OWN, C, C, {1, 1}, 0, 0, "AQ", nullptr},
    {ELEM_DR, Make<CDR>, 4, 0, 2, 6, FB | PM | CC | LN | O2 | P2 | DLG, &T::m_DR, 0, "B", OWN, C, C, {2, 2}, 1, 1, nullptr, nullptr},
    {ELEM_AS, Make<CAS>, 6, 0, 4, 11, FB | PM | CC | LN | O2 | P2 | DLG, &T::m_AS, 0, "B", OWN, C, C, {2, 4}, 1, 1, nullptr, nullptr},
    {ELEM_MD, Make<CMD>, 6, 0, 4, 11, FB | PM | CC | LN | O2 | P2 | DLG, &T::m_MD, 0, "B", OWN, C, C, {2, 4}, 1, 1, nullptr, nullptr},
    {ELEM_PID, Make<CPID>, 9, 0, 7, 17, FB | PM | CC | LN | O2 | P2 | DLG, &T::m_PID, 0, "B", OWN, C, TC, {2, 7}, 1, 1, nullptr, nullptr},
    {ELEM_MX, Make<CMX>, 9, 0, 7, 17, FB | PM | CC | LN | O2 | P2 | DLG, &T::m_MX, 0, "B", OWN, C, TC, {4, 7}, 1, 3, nullptr, nullptr},
    {ELEM_AR, Make<CAR>, 12, 0, 10, 23, FB | PM | CC | LN | O2 | P2 | DLG, &T::m_AR, 0, "B", OWN, C, TC, {4, 10}, 1, 3, nullptr, nullptr},
    {ELEM_MU, Make<CMU>, 2, 0, 1, 12, FB | LN | P2 | DLG, &T::m_MU, 0, "B", OWN, C, C, {0, 0}, -1, 1, nullptr, nullptr},
    {ELEM_BL, Make<CBL>, 5, 0, 1, 12, FB | LN | DLG, nullptr, 0, "B", PICS(BL), C, C, {0, 0}, -1, 4, nullptr, nullptr},
    {ELEM_FILTER, Make<CFilter>, 5, 0, 2, 10, FB | CC | O2 | P2 | DLG, &T::m_F, 0, "B", OWN, C, C, {2, 3}, 1, 0, nullptr, nullptr},
    {ELEM_JINPUT, Make<CJINPUT>, 1, 0, 1, 0, 0, &T::m_J, 0, "J", PICS(JINPUT), C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_KOUTPUT, Make<CKOutput>, 1, 2, 1, 0, PM | NO | PT, &T::m_K, 0, "K", PICS(KOUTPUT), C, C, {0, 0}, -1, 0, nullptr, nullptr},
    {ELEM_NAINPUT, Make<CNAinput>, 1, 0, 1, 0, AS | AIO, &T::m_NI, 0, "NI", OWN, C, C, {0, 0}, 0, 0, nullptr, nullptr},
    {ELEM_NAQ, Make<CNAQ>, 1, 0, 1, 0, AIO | NO, &T::m_NQ, 0, "NQ", OWN, C, C, {1, 1}, 0, 0, nullptr, nullptr},
    {ELEM_LG, Make<CLG>, 1, 2, 1, 0, FB | PM | NO, &T::m_LG, 0, "LG", PICS(LG), C, C, {0, 0}, -1, 0, nullptr, nullptr},
};

#undef PICS
#undef OWN

// Derived from the table, so a new row also enlarges the array in ElementTypes.
const int kKindCount = int(sizeof(kKinds) / sizeof(kKinds[0]));

} // namespace

// The result points into the constant table: it stays valid for the whole run and must not be
// freed.
const CElementKind* FindElementKind(int type)
{
    // The codes are searched, not used as an index, so gaps in the numbering do no harm. If two
    // rows had the same code, the first would hide the second.
    for (const CElementKind& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

bool KindHasFlag(int type, unsigned flag)
{
    const CElementKind* kind = FindElementKind(type);
    // The null test comes first, so an unknown code reads as false. A mask of several flags passes
    // when at least one of them is set.
    return kind && (kind->flags & flag);
}

bool KindHasFlag(const CItemBase& item, unsigned flag)
{
    return KindHasFlag(item.m_nType, flag);
}

bool IsSplitPoint(const CItemBase& item)
{
    return KindHasFlag(item, KIND_SPLIT_POINT);
}

CItemBase* CreateElementOfType(int type)
{
    const CElementKind* kind = FindElementKind(type);
    if (!kind)
        return nullptr;
    // The object is made first and then stamped with the table's values. The count is the `pins`
    // column, not programPins: ELEM_KOUTPUT leaves here with 1 pin although its row gives 2 for
    // the program's factory.
    CItemBase* item = kind->create();
    item->m_nType = type;
    item->m_nPinCount = kind->pins;
    return item;
}

int DefaultPinCount(int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind ? kind->pins : 0;
}

int PinCountForMode(const CItemBase& item)
{
    // The class answers, since the count can depend on the element's mode; the table holds just
    // the starting value.
    return item.ModePinCount();
}

int InputPinCount(const CItemBase* item)
{
    return item ? item->ModeInputCount() : 1;
}

const int* ElementTypes(int* count)
{
    // One static array is refilled on every call and shared by the callers. The values are the
    // same each time, so a pointer from an earlier call stays good. The order is that of the rows,
    // and `count` must not be null.
    static int types[kKindCount];
    for (int i = 0; i < kKindCount; ++i)
        types[i] = kKinds[i].type;
    *count = kKindCount;
    return types;
}

int ElementTypeOfPrefix(const char* prefix)
{
    // The whole prefix must match, case included. Many block kinds share the prefix "B", so that
    // text gives the first such row, ELEM_PULSE, and cannot tell one block kind from another.
    for (const CElementKind& kind : kKinds)
        if (std::strcmp(kind.prefix, prefix) == 0)
            return kind.type;
    return 0;
}

int BitOperandTypeOfLetter(char letter)
{
    const char prefix[] = {letter, 0};
    // strchr also finds the closing zero of its string, so a zero letter has to be ruled out
    // first. 'M' becomes the prefix "M" and gives ELEM_MARKER; 'Q' has a row but is not in the
    // list and gives 0.
    return letter && std::strchr("IJMNXZ", letter) ? ElementTypeOfPrefix(prefix) : 0;
}

int ElementTypeOfNumberLetter(char letter)
{
    // Rows without a letter hold 0, so without the test of `letter` a zero would match the first
    // of them, ELEM_INPUT.
    for (const CElementKind& kind : kKinds)
        if (letter && kind.letter == letter)
            return kind.type;
    return 0;
}

int ElementTypeOfPanelSource(char first, char second)
{
    // Both cells must match, the blank included: ' ' and 'A' give ELEM_AINPUT, 'A' and 'Q' give
    // ELEM_AQ. Rows with a null panelSource are passed over before their cells are read.
    for (const CElementKind& kind : kKinds)
        if (kind.panelSource && kind.panelSource[0] == first && kind.panelSource[1] == second)
            return kind.type;
    return 0;
}

int ElementTypeOfNameStart(const char* name)
{
    const CElementKind* best = nullptr;
    // The longest matching start wins whatever the row order. "Hi1" matches "H" and "Hi", so
    // ELEM_HIGH replaces ELEM_HSINPUT; "HS1" matches just "H". On equal length the earlier row
    // stays.
    for (const CElementKind& kind : kKinds)
        if (kind.nameStart && std::strncmp(name, kind.nameStart, std::strlen(kind.nameStart)) == 0 &&
            (!best || std::strlen(kind.nameStart) > std::strlen(best->nameStart)))
            best = &kind;
    return best ? best->type : 0;
}

int FixedLevelTypeOfName(const char* name)
{
    // The name must be exactly two characters long and equal the first two of the prefix: "Hi"
    // fits "High" and "Lo" fits "Low", while the full "High" gives 0.
    for (const CElementKind& kind : kKinds)
        if ((kind.flags & KIND_FIXED_LEVEL) && std::strlen(name) == 2 && std::strncmp(name, kind.prefix, 2) == 0)
            return kind.type;
    return 0;
}

int ElementTypeOfPanelSourceLetter(char letter)
{
    // Looks at the second cell alone, so 'T' finds "AT" and 'A' finds " A". The second cells must
    // stay distinct across the rows, or the earlier row would win.
    for (const CElementKind& kind : kKinds)
        if (kind.panelSource && letter && kind.panelSource[1] == letter)
            return kind.type;
    return 0;
}
