// The Modbus dialog: the address as a constant or in a data register, the
// hint lines of the function, the port by the model's link port, two keys
// typed into a register list, and the number refused or bounded by the
// model's MU blocks.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "ladder_editor/CMUPageDlg.h"
#include "platform/CButton.h"

namespace {

using MuDialogTest = FbdDialogTest;

// Switches the address between constant and data register and back, then checks that only the
// final choices reach the block and the station file.
TEST_F(MuDialogTest, AddressSourceAndFunctionShowTheirHints)
{
    // Stops the test at once if the model offers fewer than three MU numbers.
    ASSERT_GT(Kind(ELEM_MU).m_used.size(), 2u);
    CMU* mu = static_cast<CMU*>(Place(ELEM_MU));
    // The address is edited as four hexadecimal digits, so 0x1234 has to appear as 1234.
    mu->m_nConstAddr = 0x1234;
    ModalScript script;
    script.Dialog(IDD_FBD_MU, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("1234"), Text(d, IDC_FM_ADDRESS));
        EXPECT_TRUE(Enabled(d, IDC_FM_ADDRESS));
        EXPECT_FALSE(Enabled(d, IDC_FM_ADDR_LIST));
        EXPECT_EQ(MuFunctionName(1), Text(d, IDC_FM_FUNCTION));
        Press(d, IDC_FM_ADDR_DR);
        EXPECT_EQ(CString("0001"), Text(d, IDC_FM_ADDRESS));
        EXPECT_FALSE(Enabled(d, IDC_FM_ADDRESS));
        EXPECT_EQ(CString("01"), Chosen(d, IDC_FM_ADDR_LIST));
        // The hint names two registers, the chosen one and the next: 05 gives DR05 and DR06.
        Choose(d, IDC_FM_ADDR_LIST, "05");
        EXPECT_NE(-1, Text(d, IDC_FM_HINT1).Find("DR05"));
        EXPECT_NE(-1, Text(d, IDC_FM_HINT1).Find("DR06"));
        // Returning to the constant is what makes the stored m_nAddrRegister 0, although register
        // 05 was chosen in between.
        Press(d, IDC_FM_ADDR_CONSTANT);
        Choose(d, IDC_FM_MODE, "5");
        EXPECT_EQ(CString(), Text(d, IDC_FM_HINT1));
        // Register lists are hexadecimal, so entry 0A is stored as 10.
        Choose(d, IDC_FM_DATA_LIST, "0A");
        EXPECT_NE(-1, Text(d, IDC_FM_HINT2).Find("DR0A"));
        TypeKeys(d, IDC_FM_SLAVE, "7F");
        Screenshot(d, "fbd-dialog-mu");
    });
    EXPECT_EQ(IDOK, Edit(mu));
    EXPECT_EQ(0, mu->m_nAddrRegister);
    EXPECT_EQ(0x1234, mu->m_nConstAddr);  // the DR choice's 0001 was only shown
    EXPECT_EQ(5, mu->GetMode());
    EXPECT_EQ(10, mu->m_nDataRegister);
    EXPECT_EQ(0x7F, mu->m_nSlaveId);
    const auto back = Reloaded("mu.mfb");
    const CMU* loaded = static_cast<const CMU*>(Named(*back, mu->m_strName));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(10, loaded->m_nDataRegister);
    EXPECT_EQ(0x7F, loaded->m_nSlaveId);
}

TEST_F(MuDialogTest, PortFollowsTheModelsLinkPort)
{
    CMU* mu = static_cast<CMU*>(Place(ELEM_MU));
    // Both passes edit the same block, so their order matters: with 0x20 it stays on RS485, and
    // with 0 the RS485 button is disabled and OK moves the block to TCP/IP. Reversed, the 0x20
    // pass would start from a block already moved.
    for (int flags : {0x20, 0}) {  // the block starts on RS485
        program->m_nModelCode = flags;
        ModalScript script;
        script.Dialog(IDD_FBD_MU, IDOK, [&](CDialog& d) {
            EXPECT_EQ(flags != 0, Enabled(d, IDC_FM_RS485) != 0) << flags;
            EXPECT_EQ(flags == 0 ? BST_CHECKED : BST_UNCHECKED, int(d.IsDlgButtonChecked(IDC_FM_TCPIP))) << flags;
        });
        EXPECT_EQ(IDOK, Edit(mu));
        // Dividing by 16 drops the low four bits of the mode word and leaves the port: 0 for
        // RS485, 1 for TCP/IP.
        EXPECT_EQ(flags ? 0 : 1, mu->m_nModeWord / 16) << flags;
    }
}

