// One dialog holding one of each dialog control: typed into through key
// events, read back through data exchange when OK closes it, a cell of the
// editable list edited in place (Enter keeps the dialog open, Esc leaves
// the table alone), and written to build/screenshots/dialog-controls.png
// with the flat hover button lit under the mouse.
#include "controls/CCellListCtrl.h"
#include "controls/CEditListCtrl.h"
#include "controls/CHoverButton.h"
#include "controls/CListCellEditors.h"
#include "controls/CMultiMaskEdit.h"
#include "controls/CSelectListCtrl.h"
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

// Runs one modal dialog, built from this script text, through typing, cell editing, a click and a
// hover, then saves its picture and checks what OK read back. DoDataExchange ties the control
// members to the ids below, OnInitDialog sets masks and fills the lists, and the test's callback
// does the user's part while DoModal is running. The callback has to be queued and the script
// registered before DoModal. Texts typed inside the callback are checked after DoModal returns,
// when the closing exchange has filled the dialog's text members.
const char* const kScript = R"(
dialog 610
  caption "Controls"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 380 250
  tab 1000 "" 4 4 372 222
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
  static 0 "Date" 10 104 60 8
  edit 1010 "" 72 102 50 12
  static 0 "IP" 130 24 20 8
  ipaddress 1006 "" 150 22 96 13
  edit 1007 "" 150 40 30 12
  spin 1008 "" 180 40 10 12
  button 1013 "ON" 150 58 40 14 defbutton
  button 1014 "OFF" 196 58 40 14
  listview 1012 "" 254 22 116 96 border
  listview 1009 "" 10 120 236 100 border
  listview 1011 "" 254 122 116 98 border
  button 1 "OK" 270 230 50 14
  button 2 "Cancel" 324 230 50 14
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
    CMultiMaskEdit m_date;
    CIPAddressCtrl m_ip;
    CSpinButtonCtrl m_spin;
    CHoverButton m_on, m_off;
    CEditListCtrl m_list;
    CCellListCtrl m_cells;
    CSelectListCtrl m_hits;
    CToolTipCtrl m_tips;

    // Read back through data exchange.
    CString m_maskText, m_decimalText, m_hexText, m_temperatureText, m_dateText;
    long m_number = 0;
    DateYMD m_dateValue;

protected:
    // Controls are bound first and texts moved second, so that GetNumber and GetDate below work on
    // bound edits. Edit 1007 has no member here and is reached by its id.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1000, m_tab);
        DDX_Control(pDX, 1001, m_mask);
        DDX_Control(pDX, 1002, m_decimal);
        DDX_Control(pDX, 1003, m_hex);
        DDX_Control(pDX, 1004, m_integer);
        DDX_Control(pDX, 1005, m_temperature);
        DDX_Control(pDX, 1010, m_date);
        DDX_Control(pDX, 1006, m_ip);
        DDX_Control(pDX, 1008, m_spin);
        DDX_Control(pDX, 1013, m_on);
        DDX_Control(pDX, 1014, m_off);
        DDX_Control(pDX, 1009, m_list);
        DDX_Control(pDX, 1011, m_cells);
        DDX_Control(pDX, 1012, m_hits);
        DDX_Text(pDX, 1001, m_maskText);
        DDX_Text(pDX, 1002, m_decimalText);
        DDX_Text(pDX, 1003, m_hexText);
        DDX_Text(pDX, 1005, m_temperatureText);
        DDX_Text(pDX, 1010, m_dateText);
        // The number and the date have no DDX call of their own, so they are fetched by hand, and
        // only on the saving pass; on the loading pass the edits hold nothing to read yet.
        if (pDX->m_bSaveAndValidate) {
            m_number = m_integer.GetNumber();
            m_dateValue = m_date.GetDate();
        }
    }
    BOOL OnInitDialog() override
    {
        // The base call runs the first data exchange, which binds the members. The lines below use
        // those controls and so must come after it.
        CDialog::OnInitDialog();
        m_tab.InsertItem(0, "Edits");
        m_tab.InsertItem(1, "Lists");
        m_mask.SetMask("##.##");
        m_decimal.SetMask("####.#");
        m_hex.SetMask("####");
        m_integer.SetMask("#####");
        m_temperature.SetMask("###.#");
        m_date.SetMask("##/##/####");
        // The spin button writes its position into edit 1007. Starting from 5, the Step(1) in
        // TypeIntoEdits must leave "6" there.
        m_spin.SetBuddy(GetDlgItem(1007));
        m_spin.SetRange32(0, 99);
        m_spin.SetPos32(5);
        m_tips.Create(this);
        m_tips.AddTool(&m_mask, "Seconds and hundredths");
        m_on.SetColor(HB_BACK_ACTIVE, RGB(255, 214, 120));
        // m_on keeps the flat style, which is the one that tracks the mouse, so the hover in the
        // picture has to be on m_on.
        m_off.SetFlat(FALSE);
        FillAddressList();
        FillCellList();
        FillHitList();
        return TRUE;
    }

