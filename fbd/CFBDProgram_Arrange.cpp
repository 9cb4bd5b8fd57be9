// Automatic arrangement: the ends of the signal flow go into the rightmost
// of 8 grid columns, the blocks feeding them one column to the left, and so
// on; a new band of rows starts when the columns run out. Loops without an
// end are broken by cutting wires at the first output or marker, and every
// cut wire is joined again afterwards. Then page counts and all wires are
// rebuilt from the input pins' labels.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace {

const int kColumns = 8;
const int kRows = 100;
const int kMaxSet = 50;
const int kMaxPages = 8;
const int kColumnStep = (FBD_PAGE_WIDTH - 60) / kColumns;
const int kRowStep = (FBD_PAGE_HEIGHT - 60) / 5;

CPoint GridPoint(int row, int column)
{
    return CPoint(kColumnStep * column + 65, kRowStep * row + 40);
}

BOOL HasNoOutput(const CItemBase& item)
{
    return KindHasFlag(item, KIND_NO_OUTPUT);
}

BOOL IsLoopBreaker(int type)
{
    return KindHasFlag(type, KIND_PASSING_COIL);
}

bool Holds(const std::vector<CItemBase*>& set, const CString& name)
{
    return std::any_of(set.begin(), set.end(),
                       [&](const CItemBase* e) { return e->m_strName == name; });
}

} // namespace

void CFBDProgram::PlacePins(const CItemBase& item)
{
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName != item.m_strName)
            continue;
        const CPoint off =
            item.PinOffset(std::atoi(pin.m_strPinNumber.GetString()), pin.m_nDirection);
        pin.m_ptPos = CPoint(item.m_ptPos.x + off.x, item.m_ptPos.y + off.y);
    }
}

int CFBDProgram::AutoArrange()
{
    PushUndo();
    m_nArrangeError = 0;
    std::vector<std::pair<CItemPin, CItemPin>> cut;
    ArrangeLayout(cut);
    for (const auto& wire : cut)
        Connect(wire.first, wire.second, 0);
    m_bCutWirePending = 0;
    int maxX = 0, maxY = 0;
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        maxX = std::max(maxX, int(m_ItemList.GetAt(i)->m_ptPos.x));
        maxY = std::max(maxY, int(m_ItemList.GetAt(i)->m_ptPos.y));
    }
    const int down = (maxY + 64) / FBD_PAGE_HEIGHT + 1;
    const int across = (maxX + 64) / FBD_PAGE_WIDTH + 1;
    if (down > kMaxPages || across > kMaxPages) {
        m_nArrangeError = IDS_FBD_ARRANGE_TOO_MANY;
        return 0;
    }
    m_nPagesDown = down;
    m_nPagesAcross = across;
    // The snapshot taken above becomes the redo entry the caller's next
    // recorded step replaces.
    if (m_nUndoPosition > 0)
        --m_nUndoPosition;
    RebuildWiresFromLabels();
    return m_nArrangeError ? 0 : 1;
}

// An uploaded diagram is wired from its labels first, so that the
// arrangement follows its flow. What does not fit the pages goes onto the
// last page, and every wire stays.
int CFBDProgram::ArrangeUpload()
{
    RebuildWiresFromLabels();
    if (AutoArrange())
        return 1;
    PlaceOverflow();
    RebuildWiresFromLabels();
    return 0;
}

void CFBDProgram::PlaceOverflow()
{
    const CPoint lastPage((kMaxPages - 1) * FBD_PAGE_WIDTH, (kMaxPages - 1) * FBD_PAGE_HEIGHT);
    const int cells = kColumns * 5;
    int cell = 0;
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& item = *m_ItemList.GetAt(i);
        const BOOL fits = item.m_bArranged && item.m_ptPos.x + 64 < kMaxPages * FBD_PAGE_WIDTH &&
                          item.m_ptPos.y + 64 < kMaxPages * FBD_PAGE_HEIGHT;
        if (fits)
            continue;
        const CPoint at = GridPoint(cell / kColumns % 5, cell % kColumns);
        item.m_ptPos = CPoint(lastPage.x + at.x, lastPage.y + at.y);
        PlacePins(item);
        cell = (cell + 1) % cells;
    }
    m_nPagesDown = kMaxPages;
    m_nPagesAcross = kMaxPages;
}

void CFBDProgram::RecountLinks()
{
    std::unordered_map<int, int> outputById;
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        CItemPin& pin = m_PinList.GetAt(i);
        pin.m_nLinkCount = 0;
        if (pin.m_nDirection == PIN_OUTPUT)
            outputById[pin.m_nId] = i;
    }
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& in = m_PinList.GetAt(i);
        if (in.m_strSource.IsEmpty())
            continue;
        const auto it = outputById.find(in.m_nPeerId);
        if (it != outputById.end() && m_PinList.GetAt(it->second).m_strElemName == in.m_strSource)
            ++m_PinList.GetAt(it->second).m_nLinkCount;
    }
}

