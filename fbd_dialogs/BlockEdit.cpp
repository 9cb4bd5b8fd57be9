// The moves of names and numbers every block dialog's opener makes on OK.
// Names move by the table index of the old and the new name; an index the
// table does not know moves no used flag.
#include "fbd_dialogs/BlockEdit.h"

#include "fbd_dialogs/CBlockNameDlg.h"

namespace blockedit {

void MoveName(EditContext& c, CBlockKindEntry* kind, int oldIndex, const CString& newName)
{
    const int newIndex = FindKindNameIndex(kind, newName);
    if (newIndex < 0 || newIndex == oldIndex)
        return;
    c.program.RenameElement(c.item.m_strName, newName);
    c.item.SetName(newName);
    if (oldIndex >= 0)
        CBlockNameTable::ReleaseNumber(*kind, oldIndex + 1);
    CBlockNameTable::MarkUsed(*kind, newIndex + 1);
}

void FillNameDialog(EditContext& c, CBlockNameDlg& d)
{
    d.m_bNameEnabled = !c.Simulating();
    d.m_pNameTable = c.program.m_pBlockNames;
    d.m_pKind = c.Kind();
    d.m_strSymbol = c.item.m_strSymbol;
    d.m_strName = c.item.m_strName;
}


CString NumberText(int n)
{
    CString text;
    text.Format("%.2X", n);
    return text;
}

// A numbered block's name ("B" and three digits) stays when its number
// moves: pins, wires, the lists and the Write find the block by it, and the
// number is a field of its own.
void MoveNumbers(EditContext& c, const int* oldNumbers, int oldCount, const int* newNumbers, int newCount)
{
    CBlockKindEntry* kind = c.Kind();
    if (!kind)
        return;
    for (int i = 0; i < oldCount; ++i)
        CBlockNameTable::ReleaseNumber(*kind, oldNumbers[i]);
    for (int i = 0; i < newCount; ++i)
        CBlockNameTable::MarkUsed(*kind, newNumbers[i]);
}

void MoveBlockNumber(EditContext& c, int& number, int newNumber)
{
    MoveNumbers(c, &number, 1, &newNumber, 1);
    number = newNumber;
}

} // namespace blockedit
