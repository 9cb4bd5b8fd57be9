// The ladder view's editors: each request runs its dialog modally with the
// view as parent and hands the answer back.
#include "ladder_editor/LadderElementEditors.h"

#include "ladder_editor/CContactCoilDlg.h"
#include "ladder_editor/CEditContactDlg.h"
#include "ladder_editor/CRowCommentDlg.h"
#include "link/OperandKind.h"

#include <cctype>
#include <cstring>

int LadderInstructionEditors::EditCoil(CWnd* parent, CoilEditRequest& r)
{
    // The least editor has no page to choose a kind on: an empty coil cell
    // opened without a tool has nothing to edit yet.
    if (!OperandKindLetters(r.kind)[0])
        return IDCANCEL;
    CContactCoilDlg dlg(parent);
    dlg.m_pProgram = r.program;
    dlg.m_nKind = r.kind;
    dlg.m_nPrefix = r.action;
    dlg.m_nNumber = r.number;
    dlg.m_nEntryKind = r.cellKind;
    dlg.m_chEntryLetter = r.cellLetter;
    dlg.m_nEntryNumber = r.cellNumber;
    dlg.m_nRow = r.line;
    const int result = int(dlg.DoModal());
    if (result == IDOK) {
        r.kind = dlg.m_nKind;
        r.action = dlg.m_nPrefix;
        r.number = dlg.m_nNumber;
    }
    return result;
}

int LadderInstructionEditors::EditContact(CWnd* parent, ContactEditRequest& r)
{
    // Likewise a blank contact cell opened without a tool has no letter.
    if (!std::isalpha(static_cast<unsigned char>(r.cell[0])))
        return IDCANCEL;
    CEditContactDlg dlg(parent);
    dlg.m_pProgram = r.program;
    std::memcpy(dlg.m_cell, r.cell, 4);
    dlg.m_bZSetting = r.zSetting;
    const int result = int(dlg.DoModal());
    if (result == IDOK) {
        std::memcpy(r.cell, dlg.m_cell, 4);
        r.zSetting = dlg.m_bZSetting;
        r.symbol = dlg.m_strSymbol;
    }
    return result;
}

int LadderInstructionEditors::EditRowComment(CWnd* parent, CString lines[4])
{
    CRowCommentDlg dlg(parent);
    CString* fields[4] = {&dlg.m_strLine1, &dlg.m_strLine2, &dlg.m_strLine3, &dlg.m_strLine4};
    for (int i = 0; i < 4; ++i)
        *fields[i] = lines[i];
    const int result = int(dlg.DoModal());
    if (result == IDOK)
        for (int i = 0; i < 4; ++i)
            lines[i] = *fields[i];
    return result;
}
