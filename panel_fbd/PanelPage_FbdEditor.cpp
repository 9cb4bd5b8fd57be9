// The FBD block editor's page: its keys by edit state, each handed to the
// block editor (panel_fbd/FbdBlockEditor.h). SEL chooses a pin row, Up and Down
// step what the cursor stands on, OK commits, ESC backs out a level. DEL
// has no row: it does nothing here (an output goes out through "Nop").
#include "panel_fbd/FbdBlockEditor.h"

#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel/PanelPage.h"

namespace {

CFbdBlockEditor Ed(CPanelMachine& m)
{
    m.Effects().repaint = true;
    return CFbdBlockEditor(m, *FbdEditorDiagramOf(m));
}

// A block's parameter page opened from the "Par" row: the parameter
// item's page and keys, without its walk to the other blocks.
bool OnPar(const CPanelMachine& m) { return m.State().m_nPanelMenuItem == FBD_MENU_ITEM_PARAMETER; }
bool InEditor(const CPanelMachine& m) { return !OnPar(m); }
bool OnParBlockCell(const CPanelMachine& m) { return OnPar(m) && m.State().m_nPanelCursor == 0; }
bool OnParBrowsing(const CPanelMachine& m) { return OnPar(m) && m.State().m_nPanelEditState != PANEL_EDIT_FIELD; }

void Sel(CPanelMachine& m) { Ed(m).Sel(); }
void Up(CPanelMachine& m) { Ed(m).Step(1); }
void Down(CPanelMachine& m) { Ed(m).Step(-1); }
void Left(CPanelMachine& m) { Ed(m).Move(-1); }
void Right(CPanelMachine& m) { Ed(m).Move(1); }
void Ok(CPanelMachine& m) { Ed(m).Ok(); }
void Stay(CPanelMachine&) {}

void Escape(CPanelMachine& m)
{
    if (Ed(m).Escape())
        return;
    FbdBackToList(m);
    m.ShowMainMenu();
}

class FbdEditorPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override { Ed(m).Show(); }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = [] {
            std::vector<PanelTransition> all = {
                {PANEL_KEY_RIGHT, OnParBlockCell, Stay, PANEL_PAGE_SAME},
                {PANEL_KEY_LEFT, OnParBlockCell, Stay, PANEL_PAGE_SAME},
            };
            const std::vector<PanelTransition>& parameter = FbdParameterRows();
            all.insert(all.end(), parameter.begin(), parameter.end());
            const std::vector<PanelTransition> editor = {
                {PANEL_KEY_ESC, OnParBrowsing, Escape, PANEL_PAGE_SAME},
                {PANEL_KEY_SEL, InEditor, Sel, PANEL_PAGE_SAME},
                {PANEL_KEY_UP, InEditor, Up, PANEL_PAGE_SAME},
                {PANEL_KEY_DOWN, InEditor, Down, PANEL_PAGE_SAME},
                {PANEL_KEY_LEFT, InEditor, Left, PANEL_PAGE_SAME},
                {PANEL_KEY_RIGHT, InEditor, Right, PANEL_PAGE_SAME},
                {PANEL_KEY_OK, InEditor, Ok, PANEL_PAGE_SAME},
                {PANEL_KEY_ESC, InEditor, Escape, PANEL_PAGE_SAME},
            };
            all.insert(all.end(), editor.begin(), editor.end());
            return all;
        }();
        return rows;
    }

    void Decorate(const CPanelMachine& m, PanelScreen& screen) const override { screen.pictures = InEditor(m); }

    // A choice or an edit on the editor's page; the value page opened from
    // "Par" itself, whose ESC goes back to the editor's page.
    bool EditOpen(const CPanelMachine& m) const override
    {
        return OnPar(m) || m.State().m_nPanelEditState != FBD_EDITOR_BROWSE;
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        if (OnPar(m))
            return m.State().m_nPanelEditState == PANEL_EDIT_FIELD ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
        return PANEL_CURSOR_BLOCK;
    }
};

} // namespace

const CPanelPage& FbdEditorPanelPage()
{
    static const FbdEditorPage page;
    return page;
}
