// The blocks that carry numbers: comparator modes, arithmetic with overflow
// and a zero divisor, data registers by their sign setting, the
// multiplexer, the filter modes, the analog outputs and parameters taken
// from connected pins.
#include "tests/fbd_model/FbdSimFixture.h"

#include "fbd/sim/FbdSimReset.h"
#include "link/StationSettings.h"

namespace {

// Runs small programs around one block, B001, and checks both its digital output and the number it
// holds. Enabled empties the program, adds the block and wires I01 to its first pin, so it must
// come before Feed, which hangs data registers on the other pins. RunOnce then starts the
// simulation, does a single scan and stops it. Tests of behaviour over time call Start and Scan
// themselves, because filters and links need several scans of one run.
class FbdSimAnalogTest : public FbdSimTest {
protected:
    // A block "B001" enabled from I01, with `inputs` pins.
    template <class T>
    T& Enabled(int type, int inputs, int enable = 1)
    {
        // All three lists are emptied because the next block is again called B001, and an old wire
        // would still name it.
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        p.m_WireList.RemoveAll();
        T& block = Add<T>(type, "B001", inputs);
        Add(ELEM_INPUT, "I01");
        Join("I01", "B001", 1);
        sim.SetInput("I01", enable);
        return block;
    }
    // A data register "Dnnn" holding `value`, joined to input `pin` of B001.
    void Feed(int pin, int value)
    {
        CString name;
        // The name comes from the pin, so pin 4 is fed by "D004" and each pin can be fed once per
        // program.
        name.Format("D%.3d", pin);
        Add<CDR>(ELEM_DR, name, 2).m_nCurrent = value;
        Join(name, "B001", pin);
    }
    int RunOnce()
    {
        sim.Start();
        Scan();
        // The output is read after the stop, so the tests rely on Stop leaving block values in
        // place.
        sim.Stop();
        return V("B001");
    }
};

} // namespace

TEST_F(FbdSimAnalogTest, ComparatorModes)
{
    // Mode 0 accepts a difference equal to Ref: 5.00 and 5.10 lie 0.10 apart, which is on at 0.10
    // and off at 0.05. Equal values of 2.5 separate mode 6 (on) from mode 7 (off). The last row
    // would match but is disabled.
    const struct {
        int mode;
        float ax, ay, ref;
        int enable, expected;
    } rows[] = {
        { 0, 5.00f, 5.10f, 0.10f, 1, 1 }, { 0, 5.00f, 5.10f, 0.05f, 1, 0 }, { 1, 3.0f, 4.0f, 0, 1, 1 },
        { 2, 3.0f, 4.0f, 0, 1, 0 },       { 3, 3.0f, 0, 3.0f, 1, 1 },       { 4, 2.99f, 0, 3.0f, 1, 0 },
        { 5, -1.0f, 0, 2.0f, 1, 1 },      { 5, 2.5f, 0, 2.0f, 1, 0 },       { 6, 2.5f, 0, 2.5f, 1, 1 },
        { 7, 2.5f, 0, 2.5f, 1, 0 },       { 7, 2.6f, 0, 2.5f, 1, 1 },       { 0, 5.0f, 5.0f, 1.0f, 0, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode * 100 + int(row.ax * 10));
        CAnalogCompare& g = Enabled<CAnalogCompare>(ELEM_ANALOG_COMPARE, 4, row.enable);
        g.m_nMode = row.mode;
        g.m_fPresetAx = row.ax;
        g.m_fPresetAy = row.ay;
        g.m_fRef = row.ref;
        EXPECT_EQ(row.expected, RunOnce());
        // Ax is taken over from the preset even in the disabled row.
        EXPECT_FLOAT_EQ(row.ax, g.m_fAx);
    }
}

// Connected pins give Ax, Ay and Ref in hundredths; Ref is input 4 in
// modes 0 to 2 and input 3 above.
TEST_F(FbdSimAnalogTest, ComparatorTakesConnectedValuesInHundredths)
{
    CAnalogCompare& g = Enabled<CAnalogCompare>(ELEM_ANALOG_COMPARE, 4);
    g.m_nMode = 0;
    Feed(2, 500);
    Feed(3, 510);
    Feed(4, 10);
    EXPECT_EQ(1, RunOnce());
    EXPECT_FLOAT_EQ(5.0f, g.m_fAx);
    EXPECT_FLOAT_EQ(5.1f, g.m_fAy);
    EXPECT_FLOAT_EQ(0.1f, g.m_fRef);

    // Three inputs are enough here, since in mode 4 Ref comes from pin 3.
    CAnalogCompare& h = Enabled<CAnalogCompare>(ELEM_ANALOG_COMPARE, 3);
    h.m_nMode = 4;
    Feed(2, 12345); // limited to 99.99
    Feed(3, 250);
    EXPECT_EQ(1, RunOnce());
    EXPECT_FLOAT_EQ(99.99f, h.m_fAx);
    EXPECT_FLOAT_EQ(2.5f, h.m_fRef);
}

