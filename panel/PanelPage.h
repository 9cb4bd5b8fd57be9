// A page of the emulated panel: how it shows itself, its transition table
// and its cursor rule. The machine looks the page up from the station's
// panel state, reads the table top to bottom and takes the first row whose
// key matches and whose guard holds: its action runs, then the next page
// (if any) shows itself. A key without a row does nothing.
#pragma once

#include <vector>

class CPanelMachine;

enum PanelPageId : int {
    PANEL_PAGE_SAME = -1, // a row that leaves the page as it is
    PANEL_PAGE_STATUS = 0,
    PANEL_PAGE_MAIN_MENU,
    PANEL_PAGE_ITEM,      // an entered item whose own page is not the machine's
    PANEL_PAGE_LADDER,    // the LCD ladder display and editor
    PANEL_PAGE_COUNT,
};

// How the cursor cell shows in the blink-on phase.
enum PanelCursorStyle : int {
    PANEL_CURSOR_NONE,      // the cell as the page wrote it
    PANEL_CURSOR_BLOCK,     // the solid block
    PANEL_CURSOR_UNDERLINE, // a bar under the cell
};

struct PanelTransition {
    int key;                             // PanelKey
    bool (*guard)(const CPanelMachine&); // null: always
    void (*action)(CPanelMachine&);      // null: nothing
    int next;                            // PanelPageId shown after the action
};

class CPanelPage {
public:
    virtual ~CPanelPage() = default;
    // Writes the page into the store and places the cursor by its rule.
    virtual void Show(CPanelMachine& m) const = 0;
    virtual const std::vector<PanelTransition>& Transitions() const = 0;
    // The store line shown in the top LCD line.
    virtual int TopLine(const CPanelMachine&) const { return 0; }
    // Shows the live values again; the machine calls it at each tick while
    // the station runs.
    virtual void Refresh(CPanelMachine&) const {}
    virtual int CursorStyle(const CPanelMachine&) const { return PANEL_CURSOR_NONE; }
    // What the page blinks besides the cursor, on the four shown lines.
    virtual void Decorate(const CPanelMachine&, struct PanelScreen&) const {}
};

// The page of an id (PANEL_PAGE_STATUS .. PANEL_PAGE_COUNT - 1).
const CPanelPage& PanelPageOf(int id);
// The pages, one file each.
const CPanelPage& StatusPanelPage();
const CPanelPage& MainMenuPanelPage();
const CPanelPage& ItemPanelPage();
const CPanelPage& LadderEditorPanelPage();
