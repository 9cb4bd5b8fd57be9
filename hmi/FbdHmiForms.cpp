// One renderer serves the editor and the front panel, so a field looks the
// same in both; the editor copies only the field's own cells.
#include "hmi/FbdHmiForms.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "fbd/sim/FbdHmiCodes.h"

namespace {

struct InlineWidthRow {
    char letter;
    int width;
};

// Letters without a row, such as 'R' and 'G', have no inline form and get width 0. The 6 for 'C'
// holds for counters outside compare mode.
const InlineWidthRow kInlineWidths[] = {
    {'I', 4}, {'X', 4}, {'M', 4}, {'N', 4}, {'Z', 4},
    {'A', 5}, {'T', 5}, {'C', 6}, {'D', 6}, {'O', 6}, {'W', 7},
};

} // namespace

// The first counter with the number decides; a number that no counter has gives FALSE.
BOOL CFbdHmiForms::IsCompareCounter(int number) const
{
    const int counter = ElementTypeOfNumberLetter('C');
    for (int i = 0; i < m_program.m_ItemList.GetCount(); ++i) {
        const CItemBase& e = *m_program.m_ItemList.GetAt(i);
        if (e.IsKind(counter) && ParamInt(e, "number") == number)
            return e.BlockMode() == COUNTER_MODE_HS_COMPARE;
    }
    return FALSE;
}

int CFbdHmiForms::InlineWidth(char letter, int number) const
{
    // This test must come before the table, whose row for 'C' would return 6.
    if (letter == 'C' && IsCompareCounter(number))
        return 4;
    for (const InlineWidthRow& row : kInlineWidths)
        if (row.letter == letter)
            return row.width;
    return 0;
}

// Renders the whole screen into a scratch buffer and copies just the field's range, so the glyphs
// around it stay as they were.
void CFbdHmiForms::Render(const HmiCodeScreen& codes, char letter, int number, int, int cell,
                          HmiGlyphScreen& glyphs) const
{
    int rendered[HMI_SCREEN_CELLS];
    RenderHMICodes(m_program, codes.data(), rendered);
    // Width 0 puts last before first, and nothing is copied.
    int first = cell, last = cell + InlineWidth(letter, number) - 1;
    if (codes[size_t(cell)] != HMI_CODE_INLINE) {
        // A clock preset spans its consecutive rows.
        int rows = 1;
        // Counts directly following rows that also start a clock preset, up to three in all. From
        // cell 16 with two such rows, last becomes 16 + 32 - 1 = 47.
        while (letter == 'R' && codes[size_t(cell)] == HMI_CODE_PRESET_ROW && rows < 3 &&
               cell + 16 * rows < HMI_SCREEN_CELLS && codes[size_t(cell + 16 * rows)] == HMI_CODE_PRESET_ROW &&
               codes[size_t(cell + 16 * rows + 1)] == 'R')
            ++rows;
        last = cell + 16 * rows - 1;
    }
    for (int c = first; c <= last && c < HMI_SCREEN_CELLS; ++c)
        glyphs[size_t(c)] = rendered[c];
}
