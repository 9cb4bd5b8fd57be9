// A ladder station on the panel machine for the menu item pages: enter an
// item, press keys by name, read the four shown lines of the page (from the
// page's top line) as text.
#pragma once

#include "tests/panel_ladder_model/PanelFixture.h"

#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"
#include "tests/support/PanelKeyScript.h"

#include <sstream>

class LadderItemPages : public ::testing::Test {
protected:
    LadderItemPages() : p(new CLadderProgram), station(*p, [this] { ++modified; }), m(station)
    {
        station.m_pcClock = FixedClock;
        m.Show();
    }

    void Enter(int item)
    {
        EnterPanelItem(m, item);
        effects |= m.Take();
    }
    void Keys(const std::string& script) { PressKeys(m, script, &effects); }
    int Top() const { return PanelPageOf(m, m.PageId()).TopLine(m); }
    std::string Line(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c) {
            const int g = m.Lcd().Cell(LCD_COLUMNS * (Top() + line) + c);
            text += Symbol(g);
        }
        return text;
    }
    // The cursor '>', the set mark 'v', the signs and the star as themselves.
    static char Symbol(int g)
    {
        switch (g) {
        case LCD_GLYPH_CURSOR: return '>';
        case 498: return 'v';
        case '+' + LCD_GLYPH_OFFSET: return '+';
        case '/' + LCD_GLYPH_OFFSET: return '/';
        case LCD_GLYPH_STAR: return '*';
        default: return CellChar(g);
        }
    }
    std::string Page() const { return Line(0) + "\n" + Line(1) + "\n" + Line(2) + "\n" + Line(3); }
    int Cursor() const { return p->m_nPanelCursor; }
    int State() const { return p->m_nPanelEditState; }

    std::unique_ptr<CLadderProgram> p;
    int modified = 0;
    LadderPanelStation station;
    CPanelMachine m;
    PanelEffects effects;
};
