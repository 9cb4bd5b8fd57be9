// Source cells of the output presets: the kind and number rules are those of
// the data register list, so both dialogs and the list refuse alike.
#include "settings/OutputSourceCell.h"

#include "controls/EditListRules.h"
#include "link/DigitConverters.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"

#include <cstdlib>
#include <cstring>

// Converts between a preset's three-byte source cell and what the lists and boxes show. Byte 0
// holds the kind in its high nibble and decides how the other two read: as four BCD digits for a
// constant, or as an operand number followed by 0. List index 1 therefore stores 0x20, 1, 0. Typed
// operand text is checked in full before the cell is written, so a refusal leaves it untouched.
void ResetSourceCell(BYTE* cell, int kindIndex)
{
    cell[0] = BYTE(kindIndex <= 0 ? 0 : (kindIndex + 1) * 16);
    cell[1] = BYTE(kindIndex <= 0 ? 0 : 1);
    cell[2] = 0;
}

int SourceCellConstant(const BYTE* cell)
{
    return BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
}

void SetSourceCellConstant(BYTE* cell, int value)
{
    cell[0] = 0;
    // 1234 becomes 0x12 and 0x34; digits above the thousands are dropped.
    cell[1] = BYTE((value / 1000 % 10) * 16 + value / 100 % 10);
    cell[2] = BYTE((value / 10 % 10) * 16 + value % 10);
}

CString CheckOperandNumber(const CString& previous, const CString& typed, int sourceKind, BYTE* cell)
{
    const char* accepted = nullptr;
    int largest = 0;
    if (!OperandNumberRule(sourceKind, accepted, largest))
        return previous;
    for (int i = 0; i < typed.GetLength(); ++i) {
        if (!std::strchr(accepted, typed[i]))
            return previous;
    }
    CString padded = typed;
    // Padding makes "7" read as 07 and an empty text as 00, which is then stored as number 1.
    while (padded.GetLength() < 2)
        padded.Insert(0, '0');
    int number = HexDigitValue(padded[0]) * 16 + HexDigitValue(padded[1]);
    if (number > largest)
        return previous;
    if (number == 0)
        number = 1;
    cell[1] = BYTE(number);
    cell[2] = 0;
    return typed;
}

BOOL TakeOperandNumberBox(const CDialog& dialog, int boxId, CString& shown, BYTE* cell)
{
    CString typed;
    dialog.GetDlgItemText(boxId, typed);
    shown = CheckOperandNumber(shown, typed, cell[0] >> 4, cell);
    return shown != typed;
}

int TypedDecimalValue(const CString& typed, int largest)
{
    // The length limit also keeps atoi within the range of int.
    if (typed.GetLength() > 4)
        return -1;
    for (int i = 0; i < typed.GetLength(); ++i) {
        if (typed[i] < '0' || typed[i] > '9')
            return -1;
    }
    const int value = typed.IsEmpty() ? 0 : std::atoi(typed);
    return value <= largest ? value : -1;
}

void FillSourceKindList(CComboBox& list)
{
    list.ResetContent();
    for (const char* name : DataRegTypeNames)
        list.AddString(name);
}
