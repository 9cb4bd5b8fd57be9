// Program checks: repeated block coils, missing model features, reference
// nesting, firmware modes and the limits of old firmware, each reporting
// its first fault through the captured message box.
#include "tests/ladder_model/SimFixture.h"

#include "resource.h"

class CheckProgram : public SimFixture {
protected:
    void Coil(int line, const char* coil)
    {
        std::memcpy(p->m_LadderText + line * p->m_nLineWidth + p->m_nLineWidth - 4, coil, 4);
    }
    CString LastMessage() const { return host.messages.empty() ? CString() : host.messages.back(); }
};

TEST_F(CheckProgram, RepeatedBlockCoilsAreRefusedAndOutputsMayRepeat)
{
    Coil(0, " Q01");
    Coil(1, " Q01");
    EXPECT_EQ(1, p->ValidateProgram());
    Coil(2, " T05");
    Coil(7, " T05");
    EXPECT_EQ(0, p->ValidateProgram());
    EXPECT_EQ(Gbk(" T05\n重复使用!"), LastMessage());
}

TEST_F(CheckProgram, FiveContactLayoutChecksTwoThirdsOfItsLines)
{
    p->m_bFiveContact = 1;
    p->ApplyLayoutLimits();
    Coil(0, " T05");
    Coil(300, " T05");
    EXPECT_EQ(1, p->ValidateProgram());
    Coil(200, " T05");
    EXPECT_EQ(0, p->ValidateProgram());
}

TEST_F(CheckProgram, MissingFeaturesOfTheModel)
{
    p->m_nModelCode = 0x80;
    p->m_UsedLegend[11] = "  *        ";
    EXPECT_EQ(0, p->ValidateProgram());
    EXPECT_EQ(Gbk("此机型无 L 功能!"), LastMessage());
    p->m_UsedLegend[11] = CString(' ', 11);
    p->m_nSeries = 1;
    Coil(3, "MU01");
    EXPECT_EQ(0, p->ValidateProgram());
    EXPECT_EQ(Gbk("此机型无 MU 功能!"), LastMessage());
}

TEST_F(CheckProgram, NestingOfSixRegistersPassesAndSevenFail)
{
    // MD03's first value refers to DR01; DR k refers to DR k + 1.
    std::memcpy(p->m_LadderText + 12, "MD03", 4);
    Put(BLOCK_MD, 3, { { 1, 0x80 }, { 2, 1 }, { 3, 0 } });
    for (int k = 1; k <= 5; ++k)
        Put(BLOCK_DR, k, { { 1, 0x80 }, { 2, k + 1 }, { 3, 0 } });
    EXPECT_EQ(1, p->CheckNestingDepth());
    Put(BLOCK_DR, 6, { { 1, 0x80 }, { 2, 7 }, { 3, 0 } });
    EXPECT_EQ(0, p->CheckNestingDepth());
    EXPECT_EQ(CString("MD03") + Gbk("之嵌套数大于6!"), LastMessage());
    EXPECT_EQ(0, p->m_nNestingCount);
}

TEST_F(CheckProgram, SelfReferringAnalogOutputEndsAtTheDepthLimit)
{
    std::memcpy(p->m_LadderText + 12, "MD01", 4);
    Put(BLOCK_MD, 1, { { 1, 0x70 }, { 2, 1 }, { 3, 0 } });
    Put(BLOCK_AQ, 1, { { 1, 0x70 }, { 2, 1 }, { 3, 0 } });
    EXPECT_EQ(0, p->CheckNestingDepth());
    // Evaluating the same loop ends too, with 0.
    const BYTE cell[3] = { 0x70, 1, 0 };
    EXPECT_EQ(0, p->EvaluateParam(cell));
}

TEST_F(CheckProgram, UnsupportedFeaturesOfOldFirmware)
{
    std::memcpy(p->m_LadderText, "Z01-", 4);
    std::memcpy(p->m_LadderText + 16, "R02-", 4);
    Put(BLOCK_R, 2, { { 1, 0x40 } });
    p->m_strFirmware = "1.75";
    EXPECT_EQ(4, p->GetUnsupportedFeatures());
    p->m_strFirmware = "1.65";
    EXPECT_EQ(4 | 2, p->GetUnsupportedFeatures() & 6);
    p->m_strFirmware = "1.8";
    EXPECT_EQ(0, p->GetUnsupportedFeatures());
}

