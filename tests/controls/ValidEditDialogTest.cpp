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
)";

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
        DDX_Control(pDX, 1001, m_mask);
        DDX_Control(pDX, 1002, m_decimal);
        DDX_Control(pDX, 1003, m_hex);
        DDX_Control(pDX, 1004, m_integer);
        DDX_Text(pDX, 1001, m_maskText);
        DDX_Text(pDX, 1002, m_decimalText);
        DDX_Text(pDX, 1003, m_hexText);
        if (pDX->m_bSaveAndValidate)
            m_number = m_integer.GetNumber();
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_mask.SetMask("##.##");
        m_decimal.SetMask("##.##");
        m_hex.SetMask("####");
        m_integer.SetMask("#####");
        return TRUE;
    }
};

class ValidEditDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        RegisterOwnResourceScript(kScript);
    }
    void TearDown() override { RegisterOwnResourceScript(OwnResourceScriptText()); }
};

void Keys(CWnd* w, const char* keys, UINT flags = 0)
{
    w->SetFocus();
    for (const char* k = keys; *k; k++) {
        UINT vk = *k == '.' ? 0xBE : *k == '-' ? 0xBD : *k == '\b' ? VK_BACK : UINT(*k);
        ASSERT_TRUE(SimulateKey(w, vk, flags));
    }
}

}  // namespace

TEST_F(ValidEditDialogTest, TypedKeysFollowEachEditsRules)
{
    EditsDlg dlg;
    ModalScript script;
    script.Dialog(600, IDOK, [&](CDialog&) {
        Keys(&dlg.m_mask, "12345");
        Keys(&dlg.m_decimal, "5.2");
        Keys(&dlg.m_hex, "1AG2B");
        Keys(&dlg.m_integer, "123456-");
        // A value set with %f is cut to the mask's form, never rounded.
        dlg.m_mask.SetText("1.999000");
        EXPECT_EQ(std::string(dlg.m_mask.GetText()), "1");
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
        dlg.m_mask.SendMessage(WM_PASTE);
        EXPECT_EQ(dlg.m_mask.GetText(), "12.34");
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
        Keys(&dlg.m_decimal, "A", MK_CONTROL);
        Keys(&dlg.m_decimal, "56");
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(dlg.m_decimalText, "56");
}
