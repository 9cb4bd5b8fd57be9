// A new program object's defaults and settings gates: what every station
// starts from before a body is loaded or a controller linked.
#include "link/CProgramBase.h"
#include "tests/link_model/ModelTestFiles.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace modeltest;

// Pins the state of a freshly constructed CProgramBase and the small queries that read it: empty
// mapping tables, the firmware gate and the active-station pointer. The tests build their own
// objects and change public fields directly, then ask the query again. The brand and the active
// station live outside the object, so tests that touch them have to leave them as they found them.
TEST(ProgramBaseDefaults, NewObjectStartsFromTheDocumentedDefaults)
{
    MakeModelDir("ProgramBaseDefaults", 0, 2);
    CProgramBase p;
    EXPECT_EQ(0, std::memcmp(p.m_VersionLine, " PHX5 Ver:0.05              ", 28));
    EXPECT_EQ(52, p.m_nModelCode);
    EXPECT_FLOAT_EQ(0.1f, p.m_fFirmwareVersion);
    EXPECT_EQ(-1, p.m_nKind);
    EXPECT_EQ(1, p.m_nStationId);
    EXPECT_EQ(1, p.m_nStationId);
    EXPECT_EQ(1, p.m_nNetworkRole);
    EXPECT_EQ(1, p.m_nMenuLanguage);
    EXPECT_EQ(-1, p.m_nPanelEditState);
    EXPECT_EQ(1, p.m_nPanelScreenMode);
    EXPECT_EQ(1, p.m_nSysSetting2);
    EXPECT_EQ(3, p.m_nSysSetting11);
    EXPECT_EQ(1, p.m_nSysSetting15);
    EXPECT_TRUE(p.IsSeries3());
    EXPECT_EQ(0, p.m_bLinked);
    // Compared as one block of 15 ints, so the order of the five values within a rule matters as
    // much as the values.
    const int rules[3][5] = {{3, 0, 1, 10, 0}, {3, 2, 2, 11, 1}, {1, 1, 1, 1, 1}};
    EXPECT_EQ(0, std::memcmp(rules, p.m_DaylightRules, sizeof rules));
    const BYTE mask[4] = {255, 255, 255, 0};
    EXPECT_EQ(0, std::memcmp(mask, p.m_ipMask, 4));
    EXPECT_EQ(0, p.m_ipAddress[0] | p.m_ipGateway[0] | p.m_ipMaster[3]);
    for (int i = 0; i < STATUS_IMAGE_SIZE; ++i)
        ASSERT_EQ(0, p.m_StatusImage[i]) << i;
    EXPECT_EQ(6, p.m_NetInputs[0].m_nType);
    EXPECT_EQ(63, p.m_NetInputs[62].m_nNumber);
    // Output numbers carry on where the inputs end: the inputs run to 63 at index 62, and the
    // first output is 64.
    EXPECT_EQ(64, p.m_NetOutputs[0].m_nNumber);
    EXPECT_EQ(7, p.m_NetAnalogOutputs[14].m_nType);
    EXPECT_STREQ("0.0.0.0", p.m_IpEntries[7].m_strIp);
    EXPECT_EQ(587, p.m_mailDefault.m_nPort);
    EXPECT_EQ(16, p.m_mailDefault.m_strPassword.GetLength());
    EXPECT_EQ(CString("0.0.0.0"), p.m_mailUser.m_strServerIp);
    EXPECT_EQ(0, p.m_pLinkBits->GetBit(64));
    EXPECT_EQ(-1, p.m_pLinkBits->m_Extra[0]);
}

TEST(ProgramBaseDefaults, StateTextsAreZerosButTheEighthAndEighteenth)
{
    CProgramBase p;
    for (int i = 0; i < STATE_TEXT_COUNT; ++i) {
        const size_t expected = (i == 7 || i == 17) ? 0 : STATE_TEXT_LENGTH - 1;
        EXPECT_EQ(expected, std::strlen(p.m_StateTexts[i])) << i;
    }
    EXPECT_EQ('0', p.m_StateTexts[0][198]);
}

TEST(ProgramBaseDefaults, MappingTablesAreEmptyUntilAnAddressIsSet)
{
    CProgramBase p;
    for (char table : {'$', '%', '&', '*'})
        EXPECT_TRUE(p.IsMappingTableEmpty(table)) << table;
    // The last byte of the last entry used here: a scan that stops early or looks at the first
    // octet alone would still call the table empty.
    p.m_NetOutputs[62].m_ip[3] = 9;
    EXPECT_FALSE(p.IsMappingTableEmpty('%'));
    EXPECT_TRUE(p.IsMappingTableEmpty('$'));
    p.m_NetAnalogOutputs[0].m_ip[0] = 10;
    // A character outside the four table codes must not be reported as empty once addresses are
    // set.
    EXPECT_FALSE(p.IsMappingTableEmpty('x'));
}

TEST(ProgramBaseDefaults, NetworkExtrasNeedAFirmwareAboveTheBrandThreshold)
{
    struct Case {
        const char* brand;
        // The sums keep the rounding of the float arithmetic, which need not match a literal such
        // as 1.28f. A threshold compared without care for this could put 1.27 or 1.28 on the wrong
        // side.
        float version;
        BOOL extras;
    };
    // Versions as the link computes them from their digits.
    const Case cases[] = {
        {"FUMA", 1 + 2 * 0.1f + 7 * 0.01f, FALSE}, {"FUMA", 1 + 2 * 0.1f + 8 * 0.01f, TRUE},
        {"FUMA", 1.3f, TRUE},                       {"FUMA", 0.5f, FALSE},
        {"TALVIR", 0 + 3 * 0.1f + 9 * 0.01f, FALSE}, {"TALVIR", 0.4f, TRUE},
        {"QO", 0.4f, FALSE},
    };
    CProgramBase p;
    for (const Case& c : cases) {
        // Lives for one row, so its scope ends before the next brand is set.
        BrandScope brand(c.brand);
        p.m_fFirmwareVersion = c.version;
        EXPECT_EQ(c.extras, p.HasNetworkExtras()) << c.brand << " " << c.version;
    }
}

TEST(ProgramBaseDefaults, DestroyingTheActiveStationClearsTheGlobal)
{
    // Held by pointer so that the destructor runs at reset(), while the global can still be
    // checked afterwards.
    auto p = std::make_unique<CProgramBase>();
    PublishActiveStation(p.get());
    p.reset();
    EXPECT_EQ(nullptr, g_pActiveProgram);
}

TEST(ProgramBaseDefaults, IpAddressTextParsing)
{
    struct Case {
        const char* text;
        BOOL ok;
        BYTE bytes[4];
    };
    const Case cases[] = {
        {"192.168.1.20", TRUE, {192, 168, 1, 20}}, {"255.255.255.0", TRUE, {255, 255, 255, 0}},
        {"256.1.1.1", FALSE, {0, 0, 0, 0}},        {"1.2.3", FALSE, {0, 0, 0, 0}},
        {"1.2.3.4x", FALSE, {0, 0, 0, 0}},         {"", FALSE, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Filled with nines to show that refused text clears all four bytes instead of leaving the
        // old address or a half-parsed one.
        BYTE out[4] = {9, 9, 9, 9};
        EXPECT_EQ(c.ok, ParseIpv4(c.text, out)) << c.text;
        EXPECT_EQ(0, std::memcmp(c.bytes, out, 4)) << c.text;
    }
}