TEST_F(CheckProgram, ModesForFirmware)
{
    p->m_nSeries = 1;
    p->m_bLinked = 1;
    p->m_UsedAR[2] = 1;
    Put(BLOCK_AR, 2, { { 1, 0x20 } });
    p->m_fFirmwareVersion = 3.5f;
    EXPECT_EQ(1, p->CheckModesForFirmware());
    p->m_fFirmwareVersion = 3.21f;
    EXPECT_EQ(0, p->CheckModesForFirmware());
    EXPECT_EQ(CString("AR02 ") + Gbk("模式 2 在此版本模块中不可用!"), LastMessage());
    p->m_bLinked = 0;
    p->m_UsedAR[2] = 0;
    p->m_UsedG[3] = 1;
    Put(BLOCK_G, 3, { { 1, 0x00 } });
    EXPECT_EQ(0, p->CheckModesForFirmware());
    EXPECT_EQ(Gbk("模式0在此版本模块中无效!\n(G3)"), LastMessage());
}

TEST_F(CheckProgram, LimitsOfFirmwareBelowTwoPointFive)
{
    std::memcpy(p->m_LadderText, "T10-", 4);
    EXPECT_EQ(0, p->CheckLimitsForFirmware(TRUE));
    EXPECT_EQ(Gbk("无法将定时器 > 0F写入至版本低于3.0之HX4!"), LastMessage());
    std::memcpy(p->m_LadderText, "T01-", 4);
    std::memcpy(p->m_LadderText + 12, " P02", 4);
    EXPECT_EQ(0, p->CheckLimitsForFirmware(TRUE));
    EXPECT_EQ(Gbk("无法将P > 01写入至版本低于3.0之HX4!"), LastMessage());
    std::memcpy(p->m_LadderText + 12, "    ", 4);
    EXPECT_EQ(1, p->CheckLimitsForFirmware(TRUE));
}

// Screens H01-H0F (records 0-14) are the ones an old controller shows;
// a field it cannot fill there is named with its screen's number.
TEST_F(CheckProgram, OldFirmwareChecksScreensH01ToH0FByTheirNumbers)
{
    struct Case {
        int record;
        const char* field;
        const char* fault; // empty: the screen may go
    };
    const Case cases[] = {
        {0, "M12", "M12(H1)"},  {14, "M12", "M12(HF)"}, {15, "M12", ""},
        {1, "D05", "DR05(H2)"}, {1, "M02", ""},
    };
    for (const Case& c : cases) {
        std::memset(p->m_HmiScreens, ' ', sizeof p->m_HmiScreens);
        BYTE* codes = p->m_HmiScreens[c.record].codes;
        codes[16] = HMI_CODE_INLINE;
        std::memcpy(codes + 17, c.field, 3);
        const size_t before = host.messages.size();
        const int passed = p->CheckLimitsForFirmware(TRUE);
        EXPECT_EQ(*c.fault ? 0 : 1, passed) << c.record << " " << c.field;
        if (*c.fault)
            EXPECT_EQ(Gbk("无法将") + c.fault + Gbk("写入至版本低于3.0之HX4!"), LastMessage());
        else
            EXPECT_EQ(before, host.messages.size());
    }
}

TEST_F(CheckProgram, LineFromTwoHundredStopsWithItsMessage)
{
    std::memcpy(p->m_LadderText + 210 * 16, "I01-", 4);
    const size_t before = host.messages.size();
    EXPECT_EQ(0, p->CheckLimitsForFirmware(TRUE));
    ASSERT_EQ(before + 1, host.messages.size());
    EXPECT_EQ(Gbk("此版本模块只能写入 200 行以内的程序!"), LastMessage());
    EXPECT_EQ(0, p->CheckLimitsForFirmware(FALSE));
    EXPECT_EQ(before + 1, host.messages.size());
}

TEST_F(CheckProgram, PwmCoilChecksLookAtOtherLines)
{
    std::memcpy(p->m_LadderText + 12, " P02", 4);
    Put(BLOCK_P, 2, { { 1, 0x30 } });
    EXPECT_TRUE(p->OtherPCoilUsesP02(5));
    EXPECT_FALSE(p->OtherPCoilUsesP02(0));
    EXPECT_TRUE(p->OtherPCoilInModes3To5(5));
    EXPECT_FALSE(p->OtherPCoilInModes3To5(0));
}
