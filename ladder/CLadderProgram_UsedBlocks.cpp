// The used-number tables (one flag per block number, set when some line has
// a coil of that block) and the purge of HMI/Text fields that refer to a
// timer, counter or comparator that is gone or no longer shows the value.
#include "ladder/CLadderProgram.h"

#include "ladder/OperandNames.h"

#include <cstring>

namespace {

// The first digit weighs 16 and the second 1, so the characters "1F" give 1 * 16 + 15 = 31. The
// result is not range-checked here; UseOf looks the number up before using it as an index.
int FieldNumber(const BYTE* digits)
{
    return Base36DigitValue(char(digits[0])) * 16 + Base36DigitValue(char(digits[1]));
}

// The number is used directly as the index. Coil numbers come from the diagram text and may fit no
// entry, so a number outside the table is dropped here instead of being written past its end.
void SetFlag(char* table, int size, int n)
{
    if (n >= 0 && n < size)
        table[n] = 1;
}

const BYTE BLANK = ' ';

} // namespace

void CLadderProgram::MarkUsedBlocks()
{
    if (m_bFiveContact) {
        MarkUsedBlocks5();
        return;
    }
    // F and LG are cleared here because ClearUsedTables leaves them alone. MarkCoilBlocks only
    // sets flags, so without this the flag of a deleted coil would stay set.
    std::memset(m_UsedF, 0, sizeof m_UsedF);
    std::memset(m_UsedLG, 0, sizeof m_UsedLG);
    ClearUsedTables();
    MarkCoilBlocks(FALSE);
}

// The five-contact layout neither clears nor sets the F and LG tables.
void CLadderProgram::MarkUsedBlocks5()
{
    ClearUsedTables();
    MarkCoilBlocks(TRUE);
}

// Must run before MarkCoilBlocks, which adds flags and never takes one away.
void CLadderProgram::ClearUsedTables()
{
    std::memset(m_UsedT, 0, sizeof m_UsedT);
    std::memset(m_UsedC, 0, sizeof m_UsedC);
    std::memset(m_UsedR, 0, sizeof m_UsedR);
    std::memset(m_UsedG, 0, sizeof m_UsedG);
    std::memset(m_UsedH, 0, sizeof m_UsedH);
    std::memset(m_UsedAS, 0, sizeof m_UsedAS);
    std::memset(m_UsedMD, 0, sizeof m_UsedMD);
    std::memset(m_UsedPI, 0, sizeof m_UsedPI);
    std::memset(m_UsedMX, 0, sizeof m_UsedMX);
    std::memset(m_UsedAR, 0, sizeof m_UsedAR);
    std::memset(m_UsedMU, 0, sizeof m_UsedMU);
    std::memset(m_UsedL, 0, sizeof m_UsedL);
    std::memset(m_UsedP, 0, sizeof m_UsedP);
    std::memset(m_UsedDR, 0, sizeof m_UsedDR);
    m_bUsedS = 0;
}

void CLadderProgram::MarkCoilBlocks(BOOL fiveContact)
{
    const BOOL threeContacts = !fiveContact;
    const int width = fiveContact ? 24 : 16;
    // The line count is cut so that the last line, and with it its coil, still ends inside the
    // text buffer.
    const int lines = m_nLineCapacity * width <= LADDER_TEXT_BYTES ? m_nLineCapacity : LADDER_TEXT_BYTES / width;
    for (int line = 0; line < lines; ++line) {
        const char* coil = m_LadderText + line * width + width - 4;
        const char prefix = coil[0], letter = coil[1];
        if (letter == ' ')
            continue;
        const int n = OperandNumber(coil[2], coil[3]);
        struct Pair { char prefix, letter; char* table; int size; };
        // The two-letter kinds are tried before the single letters below. Otherwise a DR coil
        // would be flagged as R, and an AS coil would set the S flag.
        const Pair pairs[] = {
            {'D', 'R', m_UsedDR, int(sizeof m_UsedDR)}, {'A', 'S', m_UsedAS, int(sizeof m_UsedAS)},
            {'M', 'D', m_UsedMD, int(sizeof m_UsedMD)}, {'M', 'U', m_UsedMU, int(sizeof m_UsedMU)},
            {'P', 'I', m_UsedPI, int(sizeof m_UsedPI)}, {'M', 'X', m_UsedMX, int(sizeof m_UsedMX)},
            {'A', 'R', m_UsedAR, int(sizeof m_UsedAR)}, {'L', 'G', m_UsedLG, int(sizeof m_UsedLG)},
        };
        BOOL taken = FALSE;
        for (const Pair& pair : pairs) {
            if (pair.prefix == prefix && pair.letter == letter && (threeContacts || letter != 'G')) {
                SetFlag(pair.table, pair.size, n);
                taken = TRUE;
                break;
            }
        }
        if (taken)
            continue;
        // A PT coil occupies two timers: number 3 flags T3 and T4. For the last timer, SetFlag
        // drops the second number.
        if (prefix == 'P' && letter == 'T') {
            SetFlag(m_UsedT, sizeof m_UsedT, n);
            SetFlag(m_UsedT, sizeof m_UsedT, n + 1);
            continue;
        }
        switch (letter) {
        case 'T': SetFlag(m_UsedT, sizeof m_UsedT, n); break;
        case 'H': SetFlag(m_UsedH, sizeof m_UsedH, n); break;
        case 'P': SetFlag(m_UsedP, sizeof m_UsedP, n); break;
        case 'L': SetFlag(m_UsedL, sizeof m_UsedL, n); break;
        case 'C': SetFlag(m_UsedC, sizeof m_UsedC, n); break;
        case 'R': SetFlag(m_UsedR, sizeof m_UsedR, n); break;
        case 'G': SetFlag(m_UsedG, sizeof m_UsedG, n); break;
        case 'F': if (threeContacts) SetFlag(m_UsedF, sizeof m_UsedF, n); break;
        // S coils share one flag, so their number is ignored.
        case 'S': m_bUsedS = 1; break;
        default: break;
        }
    }
}

