// The FBD clipboard: filling it from a selection, and pasting it under new
// names, numbers and pin ids. A paste first adds up what the station must
// still offer (free numbers per kind, high-speed counter channels, blocks,
// program words) from one table of kinds; only when everything fits does it
// change the program.
#include "fbd/FbdClipboard.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CCommentBox.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/CSplitBlock.h"
#include "fbd/CTimer.h"
#include "fbd/FbdDiagramPainter.h"
#include "link/CBlockNameTable.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>

namespace {

const int kProgramWordLimit = 6000;
// FitPages and Offset share these limits, so the page grid and the clamping of a paste must change
// together.
const int kPageWidth = 1090, kPageHeight = 680, kMaxPages = 8;
// A station offers two high-speed counter channels, none when the model's
// flags carry this bit.
const int kHsChannels = 2, kModelFlagNoHighSpeed = 8;

// What one pasted element costs by its kind: blocks, program words (a mode
// rule where the words depend on the mode) and the numbers it takes of its
// kind. Kinds without a row (constants, split points) cost nothing.
struct PasteCost {
    int type;
    int blocks;
    int words;
    // When set, it replaces `words`, which the rows with a mode rule leave at 0.
    int (*modeWords)(int mode);
};

int TimerWords(int mode) { return mode == 6 ? 12 : mode == 7 ? 5 : 10; }
int CounterWords(int mode) { return mode == 7 ? 16 : mode == 8 ? 5 : mode < 7 ? 14 : 0; }
int ClockWords(int mode) { return mode == 4 ? 5 : 11; }
int CompareWords(int mode) { return mode == 5 ? 5 : 12; }
int FilterWords(int mode) { return mode == 2 ? 12 : 10; }

// This table is separate from the `words` column of the element kinds. A new block kind needs a
// row here too, or its paste counts as free of blocks and words.
const PasteCost kPasteCosts[] = {
    {ELEM_PULSE, 1, 4, nullptr},         {ELEM_DIF, 1, 4, nullptr},
    {ELEM_DDIF, 1, 4, nullptr},          {ELEM_NOT, 1, 4, nullptr},
    {ELEM_RS, 1, 6, nullptr},            {ELEM_XOR, 1, 6, nullptr},
    {ELEM_TIMER, 1, 0, TimerWords},      {ELEM_COUNTER, 1, 0, CounterWords},
    {ELEM_RTC, 1, 0, ClockWords},        {ELEM_ANALOG_COMPARE, 1, 0, CompareWords},
    {ELEM_AND, 1, 8, nullptr},           {ELEM_AND_EDGE, 1, 8, nullptr},
    {ELEM_NAND, 1, 8, nullptr},          {ELEM_NAND_EDGE, 1, 8, nullptr},
    {ELEM_OR, 1, 8, nullptr},            {ELEM_NOR, 1, 8, nullptr},
    {ELEM_DR, 1, 6, nullptr},            {ELEM_AS, 1, 11, nullptr},
    {ELEM_MD, 1, 11, nullptr},           {ELEM_PID, 1, 17, nullptr},
    {ELEM_MX, 1, 17, nullptr},           {ELEM_AR, 1, 23, nullptr},
    {ELEM_MU, 1, 12, nullptr},           {ELEM_BL, 1, 12, nullptr},
    {ELEM_FILTER, 1, 0, FilterWords},
};

const PasteCost* PasteCostOf(int type)
{
    for (const PasteCost& row : kPasteCosts)
        if (row.type == type)
            return &row;
    return nullptr;
}

// A timer of the two-timer mode takes two T numbers; every other numbered
// element one (a coil-mode timer too: placement gives it a number).
int NumbersTaken(const CItemBase& item)
{
    return IsTwoTimeTimer(item) ? 2 : 1;
}

// Split points are named by bare numbers, so the first character is enough to tell them from names
// with a letter prefix. The empty test has to come before name[0] is read.
bool IsSplitName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

CString NumberText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

// The element a split point's symbol names: the text before a "/pin".
CString SymbolElement(const CString& symbol)
{
    // "I1/2" gives "I1"; a symbol without a slash is returned whole.
    const int slash = symbol.Find('/');
    return slash < 0 ? symbol : symbol.Left(slash);
}

// With `last` false the loop stops at the first match. With `last` true it runs to the end, so
// among duplicate names the final one wins. -1 means the name is absent.
int IndexIn(const CItemList& list, const CString& name, bool last)
{
    int found = -1;
    for (int i = 0; i < list.GetCount() && (last || found < 0); ++i)
        if (list.GetAt(i)->m_strName == name)
            found = i;
    return found;
}

const CItemBase* FindIn(const CItemList& list, const CString& name, bool last)
{
    const int index = IndexIn(list, name, last);
    return index < 0 ? nullptr : list.GetAt(index);
}

// What the station must still offer for a paste.
struct PasteDemand {
    // Holds what the paste alone needs, to be compared with the free count of each entry. The
    // three totals below differ: they start from what the program already uses and are compared
    // with fixed limits.
    std::map<CBlockKindEntry*, int> numbers;
    int channels = 0;
    int blocks = 0;
    int words = 0;
};

// The work of one paste: the clipboard's wires and elements under their old
// names, changed to the new names and pin ids as the elements go in.
class PasteRun {
public:
    PasteRun(FbdClipboard& clip, CFBDProgram& program, FbdSelection& pasted)
        : m_clip(clip), m_program(program), m_pasted(pasted)
    {
        m_wires = clip.wires;
        // The clones keep the order of clip.items, so the indexes in internalSplits fit m_items as
        // well. m_splitDone runs parallel to internalSplits.
        for (int i = 0; i < clip.items.GetCount(); ++i)
            m_items.emplace_back(clip.items.GetAt(i)->Clone());
        m_splitDone.assign(clip.internalSplits.size(), false);
    }
    // The calls must come in this order. Elements go first because they rewrite the symbols of the
    // split points, split points next, and wires last, when both steps have put the new names and
    // pin ids into m_wires.
    void PasteElements();
    void PasteSplitPoints();
    void PasteComments();
    void PasteWires();

private:
    CString NewIdentity(CItemBase& item);
    void CarrySplitSymbols(const CString& oldName, const CString& newName);
    void AddPins(const CString& oldName, const CString& newName);
    void Append(CItemBase* item);
    FbdClipboard& m_clip;
    CFBDProgram& m_program;
    FbdSelection& m_pasted;
    // A working copy, rewritten as pins get new ids. The clipboard's own wires keep the old ids
    // and can be pasted again.
    CWireList m_wires;
    // Working clones whose symbols are updated but whose names stay old, so split partners can
    // still be found by their old numbers. They are freed with the run; the program gets further
    // clones.
    std::vector<std::unique_ptr<CItemBase>> m_items;
    std::vector<bool> m_splitDone;
};

void PasteRun::PasteElements()
{
    for (int i = 0; i < m_clip.items.GetCount(); ++i) {
        const CItemBase& source = *m_clip.items.GetAt(i);
        if (IsSplitPoint(source))
            continue;
        CItemBase* item = source.Clone();
        const CString oldName = source.m_strName;
        const CString newName = NewIdentity(*item);
        CarrySplitSymbols(oldName, newName);
        AddPins(oldName, newName);
        // The element joins the program before the next one is named, so a later name is made with
        // this one already in the list.
        item->SetName(newName);
        Append(item);
    }
}

// Operands take the first free name of their kind; numbered blocks the
// first free number; every block and constant a unique name.
CString PasteRun::NewIdentity(CItemBase& item)
{
    CBlockNameTable* table = m_program.m_pBlockNames;
    CBlockKindEntry* entry = table ? BlockKindOf(*table, item.m_nType) : nullptr;
    if (entry) {
        TakeBlockNumber(*table, item);
        // The cast holds because NumbersTaken gives 2 just for a two-time timer. The second number
        // is drawn from the same entry, after TakeBlockNumber took the first.
        if (NumbersTaken(item) == 2)
            static_cast<CTimer&>(item).m_nNumber2 = CBlockNameTable::TakeNumber(*entry) + 1;
        // Without a number field the name set along with the number is the whole identity. Blocks
        // that have such a field go on to get a unique name as well, as do kinds without a table
        // entry.
        if (BlockNumberField(item) == nullptr)
            return item.m_strName;
    }
    return m_program.MakeUniqueName(CFBDProgram::GetTypePrefix(item.m_nType));
}

void PasteRun::CarrySplitSymbols(const CString& oldName, const CString& newName)
{
    for (size_t k = 0; k < m_clip.internalSplits.size(); ++k) {
        // A symbol may be changed once. If I1 is pasted as I2, the symbol "I1/1" becomes "I2/1";
        // were the old I2 then pasted as I3, an unmarked symbol would be renamed again and point
        // to the wrong element.
        if (m_splitDone[k])
            continue;
        CItemBase& split = *m_items[size_t(m_clip.internalSplits[k])];
        const CString part = SymbolElement(split.m_strSymbol);
        if (part != oldName)
            continue;
        // Mid keeps the tail after the element name, so the "/pin" part survives the renaming.
        split.SetSymbol(newName + split.m_strSymbol.Mid(part.GetLength()));
        m_splitDone[k] = true;
    }
}

// The element's copied pins go in under the new name with ids above every
// id of the program and of the clipboard, so no id still to be renamed is
// taken; the pasted wires follow the new ids.
void PasteRun::AddPins(const CString& oldName, const CString& newName)
{
    // Wires not yet renamed still hold old ids up to this maximum. With a highest id of 40 in the
    // program and 55 here, the first new pin gets 56. Starting at 41 could hit an old id, and a
    // later pass would then move the same wire end twice.
    int clipMax = 0;
    for (int i = 0; i < m_clip.pins.GetCount(); ++i)
        clipMax = std::max(clipMax, m_clip.pins.GetAt(i).m_nId);
    for (int i = 0; i < m_clip.pins.GetCount(); ++i) {
        CItemPin pin = m_clip.pins.GetAt(i);
        if (pin.m_strElemName != oldName)
            continue;
        // Saved before the pin is renumbered, because the wires are still matched by the old id.
        const int oldId = pin.m_nId;
        pin.m_nId = std::max(m_program.m_PinList.GetMaxId(), clipMax) + 1;
        pin.m_strElemName = newName;
        for (int j : m_clip.internalWires) {
            CWire& wire = m_wires.GetAt(j);
            if (wire.m_nSourcePin == oldId) {
                wire.m_nSourcePin = pin.m_nId;
                wire.m_strSourceName = newName;
            }
            if (wire.m_nTargetPin == oldId) {
                wire.m_nTargetPin = pin.m_nId;
                wire.m_strTargetName = newName;
            }
        }
        m_program.m_PinList.Add(pin);
    }
}

void PasteRun::Append(CItemBase* item)
{
    item->m_bSelected = 1;
    // The count before Add is the index the element is about to get, so this line has to stay
    // ahead of the next.
    m_pasted.items.push_back(m_program.m_ItemList.GetCount());
    m_program.m_ItemList.Add(item);
}

// Split points go in pairs: the receiving one under a new split number, its
// sending partner under the next.
void PasteRun::PasteSplitPoints()
{
    for (int index : m_clip.internalSplits) {
        const CItemBase& work = *m_items[size_t(index)];
        // The receiving half, side 0, drives the pair. A sending half is skipped here because it
        // goes in together with its partner.
        if (static_cast<const CSplitBlock&>(work).m_nSide != 0)
            continue;
        const CString oldName = work.m_strName;
        const CString newName = m_program.MakeUniqueName("1");
        CItemBase* first = work.Clone();
        AddPins(oldName, newName);
        first->SetName(newName);
        Append(first);
        // The pair is tied by consecutive numbers: old "5" looks for "6", and if the new name is
        // "9" the partner becomes "10".
        const CString oldPartner = NumberText(std::atoi(oldName.GetString()) + 1);
        // The search runs over the working clones and not the clipboard's items, because
        // PasteElements put the new element names into their symbols.
        for (const std::unique_ptr<CItemBase>& candidate : m_items) {
            if (candidate->m_strName != oldPartner)
                continue;
            const CString newPartner = NumberText(std::atoi(newName.GetString()) + 1);
            CItemBase* partner = candidate->Clone();
            AddPins(oldPartner, newPartner);
            partner->SetName(newPartner);
            Append(partner);
            break;
        }
    }
}

void PasteRun::PasteComments()
{
    for (int i = 0; i < m_clip.comments.GetCount(); ++i) {
        CCommentBox box = m_clip.comments.GetAt(i);
        box.m_bSelected = 1;
        m_pasted.comments.push_back(m_program.m_CommentList.GetCount());
        m_program.m_CommentList.Add(box);
    }
}

void PasteRun::PasteWires()
{
    for (int j : m_clip.internalWires) {
        CWire wire = m_wires.GetAt(j);
        wire.m_bSelected = 1;
        m_pasted.wires.push_back(m_program.m_WireList.GetCount());
        m_program.m_WireList.Add(wire);
        // Routing takes an index, so the wire must be in the list first.
        m_program.RouteWire(m_program.m_WireList.GetCount() - 1);
        // Fill cleared the link data of the copied pins, so it is rebuilt here from the wires. A
        // source pin can feed several wires and is counted up; a target pin records its one source
        // by name and pin id.
        for (int p = 0; p < m_program.m_PinList.GetCount(); ++p) {
            CItemPin& pin = m_program.m_PinList.GetAt(p);
            if (pin.m_nId == wire.m_nSourcePin)
                ++pin.m_nLinkCount;
            if (pin.m_nId == wire.m_nTargetPin) {
                pin.m_bConnected = 1;
                pin.m_strSource = wire.m_strSourceName;
                pin.m_nPeerId = wire.m_nSourcePin;
            }
        }
    }
}

PasteDemand AddUpDemand(const CItemList& items, CFBDProgram& program)
{
    PasteDemand d;
    // The totals start from the program as it stands, so StationAllows judges the state after the
    // paste.
    d.blocks = program.CountFunctionBlocks();
    d.words = program.CalcProgramSize();
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i)
        d.channels += program.m_ItemList.GetAt(i)->HighSpeedChannels();
    CBlockNameTable* table = program.m_pBlockNames;
    for (int i = 0; i < items.GetCount(); ++i) {
        const CItemBase& item = *items.GetAt(i);
        // Without a name table no numbers are demanded, in step with NewIdentity, which then takes
        // none.
        if (CBlockKindEntry* entry = table ? BlockKindOf(*table, item.m_nType) : nullptr)
            d.numbers[entry] += NumbersTaken(item);
        d.channels += item.HighSpeedChannels();
        if (const PasteCost* cost = PasteCostOf(item.m_nType)) {
            d.blocks += cost->blocks;
            d.words += cost->modeWords ? cost->modeWords(FbdBlockMode(item)) : cost->words;
        }
    }
    return d;
}