void CFBDProgram::RebuildWiresFromLabels()
{
    m_WireList.RemoveAll();
    std::unordered_map<int, int> outputById;
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        CItemPin& pin = m_PinList.GetAt(i);
        pin.m_nLinkCount = 0;
        if (pin.m_nDirection == PIN_OUTPUT && !outputById.count(pin.m_nId))
            outputById[pin.m_nId] = i;
    }
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin in = m_PinList.GetAt(i);
        if (in.m_strSource.IsEmpty())
            continue;
        const auto it = outputById.find(in.m_nPeerId);
        if (it != outputById.end() && m_PinList.GetAt(it->second).m_strElemName == in.m_strSource)
            Connect(CItemPin(m_PinList.GetAt(it->second)), in, 1);
    }
}

std::vector<CItemBase*> CFBDProgram::FlowEnds()
{
    std::vector<CItemBase*> ends;
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase* item = m_ItemList.GetAt(i);
        item->m_bArranged = 0;
        if (HasNoOutput(*item))
            ends.push_back(item);
    }
    std::unordered_map<std::string, bool> driving;
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_nDirection == PIN_OUTPUT && pin.m_nLinkCount != 0)
            driving[pin.m_strElemName.GetString()] = true;
    }
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase* item = m_ItemList.GetAt(i);
        if (HasNoOutput(*item) || IsSplitPoint(*item))
            continue;
        if (!driving.count(item->m_strName.GetString()) ||
            (!IsOutputUsed(item->m_strName, 0) && !IsOutputUsed(item->m_strName, 1) &&
             !IsOutputUsed(item->m_strName, 2)))
            ends.push_back(item);
    }
    return ends;
}

// Cuts one wire at a time at the first output or marker until the flow has
// an end; each cut wire's ends are kept to be joined again.
void CFBDProgram::ArrangeLayout(std::vector<std::pair<CItemPin, CItemPin>>& cut)
{
    std::vector<CItemBase*> ends;
    for (int guard = m_WireList.GetCount() + 1; guard >= 0; --guard) {
        RecountLinks();
        ends = FlowEnds();
        if (!ends.empty())
            break;
        CItemBase* breaker = nullptr;
        for (int i = 0; i < m_ItemList.GetCount() && !breaker; ++i)
            if (IsLoopBreaker(m_ItemList.GetAt(i)->m_nType))
                breaker = m_ItemList.GetAt(i);
        if (!breaker)
            return;
        const int wires = m_WireList.GetCount();
        m_bCutWirePending = 1;
        DisconnectPin(*breaker, 0, PIN_OUTPUT);
        m_bCutWirePending = 0;
        if (m_WireList.GetCount() >= wires)
            return;
        cut.emplace_back(m_cutWireSource, m_cutWireTarget);
    }
    m_nArrangeNextRow = 0;
    ArrangeColumns(ends);
}

void CFBDProgram::ArrangeColumns(std::vector<CItemBase*> set)
{
    int column = kColumns - 1, row = 0;
    while (!set.empty()) {
        if (int(set.size()) > kMaxSet) {
            m_nArrangeError = IDS_FBD_ARRANGE_TOO_MANY;
            return;
        }
        std::vector<CItemBase*> next;
        int r = row;
        for (CItemBase* e : set) {
            if (r >= kRows) {
                m_nArrangeError = IDS_FBD_ARRANGE_TOO_MANY;
                return;
            }
            const int start = r;
            e->m_ptPos = GridPoint(r, column);
            e->m_bArranged = 1;
            PlacePins(*e);
            QueueSources(*e, next, r);
            if (r == start)
                RaiseRow(++r);
        }
        if (--column < 0) {
            column = kColumns - 1;
            row = m_nArrangeNextRow;
        }
        set.swap(next);
    }
}

void CFBDProgram::RaiseRow(int r)
{
    m_nArrangeNextRow = std::max(m_nArrangeNextRow, r);
}

// The sources of e's inputs go to the next column: not yet placed ones
// always, placed ones not left of e again when two or more of them lie on
// one side; an emitting split point's partner counts as its source.
void CFBDProgram::QueueSources(const CItemBase& e, std::vector<CItemBase*>& next, int& r)
{
    int below = 0, above = 0;
    const bool emitting = IsSplitPoint(e) && std::atoi(e.m_strName.GetString()) % 2 == 0;
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& p = m_PinList.GetAt(i);
        if (p.m_strElemName != e.m_strName || !p.m_bConnected || Holds(next, p.m_strSource))
            continue;
        CItemBase* src = m_ItemList.FindByName(p.m_strSource);
        if (!src)
            continue;
        bool queue = !src->m_bArranged;
        if (src->m_bArranged && src->m_ptPos.x >= e.m_ptPos.x) {
            below += src->m_ptPos.y > e.m_ptPos.y ? 1 : 0;
            above += src->m_ptPos.y < e.m_ptPos.y ? 1 : 0;
            if (below > 1 || above > 1) {
                (below > 1 ? below : above) -= 1;
                queue = true;
            }
        }
        if (queue) {
            next.push_back(src);
            RaiseRow(++r);
        }
    }
    if (emitting) {
        CString partner;
        partner.Format("%d", std::atoi(e.m_strName.GetString()) - 1);
        CItemBase* src = m_ItemList.FindByName(partner);
        if (src && !src->m_bArranged && !Holds(next, partner)) {
            next.push_back(src);
            RaiseRow(++r);
        }
    }
}
