// The edits the front panel's block editor makes: a pin's source set or
// dropped, a block put in front of a pin, an element deleted. Each is one
// door that either does its whole change and records one undo step, or
// leaves the program as it was.
#include "fbd/CFBDProgram.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CCounter.h"
#include "fbd/CItemBase.h"
#include "fbd/CTimer.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "link/CBlockNameTable.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

int ConstantType(const CString& name) { return FixedLevelTypeOfName(name.GetString()); }

} // namespace

std::vector<CString> CFBDProgram::PanelOperandNames(int type) const
{
    CBlockKindEntry* entry = m_pBlockNames ? BlockKindOf(*m_pBlockNames, type) : nullptr;
    return entry ? entry->m_names.Items() : std::vector<CString>();
}

CString CFBDProgram::PanelPinSource(const CString& element, int pin) const
{
    const int index = FindPin(element, pin, PIN_INPUT);
    return index < 0 ? CString() : SourceNameOf(m_PinList.GetAt(index));
}

std::vector<int> CFBDProgram::PanelInputPins(const CString& element) const
{
    std::vector<int> pins;
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName == element && pin.m_nDirection == PIN_INPUT)
            pins.push_back(std::atoi(pin.m_strPinNumber.GetString()));
    }
    std::sort(pins.begin(), pins.end());
    pins.erase(std::unique(pins.begin(), pins.end()), pins.end());
    return pins;
}

// Panel-made elements go in a free row of the first page, eight across.
CPoint CFBDProgram::PanelFreePoint() const
{
    const int n = m_ItemList.GetCount();
    return CPoint(60 + 120 * (n % 8), 60 + 120 * ((n / 8) % 5));
}

// An operand (or the constant Hi/Lo) of that name: the diagram's, or a new
// one booked in the model's table. Null when the kind offers no such name.
CItemBase* CFBDProgram::PanelPlaceOperand(int type, const CString& name)
{
    // One Hi and one Lo serve every input they feed.
    const int constant = ConstantType(name);
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase* e = m_ItemList.GetAt(i);
        if (constant ? GetTypeByName(e->m_strName) == constant : e->m_strName == name)
            return e;
    }
    std::unique_ptr<CItemBase> item(CreateElementOfType(constant ? constant : type));
    if (!item)
        return nullptr;
    item->m_nType = constant ? constant : type;
    item->m_nPinCount = DefaultPinCount(item->m_nType);
    if (constant) {
        item->SetName(MakeUniqueName(GetTypePrefix(constant)));
    } else {
        const std::vector<CString> names = PanelOperandNames(type);
        // A name outside the kind's capacity is refused, not booked.
        if (std::find(names.begin(), names.end(), name) == names.end())
            return nullptr;
        item->SetName(name);
        if (!MarkBlockNumberUsed(*m_pBlockNames, *item))
            return nullptr;
        TakeOperandExtras(*item);
    }
    item->m_ptPos = PanelFreePoint();
    AddPins(*item);
    m_ItemList.Add(item.get());
    return item.release();
}

// Joins the source's output to the element's input; FALSE when refused.
BOOL CFBDProgram::PanelConnect(const CString& source, const CString& element, int pin)
{
    const int a = FindPin(source, 0, PIN_OUTPUT), b = FindPin(element, pin, PIN_INPUT);
    if (a < 0 || b < 0)
        return FALSE;
    Connect(CItemPin(m_PinList.GetAt(a)), CItemPin(m_PinList.GetAt(b)), 0);
    const int after = FindPin(element, pin, PIN_INPUT);
    return after >= 0 && m_PinList.GetAt(after).m_strSource == source;
}

BOOL CFBDProgram::PanelSetPinSource(int type, const CString& element, int pin, const CString& source)
{
    const std::unique_ptr<CFBDSnapshot> before = TakeSnapshot();
    auto refuse = [&]() {
        RestoreSnapshot(*before);
        return FALSE;
    };
    if (!m_ItemList.FindByName(element) && !PanelPlaceOperand(type, element))
        return refuse();
    if (FindPin(element, pin, PIN_INPUT) < 0)
        return refuse();
    if (!PanelPinSource(element, pin).IsEmpty())
        DisconnectPin(*m_ItemList.FindByName(element), pin, PIN_INPUT);
    if (!source.IsEmpty()) {
        const CItemBase* from = PanelPlaceOperand(GetTypeByName(source), source);
        if (!from || !PanelConnect(from->m_strName, element, pin))
            return refuse();
    }
    RecountOperandUsage();
    CommitEdit();
    return TRUE;
}