bool StationAllows(const PasteDemand& d, const CFBDProgram& program)
{
    for (const auto& need : d.numbers)
        if (need.second > need.first->m_freeCount)
            return false;
    // When the model has no high-speed channels, a single one used by the program or the paste is
    // enough to refuse.
    const int channels = (program.m_nModelCode & kModelFlagNoHighSpeed) ? 0 : kHsChannels;
    // With 5990 words in use, a pulse block of 4 words gives 5994 and fits, while an ELEM_AR of 23
    // gives 6013 and is refused.
    return d.channels <= channels && d.blocks <= FBD_BLOCK_CAPACITY && d.words <= kProgramWordLimit;
}

// The smallest page grid that holds every element and comment box with 60
// units to spare.
void FitPages(CFBDProgram& program)
{
    int maxX = 0, maxY = 0;
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i) {
        maxX = std::max(maxX, program.m_ItemList.GetAt(i)->m_ptPos.x);
        maxY = std::max(maxY, program.m_ItemList.GetAt(i)->m_ptPos.y);
    }
    for (int i = 0; i < program.m_CommentList.GetCount(); ++i) {
        maxX = std::max(maxX, program.m_CommentList.GetAt(i).m_ptPos.x);
        maxY = std::max(maxY, program.m_CommentList.GetAt(i).m_ptPos.y);
    }
    // The division rounds down and 1 is added, so an empty program has one page. Across, maxX 1029
    // gives 1089 / 1090 + 1 = 1 page and 1030 gives 2. The counts are set outright, so a paste can
    // also make the grid smaller.
    program.m_nPagesDown = std::min(kMaxPages, (maxY + 60) / kPageHeight + 1);
    program.m_nPagesAcross = std::min(kMaxPages, (maxX + 60) / kPageWidth + 1);
}

} // namespace

