// The four lines a panel machine's glass shows, without the blinking
// cursor: one line of text a row, for comparing pages in tests.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/CPanelMachine.h"
#include "panel/PanelPage.h"

#include <string>

inline std::string PanelPageText(const CPanelMachine* m)
{
    if (!m)
        return "(no machine)";
    const int base = LCD_COLUMNS * PanelPageOf(*m, m->PageId()).TopLine(*m);
    std::string text;
    for (int c = 0; c < LCD_PAGE_CELLS; ++c) {
        text += LcdGlyphToChar(m->Lcd().Cell(base + c));
        if (c % LCD_COLUMNS == LCD_COLUMNS - 1)
            text += '\n';
    }
    return text;
}
