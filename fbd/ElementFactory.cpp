// The table of element kinds, one row per type code, and the creation and
// look-ups that read it.
#include "fbd/ElementFactory.h"

#include "fbd/AllElements.h"
#include "link/CBlockNameTable.h"
#include "resource.h"

namespace {

template <class TItem>
CItemBase* Make()
{
    return new TItem;
}

using T = CBlockNameTable;
const unsigned FB = KIND_FUNCTION_BLOCK;
const unsigned PM = KIND_PROGRAM_MADE;
const unsigned IN = KIND_INPUTS_ONLY;
const int C = ELEM_CELL, TC = ELEM_TALL_CELL;

#define PICS(name) {IDB_ELEM_##name, IDB_ELEM_##name##_SIM, IDB_ELEM_##name##_MON}
#define OWN {0, 0, 0}

// type, class, pins (view factory), pins (program factory, 0 same), routing
// inputs, program words, flags, number slot, letter, prefix, pictures, size
const CElementKind kKinds[] = {
    {ELEM_INPUT, Make<CInput>, 1, 0, 1, 0, PM, &T::m_I, 0, "I", PICS(INPUT), C, C},
    {ELEM_AINPUT, Make<CAinput>, 1, 0, 1, 0, PM, &T::m_Ai, 0, "Ai", OWN, C, C},
    {ELEM_HSINPUT, Make<CHSInput>, 1, 0, 1, 0, PM, &T::m_HSI, 0, "HS-I", OWN, C, C},
    {ELEM_OUTPUT, Make<COutput>, 2, 0, 1, 0, PM, &T::m_Q, 0, "Q", PICS(OUTPUT), C, C},
    {ELEM_XINPUT, Make<CX>, 1, 0, 1, 0, PM, &T::m_X, 0, "X", PICS(XINPUT), C, C},
    {ELEM_YOUTPUT, Make<CYOut>, 2, 0, 1, 0, PM, &T::m_Y, 0, "Y", PICS(YOUTPUT), C, C},
    {ELEM_MARKER, Make<CMarker>, 2, 0, 1, 0, PM, &T::m_M, 0, "M", PICS(MARKER), C, C},
    {ELEM_NMARKER, Make<CNMarker>, 2, 0, 1, 0, PM, &T::m_N, 0, "N", PICS(NMARKER), C, C},
    {ELEM_HMI, Make<CHMI>, 1, 0, 1, 0, PM | IN, &T::m_H, 0, "H", PICS(HMI), C, C},
    {ELEM_PWM, Make<CPWM>, 4, 0, 4, 0, PM | IN, &T::m_P, 0, "P", OWN, C, C},
    {ELEM_SHIFT, Make<CShift>, 2, 0, 2, 0, PM | IN, &T::m_S, 0, "S", PICS(SHIFT), C, C},
    {ELEM_LINK, Make<CLink>, 1, 0, 1, 0, PM | IN, &T::m_L, 0, "L", PICS(LINK), C, C},
    {ELEM_HIGH, Make<CHighInput>, 1, 0, 1, 0, PM, nullptr, 0, "High", PICS(HIGH), C, C},
    {ELEM_LOW, Make<CLowInput>, 1, 0, 1, 0, PM, nullptr, 0, "Low",
     {IDB_ELEM_LOW, IDB_ELEM_LOW, IDB_ELEM_LOW}, C, C},
    {ELEM_PULSE, Make<CPulse>, 2, 0, 1, 4, FB | PM, nullptr, 0, "B", PICS(PULSE), C, C},
    {ELEM_RS, Make<CRSTrigger>, 3, 0, 2, 6, FB | PM, nullptr, 0, "B", PICS(RS), C, C},
    {ELEM_DIF, Make<CDif>, 2, 0, 1, 0, PM, nullptr, 0, "B", PICS(DIF), C, C},
    {ELEM_DDIF, Make<CDdif>, 2, 0, 1, 0, PM, nullptr, 0, "B", PICS(DDIF), C, C},
    {ELEM_TIMER, Make<CTimer>, 2, 0, 3, 10, FB | PM, &T::m_T, 'T', "B", OWN, C, C},
    {ELEM_COUNTER, Make<CCounter>, 4, 0, 4, 14, FB | PM, &T::m_C, 'C', "B", OWN, C, C},
    {ELEM_RTC, Make<CRTC>, 2, 0, 1, 11, FB | PM, &T::m_R, 'R', "B", OWN, C, C},
    {ELEM_ANALOG_COMPARE, Make<CAnalogCompare>, 4, 0, 4, 12, FB | PM, &T::m_G, 'G', "B", OWN, C,
     C},
    {ELEM_AND, Make<CAnd>, 4, 0, 3, 8, FB | PM, nullptr, 0, "B", PICS(AND), C, C},
    {ELEM_AND_EDGE, Make<CAndEdge>, 4, 0, 3, 8, FB | PM, nullptr, 0, "B", PICS(AND_EDGE), C, C},
    {ELEM_NAND, Make<CNAnd>, 4, 0, 3, 8, FB | PM, nullptr, 0, "B", PICS(NAND), C, C},
    {ELEM_NAND_EDGE, Make<CNAndEdge>, 4, 0, 3, 8, FB | PM, nullptr, 0, "B", PICS(NAND_EDGE), C,
     C},
    {ELEM_OR, Make<COR>, 4, 0, 3, 8, FB | PM, nullptr, 0, "B", PICS(OR), C, C},
    {ELEM_NOR, Make<CNOR>, 4, 0, 3, 8, FB | PM, nullptr, 0, "B", PICS(NOR), C, C},
    {ELEM_XOR, Make<CXOR>, 3, 0, 2, 6, FB | PM, nullptr, 0, "B", PICS(XOR), C, C},
    {ELEM_NOT, Make<CNOT>, 2, 0, 1, 4, FB | PM, nullptr, 0, "B", PICS(NOT), C, C},
    {ELEM_ZINPUT, Make<CZ>, 1, 0, 1, 0, PM, &T::m_Z, 0, "Z", PICS(ZINPUT), C, C},
    {ELEM_VINPUT, Make<CV>, 1, 0, 1, 0, PM, &T::m_V, 0, "V", OWN, C, C},
    {ELEM_SPLIT, Make<CSplitBlock>, 1, 0, 1, 0, 0, nullptr, 0, "B", OWN, SPLIT_WIDTH,
     SPLIT_HEIGHT},
    {ELEM_AT, Make<CAT>, 1, 0, 1, 0, PM, &T::m_AT, 0, "AT", OWN, C, C},
    {ELEM_AQ, Make<CAQ>, 2, 0, 1, 0, PM, &T::m_AQ, 0, "AQ", OWN, C, C},
    {ELEM_DR, Make<CDR>, 4, 0, 1, 6, FB | PM, &T::m_DR, 0, "B", OWN, C, C},
    {ELEM_AS, Make<CAS>, 6, 0, 1, 11, FB | PM, &T::m_AS, 0, "B", OWN, C, C},
    {ELEM_MD, Make<CMD>, 6, 0, 1, 11, FB | PM, &T::m_MD, 0, "B", OWN, C, C},
    {ELEM_PID, Make<CPID>, 9, 0, 1, 17, FB | PM, &T::m_PID, 0, "B", OWN, C, TC},
    {ELEM_MX, Make<CMX>, 9, 0, 1, 17, FB | PM, &T::m_MX, 0, "B", OWN, C, TC},
    {ELEM_AR, Make<CAR>, 12, 0, 1, 23, FB | PM, &T::m_AR, 0, "B", OWN, C, TC},
    {ELEM_MU, Make<CMU>, 2, 0, 1, 12, FB, &T::m_MU, 0, "B", OWN, C, C},
    {ELEM_BL, Make<CBL>, 5, 0, 1, 12, FB, nullptr, 0, "B", PICS(BL), C, C},
    {ELEM_FILTER, Make<CFilter>, 5, 0, 1, 10, FB, &T::m_F, 0, "B", OWN, C, C},
    {ELEM_JINPUT, Make<CJINPUT>, 1, 0, 1, 0, 0, &T::m_J, 0, "J", PICS(JINPUT), C, C},
    {ELEM_KOUTPUT, Make<CKOutput>, 1, 2, 1, 0, PM, &T::m_K, 0, "K", PICS(KOUTPUT), C, C},
    {ELEM_NAINPUT, Make<CNAinput>, 1, 0, 1, 0, 0, &T::m_NI, 0, "NI", OWN, C, C},
    {ELEM_NAQ, Make<CNAQ>, 1, 0, 1, 0, 0, &T::m_NQ, 0, "NQ", OWN, C, C},
    {ELEM_LG, Make<CLG>, 1, 2, 1, 0, FB | PM, &T::m_LG, 0, "LG", PICS(LG), C, C},
};

#undef PICS
#undef OWN

const int kKindCount = int(sizeof(kKinds) / sizeof(kKinds[0]));

} // namespace

const CElementKind* FindElementKind(int type)
{
    for (const CElementKind& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

CItemBase* CreateElementOfType(int type)
{
    const CElementKind* kind = FindElementKind(type);
    if (!kind)
        return nullptr;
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
    return item.ModePinCount();
}

int InputPinCount(const CItemBase* item)
{
    return item ? item->ModeInputCount() : 1;
}

const int* ElementTypes(int* count)
{
    static int types[kKindCount];
    for (int i = 0; i < kKindCount; ++i)
        types[i] = kKinds[i].type;
    *count = kKindCount;
    return types;
}
