// The ladder adapter's records view: what the ladder page builders read of
// the program, filled from the program object here, the one place of the
// page builders' side that knows it.
#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "panel_ladder/CLadderPanel.h"

namespace {

// The block table of a kind letter and prefix (0 any), first match.
struct KindTable {
    char letter;
    char prefix;
    EBlockTable table;
};

// Order matters because a row with prefix 0 accepts whatever prefix is asked for, so the prefixed
// rows of a letter stand before its open row. 'D' with 'R' gives BLOCK_DR; with {'R', 0} first it
// would give BLOCK_R.
const KindTable kKindTables[] = {
    {'R', 'A', BLOCK_AR}, {'R', 'D', BLOCK_DR}, {'R', 0, BLOCK_R}, {'G', 'L', BLOCK_LG}, {'G', 0, BLOCK_G},
    {'S', 'A', BLOCK_AS}, {'S', 0, BLOCK_S}, {'C', 0, BLOCK_C}, {'T', 0, BLOCK_T}, {'F', 0, BLOCK_F},
    {'D', 0, BLOCK_MD}, {'X', 0, BLOCK_MX}, {'I', 0, BLOCK_PI}, {'L', 0, BLOCK_L}, {'P', 0, BLOCK_P},
    {'U', 0, BLOCK_MU}, {'H', 0, BLOCK_H}, {'Q', 'A', BLOCK_AQ},
};

} // namespace

// The callbacks capture the program by reference and read it when called, so the program must
// outlive the returned records.
LadderPanelRecords LadderPanelRecordsOf(CLadderProgram& p)
{
    // The values are matched by position, so their order must follow that of LadderPanelRecords.
    return LadderPanelRecords{
        p,
        [&p](char prefix, char letter, int number) -> const BYTE* {
            // The first matching row decides, even when its table has no record for the number.
            for (const KindTable& k : kKindTables)
                if (k.letter == letter && (k.prefix == 0 || k.prefix == prefix))
                    return p.BlockRecord(k.table, number);
            // No row fits, as for 'Q' without the prefix 'A'.
            return nullptr;
        },
        [&p](int number, BYTE cell[3]) {
            // Block numbers count from 1, the counter cells from 0: counter 1 reads index 0.
            GetCounterCell(p.m_CounterParams, number - 1, COUNTER_CELL_INTERVAL, cell);
        },
        [&p](int channel) { return p.IsCurrentAqOutput(channel) != FALSE; },
        p.m_AqMonitorValues,
        p.m_RegisterValues,
        p.m_SimRegisters,
        p.m_SimTimers,
        p.m_SimCounters,
        p.m_SimCompares,
        p.m_SimAddSub,
        p.m_SimMulDiv,
        p.m_SimPid,
        p.m_SimMux,
        p.m_SimRamp,
        p.m_SimMu,
        p.m_SimFilters,
        p.m_SimPwm,
        &p.m_SimSequencer,
        [&p](int screen) -> const BYTE* {
            // Screen 1 is m_HmiScreens[0]; 0 or a number above HMI_RENDER_SCREENS gives null
            // instead of an index outside the array.
            return screen >= 1 && screen <= HMI_RENDER_SCREENS ? p.m_HmiScreens[screen - 1].codes : nullptr;
        },
        [&p](char letter, int number) { return p.GetOperandState(letter, number - 1) != 0; },
        [&p](char letter, int number, int sub, int glyphs[HMI_VALUE_CELLS]) {
            RenderHmiValue(p, letter, number, sub, glyphs);
        },
        [&p](BYTE code, char letter, int number, int sub, int cell, int cells[HMI_SCREEN_CELLS]) {
            RenderHmiFieldCells(p, code, letter, number, sub, cell, cells);
        },
        p.m_AnalogChannels,
    };
}

// The callbacks in m_r refer to the program, so it must outlive the panel; the station's page
// methods build the panel as a local for one drawing.
CLadderPanel::CLadderPanel(CLadderProgram& program, CPanelLcd& lcd)
    : m_r(LadderPanelRecordsOf(program)), m_lcd(lcd)
{
}
