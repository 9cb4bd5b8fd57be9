// The checks against an older controller's firmware: features it lacks,
// modes it cannot run, and the smaller numbers and tables it holds (below
// firmware 2.5 it runs 300 three-contact lines of which 200 may be used).
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimHost.h"
#include "resource.h"

#include <cctype>
#include <cstdlib>

namespace {

// Measures the stored program against what an old controller can hold and run. One check collects
// feature bits from the text and parameter arrays, one looks at the modes of the blocks in use,
// and one walks the ladder lines, screens and block tables. The last of these relies on helpers
// that return the text of the first fault they meet, or an empty string, which the caller turns
// into a message. The checks only read the program, so they do not depend on being called in a
// certain order.
const int OLD_LINE_WIDTH = 16;
const int OLD_LINES = 300;
const int OLD_USED_LINES = 200;

double FirmwareNumber(const CLadderProgram& p)
{
    // Text that does not start with a number gives 0 here and so counts as the oldest firmware.
    return std::atof(p.m_strFirmware);
}

BOOL IsWideReference(BYTE b0)
{
    // These are the first bytes that CellEvaluator::Preset reads as a selector cell (A0) or as a
    // timer or counter from 16 up: E3, for example, is timer 19.
    return b0 == 0xA0 || b0 >= 0xE0;
}

// An operand {letter, number} an old controller cannot name.
BOOL IsOversizedOperand(const BYTE* operand)
{
    // The letter may be stored in either case. N is refused whatever its number, the other letters
    // only above 15.
    const int letter = std::toupper(operand[0]);
    if (letter == 'N')
        return TRUE;
    return (letter == 'M' || letter == 'T' || letter == 'C' || letter == 'R' || letter == 'G')
        && operand[1] > 15;
}

BOOL IsFieldCode(BYTE b)
{
    return b == HMI_CODE_PRESET_ROW || b == HMI_CODE_VALUE_ROW || b == HMI_CODE_INLINE;
}

} // namespace

// The part after "\r\n" of string 61630, naming 200 lines.
CString LinesOver200Text()
{
    CString text = LoadText(IDS_LINES_OVER_LIMIT);
    // Without a line break in the string the whole text is kept.
    const int at = text.Find("\r\n");
    if (at >= 0)
        text = text.Mid(at + 2);
    text.Replace("300", "200");
    return text;
}

int CLadderProgram::GetUnsupportedFeatures() const
{
    // The result is a bit set, and 0 means nothing was found. Bit 4 is tested for everything below
    // 1.8, bits 1 and 2 only below 1.7.
    const double v = FirmwareNumber(*this);
    if (v >= 1.8)
        return 0;
    const BOOL older = v < 1.7;
    int bits = 0;
    // The bound leaves room for the two number characters read after position i.
    for (int i = 0; i + 2 < 5000; ++i) {
        const char c = m_LadderText[i];
        if ((c == 'R' || c == 'r')
            && RecordMode(BlockRecord(BLOCK_R, OperandNumber(m_LadderText[i + 1], m_LadderText[i + 2]))) == 4)
            bits |= 4;
        if ((c == 'Z' || c == 'z') && older)
            bits |= 2;
    }
    for (int i = 0; i < 200 && older; ++i) {
        // Z is tested first, so an index that sets bit 2 is not tested for the D0-DF range. A
        // value such as D3 sets bit 1.
        if (m_TimerParams[i] == 'Z' || m_CounterParams[i] == 'Z' || m_PwmParams[i] == 'Z')
            bits |= 2;
        else if ((m_TimerParams[i] & 0xF0) == 0xD0 || (m_CounterParams[i] & 0xF0) == 0xD0
                 || (m_CompareParams[i] & 0xF0) == 0xD0)
            bits |= 1;
    }
    return bits;
}

