// The ladder station's preset tables through their Edit commands: Network
// AQ Set, Analog Output Set and Data Register Set, typed into by keys, with
// the station's tables checked after OK, Cancel and a save and reload.
#include "settings/CAQOutputSetDlg.h"
#include "settings/CDRSetDlg.h"
#include "settings/CNetAQSetDlg.h"

#include "controls/CListCellEditors.h"
#include "ladder/CLadderProgram.h"
#include "platform/CComboBox.h"
#include "platform/GuiInput.h"
#include "tests/app/AppFixture.h"
#include "tests/settings/ListCellInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <string>

namespace {

class StationTablesTest : public AppFixture {
protected:
    // Looks the program up on each call, so it also gives the right one after SaveAndReopen has
    // replaced the document's contents.
    CLadderProgram& Ladder() { return *frame->GetDocument()->GetCurrentLadProgram(); }

    // Bytes 1 to 3 of entry n of a table, as hexadecimal text.
    static std::string Cell(const BYTE* table, int n)
    {
        // A table is one leading byte followed by entries of ten bytes, and the first byte of an
        // entry is skipped. Entry 5 is thus read from offset 1 + 40 + 1 = 42.
        const BYTE* c = table + 1 + 10 * (n - 1) + 1;
        // Six digits and the closing zero need seven of the eight bytes.
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", c[0], c[1], c[2]);
        return text;
    }

    static void Choose(CDialog& d, int id, int index)
    {
        static_cast<CComboBox*>(d.GetDlgItem(id))->SetCurSel(index);
        d.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), 0);
    }

    // Keys typed into a box: digits and letters, '\b' for Backspace.
    static void Type(CDialog& d, int id, const char* keys)
    {
        CWnd* box = d.GetDlgItem(id);
        box->SetFocus();
        // Letters must be given as capitals: 'F' is the code of the F key, while 'f' would be that
        // of keypad 6.
        for (const char* k = keys; *k; ++k)
            ASSERT_TRUE(SimulateKey(box, *k == '\b' ? VK_BACK : UINT(*k)));
    }

    static CString Text(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
};

} // namespace

