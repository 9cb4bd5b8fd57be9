// The editor's OK: refuses a coil that collides with the coils of other
// lines (duplicates, timer pairs, high-speed counter inputs, P coils), and
// otherwise writes the kind's table and the symbol, then ends the dialog.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderLines.h"
#include "link/DigitConverters.h"
#include "link/OperandKind.h"
#include "platform/Shell.h"
#include "resource.h"

#include <algorithm>
#include <cstring>

namespace {

// Decides whether the edited coil may go into the program and stores it when it may. OnOK pulls
// the page's fields, takes the one-based number, then runs the checks that fit the kind, each of
// which scans the coil cells or block records of the program's lines. A check that fails shows its
// message and returns FALSE, and the dialog stays open. WriteBack and EndDialog come only after
// every check has passed, so a refused coil leaves the table and symbol unwritten by this path.
BOOL IsPlainCoil(int kind)
{
    return kind == OPKIND_Q || kind == OPKIND_Y || kind == OPKIND_M || kind == OPKIND_N || kind == OPKIND_K;
}

// In these cells both leading characters are the kind's name; in the others the first is the
// output prefix and the second the letter.
BOOL IsTwoLetterCell(const char* cell)
{
    static const char* const kPairs[] = {"AS", "DR", "MD", "PI", "MX", "AR", "MU", "LG"};
    for (const char* pair : kPairs)
        if (cell[0] == pair[0] && cell[1] == pair[1])
            return TRUE;
    return FALSE;
}

// Mode 9 is left out on purpose of the callers: they test it apart, because it conflicts with
// high-speed counters on either input.
BOOL IsHighSpeedMode(int mode)
{
    return mode == 7 || mode == 8;
}

// Letter 'T' and number 10 give the name "T0A".
CString ReusedText(char letter, int number)
{
    CString format, name, text;
    format.LoadString(IDS_NAME_REUSED);
    name.Format("%c%.2X", letter, number);
    text.Format(format, (const char*)name);
    return text;
}

int PrefixOfOutputType(int outputType, int previous)
{
    static const int kPrefixes[] = {COIL_PREFIX_NORMAL, COIL_PREFIX_SET, COIL_PREFIX_RESET, COIL_PREFIX_PULSE};
    // The type is the table's index, so the table must follow the order of the output radios. Type
    // -1, no radio chosen, keeps the previous prefix.
    return outputType >= 0 && outputType < 4 ? kPrefixes[outputType] : previous;
}

} // namespace

void CContactCoilDlg::Refuse(const CString& text, BOOL focusNumber)
{
    CString caption;
    caption.LoadString(IDS_CHECK_TITLE);
    MessageBox(text, caption, MB_ICONINFORMATION);
    if (focusNumber)
        FocusNumberCombo();
}

BOOL CContactCoilDlg::CheckDuplicateCoil()
{
    // A coil confirmed under the kind and number it came in with would find its own cell, so it
    // passes unsearched. Plain coils may stand on several lines.
    if ((m_nKind == m_nEntryKind && m_nNumber == m_nEntryNumber) || m_nKind == OPKIND_BLANK || IsPlainCoil(m_nKind))
        return TRUE;
    CString digits;
    // Cells hold the number as two hex characters, so the number is compared as text: 26 is looked
    // for as "1A".
    digits.Format("%.2X", m_nNumber);
    for (int line = 0; line < m_pProgram->m_nLineCapacity; ++line) {
        const char* cell = CoilCell(*m_pProgram, line);
        // Kind and both digits must agree for a line to count as a duplicate.
        if (CoilCodeFromText(cell[0], cell[1]) != m_nKind || cell[2] != digits[0] || cell[3] != digits[1])
            continue;
        CString text;
        if (IsTwoLetterCell(cell)) {
            CString format;
            format.LoadString(IDS_DOUBLE_COIL);
            text.Format(format, cell[0], cell[1], (const char*)digits);
        } else {
            // Only the second character names the coil here; the first is its prefix.
            text = ReusedText(cell[1], m_nNumber);
        }
        Refuse(text, TRUE);
        return FALSE;
    }
    return TRUE;
}

