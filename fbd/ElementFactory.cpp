// The table of element kinds: type code, constructor and pin count.
#include "fbd/ElementFactory.h"

#include "fbd/AllElements.h"

namespace {

struct ElementKind {
    int type;
    CItemBase* (*create)();
    int pins;
};

template <class TItem>
CItemBase* Make()
{
    return new TItem;
}

const ElementKind kKinds[] = {
    {ELEM_INPUT, Make<CInput>, 1},          {ELEM_AINPUT, Make<CAinput>, 1},
    {ELEM_HSINPUT, Make<CHSInput>, 1},      {ELEM_OUTPUT, Make<COutput>, 2},
    {ELEM_XINPUT, Make<CX>, 1},             {ELEM_YOUTPUT, Make<CYOut>, 2},
    {ELEM_MARKER, Make<CMarker>, 2},        {ELEM_NMARKER, Make<CNMarker>, 2},
    {ELEM_HMI, Make<CHMI>, 1},              {ELEM_PWM, Make<CPWM>, 4},
    {ELEM_SHIFT, Make<CShift>, 2},          {ELEM_LINK, Make<CLink>, 1},
    {ELEM_HIGH, Make<CHighInput>, 1},       {ELEM_LOW, Make<CLowInput>, 1},
    {ELEM_PULSE, Make<CPulse>, 2},          {ELEM_RS, Make<CRSTrigger>, 3},
    {ELEM_DIF, Make<CDif>, 2},              {ELEM_DDIF, Make<CDdif>, 2},
    {ELEM_TIMER, Make<CTimer>, 4},          {ELEM_COUNTER, Make<CCounter>, 5},
    {ELEM_RTC, Make<CRTC>, 2},              {ELEM_ANALOG_COMPARE, Make<CAnalogCompare>, 4},
    {ELEM_AND, Make<CAnd>, 4},              {ELEM_AND_EDGE, Make<CAndEdge>, 4},
    {ELEM_NAND, Make<CNAnd>, 4},            {ELEM_NAND_EDGE, Make<CNAndEdge>, 4},
    {ELEM_OR, Make<COR>, 4},                {ELEM_NOR, Make<CNOR>, 4},
    {ELEM_XOR, Make<CXOR>, 3},              {ELEM_NOT, Make<CNOT>, 2},
    {ELEM_ZINPUT, Make<CZ>, 1},             {ELEM_VINPUT, Make<CV>, 1},
    {ELEM_SPLIT, Make<CSplitBlock>, 1},     {ELEM_AT, Make<CAT>, 1},
    {ELEM_AQ, Make<CAQ>, 2},                {ELEM_DR, Make<CDR>, 4},
    {ELEM_AS, Make<CAS>, 6},                {ELEM_MD, Make<CMD>, 6},
    {ELEM_PID, Make<CPID>, 9},              {ELEM_MX, Make<CMX>, 9},
    {ELEM_AR, Make<CAR>, 12},               {ELEM_MU, Make<CMU>, 2},
    {ELEM_BL, Make<CBL>, 5},                {ELEM_FILTER, Make<CFilter>, 4},
    {ELEM_JINPUT, Make<CJINPUT>, 1},        {ELEM_KOUTPUT, Make<CKOutput>, 1},
    {ELEM_NAINPUT, Make<CNAinput>, 1},      {ELEM_NAQ, Make<CNAQ>, 1},
    {ELEM_LG, Make<CLG>, 1},
};

const ElementKind* FindKind(int type)
{
    for (const ElementKind& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

} // namespace

CItemBase* CreateElementOfType(int type)
{
    const ElementKind* kind = FindKind(type);
    if (!kind)
        return nullptr;
    CItemBase* item = kind->create();
    item->m_nType = type;
    item->m_nPinCount = kind->pins;
    return item;
}

int DefaultPinCount(int type)
{
    const ElementKind* kind = FindKind(type);
    return kind ? kind->pins : 0;
}

int PinCountForMode(const CItemBase& item)
{
    if (item.m_nType == ELEM_AR && static_cast<const CAR&>(item).m_nMode != 1)
        return DefaultPinCount(ELEM_AR) - 1;
    return DefaultPinCount(item.m_nType);
}

int InputPinCount(const CItemBase* item)
{
    if (!item)
        return 1;
    switch (item->m_nType) {
    case ELEM_PWM:
        return 4;
    case ELEM_SHIFT:
    case ELEM_RS:
    case ELEM_XOR:
        return 2;
    case ELEM_TIMER: {
        const int mode = static_cast<const CTimer*>(item)->m_nMode;
        return mode == 1 || mode == 4 || mode == 7 ? 2 : 3;
    }
    case ELEM_COUNTER:
        return static_cast<const CCounter*>(item)->m_nMode == 7 ? 5 : 4;
    case ELEM_ANALOG_COMPARE: {
        const int mode = static_cast<const CAnalogCompare*>(item)->m_nMode;
        return mode == 3 || mode == 4 ? 3 : 4;
    }
    case ELEM_AND:
    case ELEM_AND_EDGE:
    case ELEM_NAND:
    case ELEM_NAND_EDGE:
    case ELEM_OR:
    case ELEM_NOR:
        return 3;
    default:
        return 1;
    }
}

const int* ElementTypes(int* count)
{
    static int types[sizeof(kKinds) / sizeof(kKinds[0])];
    for (size_t i = 0; i < sizeof(kKinds) / sizeof(kKinds[0]); ++i)
        types[i] = kKinds[i].type;
    *count = int(sizeof(kKinds) / sizeof(kKinds[0]));
    return types;
}
