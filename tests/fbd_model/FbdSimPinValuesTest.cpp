// What an input pin receives: unconnected and missing pins, the PWM
// blocks' stage operands, values by the source's kind with their clamping
// by field width, split points, and the I/O link steps.
#include "tests/fbd_model/FbdSimFixture.h"

#include <string>

TEST_F(FbdSimTest, UnconnectedAndMissingPins)
{
    Add(ELEM_DR, "B001", 2);
    CPWM& pwm = Add<CPWM>(ELEM_PWM, "P01", 6, 0);
    for (int k = 0; k < PWM_PAIRS; ++k)
        pwm.m_nWidthSrc[k] = pwm.m_nPeriodSrc[k] = 1; // no source
    sim.Start();
    int value = 42;
    EXPECT_FALSE(sim.GetPinBoolValue("B001", 2, 6, value));
    EXPECT_EQ(-1, sim.GetPinAnalogValue("B001", 2, 6));
    EXPECT_FALSE(sim.IsPinConnected("B001", 2));
    EXPECT_TRUE(sim.GetPinBoolValue("B001", 9, 6, value));
    EXPECT_TRUE(sim.GetPinBoolValue("P01", 1, 6, value));
    EXPECT_TRUE(sim.IsPinConnected("P01", 1));
    EXPECT_EQ(-1, sim.GetPinAnalogValue("P01", 1, 6));
    EXPECT_EQ(42, value);
}

// Modulation reads the selected stage, width on pin 5 and period on pin 6;
// the pulse train reads stage 0 with the two exchanged.
TEST_F(FbdSimTest, PwmOperandsByModeAndStage)
{
    CPWM& pwm = Add<CPWM>(ELEM_PWM, "P01", 6, 0);
    for (int k = 0; k < PWM_PAIRS; ++k) {
        pwm.m_nWidth[k] = 100 + k;
        pwm.m_nPeriod[k] = 200 + k;
    }
    pwm.m_nMode = 1;
    pwm.m_nSelPair = 3;
    sim.Start();
    EXPECT_EQ(103, sim.GetPinAnalogValue("P01", 5, 6));
    EXPECT_EQ(203, sim.GetPinAnalogValue("P01", 6, 6));
    pwm.m_nMode = 2;
    EXPECT_EQ(200, sim.GetPinAnalogValue("P01", 5, 6));
    EXPECT_EQ(100, sim.GetPinAnalogValue("P01", 6, 6));
    // Analog channel sources: scaled (V), plain (A) and an AQ.
    p.m_nAnalogGain[2] = 10;
    p.m_fAiValue[2] = 1.23f;
    p.m_nAqValue[3] = 77;
    pwm.m_nPeriodSrc[0] = 2;
    pwm.m_nPeriod[0] = 2;
    EXPECT_EQ(1230, sim.GetPinAnalogValue("P01", 5, 6));
    pwm.m_nPeriodSrc[0] = 3;
    EXPECT_EQ(123, sim.GetPinAnalogValue("P01", 5, 6));
    pwm.m_nPeriodSrc[0] = 5;
    pwm.m_nPeriod[0] = 3;
    EXPECT_EQ(77, sim.GetPinAnalogValue("P01", 5, 6));
}

// A block reference of a PWM stage names block "B" + three digits.
TEST_F(FbdSimTest, PwmStageFromABlock)
{
    CPWM& pwm = Add<CPWM>(ELEM_PWM, "P01", 6, 0);
    pwm.m_nWidthSrc[0] = 6;
    pwm.m_nWidth[0] = 7;
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B007", 2, 2);
    t.m_nBase1 = TIMEBASE_100MS;
    t.m_fCurrent1 = 1.5f;
    sim.Start();
    EXPECT_EQ(15, sim.GetPinAnalogValue("P01", 5, 6));
}