TEST_F(StationTablesTest, NetworkOutputsKeepOnlyAcceptedSourcesAndSurviveAReload)
{
    CHX5Doc* doc = NewProject();
    // Built with an explicit length, because the table holds zero bytes that would end a C string
    // early.
    const std::string before(reinterpret_cast<char*>(Ladder().m_NetAqParams), NQ_TABLE_BYTES);
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_NET_AQ_SET, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("0000"), Text(d, IDC_NQ_VALUE15));
        EXPECT_EQ(0, static_cast<CComboBox*>(d.GetDlgItem(IDC_NQ_KIND15))->GetCurSel());
        // A constant: 2047 stands, an 8 after 204 does not, nor a fifth digit.
        Type(d, IDC_NQ_VALUE1, "\b\b\b\b2047");
        EXPECT_EQ(CString("2047"), Text(d, IDC_NQ_VALUE1));
        // The check is made at each key: 2, 0 and 4 are accepted, and the 8 is dropped because
        // 2048 is above 2047.
        Type(d, IDC_NQ_VALUE2, "\b\b\b\b2048");
        EXPECT_EQ(CString("204"), Text(d, IDC_NQ_VALUE2));
        Type(d, IDC_NQ_VALUE3, "\b\b\b\b12");
        // V: 5 stands, 9 and 10 (0x10) are refused, 0 means 1.
        Choose(d, IDC_NQ_KIND4, 1);
        EXPECT_EQ(CString("01"), Text(d, IDC_NQ_NUMBER4));
        // An operand has a number box in place of the value box, so choosing a kind other than the
        // constant hides the latter.
        EXPECT_FALSE(d.GetDlgItem(IDC_NQ_VALUE4)->IsWindowVisible());
        Type(d, IDC_NQ_NUMBER4, "\b\b9");
        EXPECT_EQ(CString(""), Text(d, IDC_NQ_NUMBER4));
        Type(d, IDC_NQ_NUMBER4, "5");
        Choose(d, IDC_NQ_KIND5, 7);
        // F is taken as the start of F0 and the 1 is refused, so the 0 typed afterwards completes
        // the number.
        Type(d, IDC_NQ_NUMBER5, "\b\bF1");
        EXPECT_EQ(CString("f"), Text(d, IDC_NQ_NUMBER5));
        Type(d, IDC_NQ_NUMBER5, "0");
        Choose(d, IDC_NQ_KIND6, 5);
        Type(d, IDC_NQ_NUMBER6, "\b\b0");
        // A focus change shows the canonical forms.
        d.GetDlgItem(IDC_NQ_KIND1)->SetFocus();
        // The notification that the kind box has the focus makes the dialog rewrite the boxes: 12
        // becomes 0012 and the operand number 0 becomes 01.
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_NQ_KIND1, CBN_SETFOCUS), 0);
        EXPECT_EQ(CString("0012"), Text(d, IDC_NQ_VALUE3));
        EXPECT_EQ(CString("01"), Text(d, IDC_NQ_NUMBER6));
        EXPECT_EQ(CString("f0"), Text(d, IDC_NQ_NUMBER5));
        SaveWindowImage(&d, ScreenshotPath("settings-network-aq-set").c_str());
    });
    Command(ID_NQ_OUTPUT_SET);
    const BYTE* t = Ladder().m_NetAqParams;
    // A constant has kind byte 00 and its decimal digits packed two to a byte, so 2047 is stored
    // as 20 47.
    EXPECT_EQ("002047", Cell(t, 1));
    EXPECT_EQ("000204", Cell(t, 2));
    EXPECT_EQ("000012", Cell(t, 3));
    // For operands the first byte follows the list index: 1 gives 20, 5 gives 60 and 7 gives 80.
    // The number is in the second byte and the third is 00.
    EXPECT_EQ("200500", Cell(t, 4));
    EXPECT_EQ("80F000", Cell(t, 5));
    EXPECT_EQ("600100", Cell(t, 6));
    // This is the first byte of entry 1, which Cell leaves out.
    EXPECT_EQ(0x81, t[1]);
    EXPECT_TRUE(doc->IsModified());

    const std::string path = MakeTestDir("nq_set") + "/nq.hxp";
    SaveAndReopen(path);
    EXPECT_EQ("80F000", Cell(Ladder().m_NetAqParams, 5));

    // Cancel after edits leaves the table as it was.
    const std::string saved(reinterpret_cast<char*>(Ladder().m_NetAqParams), NQ_TABLE_BYTES);
    // Makes sure that the first dialog did change the table, so the comparison after Cancel has
    // edited contents to protect.
    ASSERT_NE(before, saved);
    script.Dialog(IDD_NET_AQ_SET, IDCANCEL, [&](CDialog& d) { Choose(d, IDC_NQ_KIND5, 0); });
    Command(ID_NQ_OUTPUT_SET);
    EXPECT_EQ(saved, std::string(reinterpret_cast<char*>(Ladder().m_NetAqParams), NQ_TABLE_BYTES));
}

