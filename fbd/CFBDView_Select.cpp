// The FBD view's selection: clearing it, Select All, and deleting what it
// holds with the wires and pins of the elements, the partners of split
// points, the numbers the elements used and the HMI screens' references.
#include "fbd/CFBDView.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CHMI.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindTable.h"
#include "link/CBlockNameTable.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// The selection is kept twice, as m_bSelected flags on the program's objects and as index lists
// with counts in the view, and the methods here change both together. Split points are known by a
// name that starts with 1 to 9. Deleting extends the selection to split partners, sorts the index
// lists downward, then removes wires, elements and comments in that order. An element takes its
// wires and pins with it and gives its number back. Last, CHmiPurge goes over the HMI screens and
// blanks references whose blocks no longer match.
BOOL IsSplitName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

// Split points are paired as odd and following even number: "5" gives "6" and "6" gives "5".
CString SplitPartnerName(const CString& name)
{
    const int number = std::atoi(name.GetString());
    CString partner;
    partner.Format("%d", number % 2 ? number + 1 : number - 1);
    return partner;
}

// Descending order lets a caller remove by index without moving the entries still to come. unique
// needs the sorted list; a duplicate left in would remove the neighbour that had moved into the
// freed place.
void SortDescending(std::deque<int>& list)
{
    std::sort(list.begin(), list.end(), std::greater<int>());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace

void CFBDView::ClearSelection()
{
    // The view's own lists are emptied before the program is looked for, so they are cleared even
    // without one.
    m_bHasSelection = 0;
    m_selItems.clear();
    m_selComments.clear();
    m_selWires.clear();
    m_nSelItems = m_nSelComments = m_nSelWires = 0;
    CFBDProgram* program = GetProgram();
    if (!program)
        return;
    // Goes through all objects, not just the listed ones, so a flag set without a list entry is
    // cleared too.
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        program->m_ItemList.GetAt(i)->m_bSelected = 0;
    for (int i = 0; i < program->m_CommentList.GetCount(); ++i)
        program->m_CommentList.GetAt(i).m_bSelected = 0;
    for (int i = 0; i < program->m_WireList.GetCount(); ++i)
        program->m_WireList.GetAt(i).m_bSelected = 0;
}

void CFBDView::OnSelectAll()
{
    // Must come first: the loops below append without looking for entries already there.
    ClearSelection();
    if (!BindProgram())
        return;
    CFBDProgram& program = *m_pProgram;
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i) {
        program.m_ItemList.GetAt(i)->m_bSelected = 1;
        m_selItems.push_back(i);
    }
    for (int i = 0; i < program.m_CommentList.GetCount(); ++i) {
        program.m_CommentList.GetAt(i).m_bSelected = 1;
        m_selComments.push_back(i);
    }
    for (int i = 0; i < program.m_WireList.GetCount(); ++i) {
        program.m_WireList.GetAt(i).m_bSelected = 1;
        m_selWires.push_back(i);
    }
    m_nSelItems = int(m_selItems.size());
    m_nSelComments = int(m_selComments.size());
    m_nSelWires = int(m_selWires.size());
    m_bHasSelection = m_nSelItems + m_nSelComments + m_nSelWires > 0;
    Invalidate();
}

// Selects all elements of that name, as a name may occur more than once. Skipping those already
// selected keeps an index from entering m_selItems twice, and it is also what lets the growing
// loop in ExtendSelectionToSplitPoints end. m_pProgram must be set.
void CFBDView::SelectElementsNamed(const CString& name)
{
    for (int i = 0; i < m_pProgram->m_ItemList.GetCount(); ++i) {
        CItemBase& item = *m_pProgram->m_ItemList.GetAt(i);
        if (item.m_strName != name || item.m_bSelected)
            continue;
        item.m_bSelected = 1;
        m_selItems.push_back(i);
        ++m_nSelItems;
        m_bHasSelection = 1;
    }
}

