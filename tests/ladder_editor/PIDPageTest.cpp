// The PI page: signed and positive constant rows with their ranges, a row
// turned into a reference, the error coil by the series' range, and OK
// writing the record into the program's PI table.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CEdit.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class PIDPageTest : public CoilPageTest {
protected:
    PIDPageTest() : CoilPageTest(OPKIND_PI) {}
    void SetUp() override
    {
        CoilPageTest::SetUp();
        Station(0);
    }
    void Run(int number, std::function<void(CInstructionPage&)> action)
    {
        EXPECT_EQ(IDOK, CoilPageTest::Run(number, action));
    }
    const BYTE* Record(int number) const { return program->BlockRecord(BLOCK_PI, number); }
};

TEST_F(PIDPageTest, ConstantsReferencesAndErrorCoilAreWrittenAsTheirBytes)
{
    Run(5, [](CInstructionPage& page) {
        page.SetDlgItemText(IDC_PI_CONSTANT0, "-123");
        page.SetDlgItemText(IDC_PI_CONSTANT1, "40000");  // outside: put back
        EXPECT_EQ(CString("00000"), ControlText(page, IDC_PI_CONSTANT1));
        page.SetDlgItemText(IDC_PI_CONSTANT2, "0");      // a positive row keeps 0 as 1
        page.SetDlgItemText(IDC_PI_CONSTANT3, "-5");     // negative: put back
        page.SetDlgItemText(IDC_PI_CONSTANT4, "32767");
        ChooseItem(page, IDC_PI_SOURCE5, "V");
        page.SetDlgItemText(IDC_PI_NUMBER5, "09");       // V has 01-08: put back
        EXPECT_EQ(CString("01"), ControlText(page, IDC_PI_NUMBER5));
        page.SetDlgItemText(IDC_PI_NUMBER5, "08");
        ChooseItem(page, IDC_PI_ERROR_KIND, "N");
        page.SetDlgItemText(IDC_PI_ERROR_NUMBER, "7F");
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-editor-pi-page").c_str()));
    });
    const BYTE* r = Record(5);
    EXPECT_EQ(-123, NibbleCellConstant(r + 2));
    EXPECT_EQ(0, NibbleCellConstant(r + 5));
    EXPECT_EQ(1, NibbleCellConstant(r + 8));
    EXPECT_EQ(32767, NibbleCellConstant(r + 14));
    const BYTE reference[3] = {0x20, 0x08, 0x00};
    EXPECT_EQ(0, std::memcmp(r + 17, reference, 3));
    EXPECT_EQ(2, r[20]);
    EXPECT_EQ(0x7F, r[21]);
}

// One digit typed stores as 0c, an emptied field as 01, as on every page:
// a reference number and the error coil's number alike.
TEST_F(PIDPageTest, OneDigitOrEmptyNumbersStoreAsTwoDigits)
{
    Run(6, [](CInstructionPage& page) {
        ChooseItem(page, IDC_PI_SOURCE5, "V");
        page.SetDlgItemText(IDC_PI_NUMBER5, "7");
        ChooseItem(page, IDC_PI_ERROR_KIND, "N");
        page.SetDlgItemText(IDC_PI_ERROR_NUMBER, "2A");
        page.SetDlgItemText(IDC_PI_ERROR_NUMBER, "0");
    });
    const BYTE* r = Record(6);
    EXPECT_EQ(0x07, r[18]);
    EXPECT_EQ(0x01, r[21]);
}

TEST_F(PIDPageTest, OlderSeriesErrorCoilsEndAt3F)
{
    Station(1);
    Run(1, [](CInstructionPage& page) {
        ChooseItem(page, IDC_PI_ERROR_KIND, "M");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_PI_ERROR_NUMBER));
        page.SetDlgItemText(IDC_PI_ERROR_NUMBER, "40");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_PI_ERROR_NUMBER));
    });
    EXPECT_EQ(1, Record(1)[20]);
    EXPECT_EQ(1, Record(1)[21]);
}

} // namespace

namespace {

// Keys typed into the constants: the target and measured rows take a sign,
// the four positive rows are masked to digits (a minus or a letter is not
// typed at all); an analog reading chosen in a row's popup is stored too.
TEST_F(PIDPageTest, ConstantsAreTypedThroughTheirEditsAndPopupsStoreReadings)
{
    Run(3, [](CInstructionPage& page) {
        ShowEditor(page);
        struct Typed { int id; const char* keys; const char* shown; };
        for (const Typed& t : {Typed{IDC_PI_CONSTANT0, "-123", "-123"}, Typed{IDC_PI_CONSTANT2, "-4G5", "45"}}) {
            auto* edit = static_cast<CEdit*>(page.GetDlgItem(t.id));
            edit->SetFocus();
            edit->SetSel(0, -1);
            for (const char* k = t.keys; *k; ++k)
                SimulateKey(edit, *k == '-' ? 0xBD : UINT(*k));
            EXPECT_EQ(CString(t.shown), ControlText(page, t.id)) << t.keys;
        }
        EXPECT_TRUE(ChooseAnalogReading(page, IDC_PI_SOURCE1, "AT", IDC_ANALOG_OPTION2, 1));
    });
    const BYTE* r = Record(3);
    EXPECT_EQ(-123, NibbleCellConstant(r + 2));
    EXPECT_EQ(0x80, r[5]);
    EXPECT_EQ(0xCB, r[6]);
    EXPECT_EQ(45, NibbleCellConstant(r + 8));
}

} // namespace
