// The checks a ladder program passes before it is written, simulated or
// monitored: features of the model, repeated block coils, the nesting of
// parameter references, and the two coil checks of the PWM editor. Each
// reports its first fault through the simulation host's message box.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimHost.h"
#include "resource.h"

#include <set>
#include <string>

namespace {

const int MODEL_HAS_PWM = 0x04;
const int MODEL_HAS_IO_LINK = 0x20;
// The limit is inclusive: six counted references pass, and the seventh makes CheckRefChain report
// a fault.
const int MAX_REF_DEPTH = 6;

BOOL LegendHasMark(const CString& legend)
{
    return legend.Find('*') >= 0;
}

BOOL LegendEndsInMark(const CString& legend)
{
    return !legend.IsEmpty() && legend[legend.GetLength() - 1] == '*';
}

// The legend place of P: its own legend, or the last place of Q's where the
// used-operand count marks it.
BOOL PwmOperandUsed(const CLadderProgram& p)
{
    return LegendEndsInMark(p.m_UsedLegend[12]) || LegendEndsInMark(p.m_UsedLegend[3]);
}

// "此机型无 %c 功能!" with the letter, and a second letter placed right
// after it (MU) when given.
CString NoFunctionText(char letter, char second)
{
    CString form = LoadText(IDS_NO_FUNCTION);
    // The place is taken from the form before formatting. One letter replaces "%c" at the same
    // position, so at + 1 is the place right after it: 'M' and 'U' give "MU". A form without "%c"
    // gets no second letter.
    const int at = form.Find("%c");
    CString text;
    text.Format(form, letter);
    if (second && at >= 0)
        text.Insert(at + 1, second);
    return text;
}

// The four-character name a coil has for the repeat test.
std::string RepeatName(const char* coil, BOOL fiveContact)
{
    // Prefixes outside this list are blanked, so coils that differ only in such a prefix count as
    // the same name. "LG01" keeps its L with fiveContact off, but becomes " G01" with it on and
    // then collides with a plain G coil 01.
    const char prefix = coil[0];
    BOOL named = prefix == 'A' || prefix == 'M' || prefix == 'P' || prefix == 'D'
              || (!fiveContact && prefix == 'L' && coil[1] == 'G');
    return std::string(1, named ? prefix : ' ') + std::string(coil + 1, 3);
}

// Blank is among the letters so that several lines without a coil don't count as a repeat.
BOOL MayRepeat(char letter)
{
    return letter == ' ' || letter == 'Q' || letter == 'Y' || letter == 'M' || letter == 'N';
}

} // namespace

// Returns 1 when every check passes, or 0 right after the first message, so at most one fault is
// shown per call.
int CLadderProgram::ValidateProgram()
{
    CLadderSimHost& host = LadderSimHost();
    if (!(m_nModelCode & MODEL_HAS_PWM) && PwmOperandUsed(*this)) {
        host.ShowCheckMessage(NoFunctionText('P', 0), TRUE);
        return 0;
    }
    if (!(m_nModelCode & MODEL_HAS_IO_LINK)) {
        if (LegendHasMark(m_UsedLegend[11])) {
            host.ShowCheckMessage(NoFunctionText('L', 0), TRUE);
            return 0;
        }
        // The series test sits in the loop condition: for series 3 no line is looked at, and MU
        // coils pass even without the model bit.
        for (int line = 0; !IsSeries3() && line < m_nLineCapacity; ++line) {
            const char* coil = CoilCell(*this, line);
            if (coil[0] == 'M' && coil[1] == 'U') {
                host.ShowCheckMessage(NoFunctionText('M', 'U'), TRUE);
                return 0;
            }
        }
    }
    // Multiplying before dividing matters in integers, as 4 / 6 alone would be 0. A capacity of
    // 300 gives 200 lines.
    const int lines = m_bFiveContact ? m_nLineCapacity * 4 / 6 : m_nLineCapacity;
    std::set<std::string> seen;
    for (int line = 0; line < lines; ++line) {
        const std::string name = RepeatName(CoilCell(*this, line), m_bFiveContact);
        // The insert runs first so that each name is recorded; it reports false from the second
        // occurrence on. Two T05 coils fail, two M05 coils pass.
        if (!seen.insert(name).second && !MayRepeat(name[1])) {
            CString text;
            text.Format(LoadText(IDS_NAME_REUSED), name.c_str());
            host.ShowCheckMessage(text, TRUE);
            return 0;
        }
    }
    return 1;
}

int CLadderProgram::CheckNestingDepth()
{
    for (int line = 0; line < m_nLineCapacity; ++line) {
        const char* coil = CoilCell(*this, line);
        if (coil[0] == ' ' || coil[1] == ' ')
            continue;
        const int number = CoilNumber(coil);
        if (CheckBlockRefNesting(coil[0], coil[1], number)) {
            // A first character that isn't a capital letter is left out of the message: 'A' and
            // 'R' show as "AR", while any other first character shows the letter alone, ended by
            // the early '\0'.
            const BOOL named = coil[0] >= 'A' && coil[0] <= 'Z';
            const char name[3] = { named ? coil[0] : coil[1], named ? coil[1] : '\0', '\0' };
            CString text;
            text.Format(LoadText(IDS_NESTING_OVER_6), name, unsigned(number));
            LadderSimHost().ShowCheckMessage(text, FALSE);
            m_nNestingCount = 0;
            return 0;
        }
        // The count is a member that CheckRefChain raises, so without this reset one coil's
        // references would add to the next coil's.
        m_nNestingCount = 0;
    }
    return 1;
}