TEST_F(FbdSimAnalogTest, ArithmeticSaturatesAndFlagsADivisionByZero)
{
    // ELEM_AS gives V1 + V2 - V3 (100 + 20 - 30 = 90) and ELEM_MD gives V1 * V2 / V3, cut toward
    // zero (-21 / 2 = -10). Results are limited to 16 bits with the output on: 300 * 300 = 90000
    // becomes 32767.
    const struct {
        int type, v1, v2, v3, enable, result, digital;
    } rows[] = {
        { ELEM_AS, 30000, 10000, 0, 1, 32767, 1 },  { ELEM_AS, 100, 20, 30, 1, 90, 0 },
        { ELEM_AS, -30000, 0, 10000, 1, -32768, 1 }, { ELEM_MD, 7, 3, 2, 1, 10, 0 },
        { ELEM_MD, -7, 3, 2, 1, -10, 0 },            { ELEM_MD, 300, 300, 1, 1, 32767, 1 },
        { ELEM_MD, 7, 3, 0, 1, 55, 1 },              { ELEM_AS, 1, 2, 3, 0, 55, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.v1);
        CArithmeticFields& a = row.type == ELEM_AS
                                   ? static_cast<CArithmeticFields&>(Enabled<CAS>(ELEM_AS, 4, row.enable))
                                   : static_cast<CArithmeticFields&>(Enabled<CMD>(ELEM_MD, 4, row.enable));
        a.m_nV1 = row.v1;
        a.m_nV2 = row.v2;
        a.m_nV3 = row.v3;
        // No row computes 55, so finding it afterwards shows that a zero divisor or a disabled
        // block leaves the old result alone.
        a.m_nCurrent = 55;
        EXPECT_EQ(row.digital, RunOnce());
        EXPECT_EQ(row.result, a.m_nCurrent);
    }
}

TEST_F(FbdSimAnalogTest, ArithmeticOperandsFromPinsAreLimited)
{
    CAS& a = Enabled<CAS>(ELEM_AS, 4);
    Feed(2, 40000);
    Feed(3, 5);
    RunOnce();
    // The operand itself is limited on its way in, before any sum is formed.
    EXPECT_EQ(32767, a.m_nV1);
    EXPECT_EQ(5, a.m_nV2);
}

TEST_F(FbdSimAnalogTest, DataRegisterLimitsByItsSignSetting)
{
    const struct {
        int sign, preset, held;
    } rows[] = { { 0, -5, 0 }, { 0, 70000, 65535 }, { 1, 40000, 32767 }, { 1, -40000, -32768 }, { 1, -5, -5 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.preset);
        CDR& d = Enabled<CDR>(ELEM_DR, 2);
        d.m_nRegister = 1;
        d.m_nPreset = row.preset;
        // The sign setting belongs to the program and not to the register block: 0 limits to
        // 0..65535, 1 to -32768..32767.
        p.m_nRegisterType = row.sign;
        EXPECT_EQ(1, RunOnce());
        EXPECT_EQ(row.held, d.m_nCurrent);
    }
}

// A disabled system register shows its entry; a connected input above 200
// goes to that entry, read back by GetDRValue.
TEST_F(FbdSimAnalogTest, SystemRegistersAboveTwoHundred)
{
    CDR& d = Enabled<CDR>(ELEM_DR, 2, 0);
    d.m_nRegister = 205;
    sim.Start();
    // Entry 0 stands for register 201, so register 205 is entry 4 and 206 is entry 5.
    sim.m_run.m_SystemRegisters[4] = 77;
    Scan();
    EXPECT_EQ(0, V("B001"));
    EXPECT_EQ(77, d.m_nCurrent);
    EXPECT_EQ(77, sim.GetDRValue(205));
    EXPECT_EQ(0, sim.GetDRValue(20));
    sim.m_run.m_SystemRegisters[5] = 9;
    EXPECT_EQ(9, sim.GetDRValue(206));
    // The block is still disabled, yet its connected input is written through to the system
    // register.
    Feed(2, 123);
    sim.Start();
    Scan();
    EXPECT_EQ(123, sim.m_run.m_SystemRegisters[4]);
}

