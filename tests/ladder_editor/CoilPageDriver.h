// Driving the contact/coil editor's pages by control id from a scripted
// modal: the shown page, its number combo chosen as a user chooses it, its
// radios clicked, and tab changes as the tab control reports them.
#pragma once

#include "ladder/CLadderProgram.h"
#include "ladder_editor/CContactCoilDlg.h"
#include "ladder_editor/COperandTypeCombo.h"
#include "link/AppGlobals.h"
#include "link/OperandKind.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "resource.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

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
    AfxPumpMessages();  // what an operand-type combo posts to its page
}

inline CString ControlText(CDialog& page, int id)
{
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

// The text of a combo's chosen item, empty with no choice.
inline CString ChosenItem(CDialog& page, int id)
{
    auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
    CString text;
    if (combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), text);
    return text;
}

// Chooses item `index` of a combo of the page and tells the page.
inline void ChooseIndex(CDialog& page, int id, int index)
{
    static_cast<CComboBox*>(page.GetDlgItem(id))->SetCurSel(index);
    page.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
}

// Chooses an analog source in an operand-type combo, then an option (its
// radio id) and a list entry in the popup that opens; FALSE when no popup
// opened.
inline BOOL ChooseAnalogReading(CDialog& page, int comboId, const char* source, int option, int entry)
{
    ChooseItem(page, comboId, source);
    auto& combo = static_cast<COperandTypeCombo&>(*page.GetDlgItem(comboId));
    CAnalogSourcePopup& popup = CString(source) == "A" ? static_cast<CAnalogSourcePopup&>(*combo.m_pAIMode)
                                                      : *combo.m_pATAQMode;
    if (!popup.m_bShown)
        return FALSE;
    popup.CheckDlgButton(option, BST_CHECKED);
    popup.SendMessage(WM_COMMAND, MAKELONG(option, BN_CLICKED), 0);
    static_cast<CComboBox*>(popup.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(entry);
    popup.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
    AfxPumpMessages();
    return TRUE;
}

// Shows the editor around a page and waits until it is active: what is shown
// and where the focus goes need a shown, active window.
inline void ShowEditor(CDialog& page)
{
    CWnd* host = page.GetParent()->GetParent();
    host->ShowWindow(SW_SHOW);
    AfxPumpUntil([host] { return CWnd::GetActiveWindow() == host; }, 1000);
}

// Shown on the screen once the editor is: the script runs before it shows.
inline BOOL Visible(CDialog& page, int id)
{
    page.GetParent()->GetParent()->ShowWindow(SW_SHOW);
    return page.GetDlgItem(id)->IsWindowVisible();
}

// A string of the resource script, as the page loads it.
inline CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

inline BOOL ControlEnabled(CDialog& page, int id)
{
    return page.GetDlgItem(id)->IsWindowEnabled();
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

// A station of a series and model with a blank program and default block
// tables, and the editor run on one coil of the page's kind.
class CoilPageTest : public ::testing::Test {
protected:
    explicit CoilPageTest(int kind) : m_nKind(kind) {}

    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        Station(0, 0x84);
    }
    // A test that retitles the pages through the brand word leaves it as found.
    void TearDown() override { OverrideBrandWord(nullptr); }
    // A fresh station; without a model it keeps the program's own.
    void Station(int series, int model = -1)
    {
        program = std::make_unique<CLadderProgram>();
        program->m_nSeries = series;
        if (model >= 0)
            program->m_nModelCode = model;
        program->ApplyLayoutLimits();
        std::memset(program->m_LadderText, ' ', sizeof program->m_LadderText);
        program->ResetBlockParameters();
    }
    int Run(int number, std::function<void(CInstructionPage&)> action, int press = IDOK)
    {
        CContactCoilDlg dlg;
        dlg.m_pProgram = program.get();
        dlg.m_nKind = m_nKind;
        dlg.m_nNumber = number;
        script.Dialog(IDD_CONTACT_COIL, press, [action](CDialog& d) { action(ShownPage(d)); });
        return dlg.DoModal();
    }

    std::unique_ptr<CLadderProgram> program;
    ModalScript script;

private:
    int m_nKind;
};
