// The validating edits in a real dialog: bound to template edits, given
// their masks in OnInitDialog, typed into through key events and read back
// through data exchange when OK closes the dialog.
#include "controls/CValidEdit.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "resources/ProgramResources.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

namespace {

// Two templates: 600 has one edit for each mask class, 601 the amount and the name. The edit ids
// must match those in the data exchange, and buttons 1 and 2 carry the values of IDOK and
// IDCANCEL.
const char* const kScript = R"(
dialog 600
  caption "Edits"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 200 120
  edit 1001 "" 10 10 80 12
  edit 1002 "" 10 26 80 12
  edit 1003 "" 10 42 80 12
  edit 1004 "" 10 58 80 12
  button 1 "OK" 100 100 40 14 defbutton
  button 2 "Cancel" 150 100 40 14
end

dialog 601
  caption "Amount and name"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 200 80
  edit 1001 "" 10 10 80 12
  edit 1002 "" 10 26 80 12
  button 1 "OK" 100 60 40 14 defbutton
  button 2 "Cancel" 150 60 40 14
end
)";

// Binds four edits and, on OK, holds what was typed: three as text, the integer as a number. The
// tests read these members after DoModal, when the windows are gone.
class EditsDlg : public CDialog {
public:
    EditsDlg() : CDialog(600) {}
    CMaskEdit m_mask;
    CDecimalMaskEdit m_decimal;
    CHexMaskEdit m_hex;
    CIntegerEdit m_integer;
    CString m_maskText, m_decimalText, m_hexText;
    long m_number = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Controls are bound before the texts are exchanged, so the texts move through edits that
        // are already attached to their classes.
        DDX_Control(pDX, 1001, m_mask);
        DDX_Control(pDX, 1002, m_decimal);
        DDX_Control(pDX, 1003, m_hex);
        DDX_Control(pDX, 1004, m_integer);
        DDX_Text(pDX, 1001, m_maskText);
        DDX_Text(pDX, 1002, m_decimalText);
        DDX_Text(pDX, 1003, m_hexText);
        // Read only when saving; on opening, the exchange runs towards the controls and the
        // integer edit has nothing to give.
        if (pDX->m_bSaveAndValidate)
            m_number = m_integer.GetNumber();
    }
    BOOL OnInitDialog() override
    {
        // The masks follow the base call because that is where the edits get bound to their
        // windows.
        CDialog::OnInitDialog();
        m_mask.SetMask("##.##");
        m_decimal.SetMask("##.##");
        m_hex.SetMask("####");
        m_integer.SetMask("#####");
        return TRUE;
    }
};

// The ten characters the free-text mode refuses.
const char* const kRefused = "%'*\"+?><:\\";

// Needs no OnInitDialog: the name edit gets its length and refused characters from its member
// initializer, and the amount edit is given no mask.
class AmountNameDlg : public CDialog {
public:
    AmountNameDlg() : CDialog(601) {}
    CCurrencyEdit m_amount;
    CAlnumEdit m_name{4, kRefused};
    CString m_amountText, m_nameText;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1001, m_amount);
        DDX_Control(pDX, 1002, m_name);
        DDX_Text(pDX, 1001, m_amountText);
        DDX_Text(pDX, 1002, m_nameText);
    }
};

class ValidEditDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failure here skips the test body, which could not open a dialog without the toolkit.
        ASSERT_TRUE(AfxInitToolkit());
        RegisterOwnResourceScript(kScript);
    }
    // Puts the program's own script back, so later tests in the same process find their dialogs
    // again.
    void TearDown() override { RegisterOwnResourceScript(OwnResourceScriptText()); }
};

// Sends each character as a virtual key. Digits and capitals equal their key codes, while point,
// minus and backspace are translated. Lower-case letters must not be passed: a is 0x61, the code
// of numeric pad 1. A capital sent without Shift arrives in lower case, so X types x. Setting the
// focus again leaves the selection as it was, which lets a test call SetSel first.
void Keys(CWnd* w, const char* keys, UINT flags = 0)
{
    w->SetFocus();
    for (const char* k = keys; *k; k++) {
        UINT vk = *k == '.' ? 0xBE : *k == '-' ? 0xBD : *k == '\b' ? VK_BACK : UINT(*k);
        // A failed ASSERT ends only this helper; the calling test goes on with its next step.
        ASSERT_TRUE(SimulateKey(w, vk, flags));
    }
}

}  // namespace