TEST_F(FbdSimAnalogTest, MultiplexerSelectsByItsTwoInputs)
{
    const struct {
        int enable, s1, s2, output;
    } rows[] = { { 1, 0, 0, 10 }, { 1, 0, 1, 11 }, { 1, 1, 0, 12 }, { 1, 1, 1, 13 }, { 0, 1, 1, 0 } };
    // The first select input weighs 2 and the second 1, so 1 and 0 pick preset 2, which is 12. A
    // disabled block shows 0 and not its last choice.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.s1 * 2 + row.s2);
        CMX& x = Enabled<CMX>(ELEM_MX, 7, row.enable);
        for (int k = 0; k < 4; ++k)
            x.m_nPreset[k] = 10 + k;
        Add(ELEM_INPUT, "I02");
        Add(ELEM_INPUT, "I03");
        Join("I02", "B001", 2);
        Join("I03", "B001", 3);
        sim.SetInput("I02", row.s1);
        sim.SetInput("I03", row.s2);
        EXPECT_EQ(row.enable, RunOnce());
        EXPECT_EQ(row.output, x.m_nCurrent);
    }
}

TEST_F(FbdSimAnalogTest, PidFlagsAStepItCannotTake)
{
    CPID& pid = Enabled<CPID>(ELEM_PID, 7);
    pid.m_nTs = 0;
    pid.m_nKp = 10;
    EXPECT_EQ(1, RunOnce());
    // The flag isn't kept: the same block clears it once its step is valid.
    pid.m_nTs = 10;
    EXPECT_EQ(0, RunOnce());
}

TEST_F(FbdSimAnalogTest, RampParametersFromPinsAreLimited)
{
    CAR& r = Enabled<CAR>(ELEM_AR, 10);
    Feed(4, 30000);
    Feed(8, 500);
    Feed(9, 2000);
    RunOnce();
    // 30000 is cut to 20000, while the rate of 500 passes unchanged. The gain arrives in
    // hundredths, so 2000 means 20.00 and is cut to 10.0.
    EXPECT_EQ(20000, r.m_nLevel[0]);
    EXPECT_EQ(500, r.m_nRate);
    EXPECT_FLOAT_EQ(10.0f, r.m_fGain);
}

// Missing samples of the first stage count as 0.
TEST_F(FbdSimAnalogTest, FilterModeOneFillsItsStageWindow)
{
    CFilter& f = Enabled<CFilter>(ELEM_FILTER, 2);
    f.m_nPreset = 100;
    sim.Start();
    std::vector<int> shown;
    for (int k = 0; k < 5; ++k) {
        Scan();
        shown.push_back(f.m_nCurrent);
    }
    // The first scan shows 0; then the average over three samples fills up: 100 / 3 = 33, 200 / 3
    // = 66, 300 / 3 = 100.
    EXPECT_EQ((std::vector<int>{ 0, 33, 66, 100, 100 }), shown);
}

// Time base 0.1 s and Sn 20: a 2 s window of five scans.
TEST_F(FbdSimAnalogTest, FilterModeTwoAveragesItsWindow)
{
    CFilter& f = Enabled<CFilter>(ELEM_FILTER, 3);
    f.m_nMode = FILTER_MODE_AVERAGE;
    f.m_nTimeBase = 2;
    f.m_nSn = 20;
    f.m_nPreset = 100;
    sim.Start();
    // The output is on for one scan only, the fifth, when the window is complete.
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 0, 1, 0 }), Trace("B001", 6));
    EXPECT_EQ(100, f.m_nCurrent);
}

TEST_F(FbdSimAnalogTest, FilterHoldsItsPeakAndValley)
{
    for (int mode : { FILTER_MODE_MAX, FILTER_MODE_MIN }) {
        CFilter& f = Enabled<CFilter>(ELEM_FILTER, 2);
        f.m_nMode = mode;
        sim.Start();
        std::vector<int> shown;
        // The source changes between scans of one run. The first scan must take the source itself,
        // as a valley starting from 0 would never rise to 5.
        for (int source : { 5, 9, 3 }) {
            f.m_nPreset = source;
            Scan();
            shown.push_back(f.m_nCurrent);
        }
        const std::vector<int> expected = mode == FILTER_MODE_MAX ? std::vector<int>{ 5, 9, 9 }
                                                                  : std::vector<int>{ 5, 5, 3 };
        EXPECT_EQ(expected, shown);
        sim.Stop();
    }
}