private:
    void FillAddressList()
    {
        m_list.m_nEditMode = EDITLIST_ADDRESS;
        // Column 0 has width 0 in the three lists and its text stays empty. What the user sees
        // starts at column 1, so EditCellText(2, 2) opens the ID and EditCellIP(4, 3) the IP.
        m_list.InsertColumn(0, "", LVCFMT_CENTER, 0);
        m_list.InsertColumn(1, "Index", LVCFMT_LEFT, 50);
        m_list.InsertColumn(2, "ID", LVCFMT_LEFT, 50);
        m_list.InsertColumn(3, "IP", LVCFMT_LEFT, 120);
        for (int i = 0; i < EDITLIST_ADDRESSES; i++) {
            CString index;
            // The shown index counts from 1 while rows and m_Addresses count from 0: row 2, edited
            // later, shows "3" and belongs to m_Addresses[2].
            index.Format("%d", i + 1);
            m_list.InsertItem(i, "");
            m_list.SetItemText(i, 1, index);
            m_list.SetItemText(i, 2, "0");
            m_list.SetItemText(i, 3, "0.0.0.0");
        }
    }
    void FillCellList()
    {
        m_cells.m_nCellMode = CELLLIST_FIXED_FONT;
        m_cells.InsertColumn(0, "", LVCFMT_CENTER, 0);
        m_cells.InsertColumn(1, "No.", LVCFMT_CENTER, 40);
        m_cells.InsertColumn(2, "Symbol", LVCFMT_LEFT, 120);
        for (int i = 0; i < 6; i++) {
            CString number;
            // Two hex digits, counted from 1: row 0 shows "M01" and row 5 shows "M06".
            number.Format("M%02X", i + 1);
            m_cells.InsertItem(i, "");
            m_cells.SetItemText(i, 1, number);
        }
    }
    void FillHitList()
    {
        m_hits.InsertColumn(0, "", LVCFMT_CENTER, 0);
        m_hits.InsertColumn(1, "Index", LVCFMT_CENTER, 50);
        m_hits.InsertColumn(2, "Line", LVCFMT_CENTER, 50);
        for (int i = 0; i < 4; i++) {
            CString text;
            // The precision pads with zeros, so row 0 shows "001"; the line numbers below run
            // "004", "014", "024", "034".
            text.Format("%.3d", i + 1);
            m_hits.InsertItem(i, "");
            m_hits.SetItemText(i, 1, text);
            text.Format("%.3d", 10 * i + 4);
            m_hits.SetItemText(i, 2, text);
        }
    }
};

// Sends virtual-key codes, not characters. Digits and capital letters have codes equal to their
// ASCII values; point and minus need their own codes. Letters must be given as capitals: a small
// 'a' is 0x61, the code of numpad 1. A failed ASSERT leaves this helper, not its caller.
void Keys(CWnd* w, const char* keys)
{
    w->SetFocus();
    for (const char* k = keys; *k; k++)
        ASSERT_TRUE(SimulateKey(w, *k == '.' ? 0xBE : *k == '-' ? 0xBD : UINT(*k)));
}

void TypeIntoEdits(ControlsDlg& dlg)
{
    // The mask "##.##" supplies the point: after "12" the 3 lands behind it, and "12.34" is read
    // back.
    Keys(&dlg.m_mask, "1234");
    // The point ends the whole part early and fills it with zeros: "5." under "####.#" becomes
    // "0005.", with the last place left blank.
    Keys(&dlg.m_decimal, "5.");
    // No Shift is held, so the letter keys arrive as small letters and the text reads back as
    // "1a2b".
    Keys(&dlg.m_hex, "1A2B");
    Keys(&dlg.m_integer, "-4321");
    // This mask does not pad as the decimal one does: "23.5" under "###.#" stays "23.5".
    Keys(&dlg.m_temperature, "23.5");
    // February has no 30th: the 3 is refused; a digit at a separator place
    // brings the separator with it.
    Keys(&dlg.m_date, "023282004");
    dlg.m_ip.SetAddress(192, 168, 0, 10);
    dlg.m_spin.Step(1);
    CString spun;
    dlg.GetDlgItemText(1007, spun);
    EXPECT_EQ(CString("6"), spun);
    EXPECT_EQ(CString("Seconds and hundredths"), dlg.m_tips.GetToolText(&dlg.m_mask));
}

