// The M, N and K coil pages: the marker list by model with its two-key
// entry, the special markers' descriptions, the output type kept across a
// change of number and written as the coil's prefix, and the lock while
// the station runs.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "ladder_editor/ContactKinds.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

namespace {

class MarkerCoilPageTest : public CoilPageTest {
protected:
    MarkerCoilPageTest() : CoilPageTest(OPKIND_M) {}

    // The editor opened on a coil of `kind` with its prefix; the prefix the
    // editor chose is in `prefix` after OK.
    int RunCoil(int kind, int prefix, int number, std::function<void(CInstructionPage&)> action, int press = IDOK)
    {
        CContactCoilDlg dlg;
        dlg.m_pProgram = program.get();
        dlg.m_nKind = dlg.m_nEntryKind = kind;
        dlg.m_nNumber = dlg.m_nEntryNumber = number;
        dlg.m_nPrefix = prefix;
        script.Dialog(IDD_CONTACT_COIL, press, [action](CDialog& d) { action(ShownPage(d)); });
        const int result = dlg.DoModal();
        this->prefix = dlg.m_nPrefix;
        this->number = dlg.m_nNumber;
        return result;
    }

    int prefix = 0;
    int number = 0;
};

TEST_F(MarkerCoilPageTest, SpecialMarkersAreDescribedAndTheOutputTypeIsKept)
{
    const int result = RunCoil(OPKIND_M, COIL_PREFIX_SET, 0x35, [](CInstructionPage& page) {
        EXPECT_EQ(CString("35"), ChosenItem(page, IDC_ELEMENT_NUMBER));
        EXPECT_EQ(MarkerDescription(0x34), ControlText(page, IDC_M_MARKER_TEXT));
        EXPECT_FALSE(ControlText(page, IDC_M_MARKER_TEXT).IsEmpty());
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_OUTPUT_SET));
        EXPECT_EQ(CString("(01-7F)"), ControlText(page, IDC_PAGE_RANGE));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-m").c_str()));
        ChooseItem(page, IDC_ELEMENT_NUMBER, "30");
        EXPECT_EQ(CString(), ControlText(page, IDC_M_MARKER_TEXT));
        page.CheckDlgButton(IDC_OUTPUT_SET, FALSE);
        page.CheckDlgButton(IDC_OUTPUT_PULSE, TRUE);
        ClickButton(page, IDC_OUTPUT_PULSE);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "31");
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_OUTPUT_PULSE));
        EXPECT_EQ(MarkerDescription(0x30), ControlText(page, IDC_M_MARKER_TEXT));
        page.m_strSymbol = "Lamp";
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(COIL_PREFIX_PULSE, prefix);
    EXPECT_EQ(0x31, number);
    EXPECT_EQ(CString("Lamp"), program->GetCellTextSymbol("MM31"));
}

// Two keys typed into the number list: "4", "0" names M40 only where the
// model has 127 markers; the narrow model falls back to the second digit.
TEST_F(MarkerCoilPageTest, TheMarkerListFollowsTheModel)
{
    struct Case { int model; const char* range; int items; const char* typed40; };
    const Case cases[] = {{0x84, "(01-7F)", 0x7F, "40"}, {0x10, "(01-3F)", 0x3F, "01"}};
    for (const Case& c : cases) {
        Station(0, c.model);
        for (int kind : {OPKIND_M, OPKIND_N}) {
            RunCoil(kind, COIL_PREFIX_NORMAL, 2, [&c](CInstructionPage& page) {
                auto* combo = static_cast<CComboBox*>(page.GetDlgItem(IDC_ELEMENT_NUMBER));
                EXPECT_EQ(c.items, combo->GetCount());
                EXPECT_EQ(CString(c.range), ControlText(page, IDC_PAGE_RANGE));
                combo->SetFocus();
                SimulateKey(combo, '4');
                SimulateKey(combo, '0');
                EXPECT_EQ(CString(c.typed40), ChosenItem(page, IDC_ELEMENT_NUMBER)) << c.model;
            }, IDCANCEL);
        }
    }
}

TEST_F(MarkerCoilPageTest, ASimulatedStationLocksNumberAndOutputTypeButNotTheSymbol)
{
    program->m_bSimulating = TRUE;
    for (int kind : {OPKIND_M, OPKIND_N, OPKIND_K}) {
        RunCoil(kind, COIL_PREFIX_RESET, 3, [kind](CInstructionPage& page) {
            EXPECT_TRUE(page.IsDlgButtonChecked(IDC_OUTPUT_RESET)) << kind;
            for (int id : {IDC_ELEMENT_NUMBER, IDC_OUTPUT_NORMAL, IDC_OUTPUT_SET, IDC_OUTPUT_RESET, IDC_OUTPUT_PULSE})
                EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << kind << " " << id;
            EXPECT_TRUE(page.GetDlgItem(IDC_PAGE_SYMBOL)->IsWindowEnabled()) << kind;
            if (kind == OPKIND_K) {
                EXPECT_EQ(CString("(01~3F)"), ControlText(page, IDC_PAGE_RANGE));
            }
        }, IDCANCEL);
    }
}

} // namespace