// A split wire goes whole: both split points of a pair and what they join.
void CFBDView::ExtendSelectionToSplitPoints()
{
    if (!m_pProgram)
        return;
    const CWireList& wires = m_pProgram->m_WireList;
    // Adds the split points that the selected wires touch; their partners are found by the loop
    // below.
    for (int index : m_selWires) {
        if (index < 0 || index >= wires.GetCount())
            continue;
        const CWire& wire = wires.GetAt(index);
        if (!IsSplitName(wire.m_strSourceName))
            continue;
        SelectElementsNamed(wire.m_strSourceName);
        if (IsSplitName(wire.m_strTargetName))
            SelectElementsNamed(wire.m_strTargetName);
    }
    // m_selItems grows while this loop runs, and the new entries are visited as well. It therefore
    // goes by index and rereads the size: appending to a deque invalidates its iterators.
    for (size_t k = 0; k < m_selItems.size(); ++k) {
        const int index = m_selItems[k];
        if (index < 0 || index >= m_pProgram->m_ItemList.GetCount())
            continue;
        const CString name = m_pProgram->m_ItemList.GetAt(index)->m_strName;
        // A split point brings in its partner alone: "3" selects "4", and when "4" has its turn,
        // "3" is already selected.
        if (m_pProgram->m_ItemList.GetAt(index)->m_nType == ELEM_SPLIT) {
            SelectElementsNamed(SplitPartnerName(name));
            continue;
        }
        for (int w = 0; w < wires.GetCount(); ++w) {
            const CWire& wire = wires.GetAt(w);
            // The name at the wire's other end, or an empty string if the wire doesn't touch this
            // element; IsSplitName rejects the empty one.
            const CString other = wire.m_strSourceName == name   ? wire.m_strTargetName
                                  : wire.m_strTargetName == name ? wire.m_strSourceName
                                                                 : CString();
            if (IsSplitName(other))
                SelectElementsNamed(other);
        }
    }
}

void CFBDView::SortSelectionDescending()
{
    SortDescending(m_selItems);
    SortDescending(m_selComments);
    SortDescending(m_selWires);
}

// The pins at both ends forget the wire.
void CFBDView::RemoveWire(int index)
{
    CFBDProgram& program = *m_pProgram;
    const CWire wire = program.m_WireList.GetAt(index);
    for (int p = 0; p < program.m_PinList.GetCount(); ++p) {
        CItemPin& pin = program.m_PinList.GetAt(p);
        // A source pin can feed several wires, so it loses one from its count, never going below
        // zero. A target pin has one source and is reset outright.
        if (pin.m_nId == wire.m_nSourcePin && pin.m_nLinkCount > 0)
            --pin.m_nLinkCount;
        if (pin.m_nId == wire.m_nTargetPin) {
            pin.m_bConnected = 0;
            pin.m_strSource.Empty();
            pin.m_nPeerId = 0;
        }
    }
    program.m_WireList.RemoveAt(index);
}

// Timers and the other numbered blocks carry their number in a field (their
// names are block names); operands are numbered by their names.
void CFBDView::ReturnNumber(CItemBase& item)
{
    if (!m_pProgram->m_pBlockNames)
        return;
    // Kinds without an entry in the name table have no number to give back.
    CBlockKindEntry* entry = BlockKindOf(*m_pProgram->m_pBlockNames, item.m_nType);
    if (!entry)
        return;
    if (const int* number = item.NumberField()) {
        // Zero means there is no second number. A block with two must release both, or the second
        // would stay taken.
        if (const int second = item.SecondNumber())
            CBlockNameTable::ReleaseNumber(*entry, second);
        CBlockNameTable::ReleaseNumber(*entry, *number);
    } else {
        CBlockNameTable::ReleaseName(*entry, item.m_strName);
    }
}

