// The menu language dialog: the stored code shown as radio and list, the
// code stored on OK, and the writes to a linked controller (the relay
// emulator) by series and firmware.
#include "app/CLanguageDlg.h"
#include "link/CProgramBase.h"
#include "link/RelayExchangeHost.h"
#include "platform/CButton.h"
#include "resource.h"
#include "tests/app/ModelDialogFixture.h"
#include "tests/support/LinkedStationFixture.h"

#include <string>
#include <vector>

namespace {

// Runs the language dialog modally under a ModalScript and checks what it leaves in the program's
// fields and in the emulator's request log. A linked test calls Link() first, then sets the
// series, firmware or brand on `program`, and then calls Choose(), which hands that program to the
// dialog. The stored code is checked in m_nMenuLanguage, and the exchange through the request
// letters and the data written.
class LanguageDlgTest : public LinkedStationTest<CProgramBase> {
protected:
    // OK with the radio `radioId` (and the list entry, when given).
    int Choose(int radioId, int listIndex = -1)
    {
        CLanguageDlg dlg;
        dlg.m_pProgram = &program;
        ModalScript script;
        script.Dialog(IDD_LANGUAGE, IDOK, [&](CDialog& d) {
            static_cast<CButton*>(d.GetDlgItem(radioId))->SetCheck(BST_CHECKED);
            // The default of -1 leaves the list as the dialog filled it; an index is given along
            // with the IDC_LANG_OTHER radio.
            if (listIndex >= 0)
                Combo(d, IDC_LANG_CHARSET).SetCurSel(listIndex);
        });
        return dlg.DoModal();
    }

};

} // namespace

TEST_F(LanguageDlgTest, StoredTurkishOpensWithTheRadioBesideTheList)
{
    // Code 10 together with character set 1 must select the Other radio and list entry 1.
    program.m_nMenuLanguage = 10;
    program.m_nCharSet = 1;
    CLanguageDlg dlg;
    dlg.m_pProgram = &program;
    ModalScript script;
    // Closing with IDCANCEL must leave the stored 10 untouched.
    script.Dialog(IDD_LANGUAGE, IDCANCEL, [](CDialog& d) {
        EXPECT_EQ(1u, d.IsDlgButtonChecked(IDC_LANG_OTHER));
        EXPECT_EQ(0u, d.IsDlgButtonChecked(IDC_LANG_ENGLISH));
        EXPECT_EQ(1, Combo(d, IDC_LANG_CHARSET).GetCurSel());
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(10, program.m_nMenuLanguage);
}

TEST_F(LanguageDlgTest, PolishOnAnUnlinkedStationIsStoredOnly)
{
    // Without a link the dialog still stores code 8 and ends with IDOK, but sends nothing.
    program.m_bLinked = 0;
    EXPECT_EQ(IDOK, Choose(IDC_LANG_POLISH));
    EXPECT_EQ(8, program.m_nMenuLanguage);
    EXPECT_EQ(0, controller.RequestCount());
}

TEST_F(LanguageDlgTest, TurkishGoesToTheControllerAsDigitA)
{
    Link();
    program.m_nSeries = 0;
    EXPECT_EQ(IDOK, Choose(IDC_LANG_OTHER, 1));
    EXPECT_EQ(10, program.m_nMenuLanguage);
    EXPECT_EQ(1, program.m_nCharSet);
    // One read comes before the two writes: the plain settings go out with the language as first
    // digit, then the extended ones.
    EXPECT_EQ(std::vector<std::string>({ "SR", "SW", "SW" }), controller.RequestLog());
    // The emulator's settings read as zeros, so the plain write is "A00000".
    EXPECT_EQ("A00000", controller.WrittenData("SWA0"));
    // find() returning 0 means the data begins with the text, so this is a prefix check.
    EXPECT_EQ(0u, controller.WrittenData("SW").find("U1001")) << controller.WrittenData("SW");
}

TEST_F(LanguageDlgTest, OldHx4FirmwareOfOtherBrandsGetsNoPolishInExtendedSettings)
{
    Link();
    program.m_nSeries = 1;
    program.m_fFirmwareVersion = 3.1f;
    program.m_strRelayBrand = "ABC";
    EXPECT_EQ(IDOK, Choose(IDC_LANG_POLISH));
    EXPECT_EQ(std::vector<std::string>({ "SR", "SW", "SW" }), controller.RequestLog());
    EXPECT_EQ("800000", controller.WrittenData("SW80"));
    // The plain write still carries 8 for Polish, while the extended data must begin with U00.
    EXPECT_EQ(0u, controller.WrittenData("SW").find("U00")) << controller.WrittenData("SW");
}

TEST_F(LanguageDlgTest, Hx4Firmware30GetsOnlyTheSystemSettings)
{
    Link();
    program.m_nSeries = 1;
    program.m_fFirmwareVersion = 3.0f;
    EXPECT_EQ(IDOK, Choose(IDC_LANG_GERMAN));
    EXPECT_EQ(5, program.m_nMenuLanguage);
    // At 3.0 the second SW is missing, whereas 3.1 in the test above gets both writes.
    EXPECT_EQ(std::vector<std::string>({ "SR", "SW" }), controller.RequestLog());
}

TEST_F(LanguageDlgTest, FailedWriteKeepsTheDialogOpenThenClosesUnlinked)
{
    Link();
    // The fault is set after Link(), so it is the dialog's own exchange that gets no reply.
    controller.SetFault(RelayFault::NoReply);
    CLanguageDlg dlg;
    dlg.m_pProgram = &program;
    ModalScript script;
    script.Dialog(IDD_LANGUAGE, IDOK, [this](CDialog& d) {
        static_cast<CButton*>(d.GetDlgItem(IDC_LANG_FRENCH))->SetCheck(BST_CHECKED);
        // This first OK is sent by hand and fails, which clears m_bLinked. The script's own IDOK
        // then follows on an unlinked station, so the dialog can close and DoModal returns IDOK.
        d.SendMessage(WM_COMMAND, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(2, program.m_nMenuLanguage) << "stored before the exchange";
        EXPECT_EQ(0, program.m_bLinked);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
}
