// Live values on the block pages while the station runs: the timer's
// current value with its time base's point (and the pair's second timer),
// the MX and PID values signed and aligned, renewed while the page is open,
// with the inputs locked and nothing stored.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderCoilCells.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Puts live values into the program's simulation state, opens a block page and reads them back as
// formatted text. The flag for simulating or monitoring is set before the page opens; values
// changed while it is open reach the controls only when messages are pumped. Live entries are
// indexed from 0, one below the block number. The parameterised test at the end runs the same
// check on several kinds of page, comparing the stored record before and after OK.
class TimerLiveTest : public CoilPageTest {
protected:
    TimerLiveTest() : CoilPageTest(OPKIND_T) {}
};
class MXLiveTest : public CoilPageTest {
protected:
    MXLiveTest() : CoilPageTest(OPKIND_MX) {}
};
class PIDLiveTest : public CoilPageTest {
protected:
    PIDLiveTest() : CoilPageTest(OPKIND_PI) {}
};

// Each row: the time base of T05, its current value and the text shown.
TEST_F(TimerLiveTest, TheCurrentValueReadsInItsTimeBase)
{
    struct Case { int base; int current; const char* text; };
    // Base 1 puts two digits after the point, base 2 one, and bases 3 and 4 none. Values are
    // padded to four digits, and the five-digit 12345 is shown without a point even in base 1.
    const Case cases[] = {{1, 1234, "12.34"}, {2, 1234, "123.4"}, {3, 1234, "1234"}, {4, 7, "0007"}, {1, 12345, "12345"}};
    program->m_bMonitoring = 1;
    for (const Case& c : cases) {
        SetTimerTimeBase(program->BlockRecord(BLOCK_T, 5), c.base);
        program->m_SimTimers[4].current = c.current;
        Run(5, [&c](CInstructionPage& page) {
            EXPECT_EQ(CString(c.text), ControlText(page, IDC_TIMER_CURRENT)) << c.base << " " << c.current;
            EXPECT_FALSE(page.GetDlgItem(IDC_TIMER_PRESET)->IsWindowEnabled());
        }, IDCANCEL);
    }
}

TEST_F(TimerLiveTest, ThePairShowsTheNextTimerAndTheValuesAreRenewed)
{
    for (int n : {5, 6}) {
        // Both timers of the pair get the same mode but different bases, so each value must be
        // read in its own base: 15 in base 2 is 001.5, and 42 in base 3 is 0042.
        SetTimerMode(program->BlockRecord(BLOCK_T, n), TIMER_MODE_FLASH_3);
        SetTimerTimeBase(program->BlockRecord(BLOCK_T, n), n == 5 ? 2 : 3);
    }
    program->m_bSimulating = 1;
    program->m_SimTimers[4].current = 15;
    program->m_SimTimers[5].current = 42;
    Run(5, [this](CInstructionPage& page) {
        EXPECT_EQ(CString("001.5"), ControlText(page, IDC_TIMER_CURRENT));
        EXPECT_EQ(CString("0042"), ControlText(page, IDC_TIMER_CURRENT2));
        program->m_SimTimers[4].current = 16;
        // The new value appears only when the page renews itself, so messages are pumped until the
        // text changes or the limit of 2000 runs out.
        EXPECT_TRUE(AfxPumpUntil([&page] { return ControlText(page, IDC_TIMER_CURRENT) == "001.6"; }, 2000));
    });
    // The low nibble is the base 2 set above and the high nibble the mode, so neither the live
    // values nor OK has touched them.
    EXPECT_EQ(0x72, program->BlockRecord(BLOCK_T, 5)[TIMER_MODE_BASE]) << "OK while running stores the table as it was";
}

TEST_F(MXLiveTest, TheOutputAndTheResolvedPresetsAreShownSigned)
{
    program->m_bMonitoring = 1;
    SimMuxState& live = program->m_SimMux[1];
    live.output = 120;
    live.value1 = -5;
    live.value4 = 32767;
    Run(2, [](CInstructionPage& page) {
        // Six places are used: a minus sign or a blank, then five digits, so that positive and
        // negative values line up.
        EXPECT_EQ(CString(" 00120"), ControlText(page, IDC_MX_CURRENT));
        EXPECT_EQ(CString("-00005"), ControlText(page, IDC_MX_LIVE0));
        // The second preset was given no value, so it must read zero and not take over one of its
        // neighbours.
        EXPECT_EQ(CString(" 00000"), ControlText(page, IDC_MX_LIVE1));
        EXPECT_EQ(CString(" 32767"), ControlText(page, IDC_MX_LIVE3));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_MX_SOURCE0, IDC_MX_CONSTANT1, IDC_MX_S1})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    }, IDCANCEL);
}