void CFBDView::RemoveElement(int index)
{
    CFBDProgram& program = *m_pProgram;
    CItemBase* item = program.m_ItemList.GetAt(index);
    // Done first, while the item still exists, because its name or number field is needed.
    ReturnNumber(*item);
    // Runs backwards because RemoveWire takes the entry out of this same list. It also comes
    // before the pins are deleted, so that RemoveWire can update the pins of the elements at the
    // other ends.
    for (int w = program.m_WireList.GetCount() - 1; w >= 0; --w) {
        const CWire& wire = program.m_WireList.GetAt(w);
        if (wire.m_strSourceName == item->m_strName || wire.m_strTargetName == item->m_strName)
            RemoveWire(w);
    }
    for (int p = program.m_PinList.GetCount() - 1; p >= 0; --p)
        if (program.m_PinList.GetAt(p).m_strElemName == item->m_strName)
            program.m_PinList.RemoveAt(p);
    // Taking the item off the list does not free it; the delete below does. m_pNewItem is compared
    // and cleared before that, so the view keeps no pointer to a deleted item.
    program.m_ItemList.RemoveAt(index);
    if (m_pNewItem == item)
        m_pNewItem = nullptr;
    delete item;
}

void CFBDView::DeleteSelection()
{
    // The hover index may name an element that is about to go or move, so it is dropped up front.
    m_nHoverItem = -1;
    if (!BindProgram())
        return;
    CFBDProgram& program = *m_pProgram;
    ExtendSelectionToSplitPoints();
    SortSelectionDescending();
    // Tested after the extension, which can itself set the flag.
    if (m_bHasSelection) {
        // Wires go first because RemoveElement removes further wires, after which the indexes in
        // m_selWires would point at others.
        for (int index : m_selWires)
            if (index >= 0 && index < program.m_WireList.GetCount())
                RemoveWire(index);
        // RemoveElement takes just the one entry out of the item list, so the smaller indexes that
        // follow stay right.
        for (int index : m_selItems)
            if (index >= 0 && index < program.m_ItemList.GetCount())
                RemoveElement(index);
        for (int index : m_selComments)
            if (index >= 0 && index < program.m_CommentList.GetCount())
                program.m_CommentList.RemoveAt(index);
        ClearSelection();
    }
    // Runs after the removals, because the checks look for blocks still in the program, and also
    // when nothing was selected.
    PurgeAllHmiReferences();
}

// ---- the HMI screens' references ------------------------------------------

namespace {

// The screen text of one HMI/Text block and the checks of its references.
class CHmiPurge {
public:
    CHmiPurge(const CFBDView& view, const CFBDProgram& program, BYTE* screen)
        : m_view(view), m_program(program), m_screen(screen)
    {
    }

    void PurgeLine(int line)
    {
        // The screen is one block of bytes with HMI_COLUMNS to a line and no terminators. A first
        // byte of 0xF0 or 0xF1 makes the whole line a reference; otherwise it is text that may
        // hold fields.
        BYTE* text = m_screen + line * HMI_COLUMNS;
        if (text[0] == 0xF0 || text[0] == 0xF1)
            PurgeReferenceLine(line);
        else
            PurgeInlineFields(line);
    }

private:
    // Two hex digits, high one first: "1A" is 1 * 16 + 10 = 26.
    static int NumberAt(const BYTE* at)
    {
        return CFBDView::HexCharToInt(char(at[0])) * 16 + CFBDView::HexCharToInt(char(at[1]));
    }

    // Spaces into `count` bytes from `offset` of the screen, none past it.
    void Blank(int offset, int count)
    {
        for (int i = offset; i < offset + count && i < HMI_CELLS; ++i)
            m_screen[i] = ' ';
    }

    // HMI lines name blocks by their letter; DR lines by 'D'.
    static int TypeOfBlockLetter(char letter)
    {
        // Zero means that the letter names no block type, and the caller then leaves the line
        // alone.
        return letter == 'D' ? ELEM_DR : ElementTypeOfNumberLetter(letter);
    }

    // Kinds without a number field never match.
    static bool HasNumber(CItemBase& item, int number)
    {
        const int* field = item.NumberField();
        return field && *field == number;
    }

    // The three screen characters, letter first, are compared as the element's name and not parsed
    // as a number.
    BOOL OperandExists(const BYTE* name3, int type) const
    {
        CString name;
        for (int i = 0; i < 3; ++i)
            name += char(name3[i]);
        return m_view.HasElement(name, type);
    }

