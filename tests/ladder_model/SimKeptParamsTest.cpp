// Block parameters of constants are kept between scans: the kept values
// must follow every edit of the record's bytes and the register type, be
// stored again over a field someone else wrote, and never stand for a cell
// that names another block's value.
#include "link/OperandKind.h"
#include "tests/ladder_model/SimFixture.h"

class SimKeptParams : public SimFixture {};

TEST_F(SimKeptParams, KeptValuesFollowTheRecordAndWinOverOtherWriters)
{
    // PID SV 1000, PV 0, Ts 500, Kp 1.00: a 30-byte record, six fields.
    Put(BLOCK_PI, 1, { { 2, 0x00 }, { 3, 0x10 }, { 4, 0x00 }, { 5, 0 }, { 6, 0 }, { 7, 0 },
                       { 8, 0x00 }, { 9, 0x05 }, { 10, 0x00 }, { 11, 0x00 }, { 12, 0x01 }, { 13, 0x00 } });
    SimPidState& s = p->m_SimPid[0];
    p->ResolveBlockParams(OPKIND_PI, 0);
    EXPECT_EQ(1000, s.sv);
    EXPECT_EQ(500, s.ts);
    // A byte past the first eight, then one in the last eight of the record.
    Put(BLOCK_PI, 1, { { 9, 0x07 } });
    p->ResolveBlockParams(OPKIND_PI, 0);
    EXPECT_EQ(700, s.ts);
    Put(BLOCK_PI, 1, { { 25, 0x33 } });
    p->ResolveBlockParams(OPKIND_PI, 0);
    EXPECT_EQ(700, s.ts);
    // A field written elsewhere (a monitor read, a reset) is stored again.
    s.sv = 0;
    s.ts = 1;
    p->ResolveBlockParams(OPKIND_PI, 0);
    EXPECT_EQ(1000, s.sv);
    EXPECT_EQ(700, s.ts);
}

TEST_F(SimKeptParams, TimerPresetAndItsUnitsFollowAnEdit)
{
    Put(BLOCK_T, 1, { { 1, 0x12 }, { 2, 0x00 }, { 3, 0x25 }, { 6, 0x00 } }); // mode 1, base 2: 2.5 s
    SimTimerState& t = p->m_SimTimers[0];
    p->ResolveBlockParams(OPKIND_T, 0);
    EXPECT_EQ(25, t.preset);
    EXPECT_FLOAT_EQ(2.5f, t.presetUnits);
    Put(BLOCK_T, 1, { { 1, 0x11 } }); // base 1: hundredths
    p->ResolveBlockParams(OPKIND_T, 0);
    EXPECT_EQ(25, t.preset);
    EXPECT_FLOAT_EQ(0.25f, t.presetUnits);
}

TEST_F(SimKeptParams, ARegisterOfConstantsFollowsTheRegisterType)
{
    Put(BLOCK_DR, 1, { { 1, 0x07 }, { 2, 0x00 }, { 3, 0x00 } }); // 70000
    p->m_nRegisterType = 0;
    p->ResolveBlockParams(OPKIND_DR, 0);
    EXPECT_EQ(65535, p->m_SimRegisters[0].preset);
    p->m_nRegisterType = 1;
    p->ResolveBlockParams(OPKIND_DR, 0);
    EXPECT_EQ(32767, p->m_SimRegisters[0].preset);
}

TEST_F(SimKeptParams, ACellNamingABlockValueIsReadEveryTime)
{
    // AS01: a = DR01's value (source kind 8, number 1), b = 1, c = 0.
    Put(BLOCK_AS, 1, { { 1, 0x80 }, { 2, 0x01 }, { 3, 0x00 }, { 4, 0x00 }, { 5, 0x00 }, { 6, 0x01 } });
    SimArithState& s = p->m_SimAddSub[0];
    p->m_RegisterValues[0] = 40;
    p->ResolveBlockParams(OPKIND_AS, 0);
    EXPECT_EQ(40, s.a);
    EXPECT_EQ(1, s.b);
    p->m_RegisterValues[0] = 41;
    p->ResolveBlockParams(OPKIND_AS, 0);
    EXPECT_EQ(41, s.a);
}