// One instance lives for the whole run and is shared by its callers, so a selection filled from
// one program can be pasted into another.
FbdClipboard& TheFbdClipboard()
{
    static FbdClipboard clipboard;
    return clipboard;
}

void FbdClipboard::Fill(const CFBDView& view, const CFBDProgram& program, bool takeGlyphs)
{
    items.DeleteAll();
    pins.RemoveAll();
    if (!view.m_selItems.empty()) {
        // The end pointer counts bytes as array elements, so a glyph cell must stay one byte wide
        // and the program's array must be at least as large as the clipboard's.
        if (takeGlyphs)
            std::copy(&program.m_UserGlyphs[0][0], &program.m_UserGlyphs[0][0] + sizeof glyphs, &glyphs[0][0]);
        filled = 1;
        for (int index : view.m_selItems) {
            CItemBase* clone = program.m_ItemList.GetAt(index)->Clone();
            items.Add(clone);
            for (int p = 0; p < program.m_PinList.GetCount(); ++p) {
                CItemPin pin = program.m_PinList.GetAt(p);
                if (pin.m_strElemName != clone->m_strName)
                    continue;
                // The copied pin leaves its connections behind, since its wires may not come
                // along. PasteWires sets them again for the wires that do.
                pin.m_bConnected = 0;
                pin.m_strSource = "";
                pin.m_nLinkCount = 0;
                pin.m_nPeerId = 0;
                pins.Add(pin);
            }
        }
    }
    comments.RemoveAll();
    for (int index : view.m_selComments) {
        filled = 1;
        comments.Add(program.m_CommentList.GetAt(index));
    }
    wires.RemoveAll();
    for (int index : view.m_selWires) {
        filled = 1;
        wires.Add(program.m_WireList.GetAt(index));
    }
    // Both index lists are worked out last: the tests look up partners, far ends and wires, so the
    // lists above must be complete.
    internalSplits.clear();
    for (int i = 0; i < items.GetCount(); ++i)
        if (IsSplitPoint(*items.GetAt(i)) && IsElementInternal(i))
            internalSplits.push_back(i);
    internalWires.clear();
    for (int i = 0; i < wires.GetCount(); ++i)
        if (IsWireInternal(i))
            internalWires.push_back(i);
}