// Enter shows the ID in the cell and keeps the dialog open; the table takes
// it when the editor ends. Esc afterwards leaves cell and table alone.
void EditAddressInPlace(ControlsDlg& dlg)
{
    // Set by hand to the row being edited, as no click chooses a row here.
    dlg.m_list.m_nCurRow = 2;
    CListCellEdit* edit = dlg.m_list.EditCellText(2, 2);
    ASSERT_NE(nullptr, edit);
    Keys(edit, "42");
    ASSERT_TRUE(SimulateKey(edit, VK_RETURN));
    EXPECT_FALSE(dlg.HasEnded()) << "Enter in a cell never presses OK";
    EXPECT_EQ(CString("42"), dlg.m_list.GetItemText(2, 2));
    dlg.m_list.EndOpenEdits();
    EXPECT_EQ(42, dlg.m_list.m_Addresses[2].m_nValue);

    dlg.m_list.m_nCurRow = 3;
    edit = dlg.m_list.EditCellText(3, 2);
    ASSERT_NE(nullptr, edit);
    Keys(edit, "77");
    ASSERT_TRUE(SimulateKey(edit, VK_ESCAPE));
    EXPECT_FALSE(dlg.HasEnded()) << "Esc in a cell never cancels the dialog";
    // The typed 77 is dropped and the cell shows the "0" that FillAddressList put there.
    EXPECT_EQ(CString("0"), dlg.m_list.GetItemText(3, 2));
    EXPECT_EQ(0, dlg.m_list.m_Addresses[3].m_nValue);
}

}  // namespace

TEST(ControlsScreenshot, DialogWithEachControl)
{
    ASSERT_TRUE(AfxInitToolkit());
    RegisterOwnResourceScript(kScript);
    ControlsDlg dlg;
    ModalScript script;
    // An ASSERT that fails in the callback leaves just the callback; the checks after DoModal
    // still run.
    script.Dialog(610, IDOK, [&](CDialog&) {
        dlg.ShowWindow(SW_SHOW);
        // Waits for the dialog to become the active window, because a hover button goes dark when
        // its window is inactive.
        AfxPumpUntil([&dlg] { return CWnd::GetActiveWindow() == &dlg; }, 1000);
        TypeIntoEdits(dlg);
        EditAddressInPlace(dlg);
        CListCellTextEdit* symbol = dlg.m_cells.EditCell(1, 2);
        ASSERT_NE(nullptr, symbol);
        Keys(symbol, "PUMP");
        ASSERT_TRUE(SimulateKey(symbol, VK_RETURN));
        EXPECT_EQ(CString("pump"), dlg.m_cells.GetItemText(1, 2));
        CRect row;
        dlg.m_hits.GetItemRect(2, &row);
        // The point is 20 to the right of the row's left edge, inside the 50 wide Index column,
        // and halfway down row 2, so the click cannot hit a neighbouring row.
        SimulateMouse(&dlg.m_hits, WM_LBUTTONDOWN, CPoint(row.left + 20, row.CenterPoint().y));
        EXPECT_EQ(2, dlg.m_hits.GetSelectionMark());
        // Left open on purpose until the picture is taken, so that the IP editor shows in it;
        // EndOpenEdits closes it before OK does its exchange.
        dlg.m_list.EditCellIP(4, 3);
        // Comes after the other input, so no later mouse event takes the light off the button
        // before the picture.
        SimulateMouse(&dlg.m_on, WM_MOUSEMOVE, CPoint(5, 5));
        EXPECT_TRUE(dlg.m_on.IsHover());
        // Lets pending paint messages run, so the image shows the lit button and the open editor.
        AfxPumpMessages(20);
        // Makes the last folder level only, relative to the working directory. The result is
        // ignored because the folder may exist from an earlier run; a failed save is caught by the
        // next line.
        mkdir("../screenshots", 0755);
        EXPECT_TRUE(SaveWindowImage(&dlg, "../screenshots/dialog-controls.png"));
        dlg.m_list.EndOpenEdits();
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("12.34"), dlg.m_maskText);
    EXPECT_EQ(CString("0005."), dlg.m_decimalText);
    EXPECT_EQ(CString("1a2b"), dlg.m_hexText);
    EXPECT_EQ(-4321, dlg.m_number);
    EXPECT_EQ(CString("23.5"), dlg.m_temperatureText);
    EXPECT_EQ(CString("02/28/2004"), dlg.m_dateText);
    EXPECT_EQ((DateYMD{ 2004, 2, 28 }), dlg.m_dateValue);
    // Puts the program's own script back, so later tests in this process do not find this test's
    // dialogs instead.
    RegisterOwnResourceScript(OwnResourceScriptText());
}
