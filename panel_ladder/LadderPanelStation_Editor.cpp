// The ladder program as the panel's own ladder editor sees it: text,
// attributes, contact states, the records it pairs and resets, the line
// operations of the ladder view, and the edit door the view's edits take
// too (one undo step, used numbers, HMI references, modified mark).
#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "panel_ladder/CLadderPanel.h"

char* LadderPanelStation::Text() { return m_p.m_LadderText; }
char* LadderPanelStation::Attributes() { return m_p.m_CellAttr; }
bool LadderPanelStation::FiveContact() const { return m_p.m_bFiveContact != 0; }

int LadderPanelStation::LineCapacity() const
{
    const int lines = m_p.m_nLineCapacity;
    return lines > 0 && lines <= LADDER_MAX_LINES ? lines : 0;
}

bool LadderPanelStation::ContactPowered(int line, int contact) const
{
    return line >= 0 && line < SIM_LINES && contact >= 0 && contact < SIM_CELLS_PER_LINE
           && m_p.m_CellStateTable[line][contact] == 1;
}

unsigned char* LadderPanelStation::BlockRecord(char prefix, char letter, int number)
{
    switch (letter) {
    case 'T': return m_p.BlockRecord(BLOCK_T, number);
    case 'C': return m_p.BlockRecord(BLOCK_C, number);
    case 'G': return prefix == 'L' ? nullptr : m_p.BlockRecord(BLOCK_G, number);
    case 'R': return prefix == 'A' || prefix == 'D' ? nullptr : m_p.BlockRecord(BLOCK_R, number);
    default: return nullptr;
    }
}

void LadderPanelStation::ShowBlockPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    panel.LcdShowFunctionBlockPage(prefix, letter, number);
}

namespace {

// The display row of a program line; -1 when the rows in use hold none.
int RowOfLine(const CLadderProgram& p, int line)
{
    int count = 0;
    for (int row = 0; row < p.m_nRowCount && row < LADDER_MAX_ROWS; ++row) {
        if (p.m_RowFlags[row] == 1)
            continue;
        if (count++ == line)
            return row;
    }
    return -1;
}

} // namespace

bool LadderPanelStation::InsertLine(int line)
{
    const int row = RowOfLine(m_p, line);
    return row >= 0 && m_p.InsertEmptyLine(row, FALSE);
}

bool LadderPanelStation::DeleteLine(int line)
{
    const int row = RowOfLine(m_p, line);
    return row >= 0 && m_p.DeleteRow(row);
}

void LadderPanelStation::CommitEdit()
{
    m_p.RecountUsedOperands();
    m_p.PurgeHmiReferences();
    m_p.PushUndoSnapshot();
    MarkModified();
}
