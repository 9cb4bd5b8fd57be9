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
    PANEL_PAGE_LADDER_STATUS,   // a ladder station's status screen and its password entry
    PANEL_PAGE_LADDER_MENU,     // a ladder station's main menu
    PANEL_PAGE_LADDER_PASSWORD, // a ladder station's password item
    PANEL_PAGE_LADDER_ITEM,     // a ladder item whose page is not built: ESC steps back
    // The menu item pages (PanelItems.h finds them from the entered item).
    PANEL_PAGE_CHOICE,     // a page of two answers: YES/NO, ladder/FBD
    PANEL_PAGE_REGISTERS,  // the data register list
    PANEL_PAGE_CLOCK,      // the clock and the summer/winter time pages
    PANEL_PAGE_SETTINGS,   // the system settings' three sub-pages
    PANEL_PAGE_ANALOG_SET, // the analog inputs' gain and offset
    PANEL_PAGE_LANGUAGE,   // the language list
    PANEL_PAGE_NETCONFIG,  // the network configuration list and its pages
    PANEL_PAGE_NET_IO,     // the network I/O entries
    PANEL_PAGE_MODBUS,     // the Modbus mode and channels
    PANEL_PAGE_MAIL,       // the mail settings (shown only)
    PANEL_PAGE_PARAMETER, // the PARAMETER item's block pages
    PANEL_PAGE_BLOCK_EDIT, // a block page of the two LCD editors
    PANEL_PAGE_FBD_ITEM,  // an entered item of an FBD station's menu
    PANEL_PAGE_LADDER,    // the LCD ladder display and editor
    PANEL_PAGE_FBD_EDITOR, // an FBD station's block editor and its value page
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
    // An edit, a choice, a picked field or a mark of the page is open that
    // the page's ESC ends; the session end hands ESC while one is.
    virtual bool EditOpen(const CPanelMachine&) const { return false; }
    // Draws the page again from the program and the station's state alone:
    // the session end, on a store that may be a rebuilt machine's blank one.
    virtual void RedrawFromProgram(CPanelMachine& m) const { Refresh(m); }
};

// The page of an id: the item pages are the machine's, every other page is
// the station kind's (IPanelStation::KindPage).
const CPanelPage& PanelPageOf(const CPanelMachine& m, int id);
// The entered item whose own page writes the store, both kinds.
const CPanelPage& ItemPanelPage();
