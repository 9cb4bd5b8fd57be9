/*
 * Puts together the message texts of a search from string resources and shows them in modal boxes,
 * and moves the ladder view to a found cell.
 */
#include "lists/SearchMessages.h"

#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoDlg.h"
#include "ladder/CLADView.h"
#include "lists/LadderSearch.h"
#include "resource.h"

void ShowNameError(CWnd* parent, const CString& name, int result)
{
    CErrorDlg dlg(parent);
    dlg.m_strCaption = LoadText(IDS_FIND_INPUT) + LoadText(IDS_FIND_NAME_NOT_FOUND) + LoadText(IDS_FIND_DATA_ERROR);
    dlg.m_strText = LoadText(IDS_FIND_INPUT) + name + LoadText(IDS_FIND_DATA_ERROR);
    if (result == NAME_NOT_ON_MODEL) {
        CString line;
        // An empty name has no first character to read, so a blank is formatted instead.
        line.Format(LoadText(IDS_FIND_NO_FUNCTION), name.IsEmpty() ? ' ' : name[0]);
        dlg.m_strText += "\r\n" + line;
    }
    dlg.DoModal();
}

void ShowNotFound(CWnd* parent, UINT prefixId, const CString& text)
{
    CErrorDlg dlg(parent);
    dlg.m_strCaption = LoadText(IDS_FIND_INFO);
    dlg.m_strText = LoadText(prefixId) + text + LoadText(IDS_FIND_NOT_FOUND);
    dlg.DoModal();
}

BOOL AskSearchYesNo(CWnd* parent, const CString& question)
{
    CMsgYesNoDlg dlg(parent);
    dlg.m_strText = question;
    // Only IDOK counts as yes; every other way of ending the box gives FALSE.
    return dlg.DoModal() == IDOK;
}

void SelectFoundCell(CLADView& view, int row, int column)
{
    // SelectCell takes the column first, the reverse of this function's parameters.
    view.SelectCell(column, row);
    view.EnsureRowVisible(row);
    view.InvalidateLadder();
}