namespace {

struct BlockUse {
    BOOL used;
    int mode;
};

BlockUse UseOf(const CLadderProgram& program, BYTE letter, int n)
{
    const char* flags = nullptr;
    EBlockTable table = BLOCK_T;
    switch (letter) {
    case 'T': flags = program.m_UsedT; table = BLOCK_T; break;
    case 'C': flags = program.m_UsedC; table = BLOCK_C; break;
    case 'G': flags = program.m_UsedG; table = BLOCK_G; break;
    case 'R': flags = program.m_UsedR; table = BLOCK_R; break;
    case 'F': flags = program.m_UsedF; table = BLOCK_F; break;
    default: return {FALSE, 0};
    }
    // This lookup also guards flags[n] below: a number without a record returns before the flag
    // table is indexed.
    const BYTE* record = program.BlockRecord(table, n);
    if (!record)
        return {FALSE, 0}; // a number no block has: the field refers to nothing
    const int mode = record[1] >> 4;
    // A coil alone is not enough. A block whose mode, the high half of record byte 1, is 0 also
    // counts as unused.
    return {flags[n] && mode != 0, mode};
}

void BlankRow(BYTE* row)
{
    std::memset(row, BLANK, 16);
}

// Reads the letter from byte 1, the number from bytes 2 and 3 and the value selector from byte 5.
// Rows with another letter are left untouched.
void PurgeRowField(const CLadderProgram& program, BYTE* screen, BYTE* row)
{
    const BYTE letter = row[1];
    if (letter != 'T' && letter != 'C' && letter != 'G' && letter != 'R' && letter != 'F')
        return;
    const BlockUse use = UseOf(program, letter, FieldNumber(row + 2));
    const BYTE selector = row[5];
    if (use.used) {
        // The block exists, but its mode does not offer the selected value. A counter in mode 1
        // keeps selector '1' and loses the row at '2'; in mode 8 it keeps both.
        if ((letter == 'C' && use.mode != 8 && selector >= '2')
            || (letter == 'G' && use.mode > 3 && selector == '2'))
            BlankRow(row);
        return;
    }
    // R preset rows go together: one unused R blanks the R preset rows of this screen whatever
    // number they carry, which is why the whole screen is passed in.
    if (letter == 'R' && row[0] == HMI_CODE_PRESET_ROW) {
        for (int r = 0; r < 4; ++r)
            if (screen[r * 16] == HMI_CODE_PRESET_ROW && screen[r * 16 + 1] == 'R')
                BlankRow(screen + r * 16);
        return;
    }
    BlankRow(row);
}

void PurgeInlineFields(const CLadderProgram& program, BYTE* row)
{
    for (int i = 0; i < 16; ++i) {
        // Letter and two digits must follow the code inside the row, so a code in column 13 or
        // later is not a field.
        if (row[i] != HMI_CODE_INLINE || i + 3 >= 16)
            continue;
        BYTE* field = row + i;
        const BYTE letter = field[1];
        if (letter != 'T' && letter != 'C' && letter != 'G')
            continue;
        // code, letter, two digits, then one value byte (two for counters)
        const int fieldBytes = letter == 'C' ? 6 : 5;
        // The field is clipped at the row's end. A counter field in column 12 has only 4 of its 6
        // bytes, so the width - 4 below becomes 0 and no value byte is written.
        const int width = fieldBytes < 16 - i ? fieldBytes : 16 - i;
        const BlockUse use = UseOf(program, letter, FieldNumber(field + 2));
        // An unused block loses its whole field. A used counter keeps its code, letter and number,
        // and only its value bytes are rewritten to suit the mode.
        if (!use.used)
            std::memset(field, BLANK, width);
        else if (letter == 'C')
            std::memset(field + 4, use.mode == 8 ? BLANK : '#', width - 4);
        // With the loop's own increment the scan resumes five bytes after the code, so the field's
        // letter and digits are not examined as codes.
        i += 4;
    }
}

} // namespace

void CLadderProgram::PurgeHmiReferences()
{
    // The purge trusts the used flags, so they are rebuilt from the current text first.
    MarkUsedBlocks();
    for (int s = 0; s < LADDER_HMI_SCREEN_COUNT; ++s) {
        BYTE* screen = m_HmiScreens[s].codes;
        for (int r = 0; r < 4; ++r) {
            BYTE* row = screen + r * 16;
            if (row[0] == HMI_CODE_PRESET_ROW || row[0] == HMI_CODE_VALUE_ROW)
                PurgeRowField(*this, screen, row);
            else
                PurgeInlineFields(*this, row);
        }
    }
}
