// The MX page: presets as constants or references in the nibble cell form,
// refused numbers and constants put back, select inputs by the model's
// ranges, and OK writing the record into the program's MX table.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class MXPageTest : public CoilPageTest {
protected:
    MXPageTest() : CoilPageTest(OPKIND_MX) {}

    const BYTE* Record(int number) const { return program->BlockRecord(BLOCK_MX, number); }
};

TEST_F(MXPageTest, ANewBlockShowsConstantPresetsAndLowInputs)
{
    Run(2, [](CInstructionPage& page) {
        for (int id : {IDC_MX_CONSTANT0, IDC_MX_CONSTANT1, IDC_MX_CONSTANT2, IDC_MX_CONSTANT3})
            EXPECT_EQ(CString("00000"), ControlText(page, id)) << id;
        for (int id : {IDC_MX_S1_NUMBER, IDC_MX_S2_NUMBER}) {
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled());
            EXPECT_TRUE(ControlText(page, id).IsEmpty());
        }
    }, IDCANCEL);
}

TEST_F(MXPageTest, PresetsAndSelectInputsAreWrittenAsTheirCells)
{
    Run(3, [](CInstructionPage& page) {
        ChooseItem(page, IDC_MX_SOURCE2, "T");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_MX_NUMBER2));
        page.SetDlgItemText(IDC_MX_NUMBER2, "20");  // T has 01-1F: put back
        EXPECT_EQ(CString("01"), ControlText(page, IDC_MX_NUMBER2));
        page.SetDlgItemText(IDC_MX_NUMBER2, "1F");
        page.SetDlgItemText(IDC_MX_CONSTANT0, "-32768");
        page.SetDlgItemText(IDC_MX_CONSTANT1, "40000");  // outside: put back
        EXPECT_EQ(CString("00000"), ControlText(page, IDC_MX_CONSTANT1));
        ChooseItem(page, IDC_MX_SOURCE3, "DR");
        page.SetDlgItemText(IDC_MX_NUMBER3, "F5");  // beyond the last register
        EXPECT_EQ(CString("F0"), ControlText(page, IDC_MX_NUMBER3));
        ChooseItem(page, IDC_MX_S1, "M");
        page.SetDlgItemText(IDC_MX_S1_NUMBER, "40");
        ChooseItem(page, IDC_MX_S2, "i");
        page.SetDlgItemText(IDC_MX_S2_NUMBER, "0D");  // I has 01-0C: put back
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-editor-mx-page").c_str()));
    });
    const BYTE expected[] = {0x13, 0x27, 0x68, 0, 0, 0, 0x40, 0x1F, 0, 0x80, 0xF0, 0, 'M', 0x40, 'i', 1};
    EXPECT_EQ(0, std::memcmp(Record(3) + 2, expected, sizeof expected));
    EXPECT_EQ(0x83, Record(3)[0]);
}

// One digit typed stores as 0c, an emptied field as 01, as on every page.
TEST_F(MXPageTest, OneDigitOrEmptyNumbersStoreAsTwoDigits)
{
    Run(4, [](CInstructionPage& page) {
        ChooseItem(page, IDC_MX_S1, "M");
        page.SetDlgItemText(IDC_MX_S1_NUMBER, "5");
        ChooseItem(page, IDC_MX_S2, "i");
        page.SetDlgItemText(IDC_MX_S2_NUMBER, "07");
        page.SetDlgItemText(IDC_MX_S2_NUMBER, "");
    });
    EXPECT_EQ(0x05, Record(4)[2 + 13]);
    EXPECT_EQ(0x01, Record(4)[2 + 15]);
}

TEST_F(MXPageTest, ChoosingTheConstantAgainClearsTheCellAndNarrowModelsRefuseM40)
{
    program->m_nModelCode = 0;
    Run(1, [](CInstructionPage& page) {
        ChooseItem(page, IDC_MX_SOURCE2, "T");
        ChooseItem(page, IDC_MX_SOURCE2, "N");
        ChooseItem(page, IDC_MX_S1, "M");
        page.SetDlgItemText(IDC_MX_S1_NUMBER, "40");
    });
    const BYTE cleared[3] = {0, 0, 0};
    EXPECT_EQ(0, std::memcmp(Record(1) + 8, cleared, 3));
    EXPECT_EQ('M', Record(1)[14]);
    EXPECT_EQ(1, Record(1)[15]);
}

TEST_F(MXPageTest, OlderSeriesListsEndAtARAndOfferNoJKF)
{
    Station(1, 0);
    Run(1, [](CInstructionPage& page) {
        auto* sources = static_cast<CComboBox*>(page.GetDlgItem(IDC_MX_SOURCE0));
        CString last;
        sources->GetLBText(sources->GetCount() - 1, last);
        EXPECT_EQ(CString("AR"), last);
        auto* inputs = static_cast<CComboBox*>(page.GetDlgItem(IDC_MX_S1));
        for (int i = 0; i < inputs->GetCount(); ++i) {
            CString item;
            inputs->GetLBText(i, item);
            EXPECT_TRUE(item != "J" && item != "K" && item != "F") << item.GetString();
        }
    }, IDCANCEL);
}

} // namespace

namespace {

// The preset rows are operand-type combos with the analog popups: each
// reading chosen is stored as the input or output itself or as the data
// register that holds it (12-bit, current, Fahrenheit).
TEST_F(MXPageTest, AnalogPopupsStoreTheirReadingsInThePresetCells)
{
    struct Case { int combo; int offset; const char* source; int option; int entry; BYTE b0, b1; };
    const Case cases[] = {
        {IDC_MX_SOURCE0, 2, "A", IDC_ANALOG_OPTION1, 3, 0x30, 0x04},
        {IDC_MX_SOURCE1, 5, "A", IDC_ANALOG_OPTION2, 1, 0x80, 0xE9},
        {IDC_MX_SOURCE2, 8, "A", IDC_ANALOG_OPTION3, 0, 0x80, 0xE4},
        {IDC_MX_SOURCE3, 11, "AT", IDC_ANALOG_OPTION2, 2, 0x80, 0xCC},
        {IDC_MX_SOURCE0, 2, "AQ", IDC_ANALOG_OPTION2, 3, 0x80, 0xD7},
        {IDC_MX_SOURCE1, 5, "AQ", IDC_ANALOG_OPTION1, 0, 0x70, 0x01},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(2, [&c](CInstructionPage& page) {
            EXPECT_TRUE(ChooseAnalogReading(page, c.combo, c.source, c.option, c.entry)) << c.source;
        });
        EXPECT_EQ(c.b0, Record(2)[c.offset]) << c.source << " " << c.option;
        EXPECT_EQ(c.b1, Record(2)[c.offset + 1]) << c.source << " " << c.option;
    }
}

} // namespace
