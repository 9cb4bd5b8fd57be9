// The placing of an element, the door a click of an element tool and the
// test fixtures go through: its operand or block number, its parameter
// dialog, its pins and one undo step. A placement either goes in whole or
// leaves the program, its number tables and the document as they were.
#include "fbd/CFBDProgram.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CAT.h"
#include "fbd/CAinput.h"
#include "fbd/CHSInput.h"
#include "fbd/CItemBase.h"
#include "fbd/KindTable.h"
#include "fbd/CPWM.h"
#include "fbd/CTimer.h"
#include "fbd/CV.h"
#include "fbd/ElementFactory.h"
#include "link/CBlockNameTable.h"

#include <algorithm>

namespace {

// A program holds less than this many words of blocks.
const int kProgramWordLimit = 6000;

bool IsOperandType(int t)
{
    return (t >= 2 && t <= 13) || t == 32 || t == 33 || t == 37 || t == 38 || (t >= 60 && t <= 64);
}

bool HasKindFlag(int type, unsigned flag)
{
    const CElementKind* kind = FindElementKind(type);
    return kind && (kind->flags & flag);
}

// A value table entry of the number the element took (entry 0 unused).
template <typename T, size_t N>
bool TableEntry(const T (&table)[N], int number, T& out)
{
    if (number < 1 || number >= int(N))
        return false;
    out = table[number];
    return true;
}

// What an operand takes from its number besides its name: simulated values
// of the analog and high-speed inputs, the output a PWM channel drives.
using OperandExtra = void (*)(const CFBDProgram& program, CItemBase& item, int index);

void ApplyOperandExtras(const CFBDProgram& program, CItemBase& item, int index)
{
    static const KindRow<OperandExtra> kExtras[] = {
        {ELEM_AINPUT,
         [](const CFBDProgram& p, CItemBase& e, int i) {
             TableEntry(p.m_fAiValue, i + 1, static_cast<CAinput&>(e).m_fAnalogValue);
         }},
        {ELEM_HSINPUT,
         [](const CFBDProgram& p, CItemBase& e, int i) {
             TableEntry(p.m_nHsSetValue, i + 1, static_cast<CHSInput&>(e).m_nSetValue);
         }},
        {ELEM_VINPUT,
         [](const CFBDProgram& p, CItemBase& e, int i) { TableEntry(p.m_fVValue, i + 1, static_cast<CV&>(e).m_fValue); }},
        {ELEM_AT,
         [](const CFBDProgram& p, CItemBase& e, int i) { TableEntry(p.m_nAtValue, i + 1, static_cast<CAT&>(e).m_nCurrent); }},
        {ELEM_PWM,
         [](const CFBDProgram&, CItemBase& e, int i) {
             CPWM& pwm = static_cast<CPWM&>(e);
             pwm.m_nMode = 1;
             pwm.m_nOutput = i == 0 ? 1 : 2;
         }},
    };
    static const KindTable<OperandExtra> kByType(kExtras);
    if (const OperandExtra extra = kByType[item.m_nType])
        extra(program, item, index);
}

} // namespace

int CFBDProgram::PlaceElement(int type, CPoint at, const ParameterAsk& ask, CItemBase** placed)
{
    // Split points are made by the split tool, not here.
    std::unique_ptr<CItemBase> item(HasKindFlag(type, KIND_SPLIT_POINT) ? nullptr : CreateElementOfType(type));
    if (!item)
        return FBD_PLACE_NO_KIND;
    item->m_nPinCount = DefaultPinCount(type);
    item->m_nType = type;
    if (!CheckAndNumber(*item, ask))
        return FBD_PLACE_REFUSED;
    if (!IsOperandType(type))
        item->SetName(MakeUniqueName(GetTypePrefix(type)));
    item->m_ptPos = at;
    AddPins(*item);
    if (placed)
        *placed = item.get();
    m_ItemList.Add(item.release());
    CommitEdit();
    return FBD_PLACE_DONE;
}