    // A whole line that shows one block's value: blanked when the block is
    // gone or no longer shows that value.
    void PurgeReferenceLine(int line)
    {
        BYTE* text = m_screen + line * HMI_COLUMNS;
        const char letter = char(text[1]);
        // Operands are looked up by name and need no mode check, so they are finished here, before
        // the number is read.
        if (const int type = BitOperandTypeOfLetter(letter)) {
            if (!OperandExists(text + 1, type))
                Blank(line * HMI_COLUMNS, HMI_COLUMNS);
            return;
        }
        const int type = TypeOfBlockLetter(letter);
        if (!type)
            return;
        // After the marker and the letter come two hex digits of the number. The digit in the
        // sixth column tells which of the block's values the line shows; the counter and compare
        // rules use it.
        const int number = NumberAt(text + 2), d = text[5] - '0';
        bool matched = false;
        // Stops at the first match, so no later block's rule runs and blanks the line.
        for (int i = 0; i < m_program.m_ItemList.GetCount() && !matched; ++i) {
            CItemBase& item = *m_program.m_ItemList.GetAt(i);
            if (item.m_nType == type)
                matched = ReferenceMatches(item, number, d, line);
        }
        if (matched)
            return;
        // A clock reference that starts with 0xF0 heads three lines, which go together; Blank
        // stops at the end of the screen if fewer are left.
        const bool clockHeading = letter == 'R' && text[0] == 0xF0;
        Blank(line * HMI_COLUMNS, HMI_COLUMNS * (clockHeading ? 3 : 1));
    }

    // Whether the block still shows the value the line's reference names,
    // by the rule of its kind; kinds without a rule match by number. A
    // rule may blank the line's second row of a value the mode dropped.
    using ReferenceRule = bool (CHmiPurge::*)(CItemBase& item, int number, int d, int line);

    bool ReferenceMatches(CItemBase& item, int number, int d, int line)
    {
        static const KindRow<ReferenceRule> kRules[] = {
            {ELEM_TIMER, &CHmiPurge::TimerMatches},
            {ELEM_COUNTER, &CHmiPurge::CounterMatches},
            {ELEM_RTC, &CHmiPurge::ClockMatches},
            {ELEM_ANALOG_COMPARE, &CHmiPurge::CompareMatches},
        };
        static const KindTable<ReferenceRule> kByType(kRules);
        const ReferenceRule rule = kByType[item.m_nType];
        return rule ? (this->*rule)(item, number, d, line) : HasNumber(item, number);
    }

    bool TimerMatches(CItemBase& item, int number, int, int)
    {
        // Mode 7, the coil, has no value to show. In mode 6 the timer answers to its second number
        // too, so a line that names either one stays.
        const int mode = item.BlockMode();
        return mode != 7 && (HasNumber(item, number) || (mode == 6 && item.SecondNumber() == number));
    }

    bool CounterMatches(CItemBase& item, int number, int d, int line)
    {
        const int mode = item.BlockMode();
        if (!HasNumber(item, number) || mode == 8)
            return false;
        // Outside mode 7 the values from digit 2 on don't exist, so their line is blanked. The
        // result is still true: the block is there, and the search must end at it. Digit 1 in mode
        // 0 is kept, digit 2 is not.
        if (mode != 7 && d >= 2)
            Blank(line * HMI_COLUMNS, HMI_COLUMNS);
        return true;
    }

    bool ClockMatches(CItemBase& item, int number, int, int)
    {
        // Mode 4 is the clock's coil, which shows no value.
        return HasNumber(item, number) && item.BlockMode() != 4;
    }

    bool CompareMatches(CItemBase& item, int number, int d, int line)
    {
        const int mode = item.BlockMode();
        if (!HasNumber(item, number) || mode == 5)
            return false;
        // From mode 3 on, the line with digit 2 is blanked; as with counters, the block still
        // counts as matched.
        if (mode >= 3 && d == 2)
            Blank(line * HMI_COLUMNS, HMI_COLUMNS);
        return true;
    }