TEST_F(StationTablesTest, AnalogOutputsHoldRawAndShownValueByMode)
{
    CHX5Doc* doc = NewProject();
    CLadderProgram& p = Ladder();
    // A constant read back without its raw value: 250 gives raw 1024; 500
    // (byte 3 zero) gives raw 2048 too.
    BYTE* c3 = p.m_AqOutputParams + 1 + 20 + 1;
    // The digits 0250 are the shown value. Its raw value comes from the scale of 4096 to 1000: 250
    // * 4096 / 1000 = 1024.
    c3[0] = 0x00, c3[1] = 0x02, c3[2] = 0x50;
    BYTE* c4 = p.m_AqOutputParams + 1 + 30 + 1;
    c4[0] = 0x00, c4[1] = 0x05, c4[2] = 0x00;
    // Element 3 belongs to output 4. The mode list has no entry for 7, so the dialog shows the
    // first mode and OK stores 0.
    p.m_AqMode[3] = 7;
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_AQ_OUTPUT_SET, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("1024"), Text(d, IDC_AQ_VALUE3));
        EXPECT_EQ(CString("2048"), Text(d, IDC_AQ_VALUE4));
        EXPECT_EQ(0, static_cast<CComboBox*>(d.GetDlgItem(IDC_AQ_MODE4))->GetCurSel());
        // 409 stands and the 6 is refused because 4096 exceeds 4095; a 5 in its place is accepted.
        Type(d, IDC_AQ_VALUE1, "\b\b\b\b4096");
        EXPECT_EQ(CString("409"), Text(d, IDC_AQ_VALUE1));
        Type(d, IDC_AQ_VALUE1, "5");
        EXPECT_EQ(CString("4095"), Text(d, IDC_AQ_VALUE1));
        EXPECT_EQ(Gbk("电压模式,停止时复位  DRD4--AQ输出:10.00 V"), Text(d, IDC_AQ_LINE1));
        // A current mode holds at most 2047 (20.00 mA).
        Type(d, IDC_AQ_VALUE2, "\b\b\b\b3000");
        // 3000 is allowed in the voltage mode it was typed in. Switching to a current mode has to
        // cut it to 2047, or the box would keep a value outside the new range.
        Choose(d, IDC_AQ_MODE2, 3);
        EXPECT_EQ(CString("2047"), Text(d, IDC_AQ_VALUE2));
        EXPECT_EQ(Gbk("电流模式,停止时保持  DRD5--AQ输出:20.00 mA"), Text(d, IDC_AQ_LINE2));
        // The Backspace leaves 204, and 2048 is then over the limit of this mode, so the 8 is
        // dropped.
        Type(d, IDC_AQ_VALUE2, "\b8");
        EXPECT_EQ(CString("204"), Text(d, IDC_AQ_VALUE2));
        Type(d, IDC_AQ_VALUE2, "7");
        // An operand: DR takes F0 but not F1.
        Choose(d, IDC_AQ_SOURCE3, 7);
        EXPECT_EQ(CString("01"), Text(d, IDC_AQ_NUMBER3));
        Type(d, IDC_AQ_NUMBER3, "\b\bF1");
        EXPECT_EQ(CString("f"), Text(d, IDC_AQ_NUMBER3));
        Type(d, IDC_AQ_NUMBER3, "0");
        EXPECT_EQ(CString("f0"), Text(d, IDC_AQ_NUMBER3));
        SaveWindowImage(&d, ScreenshotPath("settings-analog-output-set").c_str());
    });
    Command(ID_ANALOG_OUTPUT_SET);
    EXPECT_EQ("001000", Cell(p.m_AqOutputParams, 1));
    // The raw 2047 is stored as 500, which the dialog shows as 20.00 mA in this mode, while the
    // raw 4095 of output 1 is stored as 1000 and shown as 10.00 V.
    EXPECT_EQ("000500", Cell(p.m_AqOutputParams, 2));
    EXPECT_EQ("80F000", Cell(p.m_AqOutputParams, 3));
    // The raw values have an array of their own, counted from 0, because the rounded table entry
    // cannot give them back: 500 would read as 2048, not 2047.
    EXPECT_EQ(4095, p.m_AqPresetRaw[0]);
    EXPECT_EQ(2047, p.m_AqPresetRaw[1]);
    EXPECT_EQ(3, p.m_AqMode[1]);
    EXPECT_EQ(0, p.m_AqMode[3]);
    EXPECT_EQ(0x81, p.m_AqOutputParams[1]);
    EXPECT_TRUE(doc->IsModified());

    const std::string saved(reinterpret_cast<char*>(p.m_AqOutputParams), AQ_TABLE_BYTES);
    script.Dialog(IDD_AQ_OUTPUT_SET, IDCANCEL, [&](CDialog& d) { Choose(d, IDC_AQ_SOURCE1, 1); });
    Command(ID_ANALOG_OUTPUT_SET);
    EXPECT_EQ(saved, std::string(reinterpret_cast<char*>(p.m_AqOutputParams), AQ_TABLE_BYTES));
}

namespace {

void TypeInto(CWnd* w, const char* keys)
{
    // The list creates its cell editor on a click, so a null window here means that ClickCell did
    // not open one.
    ASSERT_NE(nullptr, w);
    // The minus is sent as the main keyboard's key, 0xBD; Enter and Escape are passed on to the
    // editor as keys.
    for (const char* k = keys; *k; k++)
        ASSERT_TRUE(SimulateKey(w, *k == '-' ? 0xBD : *k == '\r' ? VK_RETURN : *k == 27 ? VK_ESCAPE : UINT(*k)));
}

// The list of a dialog shown as the modal loop shows it, its rows laid out.
CEditListCtrl& ShownList(CDialog& dlg)
{
    // ClickCell works from the rectangles of the rows, so the list must be on screen and its
    // messages handled before a cell is clicked.
    dlg.ShowWindow(SW_SHOW);
    AfxPumpMessages(10);
    return static_cast<CDRSetDlg&>(dlg).m_list;
}

void PickType(CEditListCtrl& list, int index)
{
    // The combo box exists while a type cell is being edited, so a click on column 2 has to come
    // first. Its notification goes to the list, not to the dialog.
    ASSERT_NE(nullptr, list.m_pCombo);
    list.m_pCombo->SetCurSel(index);
    list.SendMessage(WM_COMMAND, MAKELONG(EDITLIST_COMBO_ID, CBN_SELCHANGE), 0);
}

} // namespace