TEST_F(MuDialogTest, TwoKeysChooseARegisterAndSlaveStopsAt7F)
{
    CMU* mu = static_cast<CMU*>(Place(ELEM_MU));
    ModalScript script;
    script.Dialog(IDD_FBD_MU, IDCANCEL, [&](CDialog& d) {
        ShowOnScreen(d);
        CWnd* list = d.GetDlgItem(IDC_FM_DATA_LIST);
        // The list gets the focus first, as it would when a user types into it.
        d.GotoDlgCtrl(list);
        // Two keys in a row are read as one hexadecimal number: 8 and then 0 choose register 80.
        SimulateKey(list, '8');
        SimulateKey(list, '0');
        EXPECT_EQ(CString("80"), Chosen(d, IDC_FM_DATA_LIST));
        SimulateKey(list, 'F');
        SimulateKey(list, 'F');  // FF is past F0: the second key alone
        EXPECT_EQ(CString("0F"), Chosen(d, IDC_FM_DATA_LIST));
        TypeKeys(d, IDC_FM_SLAVE, "80");
        // Only the upper bound is checked: whatever the field makes of the typed 80, its value may
        // not exceed 0x7F.
        EXPECT_GE(0x7F, CHexMaskFormat::HexToInt(Text(d, IDC_FM_SLAVE)));
    });
    EXPECT_EQ(IDCANCEL, Edit(mu));
    // Cancel drops the registers chosen by key, and the block keeps its first one.
    EXPECT_EQ(1, mu->m_nDataRegister);
}

TEST_F(MuDialogTest, NumberOfAnotherBlockIsRefusedAndAModelWithoutMuTakesNone)
{
    CMU* mu = static_cast<CMU*>(Place(ELEM_MU));
    Place(ELEM_MU);
    ModalScript script;
    script.Dialog(IDD_FBD_MU, IDOK, [&](CDialog& d) {
        // Number 2 belongs to the second block placed above, so OK must raise the box and keep the
        // dialog open. Number 3 is free and goes through.
        TypeKeys(d, IDC_FM_NUMBER, "2");
        script.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        TypeKeys(d, IDC_FM_NUMBER, "3");
    });
    EXPECT_EQ(IDOK, Edit(mu));
    EXPECT_EQ(DoubleUsedText("MU ", 2), script.messageTexts.at(0));
    EXPECT_EQ(3, mu->m_nBlock);

    // A kind the model lacks holds no numbers: none can be typed or taken.
    Kind(ELEM_MU).m_used.clear();
    // Names and used flags share their index, so both lists are emptied together.
    Kind(ELEM_MU).m_names.clear();
    ModalScript none;
    none.Dialog(IDD_FBD_MU, IDOK, [&](CDialog& d) {
        // With no numbers in the model a typed 5 is not taken and the field keeps 03. A 0 can be
        // typed, but OK refuses it as out of range.
        TypeKeys(d, IDC_FM_NUMBER, "5");
        EXPECT_EQ(CString("03"), Text(d, IDC_FM_NUMBER));
        TypeKeys(d, IDC_FM_NUMBER, "0");
        none.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // OK cannot succeed with 0 in the field, so the dialog is left by Cancel and the block
        // keeps number 3.
        Press(d, IDCANCEL);
    });
    Edit(mu);
    EXPECT_EQ(LoadedString(IDS_FBD_BLOCK_OVER_RANGE), none.messageTexts.at(0));
    EXPECT_EQ(3, mu->m_nBlock);
}

} // namespace
