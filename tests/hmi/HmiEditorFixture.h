// A ladder station in its window with the glyph font open, on a Chinese
// system, and the HMI/Text editor driven by control id, key and mouse from a
// scripted modal.
#pragma once

#include "hmi/CLadderHMITextDlg.h"
#include "link/BuiltinGlyphs.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CFile.h"
#include "platform/CTabCtrl.h"
#include "platform/GuiInput.h"
#include "tests/app/LadderWindowFixture.h"
#include "tests/hmi/ChineseLocale.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <functional>
#include <string>

class HmiEditorFixture : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        m_locale.Enter();
        LadderWindowFixture::SetUp();
        OpenLadderStation();
        ASSERT_TRUE(app->OpenGlyphFont());
        LoadBuiltinGlyphs();
    }

    void TearDown() override
    {
        delete g_pGlyphFontFile;
        g_pGlyphFontFile = nullptr;
        LadderWindowFixture::TearDown();
        m_locale.Leave();
    }

    static CLadderHMITextDlg& Hmi(CDialog& d) { return static_cast<CLadderHMITextDlg&>(d); }
    static CHmiScreenEdit& Edit(CDialog& d) { return *Hmi(d).Edit(); }

    static void Click(CDialog& d, int id) { d.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }

    static void Choose(CDialog& d, int id, int index)
    {
        static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
        d.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
    }

    static void ChooseTab(CDialog& d, int screen)
    {
        static_cast<CTabCtrl*>(d.GetDlgItem(IDC_HMI_SCREEN_TAB))->SetCurSel(screen);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_HMI_SCREEN_TAB, TCN_SELCHANGE), 0);
    }

    static void ClickAt(CDialog& d, const CRect& r) { SimulateMouse(&d, WM_LBUTTONDOWN, r.CenterPoint()); }

    // Keys as typed with the focus on the screen tabs.
    static void Keys(CDialog& d, std::initializer_list<std::pair<UINT, UINT>> keys)
    {
        for (const auto& k : keys)
            SimulateKey(d.GetDlgItem(IDC_HMI_SCREEN_TAB), k.first, k.second);
    }

    // The editor through the Edit menu's HMI/Text command.
    void RunEditor(ModalScript& script, int press, std::function<void(CDialog&)> action)
    {
        script.Dialog(IDD_HMI_TEXT, press, std::move(action));
        Command(ID_HMI_TEXT);
    }

    // The command with the answers already queued.
    void RunEditorCommand() { Command(ID_HMI_TEXT); }

    std::string ScreenBytes(int screen, int from = 0, int count = 64) const
    {
        return std::string(reinterpret_cast<const char*>(program->m_HmiScreens[screen].codes) + from, size_t(count));
    }

    // The project saved under `name`, closed and opened again; `program`
    // is the reopened ladder station.
    void SaveAndReload(const std::string& name)
    {
        SaveAndReopen(MakeTestDir(name) + "/" + name + ".hxp");
        program = static_cast<CLadderProgram*>(Program(0));
        ASSERT_NE(nullptr, program);
    }

private:
    ChineseLocale m_locale;
};