// A timer of two times holds a second timer number besides its own: the
// lowest free one, 0 when none is.
int CFBDProgram::FreeSecondTimerNumber(int first) const
{
    const CBlockKindEntry* entry = m_pBlockNames ? BlockKindOf(*m_pBlockNames, ELEM_TIMER) : nullptr;
    for (int n = 1; entry && n <= int(entry->m_used.size()); ++n)
        if (n != first && !entry->m_used[size_t(n - 1)])
            return n;
    return 0;
}

// Books the second number of a timer that enters two times (a number the
// field kept from an earlier mode is not booked, so it is not taken) and
// gives it back when the timer leaves them; FALSE, nothing booked, when
// none is free.
BOOL CFBDProgram::BookSecondTimerNumber(CItemBase& block)
{
    // Only the timer keeps a second number.
    if (!FindParamField(block.m_nType, "number2"))
        return TRUE;
    CBlockKindEntry* entry = m_pBlockNames ? BlockKindOf(*m_pBlockNames, ELEM_TIMER) : nullptr;
    const int held = ParamInt(block, "number2");
    if (!IsTwoTimeTimer(block)) {
        if (held && entry)
            CBlockNameTable::ReleaseNumber(*entry, held);
        SetParamValue(block, "number2", 0);
        return TRUE;
    }
    const int second = FreeSecondTimerNumber(ParamInt(block, "number"));
    if (!second || !entry)
        return FALSE;
    CBlockNameTable::MarkUsed(*entry, second);
    SetParamValue(block, "number2", second);
    return TRUE;
}

BOOL CFBDProgram::PanelInsertBlock(int elementType, const CString& element, int pin, int type, int mode, CString& name)
{
    // The output shown before it is in the program comes with the block, in
    // the same step: a refused block leaves nothing behind.
    // Elements are put back (as copies) only when the refusal comes after a
    // change; a number booked for nothing is recounted.
    const std::unique_ptr<CFBDSnapshot> before = TakeSnapshot();
    bool changed = false;
    auto refuse = [&]() {
        if (changed)
            RestoreSnapshot(*before);
        else
            RecountOperandUsage();
        return FALSE;
    };
    if (!m_ItemList.FindByName(element)) {
        if (!PanelPlaceOperand(elementType, element))
            return refuse();
        changed = true;
    }
    if (FindPin(element, pin, PIN_INPUT) < 0)
        return refuse();
    std::unique_ptr<CItemBase> item(CreateElementOfType(type));
    if (!item)
        return refuse();
    item->m_nType = type;
    item->m_nPinCount = DefaultPinCount(type);
    // A kind whose modes the table does not offer keeps its own default.
    const CParamField* modeField = FindParamField(type, "mode");
    if (modeField && ParamInRange(*modeField, mode))
        SetParamValue(*item, "mode", mode);
    if (!CheckAndNumber(*item, {}) || !BookSecondTimerNumber(*item))
        return refuse();
    // Named as the placing door names a block.
    item->SetName(MakeUniqueName(GetTypePrefix(type)));
    item->m_nPinCount = PinCountForMode(*item);
    item->m_ptPos = PanelFreePoint();
    AddPins(*item);
    name = item->m_strName;
    m_ItemList.Add(item.release());
    changed = true;
    const CString old = PanelPinSource(element, pin);
    if (!old.IsEmpty())
        DisconnectPin(*m_ItemList.FindByName(element), pin, PIN_INPUT);
    if (!PanelFeedNewBlock(name, old) || !PanelConnect(name, element, pin))
        return refuse();
    RecountOperandUsage();
    CommitEdit();
    return TRUE;
}

// The new block takes the source its place had on its first input; a fast
// counter counts a free high-speed input there (the one of the same number
// when that source was I01 or I02) and takes any other source on input 2.
BOOL CFBDProgram::PanelFeedNewBlock(const CString& name, const CString& old)
{
    const std::vector<int> inputs = PanelInputPins(name);
    if (!IsHighSpeedCounter(m_ItemList.FindByName(name)))
        return old.IsEmpty() || inputs.empty() || PanelConnect(old, name, inputs.front());
    const std::vector<CString> free = PanelHighSpeedChoices(name);
    if (free.empty())
        return FALSE;
    const CString same = "HS-" + old;
    const bool counted = std::find(free.begin(), free.end(), same) != free.end();
    const CString hs = counted ? same : free.front();
    if (!PanelPlaceOperand(ELEM_HSINPUT, hs) || !PanelConnect(hs, name, 1))
        return FALSE;
    return old.IsEmpty() || counted || inputs.size() < 2 || PanelConnect(old, name, inputs[1]);
}

