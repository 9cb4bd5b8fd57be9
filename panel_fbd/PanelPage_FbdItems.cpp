// The FBD menu's items that show the shared item pages (data registers,
// the clock, the network items) or a block's parameter page: how OK on the
// main list enters them, and the parameter item's switch between blocks.
#include "panel_fbd/FbdMenuPages.h"

#include "link/StationCommands.h"
#include "panel_fbd/FbdBlockFacts.h"
#include "panel_fbd/FbdOutputPages.h"
#include "panel_fbd/FbdParameterPages.h"
#include "panel/PanelItems.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool OnParameterItem(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return FbdPageOf(m) == FBD_PAGE_NONE && s.m_nPanelScreenMode == PANEL_MODE_MENU
           && s.m_nPanelMenuItem == FBD_MENU_ITEM_PARAMETER;
}

// Left and Right on the block cell switch to the block before or after.
bool OnBlockCell(const CPanelMachine& m) { return OnParameterItem(m) && m.State().m_nPanelCursor == 0; }

// The number a block's name gives after its letter (B005: 5).
int BlockNumberOf(const CString& name) { return std::atoi(name.GetString() + 1); }

// The page of the block after (step 1) or before (-1) the one shown, or of
// the first (0), in the order of the blocks' numbers, wrapping around; the
// cell the cursor starts on, -1 with no block.
int OpenParameterBlock(CPanelMachine& m, int step)
{
    const IFbdBlockFacts& facts = *FbdBlockFactsOf(m);
    std::vector<CString> blocks = facts.ParameterBlocks();
    if (blocks.empty())
        return -1;
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const CString& a, const CString& b) { return BlockNumberOf(a) < BlockNumberOf(b); });
    int shown = -1;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i] == m.State().m_strPanelElement)
            shown = int(i);
    const int count = int(blocks.size());
    const int next = step == 0 || shown < 0 ? 0 : (shown + step + count) % count;
    // Left keeps the page indicator from one two-page block to the next;
    // Right, and any block with one page, starts on page 1.
    const bool keepPage = step < 0 && shown >= 0 && facts.TwoPageBlock(blocks[size_t(shown)])
                          && facts.TwoPageBlock(blocks[size_t(next)]);
    const int page = keepPage ? FbdParameterPagesOf(m)->PageMarks().blockPage : 1;
    return m.Station().OpenBlockPage(m.Lcd(), blocks[size_t(next)], page);
}

void ShowParameterBlock(CPanelMachine& m, int step)
{
    const int cursor = OpenParameterBlock(m, step);
    if (cursor < 0) {
        // No block has a page: the item shows an empty page.
        m.Lcd().ClearRange(0, LCD_PAGE_CELLS);
        m.State().m_nPanelMenuItem = FBD_MENU_ITEM_PARAMETER;
    }
    m.MoveCursor(cursor < 0 ? 0 : cursor);
}

} // namespace

void EnterFbdSharedPage(CPanelMachine& m)
{
    PanelPageOf(m, m.PageId()).Show(m);
}

// The list shows what a linked controller holds: its addresses, and its
// role where it has one.
void EnterFbdNetConfig(CPanelMachine& m)
{
    IPanelItems* items = m.Station().Items();
    if (items && FbdOnline(m)) {
        CProgramBase& base = items->Base();
        ReadNetworkAddresses(base);
        if (base.HasNetworkExtras())
            ReadNetworkRole(base);
    }
    EnterFbdSharedPage(m);
}

void EnterFbdParameter(CPanelMachine& m)
{
    ShowParameterBlock(m, 0);
}

// The value fields' keys.
const std::vector<PanelTransition>& FbdParameterFieldRows();

const std::vector<PanelTransition>& FbdParameterRows()
{
    static const std::vector<PanelTransition> rows = [] {
        std::vector<PanelTransition> all = {
            {PANEL_KEY_RIGHT, OnBlockCell, [](CPanelMachine& m) { ShowParameterBlock(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, OnBlockCell, [](CPanelMachine& m) { ShowParameterBlock(m, -1); }, PANEL_PAGE_SAME},
        };
        const std::vector<PanelTransition>& special = FbdSpecialPageRows();
        all.insert(all.end(), special.begin(), special.end());
        const std::vector<PanelTransition>& fields = FbdParameterFieldRows();
        all.insert(all.end(), fields.begin(), fields.end());
        return all;
    }();
    return rows;
}
