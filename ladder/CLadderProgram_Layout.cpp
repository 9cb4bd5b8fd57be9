// The switch between three and five contacts per line: the first three
// contact cells and the coil of each line move to the new width, refused
// when a cell or line that the new layout lacks is in use. The program
// starts a new undo history from the converted lines.
#include "ladder/CLadderProgram.h"

#include <cstring>
#include <vector>

namespace {

enum : int {
    FIVE_LINE_WIDTH = 24,
    THREE_LINE_WIDTH = 16,
    LAYOUT_LINE_SLOTS = 400,
    HEAD_CELL_BYTES = 12,   // the first three contact cells
    COIL_BYTES = 4,
};

// Lines a layout switch adds or removes: the five-contact capacity is
// two thirds of the three-contact one.
int CapacityGrowth(const CLadderProgram& program)
{
    return program.IsSeries3() ? 200 : 100;
}

// The fourth and fifth contact cells of a five-contact program, and the
// vertical links into them, must be unused before they can go.
BOOL FitsThreeContacts(const CLadderProgram& program)
{
    const char* text = program.m_LadderText;
    const char* attr = program.m_CellAttr;
    for (int line = 0; line < program.m_nLineCapacity; ++line) {
        const int p = line * FIVE_LINE_WIDTH;
        if (text[p + 13] != ' ' || text[p + 14] != ' ' || text[p + 17] != ' ' || text[p + 18] != ' ')
            return FALSE;
        const int next = p + FIVE_LINE_WIDTH;
        if (line + 1 < program.m_nLineCapacity && (attr[next + 14] != 0 || attr[next + 18] != 0))
            return FALSE;
    }
    return TRUE;
}

// The lines the five-contact layout lacks must be empty as the editor
// sees them: no letters, at most plain wires.
BOOL FitsFiveContacts(const CLadderProgram& program)
{
    const int newCapacity = program.m_nLineCapacity * 4 / 6;
    for (int line = newCapacity; line < program.m_nLineCapacity; ++line)
        if (!program.IsLineEmpty(line))
            return FALSE;
    return TRUE;
}

// Rewrites text and attributes from one line width to the other, keeping
// the first three contact cells and the coil at the line's end.
void ConvertLines(char* buffer, char blank, int fromWidth, int toWidth, int lines)
{
    std::vector<char> old(buffer, buffer + LADDER_TEXT_BYTES);
    std::memset(buffer, blank, LADDER_TEXT_BYTES);
    for (int line = lines - 1; line >= 0; --line) {
        const char* from = old.data() + line * fromWidth;
        char* to = buffer + line * toWidth;
        std::memcpy(to, from, HEAD_CELL_BYTES);
        std::memcpy(to + toWidth - COIL_BYTES, from + fromWidth - COIL_BYTES, COIL_BYTES);
    }
}

} // namespace

int CLadderProgram::SwitchContactLayout(BOOL bFiveContact)
{
    if (bool(bFiveContact) == bool(m_bFiveContact))
        return LAYOUT_UNCHANGED;
    if (bFiveContact ? !FitsFiveContacts(*this) : !FitsThreeContacts(*this))
        return LAYOUT_WOULD_LOSE_CELLS;
    const int from = bFiveContact ? THREE_LINE_WIDTH : FIVE_LINE_WIDTH;
    const int to = bFiveContact ? FIVE_LINE_WIDTH : THREE_LINE_WIDTH;
    const int lines = bFiveContact ? m_nLineCapacity * 4 / 6 : LAYOUT_LINE_SLOTS;
    ConvertLines(m_LadderText, ' ', from, to, lines);
    ConvertLines(m_CellAttr, 0, from, to, lines);
    m_bFiveContact = bFiveContact ? 1 : 0;
    m_nRowCount += bFiveContact ? -CapacityGrowth(*this) : CapacityGrowth(*this);
    // The free-cell count is left as it was.
    ApplyLayoutLimits();
    m_UndoRing.m_nUndoDepth = -1;
    m_UndoRing.m_nRedoCount = 0;
    return LAYOUT_SWITCHED;
}
