// Driving the contact/coil editor's pages by control id from a scripted
// modal: the shown page, its number combo chosen as a user chooses it, its
// radios clicked, and tab changes as the tab control reports them.
#pragma once

#include "ladder_editor/CContactCoilDlg.h"
#include "platform/CComboBox.h"
#include "link/OperandKind.h"
#include "resource.h"

#include <functional>

inline CInstructionPage& ShownPage(CDialog& dlg)
{
    return *static_cast<CContactCoilDlg&>(dlg).ShownPage();
}

// Chooses the item of a combo of the page and tells the page.
inline void ChooseItem(CDialog& page, int id, const char* text)
{
    auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        if (item == text)
            combo->SetCurSel(i);
    }
    page.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
}

inline void ClickButton(CDialog& page, int id)
{
    page.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
}

inline void ChooseTab(CDialog& dlg, const char* text)
{
    auto& coil = static_cast<CContactCoilDlg&>(dlg);
    for (size_t i = 0; i < coil.TabKinds().size(); ++i) {
        const int kind = coil.TabKinds()[i];
        const CString letters = kind == OPKIND_S ? CString("SHIFT") : kind == OPKIND_BLANK ? CString("' '")
                                                                                         : CString(OperandKindLetters(kind));
        if (letters == text) {
            coil.m_tab.SetCurSel(int(i));
            dlg.SendMessage(WM_COMMAND, MAKELONG(IDC_COIL_TAB, TCN_SELCHANGE), 0);
            return;
        }
    }
}

// The scripted answer that chooses a coil number on the shown page.
inline std::function<void(CDialog&)> ChooseCoilNumber(const char* text)
{
    return [text](CDialog& dlg) { ChooseItem(ShownPage(dlg), IDC_ELEMENT_NUMBER, text); };
}
