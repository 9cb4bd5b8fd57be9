// One dialog holding one of each dialog control, typed into and edited in
// place, written to build/screenshots/dialog-controls.png for a look.
#include "controls/CEditListCtrl.h"
#include "controls/CListCellEditors.h"
#include "controls/CMultiMaskEdit.h"
#include "controls/CValidEdit.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/CTabCtrl.h"
#include "platform/CToolTipCtrl.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const char* const kScript = R"(
dialog 610
  caption "Controls"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 260 200
  tab 1000 "" 4 4 252 170
  static 0 "Mask ##.##" 10 24 60 8
  edit 1001 "" 72 22 50 12
  static 0 "Decimal" 10 40 60 8
  edit 1002 "" 72 38 50 12
  static 0 "Hex ####" 10 56 60 8
  edit 1003 "" 72 54 50 12
  static 0 "Integer" 10 72 60 8
  edit 1004 "" 72 70 50 12
  static 0 "Temperature" 10 88 60 8
  edit 1005 "" 72 86 50 12
  static 0 "IP" 130 24 20 8
  ipaddress 1006 "" 150 22 96 13
  edit 1007 "" 150 40 30 12
  spin 1008 "" 180 40 10 12
  listview 1009 "" 10 104 236 64 border
  button 1 "OK" 150 180 50 14 defbutton
  button 2 "Cancel" 204 180 50 14
end
)";

class ControlsDlg : public CDialog {
public:
    ControlsDlg() : CDialog(610) {}
    CTabCtrl m_tab;
    CMaskEdit m_mask;
    CDecimalMaskEdit m_decimal;
    CHexMaskEdit m_hex;
    CIntegerEdit m_integer;
    CMultiMaskEdit m_temperature;
    CIPAddressCtrl m_ip;
    CSpinButtonCtrl m_spin;
    CEditListCtrl m_list;
    CToolTipCtrl m_tips;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1000, m_tab);
        DDX_Control(pDX, 1001, m_mask);
        DDX_Control(pDX, 1002, m_decimal);
        DDX_Control(pDX, 1003, m_hex);
        DDX_Control(pDX, 1004, m_integer);
        DDX_Control(pDX, 1005, m_temperature);
        DDX_Control(pDX, 1006, m_ip);
        DDX_Control(pDX, 1008, m_spin);
        DDX_Control(pDX, 1009, m_list);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_tab.InsertItem(0, "Edits");
        m_tab.InsertItem(1, "Lists");
        m_mask.SetMask("##.##");
        m_decimal.SetMask("####.#");
        m_hex.SetMask("####");
        m_integer.SetMask("#####");
        m_temperature.SetMask("###.#");
        m_spin.SetBuddy(GetDlgItem(1007));
        m_spin.SetRange32(0, 99);
        m_spin.SetPos32(5);
        m_tips.Create(this);
        m_tips.AddTool(&m_mask, "Seconds and hundredths");
        m_list.m_nEditMode = EDITLIST_ADDRESS;
        m_list.InsertColumn(0, "", LVCFMT_CENTER, 0);
        m_list.InsertColumn(1, "Index", LVCFMT_LEFT, 60);
        m_list.InsertColumn(2, "ID", LVCFMT_LEFT, 60);
        m_list.InsertColumn(3, "IP", LVCFMT_LEFT, 150);
        for (int i = 0; i < 8; i++) {
            CString index;
            index.Format("%d", i + 1);
            m_list.InsertItem(i, "");
            m_list.SetItemText(i, 1, index);
            m_list.SetItemText(i, 2, "0");
            m_list.SetItemText(i, 3, "0.0.0.0");
        }
        return TRUE;
    }
};

void Keys(CWnd* w, const char* keys)
{
    w->SetFocus();
    for (const char* k = keys; *k; k++)
        ASSERT_TRUE(SimulateKey(w, *k == '.' ? 0xBE : *k == '-' ? 0xBD : UINT(*k)));
}

}  // namespace

TEST(ControlsScreenshot, DialogWithEachControl)
{
    ASSERT_TRUE(AfxInitToolkit());
    RegisterOwnResourceScript(kScript);
    ControlsDlg dlg;
    ModalScript script;
    script.Dialog(610, IDCANCEL, [&](CDialog&) {
        Keys(&dlg.m_mask, "1234");
        Keys(&dlg.m_decimal, "5.");
        Keys(&dlg.m_hex, "1A2B");
        Keys(&dlg.m_integer, "-4321");
        Keys(&dlg.m_temperature, "23.5");
        dlg.m_ip.SetAddress(192, 168, 0, 10);
        dlg.m_spin.Step(1);
        CString spun;
        dlg.GetDlgItemText(1007, spun);
        EXPECT_EQ(CString("6"), spun);
        EXPECT_EQ(CString("Seconds and hundredths"), dlg.m_tips.GetToolText(&dlg.m_mask));
        dlg.m_list.m_nCurRow = 2;
        CListCellEdit* edit = dlg.m_list.EditCellText(2, 2);
        ASSERT_NE(nullptr, edit);
        Keys(edit, "42");
        dlg.m_list.EditCellIP(3, 3);
        mkdir("../screenshots", 0755);
        EXPECT_TRUE(SaveWindowImage(&dlg, "../screenshots/dialog-controls.png"));
        EXPECT_EQ(CString("12.34"), dlg.m_mask.GetText());
        EXPECT_EQ(CString("0005."), dlg.m_decimal.GetText());
        EXPECT_EQ(CString("-4321"), dlg.m_integer.GetText());
        EXPECT_EQ(CString("23.5"), dlg.m_temperature.GetText());
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    RegisterOwnResourceScript(OwnResourceScriptText());
}