// Values by the source's kind; four-digit fields clamp what six-digit
// fields show whole.
TEST_F(FbdSimTest, SourceValuesAndTheirClamping)
{
    Add(ELEM_DR, "B009", 2);
    CCounter& c = Add<CCounter>(ELEM_COUNTER, "B001", 4);
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B002", 2, 3);
    Add(ELEM_VINPUT, "V01");
    Add(ELEM_AINPUT, "Ai01");
    CFilter& f = Add<CFilter>(ELEM_FILTER, "B003", 2);
    p.m_nAnalogGain[1] = 10;
    p.m_nAnalogOffset[1] = 0;
    p.m_fAiValue[1] = 1.23f;
    c.m_nCurrent = 12345;
    t.m_nBase1 = TIMEBASE_100MS;
    t.m_fCurrent1 = 12.3f;
    t.m_nBase2 = TIMEBASE_1S;
    t.m_fCurrent2 = 4.0f;
    f.m_nCurrent = 12345;
    const struct {
        const char* source;
        int output, digits, value;
    } rows[] = {
        { "B001", 0, 4, 9999 }, { "B001", 0, 6, 12345 }, { "B002", 1, 6, 123 }, { "B002", 2, 6, 4 },
        { "V01", 0, 6, 1230 },  { "Ai01", 0, 6, 123 },   { "B003", 0, 4, 9999 }, { "B003", 0, 6, 12345 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " " + std::to_string(row.digits));
        CItemPin& input = PinOf("B009", 2, PIN_INPUT);
        input.m_bConnected = 1;
        input.m_strSource = row.source;
        input.m_nPeerId = PinOf(row.source, row.output, PIN_OUTPUT).m_nId;
        sim.Start();
        EXPECT_EQ(row.value, sim.GetPinAnalogValue("B009", 2, row.digits));
        int v = 0;
        EXPECT_TRUE(sim.GetPinBoolValue("B009", 2, row.digits, v));
        EXPECT_EQ(row.value, v);
    }
    // A scaled channel of 12345 fills a four-digit field with 9999.
    p.m_fAiValue[1] = 12.345f;
    PinOf("B009", 2, PIN_INPUT).m_strSource = "V01";
    sim.Start();
    EXPECT_EQ(9999, sim.GetPinAnalogValue("B009", 2, 4));
    EXPECT_EQ(12345, sim.GetPinAnalogValue("B009", 2, 6));
}

// Split point 1002 carries output 2 of timer B001 ("B001/3"): the reader
// gets the second time; a filter behind a split point is not clamped.
TEST_F(FbdSimTest, SplitPointsPassTheirFeedingBlocksValue)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B001", 2, 3);
    t.m_nBase2 = TIMEBASE_1S;
    t.m_fCurrent2 = 4.5f;
    Add(ELEM_SPLIT, "1001", 1, 0);
    Add<CSplitBlock>(ELEM_SPLIT, "1002").m_nSide = SPLIT_TARGET_SIDE;
    E("1002").SetSymbol("B001/3");
    Add(ELEM_DR, "B005", 2);
    Join("B001", "1001", 1, 2);
    Join("1002", "B005", 2);
    sim.Start();
    EXPECT_EQ(4, sim.GetPinAnalogValue("B005", 2, 6));
    CFilter& f = Add<CFilter>(ELEM_FILTER, "B003", 2);
    f.m_nCurrent = 12345;
    E("1002").SetSymbol("B003");
    sim.Start();
    EXPECT_EQ(12345, sim.GetPinAnalogValue("B005", 2, 4));
}

// A sending link copies I01-I03 into link bits 9-11; a receiving one puts
// bits 9-11 on M02-M04 (elements and image). Monitoring stops the receiver
// only.
TEST_F(FbdSimTest, IoLinksCopyBitsBothWays)
{
    CLink& send = Add<CLink>(ELEM_LINK, "L01", 1, 0);
    send.m_nDirection = LINK_SEND;
    send.m_nOperandKind = 0;
    send.m_nFirstOperand = 1;
    send.m_nFirstWord = 9;
    send.m_nPointCount = 3;
    CLink& receive = Add<CLink>(ELEM_LINK, "L02", 1, 0);
    receive.m_nDirection = LINK_RECEIVE;
    receive.m_nOperandKind = 4;
    receive.m_nFirstOperand = 2;
    receive.m_nFirstWord = 17;
    receive.m_nPointCount = 3;
    Add(ELEM_MARKER, "M03");
    Add(ELEM_HIGH, "B001");
    Join("B001", "L01", 1);
    Join("B001", "L02", 1);
    p.m_StatusImage[STATUS_I] = 1;
    p.m_StatusImage[STATUS_I + 2] = 1;
    p.m_pLinkBits->SetBit(18, 1);
    sim.Start();
    Scan(); // the links take their enable
    Scan();
    EXPECT_EQ(1, p.m_pLinkBits->GetBit(9));
    EXPECT_EQ(0, p.m_pLinkBits->GetBit(10));
    EXPECT_EQ(1, p.m_pLinkBits->GetBit(11));
    EXPECT_EQ(0, p.m_StatusImage[STATUS_M + 1]);
    EXPECT_EQ(1, p.m_StatusImage[STATUS_M + 2]);
    EXPECT_EQ(1, V("M03"));
    p.m_bMonitoring = 1;
    p.m_pLinkBits->SetBit(18, 0);
    p.m_StatusImage[STATUS_I + 1] = 1;
    sim.SimulateIOLinks();
    EXPECT_EQ(1, p.m_pLinkBits->GetBit(10));
    EXPECT_EQ(1, p.m_StatusImage[STATUS_M + 2]);
    // While monitoring, without a simulation run.
    sim.Stop();
    CFBDSimulator monitor(p);
    monitor.Refresh();
    p.m_StatusImage[STATUS_I + 1] = 0;
    monitor.SimulateIOLinks();
    EXPECT_EQ(0, p.m_pLinkBits->GetBit(10));
    EXPECT_EQ(-1, monitor.GetPinAnalogValue("L01", 1, 6)); // fed by a bit
    p.m_bMonitoring = 0;
}