int CLadderProgram::CheckModesForFirmware()
{
    // Returns 1 when the modes pass and 0 after the first message, so the user sees one fault at a
    // time.
    CLadderSimHost& host = LadderSimHost();
    auto refuse = [&](const char* kind, int n, int mode) {
        CString text;
        text.Format(LoadText(IDS_MODE_NOT_IN_VERSION), kind, unsigned(n), mode);
        host.ShowCheckMessage(text, TRUE);
        return 0;
    };
    if (m_bLinked && !IsSeries3()) {
        // The version is part of the loop condition, so from 3.22 on the loop does not run at all.
        for (int n = 1; n <= 15 && m_fFirmwareVersion < 3.22f; ++n)
            if (m_UsedAR[n] && RecordMode(BlockRecord(BLOCK_AR, n)) == 2)
                return refuse("AR", n, 2);
        for (int n = 1; n <= 15 && m_fFirmwareVersion < 3.809f; ++n)
            if (m_UsedMU[n] && RecordMode(BlockRecord(BLOCK_MU, n)) == 6)
                return refuse("MU", n, 6);
        // A linked controller above 2.0 is done here. The mode 0 test below is reached when
        // unlinked, for series 3, or at 2.0 and lower.
        if (FirmwareNumber(*this) > 2.0)
            return 1;
    }
    struct Kind { char letter; const char* used; EBlockTable table; };
    const Kind kinds[4] = { { 'T', m_UsedT, BLOCK_T }, { 'G', m_UsedG, BLOCK_G },
                            { 'F', m_UsedF, BLOCK_F }, { 'R', m_UsedR, BLOCK_R } };
    // The number is the outer loop, so the lowest faulty block is reported first, and T before G,
    // F and R at the same number.
    for (int k = 1; k <= 31; ++k)
        for (const Kind& kind : kinds)
            if (kind.used[k] && RecordMode(BlockRecord(kind.table, k)) == 0) {
                CString text;
                text.Format(LoadText(IDS_MODE0_INVALID), kind.letter, unsigned(k));
                host.ShowCheckMessage(text, TRUE);
                return 0;
            }
    return 1;
}

namespace {

// The first fault of one old three-contact line, as the text for string
// 61670; empty when the line fits.
CString OldLineFault(const char* line)
{
    // Three contact cells start at 0, 4 and 8. The coil's letter is at 13, because 12 holds its
    // prefix.
    const char* places[4] = { line, line + 4, line + 8, line + 13 };
    auto over = [](const char* at, int limit) { return OperandNumber(at[1], at[2]) > limit; };
    // The letter is the outer loop: a T fault in the third cell is reported before a C fault in
    // the first.
    for (char letter : { 'T', 'C', 'G', 'M' })
        for (const char* at : places)
            if (std::toupper(at[0]) == letter && over(at, 0x0F)) {
                if (letter == 'T')
                    return LoadText(IDS_TIMER) + " > 0F";
                if (letter == 'C')
                    return LoadText(IDS_COUNTER) + " > 0F";
                return CString(letter) + " > 0F";
            }
    for (const char* at : places)
        if (std::toupper(at[0]) == 'N')
            return "N";
    const char prefix = line[12];
    const char* coil = line + 13;
    // With prefix A the coil is an AR, which OldCoilFault reports under its own name.
    if (prefix != 'A' && coil[0] == 'R' && over(coil, 0x0F))
        return "RTC > 0F";
    if (coil[0] == 'H' && over(coil, 0x0F))
        return "H > 0F";
    return CString();
}

CString OldCoilFault(const char* line)
{
    // Kept apart from OldLineFault because the caller puts the screen check of the first line
    // between the two.
    const char prefix = line[12];
    const char letter = line[13];
    if (prefix != 'A' && letter == 'P' && OperandNumber(line[14], line[15]) > 1)
        return "P > 01";
    if (prefix != 'A' && letter == 'S')
        return "S";
    // Prefix and letter must both match, so the plain coils named by one letter pass this list.
    for (const char* pair : { "AR", "AS", "MD", "PI", "MX", "DR", "MU" })
        if (prefix == pair[0] && letter == pair[1])
            return pair;
    return CString();
}

BOOL OldLineInUse(const char* line, const char* attributes)
{
    // Only the first two characters of a contact cell are looked at, and likewise the coil's
    // letter and first digit.
    for (int c = 0; c < 3; ++c)
        if (line[4 * c] != ' ' || line[4 * c + 1] != ' ')
            return TRUE;
    if (line[13] != ' ' || line[14] != ' ')
        return TRUE;
    // Attribute values 0 and 1 still count as unused; another value in one of the 16 cells marks
    // the line as used.
    for (int k = 0; k < OLD_LINE_WIDTH; ++k)
        if (attributes[k] != 0 && attributes[k] != 1)
            return TRUE;
    return FALSE;
}

} // namespace