// A pulse timer ('P') runs timers n and n + 1, so neither may be another
// line's timer, nor may another pulse timer reach into n.
BOOL CContactCoilDlg::CheckPulseTimer(int outputType)
{
    // Any output type other than pulse is stored as a normal timer coil.
    const BOOL pulse = outputType == OUTPUT_PULSE;
    m_nPrefix = pulse ? COIL_PREFIX_PULSE : COIL_PREFIX_NORMAL;
    const int n = m_nNumber;
    for (int line = 0; line < m_pProgram->m_nLineCapacity; ++line) {
        const char* cell = CoilCell(*m_pProgram, line);
        if (line == m_nRow || cell[1] != 'T')
            continue;
        const int v = CoilNumber(cell);
        int clash = -1;
        // For a pulse timer 5, another T5 or T6 clashes. For a plain timer 5, another T5 clashes,
        // and so does a 'P' timer 4, which also runs 5.
        if (v == n || (pulse && v == n + 1))
            clash = v;
        else if (cell[0] == 'P' && v + 1 == n)
            clash = v + 1;
        if (clash >= 0) {
            Refuse(ReusedText('T', clash), !pulse);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CContactCoilDlg::CheckHighSpeedCounter(const BYTE* record)
{
    // Only modes 7, 8 and 9 are checked further; a counter in another mode passes at once.
    const int mode = RecordMode(record);
    if (!record || (!IsHighSpeedMode(mode) && mode != 9))
        return TRUE;
    // The low four bits of byte 1 hold the number of the counting input.
    const int input = record[1] & 0x0F;
    for (int line = 0; line < m_pProgram->m_nLineCapacity; ++line) {
        const char* cell = CoilCell(*m_pProgram, line);
        if (line == m_nRow || cell[1] != 'C')
            continue;
        const BYTE* other = m_pProgram->BlockRecord(BLOCK_C, CoilNumber(cell));
        if (!other)
            continue;
        const int m = RecordMode(other);
        const int otherInput = other[1] & 0x0F;
        // Mode 9 tolerates no other counter of modes 7 to 9, whichever input that one has. Two
        // counters of modes 7 and 8 clash only on the same input: a mode 7 on input 1 passes
        // beside a mode 8 on input 2.
        if ((mode == 9 && IsHighSpeedMode(m)) || (IsHighSpeedMode(m) && otherInput == input) || m == 9) {
            CString format, text;
            format.LoadString(IDS_HS_COUNTER_INPUT);
            text.Format(format, otherInput);
            Refuse(text, FALSE);
            return FALSE;
        }
    }
    // Mode 8 has no reset input: its bytes 6 and 7 hold preset digits.
    if (mode != COUNTER_MODE_HS_COMPARE && record[COUNTER_RESET] == 'I' && record[COUNTER_RESET + 1] == input) {
        // The counter would be reset by the very input it counts, for example counting I1 with I1
        // as its reset.
        AfxMessageBox(IDS_HS_RESET_CONFLICT);
        return FALSE;
    }
    return TRUE;
}

BOOL CContactCoilDlg::CheckPCoil(const BYTE* record)
{
    // Another line's P coil in modes 3 to 5 blocks this one whatever its own mode.
    if (m_pProgram->OtherPCoilInModes3To5(m_nRow)) {
        AfxMessageBox("Q1 Q2 all occupied!");
        return FALSE;
    }
    const int mode = RecordMode(record);
    // The reverse case: only P coil 1 in modes 3 to 5 is held up by a P02 on another line.
    if (mode >= 3 && mode <= 5 && m_nNumber == 1 && m_pProgram->OtherPCoilUsesP02(m_nRow)) {
        AfxMessageBox("Q2 occupied!");
        return FALSE;
    }
    return TRUE;
}

void CContactCoilDlg::WriteBack(CInstructionPage& page)
{
    const int table = page.Table();
    if (table >= 0 && !page.m_table.empty()) {
        // The smaller of the two sizes is copied, so neither the page's copy nor the program's
        // area is overrun. Kinds without a table skip the copy and still save their symbol.
        const size_t bytes = std::min(page.m_table.size(), size_t(CLadderProgram::BlockAreaBytes(EBlockTable(table))));
        std::memcpy(m_pProgram->BlockArea(EBlockTable(table)), page.m_table.data(), bytes);
    }
    if (!m_pProgram->GetSymbols())
        return;
    // The symbol is found by a four-character code: two letters and two hex digits. A one-letter
    // kind doubles its letter, so Q with number 18 becomes "QQ12"; the S kind uses "SH".
    const char* letters = m_nKind == OPKIND_S ? "SH" : OperandKindLetters(m_nKind);
    const char code[4] = {letters[0], letters[1] ? letters[1] : letters[0], HexDigitChar(m_nNumber / 16),
                          HexDigitChar(m_nNumber % 16)};
    m_pProgram->SetSymbolForCellText(code, page.m_strSymbol);
}

void CContactCoilDlg::OnOK()
{
    // The empty cell has no page, record or symbol, so the dialog ends without checks.
    if (m_nKind == OPKIND_BLANK || !m_pProgram) {
        EndDialog(IDOK);
        return;
    }
    CInstructionPage* page = ShownPage();
    if (!page)
        return;
    // The fields are read before anything else, because the checks below use the page's output
    // type.
    page->UpdateData(TRUE);
    // Back from the page's zero-based number to the coil's own; the checks compare this value with
    // the cells.
    m_nNumber = page->m_nNumber + 1;
    if (!page->TakeRecord() || !CheckDuplicateCoil())
        return;
    // The prefix depends on the kind: plain coils take it from the radios, a timer gets it inside
    // CheckPulseTimer, and the rest are written as normal coils.
    BOOL accepted = TRUE;
    if (IsPlainCoil(m_nKind))
        m_nPrefix = PrefixOfOutputType(page->m_nOutputType, m_nPrefix);
    else if (m_nKind == OPKIND_T)
        accepted = CheckPulseTimer(page->m_nOutputType);
    else
        m_nPrefix = COIL_PREFIX_NORMAL;
    if (accepted && m_nKind == OPKIND_C)
        accepted = CheckHighSpeedCounter(page->CurrentRecord());
    if (accepted && m_nKind == OPKIND_P)
        accepted = CheckPCoil(page->CurrentRecord());
    // The page's own validation comes last, after the clashes with other lines are ruled out.
    if (!accepted || !page->ValidateOnOk())
        return;
    WriteBack(*page);
    EndDialog(IDOK);
}