TEST_F(FbdSimAnalogTest, AnalogOutputsByTheirOutputMode)
{
    // Modes 1 and 3 limit the output to 500 and mode 0 to 1000. The code is output * 4095 / 1000
    // without the fraction: 800 gives 3276 and 500 gives 2047. The -1 marks rows where no code is
    // checked.
    const struct {
        int type, mode, fed, output, code;
    } rows[] = {
        { ELEM_AQ, 1, 800, 500, 2047 },   { ELEM_AQ, 3, 800, 500, 2047 },    { ELEM_AQ, 0, 800, 800, 3276 },
        { ELEM_AQ, 0, 1000, 1000, 4095 }, { ELEM_AQ, 0, 1500, 1000, 4095 }, { ELEM_NAQ, 0, 5000, 5000, -1 },
        { ELEM_NAQ, 0, -5, 0, -1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fed);
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        p.m_WireList.RemoveAll();
        Add(row.type, row.type == ELEM_AQ ? "AQ01" : "NAQ01", 1);
        Add<CDR>(ELEM_DR, "B002", 2).m_nCurrent = row.fed;
        Join("B002", row.type == ELEM_AQ ? "AQ01" : "NAQ01", 1);
        // Modes are indexed from 0 but output values from 1, so entry 0 here belongs to
        // m_nAqValue[1].
        p.m_nAqMode[0] = row.mode;  // the channel's mode, as the block dialog sets it
        sim.Start();
        Scan();
        if (row.type == ELEM_AQ) {
            EXPECT_EQ(row.mode, sim.m_run.m_SystemRegisters[7]); // DR208 shows it
            EXPECT_EQ(row.output, p.m_nAqValue[1]);
            EXPECT_EQ(row.code, sim.m_run.m_SystemRegisters[11]); // DR212
        } else {
            EXPECT_EQ(row.output, p.m_nNaqValue[1]);
        }
        sim.Stop();
    }
}

// Without a source the output takes its constant; a source sets both.
TEST_F(FbdSimAnalogTest, AnalogOutputKeepsTheValueItWasLastFed)
{
    CAQ& aq = Add<CAQ>(ELEM_AQ, "AQ02", 1);
    aq.m_nPreset = 321;
    sim.Start();
    Scan();
    EXPECT_EQ(321, p.m_nAqValue[2]);
    Add<CDR>(ELEM_DR, "B002", 2).m_nCurrent = 456;
    Join("B002", "AQ02", 1);
    sim.Start();
    Scan();
    // The fed value has replaced the constant 321 in the block.
    EXPECT_EQ(456, aq.m_nPreset);
    EXPECT_EQ(456, p.m_nAqValue[2]);
}

// A stop clears what the controller clears: outputs set to reset, the
// analog voltages and the I/O link bits; an output set to hold keeps its
// value.
TEST_F(FbdSimAnalogTest, StopKeepsHeldOutputsAndClearsTheRest)
{
    for (const char* name : { "AQ01", "AQ02" })
        Add(ELEM_AQ, name, 1);
    Add<CDR>(ELEM_DR, "B002", 2).m_nCurrent = 400;
    Join("B002", "AQ01", 1);
    Join("B002", "AQ02", 1);
    p.m_nAqMode[0] = 3;  // current, held at stop
    p.m_nAqMode[1] = 0;  // voltage, reset at stop
    CLink& link = Add<CLink>(ELEM_LINK, "L01", 1, 0);
    link.m_nDirection = LINK_SEND;
    link.m_nOperandKind = 0;  // I
    link.m_nFirstOperand = link.m_nFirstWord = link.m_nPointCount = 1;
    // A constant high keeps the link enabled on every scan.
    Add(ELEM_HIGH, "B009");
    Join("B009", "L01", 1);
    p.m_StatusImage[STATUS_I] = 1;
    p.m_fAiValue[1] = 5.0f;  // as the analog input tool sets it
    sim.Start();
    Scan();  // the link takes its enable
    Scan();
    // The link bit and the output must be set before the stop, or the zeros below would prove
    // nothing.
    ASSERT_EQ(1, p.m_pLinkBits->GetBit(1));
    ASSERT_EQ(400, p.m_nAqValue[2]);
    sim.Stop();
    // Clearing is a separate step after Stop. Both outputs held 400, so only their modes explain
    // why one keeps it and the other drops to 0.
    ResetAfterSimulation(p);
    EXPECT_EQ(400, p.m_nAqValue[1]);
    EXPECT_EQ(0, p.m_nAqValue[2]);
    EXPECT_EQ(0.0f, p.m_fAiValue[1]);
    EXPECT_EQ(0, p.m_pLinkBits->GetBit(1));
}