// Room for the element and its number; FALSE, nothing taken, when refused.
BOOL CFBDProgram::CheckAndNumber(CItemBase& item, const ParameterAsk& ask)
{
    const int type = item.m_nType;
    if (IsOperandType(type))
        return NumberOperand(item);
    if (HasKindFlag(type, KIND_FIXED_LEVEL))
        return TRUE;
    if (CountFunctionBlocks() >= FBD_BLOCK_CAPACITY || CalcProgramSize() >= kProgramWordLimit)
        return FALSE;
    return !HasKindFlag(type, KIND_BLOCK_DIALOG) || NumberBlock(item, ask);
}

// The lowest free number of the kind names the operand.
BOOL CFBDProgram::NumberOperand(CItemBase& item)
{
    CBlockNameTable* table = m_pBlockNames;
    CBlockKindEntry* entry = table ? BlockKindOf(*table, item.m_nType) : nullptr;
    if (!entry || entry->m_freeCount <= 0 || !TakeBlockNumber(*table, item))
        return FALSE;
    TakeOperandExtras(item);
    return TRUE;
}

void CFBDProgram::TakeOperandExtras(CItemBase& item) const
{
    const CBlockKindEntry* entry = m_pBlockNames ? BlockKindOf(*m_pBlockNames, item.m_nType) : nullptr;
    if (!entry)
        return;
    const auto at = std::find(entry->m_names.begin(), entry->m_names.end(), item.m_strName);
    ApplyOperandExtras(*this, item, int(at - entry->m_names.begin()));
}

// The block takes the lowest free number, which its dialog, when one is
// installed for the kind, proposes and may change. Cancel gives the number
// back and abandons the placement, except for BL, which keeps its defaults.
BOOL CFBDProgram::NumberBlock(CItemBase& item, const ParameterAsk& ask)
{
    CBlockNameTable* table = m_pBlockNames;
    CBlockKindEntry* entry = table ? BlockKindOf(*table, item.m_nType) : nullptr;
    const CElementKind* kind = FindElementKind(item.m_nType);
    const bool numbered = kind && kind->slot;
    if (numbered && (!entry || entry->m_freeCount <= 0 || !TakeBlockNumber(*table, item)))
        return FALSE;
    if (ask) {
        BOOL hmiNamesChanged = FALSE;
        const int answer = ask(item, TRUE, hmiNamesChanged);
        if (answer != IDOK && answer != -1) {
            if (numbered)
                ReleaseBlockNumber(*table, item);
            return !numbered;
        }
    }
    item.m_nPinCount = PinCountForMode(item);
    return TRUE;
}

// Pins at the element's edges by its kind and mode, with ids after the
// largest in use.
void CFBDProgram::AddPins(CItemBase& item)
{
    const int type = item.m_nType, base = m_PinList.GetMaxId();
    auto add = [&](int id, int direction, int number) {
        CItemPin pin;
        pin.m_nId = id;
        pin.m_nDirection = direction;
        pin.m_strElemName = item.m_strName;
        pin.m_strPinNumber.Format("%d", number);
        const CPoint offset = item.PinOffset(number, direction);
        pin.m_ptPos = CPoint(item.m_ptPos.x + offset.x, item.m_ptPos.y + offset.y);
        m_PinList.Add(pin);
    };
    const int n = item.m_nPinCount;
    if (HasKindFlag(type, KIND_NO_OUTPUT)) {
        const int inputs = HasKindFlag(type, KIND_INPUTS_ONLY) ? n : 1;
        for (int k = 1; k <= inputs; ++k)
            add(base + k, PIN_INPUT, k);
        return;
    }
    const bool flash = IsTwoTimeTimer(item);
    for (int k = 0; k < n; ++k) {
        const bool output = k == 0 || (k == 1 && HasKindFlag(type, KIND_SECOND_OUTPUT)) || (k == 2 && flash);
        int number = k;
        if (flash)
            number = k >= 3 ? k - 2 : k;
        else if (k >= 2 && HasKindFlag(type, KIND_INPUTS_FROM_PIN2))
            number = k - 1;
        add(base + k + 1, output ? PIN_OUTPUT : PIN_INPUT, number);
    }
}

int CFBDProgram::CountHsCounterChannels() const
{
    int channels = 0;
    for (int i = 0; i < m_ItemList.GetCount(); ++i)
        channels += m_ItemList.GetAt(i)->HighSpeedChannels();
    return channels;
}