namespace {

const int OLD_SCREENS = 15;

// The first screen field of H01-H0F (records 0-14) that an old controller
// cannot show, named with its screen's number.
CString OldScreenFault(const CLadderProgram& p)
{
    for (int record = 0; record < OLD_SCREENS; ++record) {
        const BYTE* codes = p.m_HmiScreens[record].codes;
        const unsigned screen = unsigned(record + 1);
        // The bound keeps the bytes read after a field code inside the screen.
        for (int i = 0; i + 4 < HMI_SCREEN_BYTES; ++i) {
            if (!IsFieldCode(codes[i]))
                continue;
            CString text;
            // The codes are not terminated strings, so the length is given. M12 on the first
            // record gives "M12(H1)", while M05 leaves the text empty and the scan goes on.
            if (codes[i + 1] == 'M' && codes[i + 2] != '0')
                text.Format("%s(H%X)", CString(reinterpret_cast<const char*>(codes + i + 1), 3).GetString(), screen);
            else if (codes[i + 1] == 'D')
                text.Format("DR%s(H%X)", CString(reinterpret_cast<const char*>(codes + i + 2), 2).GetString(), screen);
            if (!text.IsEmpty())
                return text;
        }
    }
    return CString();
}

CString OldTableFault(const CLadderProgram& p)
{
    // Tables are tested in the order T, C, G, P, L, and only blocks in use can fail.
    for (int n = 1; n <= 15; ++n) {
        const BYTE* r = p.BlockRecord(BLOCK_T, n);
        if (p.m_UsedT[n] && ((r[1] & 0x80) || IsWideReference(r[2])))
            return "TIMER";
        if (p.m_UsedT[n] && IsOversizedOperand(r + 4))
            return LoadText(IDS_TIMER);
    }
    for (int n = 1; n <= 15; ++n) {
        const BYTE* r = p.BlockRecord(BLOCK_C, n);
        const int mode = RecordMode(r);
        if (!p.m_UsedC[n])
            continue;
        // In mode 8 bytes 2, 4 and 8 are tested as starts of preset cells. In the other modes
        // bytes 4 and 6 are tested as operands, byte 4 not in mode 7.
        BOOL bad = mode < 1 || mode > 8 || IsWideReference(r[2]);
        if (mode == 8)
            bad = bad || IsWideReference(r[4]) || IsWideReference(r[8]);
        else
            bad = bad || IsOversizedOperand(r + 6) || (mode != 7 && IsOversizedOperand(r + 4));
        if (bad)
            return LoadText(IDS_COUNTER);
    }
    // A compare source passes only with kind F2 to F5 and a number up to 15.
    auto sourceOk = [](BYTE kind, BYTE number) { return kind >= 0xF2 && kind <= 0xF5 && number <= 15; };
    for (int n = 1; n <= 15; ++n) {
        const BYTE* r = p.BlockRecord(BLOCK_G, n);
        const int mode = RecordMode(r);
        if (p.m_UsedG[n] && (!sourceOk(r[6], r[4]) || !sourceOk(r[7], r[5])
                             || IsWideReference(r[2]) || mode == 6 || mode == 7))
            return "G";
    }
    if (p.m_UsedP[1]) {
        const BYTE* r = p.BlockRecord(BLOCK_P, 1);
        BOOL bad = r[1] > 0x1F;
        // These bytes hold the letters of the three operands that SelectedPwmSet reads to choose a
        // set.
        for (int i : { 50, 52, 54 })
            bad = bad || r[i] == 'N' || r[i] == 'n';
        // Eight sets of two three-byte cells start at 2, 5, and so on up to 47. A first byte above
        // 99 is no BCD constant.
        for (int i = 2; i <= 47; i += 3)
            bad = bad || r[i] > 0x99;
        if (bad)
            return "PWM";
    }
    for (int n = 1; n <= 8; ++n)
        if (p.m_UsedL[n] && p.BlockRecord(BLOCK_L, n)[2] == 'N')
            return "L";
    return CString();
}

} // namespace

int CLadderProgram::CheckLimitsForFirmware(BOOL showMessages)
{
    // Returns 0 whether or not a message is shown, so a silent call gives the same verdict.
    auto fail = [&](UINT id, const CString& what) {
        if (showMessages) {
            CString text;
            text.Format(LoadText(id), what.GetString());
            LadderSimHost().ShowCheckMessage(text, FALSE);
        }
        return 0;
    };
    // Only noted during the walk, so that faults in lines, screens and tables are reported ahead
    // of the line count.
    BOOL linesBeyond = FALSE;
    for (int i = 0; i < OLD_LINES; ++i) {
        const char* line = m_LadderText + i * OLD_LINE_WIDTH;
        CString fault = OldLineFault(line);
        // The screens are checked once, after the contacts of the first line and before its coil.
        if (fault.IsEmpty() && i == 0)
            fault = OldScreenFault(*this);
        if (fault.IsEmpty())
            fault = OldCoilFault(line);
        if (!fault.IsEmpty())
            return fail(IDS_HX4_BELOW_3, fault);
        if (i >= OLD_USED_LINES && OldLineInUse(line, m_CellAttr + i * OLD_LINE_WIDTH))
            linesBeyond = TRUE;
    }
    CString fault = OldTableFault(*this);
    if (!fault.IsEmpty())
        return fail(IDS_PARAM_OVERFLOW, fault);
    if (linesBeyond) {
        if (showMessages)
            LadderSimHost().ShowCheckMessage(LinesOver200Text(), FALSE);
        return 0;
    }
    return 1;
}