    // Searches the blocks of a type in list order: `stop` ends the search
    // without a match, `match` finds it. The last block looked at is kept.
    bool SearchBlocks(int type, const std::function<bool(CItemBase&)>& stop,
                      const std::function<bool(CItemBase&)>& match)
    {
        // Reset for each search, so it stays null when the program has no block of the type.
        m_pLast = nullptr;
        for (int i = 0; i < m_program.m_ItemList.GetCount(); ++i) {
            CItemBase& item = *m_program.m_ItemList.GetAt(i);
            if (item.m_nType != type)
                continue;
            m_pLast = &item;
            if (stop(item))
                return false;
            if (match(item))
                return true;
        }
        return false;
    }

    // Value fields inside a line of text: 0xF2, a letter, two hex digits.
    // A field cut off by the end of the screen is left as it stands.
    void PurgeInlineFields(int line)
    {
        for (int c = 0; c < HMI_COLUMNS; ++c) {
            const int at = line * HMI_COLUMNS + c;
            if (m_screen[at] != 0xF2)
                continue;
            // The marker, the letter and both digits must lie on the screen before PurgeField
            // reads them.
            if (at + 3 >= HMI_CELLS)
                break;
            // The loop's own step adds one more: a result of 6 moves the scan seven columns on.
            c += PurgeField(at);
        }
    }

    // The columns the field covers beyond its first.
    int PurgeField(int at)
    {
        const char letter = char(m_screen[at + 1]);
        const int number = NumberAt(m_screen + at + 2);
        auto numbered = [number](CItemBase& item) { return HasNumber(item, number); };
        auto modeIs = [](int mode) { return [mode](CItemBase& item) { return FbdBlockMode(item) == mode; }; };
        switch (letter) {
        // Passed over without any check.
        case 'A': return 4;
        case 'C': {
            if (!SearchBlocks(ELEM_COUNTER, modeIs(8), numbered))
                Blank(at, 6);
            // m_pLast is the counter at which the search ended, or the last counter in the list if
            // none matched. Its mode decides how far to skip; without counters the skip is 6.
            return m_pLast && FbdBlockMode(*m_pLast) == 7 ? 3 : 6;
        }
        case 'D':
            if (!SearchBlocks(ELEM_DR, [](CItemBase&) { return false; }, numbered))
                Blank(at, 6);
            return 6;
        case 'G':
            if (!SearchBlocks(ELEM_ANALOG_COMPARE, modeIs(5), numbered))
                Blank(at, 6);
            // Nothing is skipped, so the scan goes on with the very next column.
            return 0;
        case 'T': {
            auto timer = [number](CItemBase& item) {
                // A two-number timer keeps a field that names either number, as in TimerMatches.
                return HasNumber(item, number) || (FbdBlockMode(item) == 6 && item.SecondNumber() == number);
            };
            if (!SearchBlocks(ELEM_TIMER, modeIs(7), timer))
                Blank(at, 5);
            return 5;
        }
        default:
            if (const int type = BitOperandTypeOfLetter(letter)) {
                if (!OperandExists(m_screen + at + 1, type))
                    Blank(at, 4);
                return 3;
            }
            return 0;
        }
    }

    const CFBDView& m_view;
    const CFBDProgram& m_program;
    BYTE* m_screen;
    // Set by SearchBlocks and not owned; it describes the latest search alone.
    CItemBase* m_pLast = nullptr;
};

} // namespace

void CFBDView::PurgeHmiReferences(int number)
{
    if (!m_pProgram)
        return;
    CString name;
    // HMI blocks are named in hex, so number 26 looks for "H1A".
    name.Format("H%02X", number);
    for (int i = 0; i < m_pProgram->m_ItemList.GetCount(); ++i) {
        CItemBase* item = m_pProgram->m_ItemList.GetAt(i);
        if (item->m_nType != ELEM_HMI || item->m_strName != name)
            continue;
        // The purge writes straight into the block's own screen buffer, so there is no result to
        // copy back.
        CHmiPurge purge(*this, *m_pProgram, static_cast<CHMI*>(item)->m_chScreen);
        for (int line = 0; line < HMI_LINES; ++line)
            purge.PurgeLine(line);
    }
}

void CFBDView::PurgeAllHmiReferences()
{
    // Covers the names "H01" to "H1F".
    for (int number = 1; number <= 31; ++number)
        PurgeHmiReferences(number);
}