std::vector<CString> CFBDProgram::PanelHighSpeedChoices(const CString& counter) const
{
    std::vector<CString> free;
    for (const CString& hs : PanelOperandNames(ELEM_HSINPUT)) {
        bool taken = false;
        for (int i = 0; i < m_PinList.GetCount() && !taken; ++i) {
            const CItemPin& pin = m_PinList.GetAt(i);
            taken = pin.m_nDirection == PIN_INPUT && pin.m_strElemName != counter && SourceNameOf(pin) == hs;
        }
        if (!taken)
            free.push_back(hs);
    }
    return free;
}

BOOL CFBDProgram::PanelDeleteElement(const CString& name)
{
    FbdSelection selection;
    SelectElementsNamed(name, selection);
    if (selection.items.empty())
        return FALSE;
    DeleteSelection(selection);
    return TRUE;
}

// The mode's pins may drop the first input's wire; the source the user gave
// it is put back, within the same step. A timer entering two times books
// its second number first; with none free the mode stays.
BOOL CFBDProgram::PanelSetBlockMode(const CString& name, int mode)
{
    CItemBase* block = m_ItemList.FindByName(name);
    if (!block || ParamInt(*block, "mode") == mode)
        return FALSE;
    const std::unique_ptr<CFBDSnapshot> before = TakeSnapshot();
    const CString source = PanelPinSource(name, 1);
    if (!ApplyMode(*block, mode) || !BookSecondTimerNumber(*block)) {
        RestoreSnapshot(*before);
        return FALSE;
    }
    if (!source.IsEmpty() && PanelPinSource(name, 1) != source)
        PanelConnect(source, name, 1);
    RecountOperandUsage();
    PurgeAllHmiReferences();
    CommitEdit();
    return TRUE;
}

int CFBDProgram::BlockCapacity(int type) const
{
    const CBlockKindEntry* entry = m_pBlockNames ? BlockKindOf(*m_pBlockNames, type) : nullptr;
    return entry ? int(entry->m_used.size()) : 0;
}

// The gate of that name made a gate of another kind in its place: its name,
// symbol, position and place in the list, the sources of the inputs the new
// kind has and the inputs it fed. One undo step; FALSE, nothing changed,
// when refused.
BOOL CFBDProgram::PanelSetGateKind(const CString& name, int type)
{
    int index = 0;
    while (index < m_ItemList.GetCount() && m_ItemList.GetAt(index)->m_strName != name)
        ++index;
    if (index == m_ItemList.GetCount())
        return FALSE;
    const int oldType = m_ItemList.GetAt(index)->m_nType;
    if (oldType == type)
        return FALSE;
    std::unique_ptr<CItemBase> item(CreateElementOfType(type));
    if (!item)
        return FALSE;
    std::vector<std::pair<int, CString>> sources;
    for (int pin : PanelInputPins(name))
        sources.emplace_back(pin, PanelPinSource(name, pin));
    std::vector<std::pair<CString, int>> fed;
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_nDirection == PIN_INPUT && pin.m_strElemName != name && SourceNameOf(pin) == name)
            fed.emplace_back(pin.m_strElemName, std::atoi(pin.m_strPinNumber.GetString()));
    }
    const std::unique_ptr<CFBDSnapshot> before = TakeSnapshot();
    const CPoint at = m_ItemList.GetAt(index)->m_ptPos;
    const CString symbol = m_ItemList.GetAt(index)->m_strSymbol;
    RemoveElement(index);
    item->m_nType = type;
    item->m_nPinCount = DefaultPinCount(type);
    item->SetName(name);
    item->m_strSymbol = symbol;
    item->m_ptPos = at;
    AddPins(*item);
    m_ItemList.InsertAt(index, item.release());
    bool joined = true;
    for (const auto& [pin, source] : sources)
        if (!source.IsEmpty() && FindPin(name, pin, PIN_INPUT) >= 0)
            joined = PanelConnect(source, name, pin) && joined;
    for (const auto& [target, pin] : fed)
        joined = PanelConnect(name, target, pin) && joined;
    if (!joined) {
        RestoreSnapshot(*before);
        return FALSE;
    }
    RecountOperandUsage();
    CommitEdit();
    return TRUE;
}