TEST_F(PIDLiveTest, TheOutputAndTheSixParametersAreShown)
{
    program->m_bSimulating = 1;
    SimPidState& live = program->m_SimPid[0];
    live.output = -300;
    live.sv = 500;
    live.pv = 480;
    live.ts = 10;
    live.kp = 200;
    live.ti = 30;
    live.td = 1;
    Run(1, [](CInstructionPage& page) {
        // The first four parameters use the same control ids as the MX page and the last two have
        // ids of their own. Seven different values make a swapped pair show up.
        const struct { int id; const char* text; } shown[] = {
            {IDC_MX_CURRENT, "-00300"}, {IDC_MX_LIVE0, " 00500"}, {IDC_MX_LIVE1, " 00480"}, {IDC_MX_LIVE2, " 00010"},
            {IDC_MX_LIVE3, " 00200"},   {IDC_PI_LIVE4, " 00030"}, {IDC_PI_LIVE5, " 00001"},
        };
        for (const auto& s : shown)
            EXPECT_EQ(CString(s.text), ControlText(page, s.id)) << s.id;
        EXPECT_FALSE(page.GetDlgItem(IDC_PI_CONSTANT0)->IsWindowEnabled());
    }, IDCANCEL);
}


// The register pages and the filter page renew their live value while they
// are open, and OK stores the record as it was: a live value written into
// an edit is no typing of the user's.
struct RenewedCase {
    int kind;
    int valueField;
    // Writes a live value for block 3. It is a function because each kind keeps its live values in
    // a different member of the program.
    std::function<void(CLadderProgram&, int)> setLive;
    const char* first;
    const char* second;
};

class RenewedLiveTest : public CoilPageTest, public ::testing::WithParamInterface<RenewedCase> {
protected:
    // The kind comes from the parameter, which gtest makes available before the fixture is
    // constructed.
    RenewedLiveTest() : CoilPageTest(GetParam().kind) {}
};

TEST_P(RenewedLiveTest, TheValueIsRenewedAndNothingIsStored)
{
    const RenewedCase& c = GetParam();
    const EBlockTable table = EBlockTable(BlockTableOfKind(c.kind));
    // The first ten bytes of the record are copied, because a pointer into the table would only
    // compare the record with itself after OK.
    std::vector<BYTE> before(program->BlockRecord(table, 3), program->BlockRecord(table, 3) + 10);
    program->m_bSimulating = 1;
    c.setLive(*program, 111);
    Run(3, [&](CInstructionPage& page) {
        EXPECT_EQ(CString(c.first), ControlText(page, c.valueField));
        // The second value is set while the page is open, so its text can only come from a renewal
        // and not from the opening.
        c.setLive(*program, 222);
        EXPECT_TRUE(AfxPumpUntil([&] { return ControlText(page, c.valueField) == c.second; }, 2000));
    });
    EXPECT_EQ(before, std::vector<BYTE>(program->BlockRecord(table, 3), program->BlockRecord(table, 3) + 10));
}

// The setters use entry 2 because the test opens block 3. DR and LG show five decimal digits and F
// four; the MU fields are hexadecimal, so 111 reads 006F and 222 reads 00DE.
INSTANTIATE_TEST_SUITE_P(
    Pages, RenewedLiveTest,
    ::testing::Values(
        RenewedCase{OPKIND_DR, IDC_DR_DECIMAL, [](CLadderProgram& p, int v) { p.m_RegisterValues[2] = v; },
                    "00111", "00222"},
        RenewedCase{OPKIND_LG, IDC_LG_DEC,
                    [](CLadderProgram& p, int v) { p.m_RegisterValues[LADDER_DR_COUNT + 2] = v; }, "00111",
                    "00222"},
        RenewedCase{OPKIND_F, IDC_FLT_CURRENT, [](CLadderProgram& p, int v) { p.m_SimFilters[2].output = v; },
                    "0111", "0222"},
        RenewedCase{OPKIND_MU, IDC_MU_SLAVE, [](CLadderProgram& p, int v) { p.m_SimMu[2].number = v; },
                    "006F", "00DE"},
        RenewedCase{OPKIND_MU, IDC_MU_ADDRESS, [](CLadderProgram& p, int v) { p.m_SimMu[2].p1 = v; },
                    "006F", "00DE"}),
    [](const ::testing::TestParamInfo<RenewedCase>& info) {
        const int kind = info.param.kind;
        // MU is listed twice, once for each field, and gtest needs distinct test names, so its
        // name also tells the field.
        return kind == OPKIND_MU ? std::string(info.param.valueField == IDC_MU_SLAVE ? "MUSlave" : "MUAddress")
                                 : std::string(kind == OPKIND_DR ? "DR" : kind == OPKIND_LG ? "LG" : "F");
    });

} // namespace
