// The L page: a send record takes the station's W run, a receive record
// chooses its run; the operand lists leave room for the point count; the
// lists follow the model; OK writes the station's link table and Cancel
// leaves it as it was.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Opens the L page on a link record and checks how mode, point count, first operand and the two
// run lists depend on one another. In a send record the operands are the From side and the W run
// the To side; in a receive record the sides are swapped. Choices change the page's working record
// at once, and reach the program's table only when Run ends with OK.
class LinkPageTest : public CoilPageTest {
protected:
    LinkPageTest() : CoilPageTest(OPKIND_L) {}
    void SetUp() override
    {
        CoilPageTest::SetUp();
        // The base set-up comes first, and the station is then given a model with the link bit
        // 0x20 added.
        Station(0, 0x84 | MODEL_WITH_LINK);
    }

    static const int MODEL_WITH_LINK = 0x20;

    BYTE* Record(int number) const { return program->BlockRecord(BLOCK_L, number); }
};

// Returns the texts of a combo in list order, so a test can compare the whole offer and not just
// the chosen item.
std::vector<CString> Items(CDialog& page, int id)
{
    auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
    std::vector<CString> items;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        items.push_back(item);
    }
    return items;
}

TEST_F(LinkPageTest, ASendRecordTakesTheStationsWordRunOnlyWhenConfirmed)
{
    program->m_nStationId = 10;
    // The same checks serve both runs: first closed with Cancel, then with OK. That the second run
    // finds the same state shows that the first left nothing behind.
    auto check = [](CInstructionPage& page) {
        CString send;
        send.LoadString(IDS_LINK_SEND);
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_L_MODE));
        EXPECT_EQ(send, ControlText(page, IDC_L_MODE_TEXT));
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_L_COUNT));
        EXPECT_EQ(CString("I01-01"), ChosenItem(page, IDC_L_FROM));
        EXPECT_EQ(std::vector<CString>{"W17-17"}, Items(page, IDC_L_TO));
        EXPECT_FALSE(page.GetDlgItem(IDC_L_TO)->IsWindowEnabled());
        EXPECT_EQ(CString("I01"), ChosenItem(page, IDC_L_START));
        // The working record already has the station's word here, while the table still holds 0x01
        // until OK.
        EXPECT_EQ(0x17, page.CurrentRecord()[LINK_WORD]);
    };
    Run(1, check, IDCANCEL);
    EXPECT_EQ(0x01, Record(1)[LINK_WORD]) << "cancelled";
    Run(1, [&check](CInstructionPage& page) {
        check(page);
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-l").c_str()));
    });
    // Byte by byte: the number 1 with the top bit set, 1 point with mode 1, the operand letter,
    // its number, and W17 written as decimal digits.
    const BYTE expected[] = {0x81, 0x11, 'I', 1, 0x17};
    EXPECT_EQ(0, std::memcmp(Record(1), expected, sizeof expected));
}

TEST_F(LinkPageTest, AReceiveRecordChoosesItsWordRunAndItsOperands)
{
    BYTE* r = Record(2);
    r[LINK_MODE_COUNT] = 0x42;  // receive, 4 points
    r[LINK_WORD] = 0x25;
    Run(2, [](CInstructionPage& page) {
        // The runs start eight words apart whatever the count, and each is as long as the count:
        // with 4 points, W01-04 is followed by W09-12.
        const std::vector<CString> runs = {"W01-04", "W09-12", "W17-20", "W25-28",
                                           "W33-36", "W41-44", "W49-52", "W57-60"};
        EXPECT_EQ(runs, Items(page, IDC_L_FROM));
        EXPECT_EQ(CString("W25-28"), ChosenItem(page, IDC_L_FROM));
        EXPECT_EQ(CString("I01-04"), ChosenItem(page, IDC_L_TO));
        EXPECT_TRUE(page.GetDlgItem(IDC_L_TO)->IsWindowEnabled());
        ChooseItem(page, IDC_L_FROM, "W41-44");
        ChooseItem(page, IDC_L_TO, "Q01-04");
        EXPECT_EQ(CString("Q01"), ChosenItem(page, IDC_L_START));
        // The start and run lists show the same operand, so choosing Q05 with 4 points must move
        // the run to Q05-08.
        ChooseItem(page, IDC_L_START, "Q05");
        EXPECT_EQ(CString("Q05-08"), ChosenItem(page, IDC_L_TO));
        // From Q05 only the four outputs up to Q08 are left, so no higher count is offered.
        EXPECT_EQ((std::vector<CString>{"1", "2", "3", "4"}), Items(page, IDC_L_COUNT));
    });
    const BYTE expected[] = {0x82, 0x42, 'Q', 5, 0x41};
    EXPECT_EQ(0, std::memcmp(Record(2), expected, sizeof expected));
}

// The lists leave room for the run: the counts that fit after the first
// operand, the first operands that leave room for the count.
TEST_F(LinkPageTest, OperandListsLeaveRoomForTheRun)
{
    Station(0, 0x10 | MODEL_WITH_LINK);  // narrow: 63 markers
    BYTE* r = Record(3);
    r[LINK_MODE_COUNT] = 0x81;  // send, 8 points
    Record(4)[LINK_START] = 11;  // I0B
    Run(3, [](CInstructionPage& page) {
        // Operand numbers are hexadecimal: 8 points from I05 end at I0C, the last input that fits.
        EXPECT_EQ(5u, Items(page, IDC_L_START).size()) << "I01 to I05";
        EXPECT_EQ(CString("I05"), Items(page, IDC_L_START).back());
        ChooseItem(page, IDC_L_FROM, "M01-08");
        const std::vector<CString> starts = Items(page, IDC_L_START);
        // With 63 markers, the last start for 8 points is 63 - 8 + 1 = 56, which is 0x38; M38 then
        // runs to M3F.
        EXPECT_EQ(0x38u, starts.size());
        EXPECT_EQ(CString("M38"), starts.back());
        EXPECT_EQ(CString("M01"), ChosenItem(page, IDC_L_START));
        EXPECT_EQ(CString("M01-08"), ChosenItem(page, IDC_L_FROM));
        // Turning send into receive moves the operand run from the From list to the To list
        // without changing it.
        ChooseItem(page, IDC_L_MODE, "2");
        EXPECT_EQ(CString("M01-08"), ChosenItem(page, IDC_L_TO));
        ChooseItem(page, IDC_ELEMENT_NUMBER, "04");
        // From I0B only I0B and I0C are left, so the count can be 1 or 2.
        EXPECT_EQ((std::vector<CString>{"1", "2"}), Items(page, IDC_L_COUNT));
    });
    EXPECT_EQ(0x81, Record(3)[LINK_MODE_COUNT]) << "the change of number dropped the first link's changes";
}

TEST_F(LinkPageTest, AMonitoredStationLocksTheLink)
{
    // The other live tests of these pages mostly simulate; here monitoring alone must lock the
    // controls.
    program->m_bMonitoring = TRUE;
    Run(5, [](CInstructionPage& page) {
        for (int id : {IDC_ELEMENT_NUMBER, IDC_L_MODE, IDC_L_START, IDC_L_COUNT, IDC_L_FROM})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(page.GetDlgItem(IDC_PAGE_SYMBOL)->IsWindowEnabled());
    }, IDCANCEL);
}

} // namespace
