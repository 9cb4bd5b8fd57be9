// A ladder station behind its panel adapter and machine, for the LCD ladder
// display and the panel's own ladder editor: program lines in, key scripts
// through the machine, the four LCD lines read back with the ladder glyphs
// as these characters:
//   - link  = energised link  | v ^ vertical link through, starting, ending
//   # % &  the energised vertical pieces   o coil  ( set  ) reset
//   @ the key mark of the confirmations   * the cursor block
#pragma once

#include "ladder/CLadderProgram.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderEditor.h"
#include "panel_ladder/LadderPanelStation.h"
#include "tests/panel_ladder_model/PanelFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

inline char LadderCellChar(int g)
{
    switch (g) {
    case LCD_GLYPH_HLINK: return '-';
    case LCD_GLYPH_DASH: return '=';
    case LCD_GLYPH_VLINK_THROUGH: return '|';
    case LCD_GLYPH_VLINK_DOWN: return 'v';
    case LCD_GLYPH_VLINK_UP: return '^';
    case LCD_GLYPH_VLINK_THROUGH_ON: return '#';
    case LCD_GLYPH_VLINK_DOWN_ON: return '%';
    case LCD_GLYPH_VLINK_UP_ON: return '&';
    case LCD_GLYPH_COIL: return 'o';
    case LCD_GLYPH_UP_ARROW: return '(';
    case LCD_GLYPH_DOWN_ARROW: return ')';
    case LCD_GLYPH_KEY_MARK: return '@';
    case LCD_GLYPH_SOLID: return '*';
    case LCD_GLYPH_BLANK: return ' ';
    default: break;
    }
    const char c = LcdGlyphToChar(g);
    return c == ' ' ? '?' : c;
}

struct LadderEditorStation {
    LadderEditorStation()
        : program(std::make_unique<CLadderProgram>()),
          station(*program, [this] { ++modified; }), machine(station)
    {
        station.m_pcClock = FixedClock;
    }

    // Program line `line` from 16 text bytes.
    void SetLine(int line, const char* text) { std::memcpy(program->m_LadderText + 16 * line, text, 16); }
    std::string TextLine(int line) const { return std::string(program->m_LadderText + 16 * line, 16); }
    void Enter(int mode = 1) { PanelEnterLadderDisplay(machine, mode); }

    // Presses and releases each key of a script such as "SEL DOWN OK";
    // "SEL+DEL" presses SEL and releases on DEL (SEL held).
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            const size_t plus = name.find('+');
            if (plus != std::string::npos) {
                machine.OnPress(PanelKeyFromName(name.substr(0, plus).c_str()));
                name = name.substr(plus + 1);
            }
            const int key = PanelKeyFromName(name.c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            machine.OnPress(key);
            machine.OnKey(key);
        }
    }
    static std::string Repeat(const std::string& key, int times)
    {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += key + " ";
        return out;
    }

    // A line of the screen as shown, without the cursor's blink.
    std::string Line(int line) const
    {
        const int base = LCD_COLUMNS * (machine.Lcd().m_nLcdTopLine + line);
        return StoreLine(base / LCD_COLUMNS);
    }
    std::string StoreLine(int storeLine) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += LadderCellChar(machine.Lcd().Cell(LCD_COLUMNS * storeLine + c));
        return text;
    }
    int Cursor() const { return program->m_nPanelCursor; }
    int State() const { return program->m_nPanelEditState; }

    std::unique_ptr<CLadderProgram> program;
    LadderPanelStation station;
    CPanelMachine machine;
    int modified = 0;
};
