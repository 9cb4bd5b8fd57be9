// An FBD program of a real model with elements placed through the program's
// placing door, the block dialogs installed as start-up installs them, and
// helpers to drive a dialog by control id through the modal host.
#pragma once

#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestSupport.h"

#include "controls/CTextBoxDlg.h"
#include "fbd/BlockNumbers.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd_dialogs/CBlockNameDlg.h"
#include "fbd_dialogs/FbdBlockEditors.h"
#include "link/CBlockNameTable.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class FbdDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        fbd_station::UseProgramDirectory();
        InstallFbdBlockDialogs();
        program = NewProgram(0);
    }

    // series 0 is the HX5 series, 1 the HX4 series.
    static std::unique_ptr<CFBDProgram> NewProgram(int series)
    {
        auto p = std::make_unique<CFBDProgram>();
        p->m_nSeries = series;
        p->m_nModel = 8;  // a large transistor model: four analog inputs, two PWM
        p->LoadModelTables();
        return p;
    }

    // An element placed through the program's placing door as a click of its tool places
    // it, its dialog left unopened: the first free number of its kind, its pins, one undo
    // step. A function block is named "B" and three digits, its number apart.
    CItemBase* Place(int type, CFBDProgram* p = nullptr)
    {
        p = p ? p : program.get();
        CItemBase* item = nullptr;
        const CPoint at(120 + 90 * p->m_ItemList.GetCount(), 200);
        EXPECT_EQ(FBD_PLACE_DONE, p->PlaceElement(type, at, CFBDProgram::ParameterAsk(), &item)) << type;
        return item;
    }

    // An element of a kind the model offers no more of, which no click places: as a
    // station file of another model brings it, named and pinned, its number unbooked.
    CItemBase* Unoffered(int type, CFBDProgram* p = nullptr)
    {
        p = p ? p : program.get();
        CItemBase* item = CreateElementOfType(type);
        item->SetName(p->MakeUniqueName(CFBDProgram::GetTypePrefix(type)));
        item->m_ptPos = CPoint(120 + 90 * p->m_ItemList.GetCount(), 200);
        p->m_ItemList.Add(item);
        p->BuildPanelPinList(item);
        for (int i = 0; i < p->m_PanelPins.GetCount(); ++i)
            p->m_PinList.Add(p->m_PanelPins.GetAt(i));
        p->PlacePins(*item);
        return item;
    }

    int Edit(CItemBase* item, CFBDProgram* p = nullptr)
    {
        FbdElementEditRequest request;
        request.program = p ? p : program.get();
        request.element = item;
        const int result = GetFBDElementEditors()->EditElement(nullptr, request);
        hmiNamesChanged = request.hmiNamesChanged;
        return result;
    }
    BOOL hmiNamesChanged = FALSE;  // what the last Edit asked of the caller

    CBlockKindEntry& Kind(int type) { return *BlockKindOf(*program->m_pBlockNames, type); }

    // The program saved to a station file and read back.
    std::unique_ptr<CFBDProgram> Reloaded(const char* name)
    {
        const std::string path = (std::filesystem::path(MakeTestDir("fbd-dialogs")) / name).string();
        EXPECT_TRUE(fbd_station::SaveFbd(*program, path));
        auto back = std::make_unique<CFBDProgram>();
        EXPECT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(*back, path));
        return back;
    }

    static const CItemBase* Named(const CFBDProgram& p, const char* name)
    {
        return p.LastElementNamed(name);
    }

    static CComboBox* Combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static CString Text(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    static CString Items(CDialog& d, int id)
    {
        CString all;
        CComboBox* combo = Combo(d, id);
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            all += (i ? "," : "") + item;
        }
        return all;
    }
    static CString Chosen(CDialog& d, int id)
    {
        CString text;
        if (Combo(d, id)->GetCurSel() >= 0)
            Combo(d, id)->GetLBText(Combo(d, id)->GetCurSel(), text);
        return text;
    }
    // Chooses the item of that text and tells the dialog.
    static void Choose(CDialog& d, int id, const char* text)
    {
        CComboBox* combo = Combo(d, id);
        combo->SetCurSel(combo->FindStringExact(-1, text));
        d.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
    }
    // Replaces the edit's text as typing over it would.
    static void Type(CDialog& d, int id, const char* text) { d.SetDlgItemText(id, text); }
    static BOOL Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    // The scripted dialog runs unshown; visibility, focus and the list rows
    // in view need it on screen.
    static void ShowOnScreen(CDialog& d)
    {
        if (!d.IsWindowVisible()) {
            d.ShowWindow(SW_SHOW);
            AfxPumpMessages();
        }
    }
    static BOOL Shown(CDialog& d, int id)
    {
        ShowOnScreen(d);
        return d.GetDlgItem(id)->IsWindowVisible();
    }
    static BOOL Focused(CDialog& d, int id)
    {
        ShowOnScreen(d);
        return CWnd::GetFocus() == d.GetDlgItem(id);
    }
    // TRUE when the edit's whole text is selected.
    static BOOL AllSelected(CDialog& d, int id)
    {
        int start = -1, end = -1;
        static_cast<CEdit*>(d.GetDlgItem(id))->GetSel(start, end);
        return start == 0 && end == Text(d, id).GetLength();
    }
    // Types over the edit key by key as the user does: the edit takes the
    // focus with its text selected, and each character is a key of its own.
    static void TypeKeys(CDialog& d, int id, const char* text)
    {
        ShowOnScreen(d);
        d.GotoDlgCtrl(d.GetDlgItem(id));
        static_cast<CEdit*>(d.GetDlgItem(id))->SetSel(0, -1);
        for (const char* c = text; *c; ++c)
            SimulateTextInput(d.GetDlgItem(id), std::string(1, *c).c_str());
    }
    // Keys at the end of the edit's text, as after a click behind it.
    static void AppendKeys(CDialog& d, int id, const char* text)
    {
        ShowOnScreen(d);
        d.GotoDlgCtrl(d.GetDlgItem(id));
        static_cast<CEdit*>(d.GetDlgItem(id))->SetSel(-1, -1);
        for (const char* c = text; *c; ++c)
            SimulateTextInput(d.GetDlgItem(id), std::string(1, *c).c_str());
    }
    static void Backspace(CDialog& d, int id)
    {
        ShowOnScreen(d);
        d.GotoDlgCtrl(d.GetDlgItem(id));
        static_cast<CEdit*>(d.GetDlgItem(id))->SetSel(-1, -1);
        SimulateKeyToFocus(&d, VK_BACK);
    }
    // Marks input pin `number` of the element as wired.
    void WireInput(const CItemBase* item, int number)
    {
        const int index = program->FindPin(item->m_strName, number, PIN_INPUT);
        ASSERT_GE(index, 0) << number;
        program->m_PinList.GetAt(index).m_bConnected = 1;
    }
    static void Press(CDialog& d, int id) { d.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    static void Screenshot(CDialog& d, const char* name)
    {
        EXPECT_TRUE(SaveWindowImage(&d, ScreenshotPath(name).c_str())) << name;
    }
    static CString LoadedString(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    // Answers the next error box with OK, keeping its text.
    static void ExpectErrorBox(ModalScript& script, CString& shown)
    {
        script.Dialog(IDD_ERROR, IDOK, [&shown](CDialog& box) { shown = static_cast<CTextBoxDlg&>(box).m_strText; });
    }

    // A test that changes the brand word leaves it as the program directory set it.
    void TearDown() override { OverrideBrandWord("ZUL"); }

    std::unique_ptr<CFBDProgram> program;
};