bool FbdClipboard::HasItem(const CString& name) const { return FindIn(items, name, false) != nullptr; }

bool FbdClipboard::HasWireEnd(const CString& name, bool source) const
{
    for (int i = 0; i < wires.GetCount(); ++i)
        if ((source ? wires.GetAt(i).m_strSourceName : wires.GetAt(i).m_strTargetName) == name)
            return true;
    return false;
}

bool FbdClipboard::IsElementInternal(int index) const
{
    const CItemBase& split = *items.GetAt(index);
    const bool sending = static_cast<const CSplitBlock&>(split).m_nSide != 0;
    const int number = std::atoi(split.m_strName.GetString());
    // A receiving half numbered 5 has its sending half at 6, so the partner is one up or one down
    // depending on the side. The index must name a split point, because the cast above is
    // unchecked.
    const CString partnerName = NumberText(sending ? number - 1 : number + 1);
    const CItemBase* partner = FindIn(items, partnerName, false);
    if (!partner)
        return false;
    const CItemBase& receiving = sending ? *partner : split;
    const CItemBase& sender = sending ? split : *partner;
    // Both pieces of the cut wire and both far ends came along.
    return HasItem(SymbolElement(sender.m_strSymbol)) && HasItem(SymbolElement(receiving.m_strSymbol)) &&
           HasWireEnd(sender.m_strName, true) && HasWireEnd(receiving.m_strName, false);
}

