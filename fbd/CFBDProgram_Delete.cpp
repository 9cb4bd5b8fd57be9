// The deleting door: what a selection holds goes with the wires and pins of
// its elements, the partners of split points, the numbers the elements used
// and the HMI screens' references to them.
#include "fbd/CFBDProgram.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "link/CBlockNameTable.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

BOOL IsSplitName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

// Split points are numbered in pairs, odd number first: "5" gives "6", and "6" gives "5".
CString SplitPartnerName(const CString& name)
{
    const int number = std::atoi(name.GetString());
    CString partner;
    partner.Format("%d", number % 2 ? number + 1 : number - 1);
    return partner;
}

// Removing from the highest index down leaves the indices still to come valid. Duplicates must go,
// or a second removal would hit a neighbour: 2, 5, 2 becomes 5, 2. Sorting comes first because
// unique drops only adjacent equals.
void SortDescending(std::deque<int>& list)
{
    std::sort(list.begin(), list.end(), std::greater<int>());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace

void FbdSelection::Clear()
{
    items.clear();
    comments.clear();
    wires.clear();
}

// Elements already flagged as selected are skipped, on the assumption that the selection holds
// them. The flag also keeps the growing list in ExtendSelectionToSplitPoints from running on
// without end.
void CFBDProgram::SelectElementsNamed(const CString& name, FbdSelection& selection)
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& item = *m_ItemList.GetAt(i);
        if (item.m_strName != name || item.m_bSelected)
            continue;
        item.m_bSelected = 1;
        selection.items.push_back(i);
    }
}

// A split wire goes whole: both split points of a pair and what they join.
void CFBDProgram::ExtendSelectionToSplitPoints(FbdSelection& selection)
{
    const CWireList& wires = m_WireList;
    for (int index : selection.wires) {
        if (index < 0 || index >= wires.GetCount())
            continue;
        const CWire& wire = wires.GetAt(index);
        if (!IsSplitName(wire.m_strSourceName))
            continue;
        SelectElementsNamed(wire.m_strSourceName, selection);
        if (IsSplitName(wire.m_strTargetName))
            SelectElementsNamed(wire.m_strTargetName, selection);
    }
    // The list grows while it is walked, so it is indexed and its size read anew each time. If B2
    // is wired to split point "3", "3" is appended, and its own turn then appends "4".
    for (size_t k = 0; k < selection.items.size(); ++k) {
        const int index = selection.items[k];
        if (index < 0 || index >= m_ItemList.GetCount())
            continue;
        const CString name = m_ItemList.GetAt(index)->m_strName;
        if (IsSplitPoint(*m_ItemList.GetAt(index))) {
            SelectElementsNamed(SplitPartnerName(name), selection);
            continue;
        }
        for (int w = 0; w < wires.GetCount(); ++w) {
            const CWire& wire = wires.GetAt(w);
            // The name at the far end if this wire touches the element, otherwise an empty string,
            // which is not a split name.
            const CString other = wire.m_strSourceName == name   ? wire.m_strTargetName
                                  : wire.m_strTargetName == name ? wire.m_strSourceName
                                                                 : CString();
            if (IsSplitName(other))
                SelectElementsNamed(other, selection);
        }
    }
}

// The pins at both ends forget the wire.
void CFBDProgram::RemoveWire(int index)
{
    const CWire wire = m_WireList.GetAt(index);
    for (int p = 0; p < m_PinList.GetCount(); ++p) {
        CItemPin& pin = m_PinList.GetAt(p);
        // An output may have other wires, so it only counts one less, and not below zero. The
        // input had this one source and is cleared completely.
        if (pin.m_nId == wire.m_nSourcePin && pin.m_nLinkCount > 0)
            --pin.m_nLinkCount;
        if (pin.m_nId == wire.m_nTargetPin) {
            pin.m_bConnected = 0;
            pin.m_strSource.Empty();
            pin.m_nPeerId = 0;
        }
    }
    m_WireList.RemoveAt(index);
}

// Timers and the other numbered blocks carry their number in a field (their
// names are block names); operands are numbered by their names.
void CFBDProgram::ReturnNumber(CItemBase& item)
{
    // Without a name table there are no numbers to give back.
    if (!m_pBlockNames)
        return;
    CBlockKindEntry* entry = BlockKindOf(*m_pBlockNames, item.m_nType);
    if (!entry)
        return;
    // A block may hold two numbers; a second number of 0 means it has none to release.
    if (const int* number = item.NumberField()) {
        if (const int second = item.SecondNumber())
            CBlockNameTable::ReleaseNumber(*entry, second);
        CBlockNameTable::ReleaseNumber(*entry, *number);
    } else {
        CBlockNameTable::ReleaseName(*entry, item.m_strName);
    }
    // A block that held its whole kind frees every number it kept from use.
    if (item.HoldsWholeKind())
        entry->m_freeCount = CountUnusedNumbers(*entry);
}

// The number is returned while the element still exists. Its wires go through RemoveWire so that
// pins of the remaining elements are updated too. The loops run backwards because they remove as
// they go, and the element is deleted last since they compare with its name.
void CFBDProgram::RemoveElement(int index)
{
    CItemBase* item = m_ItemList.GetAt(index);
    ReturnNumber(*item);
    for (int w = m_WireList.GetCount() - 1; w >= 0; --w) {
        const CWire& wire = m_WireList.GetAt(w);
        if (wire.m_strSourceName == item->m_strName || wire.m_strTargetName == item->m_strName)
            RemoveWire(w);
    }
    for (int p = m_PinList.GetCount() - 1; p >= 0; --p)
        if (m_PinList.GetAt(p).m_strElemName == item->m_strName)
            m_PinList.RemoveAt(p);
    m_ItemList.RemoveAt(index);
    delete item;
}

void CFBDProgram::EraseSelection(FbdSelection& selection)
{
    ExtendSelectionToSplitPoints(selection);
    SortDescending(selection.items);
    SortDescending(selection.comments);
    SortDescending(selection.wires);
    // Wires go before elements: RemoveElement takes out further wires, after which the selected
    // wire indices would no longer fit.
    for (int index : selection.wires)
        if (index >= 0 && index < m_WireList.GetCount())
            RemoveWire(index);
    for (int index : selection.items)
        if (index >= 0 && index < m_ItemList.GetCount())
            RemoveElement(index);
    for (int index : selection.comments)
        if (index >= 0 && index < m_CommentList.GetCount())
            m_CommentList.RemoveAt(index);
    selection.Clear();
    // Runs once, after the elements are gone, rather than for each one.
    PurgeAllHmiReferences();
}

// EraseSelection does the removing without committing; this adds the commit, so the whole
// selection is committed in one call.
void CFBDProgram::DeleteSelection(FbdSelection& selection)
{
    EraseSelection(selection);
    CommitEdit();
}