TEST_F(StationTablesTest, DataRegistersAreEditedInTheListAndStoredOnOk)
{
    CHX5Doc* doc = NewProject();
    CLadderProgram& p = Ladder();
    // A kind the list does not offer, as a table read back may hold.
    p.m_RegisterParams[1 + 10 * 9 + 1] = 0xE0;
    // The 240 entries end at offset 2400, so this byte lies behind them and must come through OK
    // untouched.
    p.m_RegisterParams[2499] = 0x5A;
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_DR_SET, IDOK, [&](CDialog& dlg) {
        CDRSetDlg& d = static_cast<CDRSetDlg&>(dlg);
        CEditListCtrl& list = ShownList(d);
        ASSERT_EQ(241, list.GetItemCount());
        // Register numbers are hexadecimal: F0 is 240, which is row 239 counted from 0.
        EXPECT_EQ(CString("DRF0"), list.GetItemText(239, 1));
        EXPECT_EQ(CString("N "), list.GetItemText(0, 2));
        EXPECT_EQ(CString("00000"), list.GetItemText(0, 3));
        EXPECT_EQ(CString("0~65535"), list.GetItemText(0, 4));
        // Row 9 is the entry given kind 0xE0 above. It is shown as a plain zero with no range
        // instead of stopping the dialog from filling its list.
        EXPECT_EQ(CString("00000"), list.GetItemText(9, 3));
        EXPECT_EQ(CString(""), list.GetItemText(9, 4));
        // Unsigned: 7 is stored, 65536 refused at its last digit.
        ClickCell(list, 0, 3);
        TypeInto(list.m_pTextEdit, "7\r");
        ClickCell(list, 2, 3);
        TypeInto(list.m_pTextEdit, "65536\r");
        // 6553 was accepted digit by digit, the final 6 was refused, and Enter stored what was
        // left.
        EXPECT_EQ(CString("6553"), list.GetItemText(2, 3));
        // DR05 takes DR01, then F0 but not F1.
        ClickCell(list, 4, 2);
        PickType(list, 7);
        EXPECT_EQ(CString("01"), list.GetItemText(4, 3));
        EXPECT_EQ(CString("01~F0"), list.GetItemText(4, 4));
        ClickCell(list, 4, 3);
        // No Enter yet, so the image is taken with the editor open; the 0 typed next completes F0.
        TypeInto(list.m_pTextEdit, "F1");
        SaveWindowImage(&d, ScreenshotPath("settings-data-register-set").c_str());
        TypeInto(list.m_pTextEdit, "0\r");
        EXPECT_EQ(CString("f0"), list.GetItemText(4, 3));
    });
    Command(ID_DATA_REGISTER_SET);
    EXPECT_EQ("000007", Cell(p.m_RegisterParams, 1));
    EXPECT_EQ("006553", Cell(p.m_RegisterParams, 3));
    EXPECT_EQ("80F000", Cell(p.m_RegisterParams, 5));
    EXPECT_EQ(0x5A, p.m_RegisterParams[2499]);
    EXPECT_TRUE(doc->IsModified());

    // Signed: -32768 is kind 1 with its digits; Cancel keeps nothing.
    p.m_nRegisterType = 1;
    script.Dialog(IDD_DR_SET, IDOK, [&](CDialog& dlg) {
        CEditListCtrl& list = ShownList(dlg);
        EXPECT_EQ(CString("-32768~32767"), list.GetItemText(6, 4));
        ClickCell(list, 6, 3);
        TypeInto(list.m_pTextEdit, "-32768\r");
    });
    Command(ID_DATA_REGISTER_SET);
    // The sign is in the kind digit: 1 for negative, followed by the five digits 32768, packed as
    // bytes 13 27 68.
    EXPECT_EQ("132768", Cell(p.m_RegisterParams, 7));
    const std::string saved(reinterpret_cast<char*>(p.m_RegisterParams), sizeof p.m_RegisterParams);
    script.Dialog(IDD_DR_SET, IDCANCEL, [&](CDialog& dlg) {
        CEditListCtrl& list = ShownList(dlg);
        ClickCell(list, 6, 2);
        // Picking a type changes the row in the list at once, but the station's table is written
        // on OK, so Cancel must leave its bytes equal to the saved copy.
        PickType(list, 0);
    });
    Command(ID_DATA_REGISTER_SET);
    EXPECT_EQ(saved, std::string(reinterpret_cast<char*>(p.m_RegisterParams), sizeof p.m_RegisterParams));
}