TEST_F(ValidEditDialogTest, TypedKeysFollowEachEditsRules)
{
    EditsDlg dlg;
    ModalScript script;
    script.Dialog(600, IDOK, [&](CDialog&) {
        // The fifth digit finds the mask full and is dropped, leaving 12.34.
        Keys(&dlg.m_mask, "12345");
        Keys(&dlg.m_decimal, "5.2");
        // G is no hexadecimal digit and is skipped; the other letters arrive unshifted, hence
        // 1a2b.
        Keys(&dlg.m_hex, "1AG2B");
        // The sixth digit exceeds the five places, but the minus typed last still toggles the
        // sign, giving -12345.
        Keys(&dlg.m_integer, "123456-");
        // A value set with %f is cut to the mask's form, never rounded.
        dlg.m_mask.SetText("1.999000");
        // The second place of ##.## wants a digit and gets the point, so filling stops there and
        // only the 1 remains.
        EXPECT_EQ(std::string(dlg.m_mask.GetText()), "1");
        // Emptied so that the 12345 typed next starts from the first place and is what OK reads
        // back.
        dlg.m_mask.SetText("");
        Keys(&dlg.m_mask, "12345");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(dlg.m_maskText, "12.34");
    EXPECT_EQ(dlg.m_decimalText, "05.2");
    EXPECT_EQ(std::string(dlg.m_hexText), "1a2b");
    EXPECT_EQ(dlg.m_number, -12345);
}

TEST_F(ValidEditDialogTest, PasteAndDataExchangeGoThroughTheRules)
{
    EditsDlg dlg;
    ModalScript script;
    script.Dialog(600, IDOK, [&](CDialog& d) {
        SetClipboardText("123456");
        dlg.m_mask.SetFocus();
        // SendMessage returns only after the paste is handled, so the text can be checked right
        // away.
        dlg.m_mask.SendMessage(WM_PASTE);
        EXPECT_EQ(dlg.m_mask.GetText(), "12.34");
        // The same clipboard through Ctrl+V instead of the message, cut to the five digits of the
        // integer mask.
        Keys(&dlg.m_integer, "V", MK_CONTROL);
        EXPECT_EQ(std::string(dlg.m_integer.GetText()), "12345");
        // Text set by id passes the same set-text filter.
        d.SetDlgItemText(1002, "05.500000");
        CString text;
        d.GetDlgItemText(1002, text);
        EXPECT_EQ(std::string(text), "05.50");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(dlg.m_maskText, "12.34");
}

// Ctrl+A selects a masked value whole: the keys typed next replace it.
TEST_F(ValidEditDialogTest, SelectAllThenTypingReplacesTheValue)
{
    EditsDlg dlg;
    ModalScript script;
    script.Dialog(600, IDOK, [&](CDialog&) {
        dlg.m_decimal.SetText("12.34");
        // Without the selection, 56 typed at the start would overwrite only the first two digits
        // and leave 56.34.
        Keys(&dlg.m_decimal, "A", MK_CONTROL);
        Keys(&dlg.m_decimal, "56");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(dlg.m_decimalText, "56");
}

// An amount takes the currency settings of the program's locale ("C": none
// given, so "$", groups of three and two places); a name keeps four
// characters, overwrites when full and refuses the reserved characters.
TEST_F(ValidEditDialogTest, AmountsAndNamesFollowTheirFormats)
{
    AmountNameDlg dlg;
    ModalScript script;
    // Kept outside the lambda because later steps change the edits again; only the last state is
    // left for the data exchange.
    double value = 0;
    CString pastedAmount, pastedName, overwritten, full;
    script.Dialog(601, IDOK, [&](CDialog&) {
        // The letter is dropped and the third decimal cut, not rounded: 1234.567 becomes
        // $1,234.56.
        SetClipboardText("12a34.567");
        dlg.m_amount.SetFocus();
        dlg.m_amount.SendMessage(WM_PASTE);
        pastedAmount = dlg.m_amount.GetText();
        dlg.m_amount.SetText("");
        // The last 1 would be a third decimal and is ignored, so both text and value end in .89.
        Keys(&dlg.m_amount, "1234567.891");
        value = dlg.m_amount.GetValue();

        // Cut to four characters first, a*b?, then freed of the refused ones, which leaves ab and
        // not abcd.
        SetClipboardText("a*b?cdef");
        dlg.m_name.SetFocus();
        dlg.m_name.SendMessage(WM_PASTE);
        pastedName = dlg.m_name.GetText();
        dlg.m_name.SetText("");
        Keys(&dlg.m_name, "AB");
        // Sent directly because Keys has no translation for the asterisk; this is the one of the
        // numeric pad.
        ASSERT_TRUE(SimulateKey(&dlg.m_name, VK_MULTIPLY)); // refused: nothing
        Keys(&dlg.m_name, "CD");
        // The name is full at abcd, so x at 1 replaces b instead of being inserted.
        dlg.m_name.SetSel(1, 1);
        Keys(&dlg.m_name, "X");
        overwritten = dlg.m_name.GetText();
        // At the end of a full name there is nothing to overwrite, so Y changes nothing.
        dlg.m_name.SetSel(4, 4);
        Keys(&dlg.m_name, "Y");
        full = dlg.m_name.GetText();
        // Leaves axc as the text that OK reads back.
        Keys(&dlg.m_name, "\b");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(std::string(pastedAmount), "$1,234.56");
    EXPECT_EQ(std::string(dlg.m_amountText), "$1,234,567.89");
    EXPECT_DOUBLE_EQ(1234567.89, value);
    EXPECT_EQ(std::string(pastedName), "ab");
    EXPECT_EQ(std::string(overwritten), "axcd");
    EXPECT_EQ(std::string(full), "axcd");
    EXPECT_EQ(std::string(dlg.m_nameText), "axc");
}
