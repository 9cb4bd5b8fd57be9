// The FBD block editor's page: its keys by edit state, each handed to the
// station's editor (panel/FbdEditor.h). SEL chooses a pin row, Up and Down
// step what the cursor stands on, OK commits, ESC backs out a level, DEL
// drops a source or a block.
#include "panel/FbdEditor.h"

#include "panel/CPanelMachine.h"
#include "panel/FbdMenuPages.h"
#include "panel/PanelPage.h"

namespace {

IFbdPanelEditor& Ed(CPanelMachine& m)
{
    m.Effects().repaint = true;
    return *FbdEditorOf(m);
}

void Sel(CPanelMachine& m) { Ed(m).EditorSel(m); }
void Up(CPanelMachine& m) { Ed(m).EditorStep(m, 1); }
void Down(CPanelMachine& m) { Ed(m).EditorStep(m, -1); }
void Left(CPanelMachine& m) { Ed(m).EditorMove(m, -1); }
void Right(CPanelMachine& m) { Ed(m).EditorMove(m, 1); }
void Ok(CPanelMachine& m) { Ed(m).EditorOk(m); }
void Del(CPanelMachine& m) { Ed(m).EditorDelete(m); }

void Escape(CPanelMachine& m)
{
    if (Ed(m).EditorEscape(m))
        return;
    FbdBackToList(m);
    m.ShowMainMenu();
}

class FbdEditorPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override { Ed(m).EditorShow(m); }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_SEL, nullptr, Sel, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, Up, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, Down, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, nullptr, Left, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, nullptr, Right, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, Ok, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, Escape, PANEL_PAGE_SAME},
            {PANEL_KEY_DEL, nullptr, Del, PANEL_PAGE_SAME},
        };
        return rows;
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        return m.State().m_nPanelEditState == FBD_EDITOR_VALUE ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
    }
};

} // namespace

IFbdPanelEditor* FbdEditorOf(const CPanelMachine& m) { return m.Station().FbdEditor(); }

void EnterFbdBlockEditor(CPanelMachine& m)
{
    IFbdPanelEditor* editor = FbdEditorOf(m);
    if (!editor)
        return;
    m.State().m_nPanelFbdPage = FBD_PAGE_BLOCK_EDITOR;
    editor->EditorEnter(m);
}

const CPanelPage& FbdEditorPanelPage()
{
    static const FbdEditorPage page;
    return page;
}