int CLadderProgram::CheckBlockRefNesting(char prefix, char letter, int number)
{
    // Tests consecutive three-byte parameters from offset first. For MX (4, 2) these start at
    // bytes 2, 5, 8 and 11. A null record yields 0.
    auto chainOf = [&](EBlockTable table, int count, int first) {
        const BYTE* r = BlockRecord(table, number);
        for (int k = 0; r && k < count; ++k)
            if (CheckRefChain(r + first + 3 * k, PARAM_FORM_NIBBLE))
                return 1;
        return 0;
    };
    const BYTE* r = nullptr;
    switch (letter) {
    case 'T':
        if (prefix == 'A' || !(r = BlockRecord(BLOCK_T, number)) || RecordMode(r) == 0)
            return 0;
        return CheckRefChain(Gather(r, 2, 3, 6).data(), PARAM_FORM_SHORT);
    case 'C': {
        if (!(r = BlockRecord(BLOCK_C, number)))
            return 0;
        if (RecordMode(r) != 8)
            return CheckRefChain(Gather(r, 2, 3, 8).data(), PARAM_FORM_SHORT);
        // In mode 8 the last byte of the third cell lies outside the record, in m_CounterParams.
        // The record test above comes before number is used as an index here.
        const BYTE extra = m_CounterParams[350 + number];
        const CellBytes cells[3] = { Gather(r, 2, 3, 6), Gather(r, 4, 5, 7),
                                     CellBytes{ { r[8], r[9], extra } } };
        for (const CellBytes& c : cells)
            if (CheckRefChain(c.data(), PARAM_FORM_SHORT))
                return 1;
        return 0;
    }
    case 'D': return chainOf(BLOCK_MD, 2, 1);
    case 'S': return chainOf(BLOCK_AS, 2, 1);
    case 'X': return chainOf(BLOCK_MX, 4, 2);
    case 'I': return chainOf(BLOCK_PI, 6, 2);
    case 'R': return prefix == 'A' ? chainOf(BLOCK_AR, 7, 2) : 0;
    case 'G':
        if (!(r = BlockRecord(BLOCK_G, number)))
            return 0;
        return CheckRefChain(Gather(r, 2, 3, 8).data(), PARAM_FORM_SHORT)
            || CheckRefChain(GatherPair(r, 6, 4).data(), PARAM_FORM_NIBBLE)
            || CheckRefChain(GatherPair(r, 7, 5).data(), PARAM_FORM_NIBBLE);
    default:
        return 0;
    }
}

// Decodes one parameter and, if it refers to an AQ or DR record, counts it and follows that
// record's own parameter. Returns 1 only when the count passes the limit; a plain value or a
// missing record ends the chain with 0.
int CLadderProgram::CheckRefChain(const BYTE* cell, int form)
{
    int kind = 0;
    int number = 0;
    if (form == PARAM_FORM_SHORT) {
        // In the short form 0xA0 marks a reference, the second byte picks AQ (2) or DR (3), and
        // the third is the record number: A0 03 05 refers to DR 5.
        if (cell[0] != 0xA0)
            return 0;
        if (cell[1] != 2 && cell[1] != 3) {
            m_nNestingCount = 0;
            return 0;
        }
        kind = cell[1] == 2 ? PSRC_AQ : PSRC_DR;
        number = cell[2];
    } else {
        // A high nibble of F puts the kind in the low nibble, whatever the third byte holds.
        // Otherwise the high nibble is the kind, unless the third byte is 0xFF. So F3 gives kind
        // 3, and 30 gives 3 only without that 0xFF.
        if ((cell[0] >> 4) == 0xF)
            kind = cell[0] & 0x0F;
        else if (cell[2] == 0xFF)
            return 0;
        else
            kind = cell[0] >> 4;
        if (kind != PSRC_AQ && kind != PSRC_DR)
            return 0;
        number = cell[1];
    }
    // Counting before the lookup also ends circular references: a DR record that refers to itself
    // stops here instead of recursing forever.
    if (++m_nNestingCount > MAX_REF_DEPTH)
        return 1;
    const BYTE* record = BlockRecord(kind == PSRC_AQ ? BLOCK_AQ : BLOCK_DR, number);
    return record && CheckRefChain(record + 1, PARAM_FORM_NIBBLE) ? 1 : 0;
}

namespace {

// The test is a plain function pointer, so the lambdas passed in can't capture anything; they get
// the program as an argument instead. A skip outside the line range leaves no line out.
BOOL OtherPCoil(const CLadderProgram& p, int skip, BOOL (*test)(const CLadderProgram&, const char*))
{
    for (int line = 0; line < p.m_nLineCapacity; ++line)
        if (line != skip && CoilCell(p, line)[1] == 'P' && test(p, CoilCell(p, line)))
            return TRUE;
    return FALSE;
}

} // namespace

BOOL CLadderProgram::OtherPCoilInModes3To5(int line) const
{
    return OtherPCoil(*this, line, [](const CLadderProgram& p, const char* coil) {
        const int mode = RecordMode(p.BlockRecord(BLOCK_P, CoilNumber(coil)));
        return BOOL(mode >= 3 && mode <= 5);
    });
}

BOOL CLadderProgram::OtherPCoilUsesP02(int line) const
{
    return OtherPCoil(*this, line, [](const CLadderProgram&, const char* coil) {
        return BOOL(CoilNumber(coil) == 2);
    });
}

BOOL CLadderProgram::AreLinesFrom200Empty() const
{
    // Counts rows, not lines, from zero: with 203 rows it tests 202, 201 and 200. With 200 rows or
    // fewer the loop never runs and the answer is TRUE.
    for (int row = m_nRowCount - 1; row >= 200; --row)
        if (!IsRowEmpty(row))
            return FALSE;
    return TRUE;
}
