// A ladder station with its panel machine on a block page: key scripts as
// a user presses them (SEL held: SEL pressed, the key released), the page's
// lines read back as text and the block records.
#pragma once

#include "tests/panel_ladder_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel_ladder/PanelPage_Parameter.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// A station saved to a station file and loaded into a new program, as the
// user's save and reopen do; null when either failed.
inline std::unique_ptr<CLadderProgram> SavedAndReloaded(CLadderProgram& program, const std::string& name)
{
    const std::string path = MakeTestDir("PanelKeyScripts") + "/" + name + ".hxp";
    CFile out;
    if (!out.Open(FromOsPath(path), CFile::modeCreate | CFile::modeWrite) || !program.Save(&out))
        return nullptr;
    out.Close();
    auto loaded = std::make_unique<CLadderProgram>();
    CFile in;
    if (!in.Open(FromOsPath(path), CFile::modeRead) || loaded->Load(&in, LADDER_LOAD_OPENING) != LADDER_LOAD_OK)
        return nullptr;
    return loaded;
}

// The bytes of block record `n` of a table.
inline std::vector<BYTE> RecordBytes(CLadderProgram& program, EBlockTable table, int n)
{
    const BYTE* r = program.BlockRecord(table, n);
    return r ? std::vector<BYTE>(r, r + kBlockTableShapes[table].recordBytes) : std::vector<BYTE>();
}

struct LadderBlockStation {
    // `before` sets up the program before the panel first shows.
    explicit LadderBlockStation(const std::function<void(CLadderProgram&)>& before = nullptr)
        : p(new CLadderProgram), station(*p, [this] { ++modified; }), machine(station)
    {
        station.m_pcClock = FixedClock;
        p->m_nModelCode = 0x24; // P and L coils
        if (before)
            before(*p);
        machine.Show();
    }
    // The function block item's page of a block.
    void Open(char prefix, char letter, int number) { PanelOpenBlockPage(machine, prefix, letter, number, true); }
    // A block page over the LCD ladder display's lines from `top`.
    void OpenOverLadder(char prefix, char letter, int number, int top)
    {
        p->m_nPanelScreenMode = PANEL_MODE_MENU;
        p->m_nPanelMenuItem = PANEL_ITEM_LADDER;
        machine.Lcd().m_nLcdTopLine = top;
        PanelOpenBlockPage(machine, prefix, letter, number, false);
    }
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            const bool held = name[0] == '+';
            const int key = PanelKeyFromName(name.c_str() + (held ? 1 : 0));
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            if (held)
                machine.OnPress(PANEL_KEY_SEL);
            machine.OnPress(key);
            machine.OnKey(key);
        }
    }
    // Each key of the script, the position after it.
    std::vector<int> Walk(const std::string& script)
    {
        std::vector<int> out;
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            Keys(name);
            out.push_back(Position());
        }
        return out;
    }
    std::string Line(int l) const
    {
        std::string text;
        const int base = machine.Lcd().PageBase();
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(machine.Lcd().Cell(base + LCD_COLUMNS * l + c));
        return text;
    }
    std::string Name() const { return Line(2).substr(12); }
    int Position() const { return p->m_nPanelCursor - machine.Lcd().PageBase(); }
    void Put(int position) { p->m_nPanelCursor = machine.Lcd().PageBase() + position; }
    BYTE* Record(EBlockTable table, int n) { return p->BlockRecord(table, n); }
    void SetRecord(EBlockTable table, int n, std::initializer_list<int> bytes)
    {
        BYTE* r = Record(table, n);
        int i = 0;
        for (int b : bytes)
            r[i++] = BYTE(b);
    }

    std::unique_ptr<CLadderProgram> p;
    LadderPanelStation station;
    CPanelMachine machine;
    int modified = 0;
};