bool FbdClipboard::IsWireInternal(int index) const
{
    const CWire& wire = wires.GetAt(index);
    const int source = IndexIn(items, wire.m_strSourceName, true);
    const int target = IndexIn(items, wire.m_strTargetName, true);
    if (source < 0 || target < 0)
        return false;
    // A wire ending at a split point counts only if the whole pair came along, since
    // PasteSplitPoints pastes nothing else. Otherwise its pins would get no new ids. Other wires
    // just need both end elements.
    if (IsSplitName(wire.m_strSourceName))
        return IsElementInternal(source);
    if (IsSplitName(wire.m_strTargetName))
        return IsElementInternal(target);
    return true;
}

CPoint FbdClipboard::Origin() const
{
    bool first = true;
    CPoint origin;
    auto take = [&](CPoint p) {
        // The first point replaces the default one instead of being compared with it; otherwise a
        // default of (0, 0) would hold the origin at the corner.
        origin = first ? p : CPoint(std::min(origin.x, p.x), std::min(origin.y, p.y));
        first = false;
    };
    for (int i = 0; i < items.GetCount(); ++i)
        take(items.GetAt(i)->m_ptPos);
    for (int i = 0; i < comments.GetCount(); ++i)
        take(comments.GetAt(i).m_ptPos);
    return origin;
}

// The copy stays within one page width and eight page heights.
void FbdClipboard::Offset(CPoint shift)
{
    int right = 0, bottom = 0;
    for (int i = 0; i < items.GetCount(); ++i) {
        // An element counts as 64 units wide and high from its position; a comment box below
        // counts with its real text size.
        right = std::max(right, items.GetAt(i)->m_ptPos.x + 64);
        bottom = std::max(bottom, items.GetAt(i)->m_ptPos.y + 64);
    }
    for (int i = 0; i < comments.GetCount(); ++i) {
        const CCommentBox& box = comments.GetAt(i);
        right = std::max(right, box.m_ptPos.x + box.m_rcText.Width());
        bottom = std::max(bottom, box.m_ptPos.y + box.m_rcText.Height());
    }
    // With the right edge at 300 and a shift of 900, the sum 1200 passes 1090, so the shift
    // becomes 790 and the edge lands on 1090. Downwards the limit is 8 x 680 = 5440.
    if (right + shift.x >= kPageWidth)
        shift.x = kPageWidth - right;
    if (bottom + shift.y > kMaxPages * kPageHeight)
        shift.y = kMaxPages * kPageHeight - bottom;
    for (int i = 0; i < items.GetCount(); ++i)
        items.GetAt(i)->m_ptPos.Offset(shift.x, shift.y);
    for (int i = 0; i < pins.GetCount(); ++i)
        pins.GetAt(i).m_ptPos.Offset(shift.x, shift.y);
    for (int i = 0; i < comments.GetCount(); ++i)
        comments.GetAt(i).m_ptPos.Offset(shift.x, shift.y);
    // Grab points and routes are stored in diagram coordinates, so they move by the same clamped
    // shift as the elements and pins.
    for (int i = 0; i < wires.GetCount(); ++i) {
        CWire& wire = wires.GetAt(i);
        for (CPoint& p : wire.m_ptGrab)
            p.Offset(shift.x, shift.y);
        for (CPoint& p : wire.m_route)
            p.Offset(shift.x, shift.y);
    }
}

int FbdClipboard::PasteInto(CFBDProgram& program, CPoint shift, bool mergeGlyphs, FbdSelection& pasted)
{
    // The shift moves the clipboard itself, so a further paste counts from where this one was
    // placed. A caller can get the current corner from Origin.
    Offset(shift);
    if (IsEmpty())
        return FBD_PASTE_NOTHING;
    // Comments and wires cost nothing, so a clipboard without elements skips the check. This is
    // the last point of refusal; the program is changed from here on.
    if (items.GetCount() > 0 && !StationAllows(AddUpDemand(items, program), program))
        return FBD_PASTE_REFUSED;
    // Merging goes byte by byte and fills just the zero bytes, so what the program's glyphs
    // already hold stays.
    if (mergeGlyphs && items.GetCount() > 0)
        for (int g = 0; g < USER_GLYPH_COUNT; ++g)
            for (int b = 0; b < GLYPH_BYTES; ++b)
                if (program.m_UserGlyphs[g][b] == 0)
                    program.m_UserGlyphs[g][b] = glyphs[g][b];
    PasteRun run(*this, program, pasted);
    run.PasteElements();
    run.PasteSplitPoints();
    run.PasteComments();
    run.PasteWires();
    // Runs last, because it reads the positions of the elements and comments just added.
    FitPages(program);
    return FBD_PASTE_DONE;
}
