// Ladder stations for tests: a program with every table filled (symbols and
// comments in Chinese and English), byte-image helpers for station files and
// a comparison of two programs by everything the station body carries.
// Header-only so that the ladder and app test executables both use it.
#pragma once

#include "DataPaths.h"
#include "ladder/CElemNote.h"
#include "ladder/CLadderProgram.h"
#include "link/AppGlobals.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace ladder_fixture {

// Model files from the build's program directory, and a brand whose model
// codes map back to their model on load.
inline void UseProgramDirectory()
{
    // Both values are global and nothing here restores them, so they hold for the tests that
    // follow in the same process.
    g_strProgramDir = FromOsPath(HX5_DATA_DIR);
    OverrideBrandWord("ZUL");
}

inline std::string ReadAll(const std::string& path)
{
    return ReadFileBytes(path);
}

inline void WriteAll(const std::string& path, const std::string& bytes)
{
    WriteFileBytes(path, bytes);
}

// The fixture files committed under tests/data/ladder.
inline std::string DataFile(const char* name)
{
    // Not __FILE__: a compiler cache may make that path relative to the
    // build, and tests run from another directory.
    return (std::filesystem::path(HX5_TEST_DATA_DIR) / "ladder" / name).string();
}

inline BOOL SaveStation(CLadderProgram& program, const std::string& path)
{
    CFile file;
    // modeCreate empties an existing file, so a path can be used again without bytes of a longer,
    // older station staying at its end. The file object ends with this function, before a caller
    // reads the path back.
    if (!file.Open(FromOsPath(path), CFile::modeCreate | CFile::modeWrite))
        return FALSE;
    return program.Save(&file);
}

inline int LoadStation(CLadderProgram& program, const std::string& path,
                       int context = LADDER_LOAD_OPENING)
{
    CFile file;
    // A file that cannot be opened gives the same code as a failed load, so a caller has one
    // result to check.
    if (!file.Open(FromOsPath(path), CFile::modeRead))
        return LADDER_LOAD_FAILED;
    return program.Load(&file, context);
}

inline void PutCell(CLadderProgram& p, int line, int cell, const char* four)
{
    std::memcpy(p.m_LadderText + line * p.m_nLineWidth + cell * 4, four, 4);
}

inline void PutCoil(CLadderProgram& p, int line, const char* four)
{
    std::memcpy(p.m_LadderText + line * p.m_nLineWidth + p.m_nLineWidth - 4, four, 4);
}

inline void SetText(char* field, int width, const CString& text)
{
    // The whole field is cleared first, so no earlier text stays behind the new one and byte
    // images compare equal. At most width - 1 bytes are copied, which leaves a terminating zero.
    std::memset(field, 0, width);
    std::memcpy(field, text.GetString(), std::min(text.GetLength(), width - 1));
}

// A station of the given series and layout with every table and setting
// filled with values other than the defaults.
inline std::unique_ptr<CLadderProgram> FullStation(int series = 0, int fiveContact = 0)
{
    // Series, layout and model are set before ApplyLayoutLimits; the loops below take the line
    // count and width that follow from them.
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = series;
    p->m_bFiveContact = fiveContact;
    p->SetModel(0, 3);
    p->ApplyLayoutLimits();
    const int lines = p->m_nLineCapacity;
    for (int line = 0; line < lines; ++line) {
        // The patterns have different periods: contacts change every 2 lines, coils every 3 and
        // attributes every 4. A shift by a few lines therefore shows in at least one of them.
        PutCell(*p, line, 0, line % 2 ? "i01-" : "Q05 ");
        PutCell(*p, line, 1, "----");
        PutCoil(*p, line, line % 3 ? " T0A" : "DR01");
        p->m_CellAttr[line * p->m_nLineWidth + 2] = char(line % 4 == 1 ? 3 : 0);
    }
    for (int r = 0; r < 12; ++r) {
        // Marks rows 0, 7, 14 and so on up to 77 as comment rows, with the text moving through the
        // four comment fields.
        p->m_RowFlags[r * 7] = 1;
        SetText(p->m_RowComments[r * 7][r % 4], LADDER_COMMENT_WIDTH,
                r % 2 ? Gbk("启动电机 motor start") : CString("Pump 3 interlock"));
    }
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t) {
        BYTE* area = p->BlockArea(EBlockTable(t));
        // Starts at 1, so byte 0 of each area keeps its value. Adding the table number makes the
        // same offset differ from one table to the next, which shows an area stored in another's
        // place.
        for (int i = 1; i < CLadderProgram::BlockAreaBytes(EBlockTable(t)); ++i)
            area[i] = BYTE(i * 7 + t);
    }
    for (int s = 0; s < LADDER_HMI_SCREEN_COUNT; ++s)
        for (int i = 0; i < HMI_SCREEN_CODES; ++i)
            p->m_HmiScreens[s].codes[i] = BYTE('A' + (s + i) % 26);
    // The key is a whole four-byte cell: a type letter before Q05 and T0A, none before DR01.
    // ExpectSameStation looks the symbols up by the short names.
    p->SetSymbolForCellText("QQ05", Gbk("主泵"));
    p->SetSymbolForCellText("TT0A", CString("Delay timer"));
    p->SetSymbolForCellText("DR01", Gbk("压力设定 set"));
    SetText(p->m_PrintTitle.title, 27, Gbk("水处理站"));
    SetText(p->m_PrintTitle.company, 21, "ACME Works");
    // Longer than the field on purpose: of the 60 letters SetText keeps 50 and ends the field with
    // a zero.
    SetText(p->m_PrintTitle.remark3, 51, CString('x', 60));
    for (int g = 0; g < USER_GLYPH_COUNT; ++g)
        for (int b = 0; b < GLYPH_BYTES; ++b)
            p->m_UserGlyphs[g][b] = BYTE(g + b);
    for (int i = 0; i < 3; ++i) {
        CSimRule rule;
        rule.m_nField1 = i + 1;
        rule.m_bAnd = i % 2;
        // Gives the rules 40, 41 and 42, so that a change of their order is seen by
        // ExpectSameStation, which compares this field.
        rule.m_nField7 = 40 + i;
        rule.m_strText2 = Gbk("规则");
        p->m_SimRules.push_back(rule);
    }
    // Indices 201 to 240 get values from 103 to 220, and the others are set to 0.
    for (int i = 0; i < LADDER_DR_COUNT + 15; ++i)
        p->m_RegisterValues[i] = i >= 201 && i <= 240 ? i * 3 - 500 : 0;
    p->m_nPassword = 0x12AB;
    p->m_nReservedFlag = 1;
    p->m_nCommentCounter = 42;
    p->m_nSysSetting1 = 3;
    p->m_nSysSetting5 = 77;
    p->m_nSysSetting14 = 9;
    p->m_nMenuLanguage = 4;
    p->m_nCharSet = 1;
    p->m_nRegisterType = 1;
    p->m_nSysSetting10 = 5;
    p->m_nSysSetting11 = 6;
    p->m_nDaylightSaving = 2;
    for (int i = 0; i < 5; ++i)
        p->m_DaylightRules[1][i] = i + 2;
    p->m_nNetSetting1 = 11;
    p->m_nNetSetting2 = 12;
    p->m_nNetSetting3 = 13;
    const BYTE ip[4] = {192, 168, 1, 20};
    std::memcpy(p->m_ipAddress, ip, 4);
    p->m_NetInputs[5].m_ip[3] = 9;
    p->m_NetInputs[5].m_strIp = "10.0.0.9";
    p->m_NetInputs[5].m_strText = Gbk("远程输入");
    p->m_NetAnalogOutputs[14].m_nType = 31;
    p->m_IpEntries[7].m_nValue = 8;
    p->m_IpEntries[7].m_strIp = "10.1.1.1";
    p->m_nNetMode = 2;
    p->m_mailUser.m_strServerIp = "10.2.2.2";
    p->m_mailUser.m_nPort = 25;
    p->m_mailUser.m_strSender = "plant@example.com";
    p->m_bMailUserDefined = 1;
    p->m_nNetworkRole = 2;
    p->m_mailUserUrl.m_nMode = 1;
    p->m_mailUserUrl.m_strUrl = "mail.example.com";
    p->m_mailUserUrl.m_nValue1 = 3;
    p->m_mailUserUrl.m_ResolvedAddresses = {"10.3.3.3", "10.3.3.4"};
    // The twelve comment rows marked above are shown in addition to the ladder lines.
    p->m_nRowCount = p->m_nLineCapacity + 12;
    // Comes last, when the text it counts operands in is complete.
    p->RecountUsedOperands();
    return p;
}

// The offset of the first byte where two images differ, -1 when equal:
// images are too large to print whole.
inline long FirstDifference(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return long(i);
    // When one image is the start of the other, the difference is at the shorter one's end: "AB"
    // and "ABC" give 2.
    return a.size() == b.size() ? -1 : long(n);
}

inline std::string Bytes(const void* data, size_t size)
{
    // The size is passed on, so zero bytes are part of the string and two images compare over
    // their full length.
    return std::string(static_cast<const char*>(data), size);
}

// Everything the station body of the series carries compares equal.
inline void ExpectSameStation(const CLadderProgram& a, const CLadderProgram& b)
{
    // The sizes come from the first station and cover just the part its series uses; bytes beyond
    // that are not compared.
    const int n = a.SeriesTextBytes();
    const int rows = a.SeriesRowCapacity();
    EXPECT_EQ(a.m_nSeries, b.m_nSeries);
    EXPECT_EQ(a.m_bFiveContact, b.m_bFiveContact);
    EXPECT_EQ(a.m_nModelCode, b.m_nModelCode);
    EXPECT_EQ(a.m_nPassword, b.m_nPassword);
    EXPECT_EQ(a.m_nCommentCounter, b.m_nCommentCounter);
    EXPECT_EQ(Bytes(a.m_VersionLine, 14), Bytes(b.m_VersionLine, 14));
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_LadderText, n), Bytes(b.m_LadderText, n)));
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_CellAttr, n), Bytes(b.m_CellAttr, n)));
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_RowFlags, rows), Bytes(b.m_RowFlags, rows)));
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_RowComments, sizeof a.m_RowComments[0] * rows),
                                  Bytes(b.m_RowComments, sizeof b.m_RowComments[0] * rows)));
    EXPECT_EQ(Bytes(&a.m_PrintTitle, sizeof a.m_PrintTitle), Bytes(&b.m_PrintTitle, sizeof b.m_PrintTitle));
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_HmiScreens, sizeof a.m_HmiScreens), Bytes(b.m_HmiScreens, sizeof b.m_HmiScreens)));
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_UserGlyphs, sizeof a.m_UserGlyphs), Bytes(b.m_UserGlyphs, sizeof b.m_UserGlyphs)));
    // M01 has no symbol in FullStation: it checks that a name without one is the same on both
    // sides.
    for (const char* name : {"Q05", "T0A", "DR01", "M01"})
        EXPECT_EQ(a.GetSymbols()->GetNote(name), b.GetSymbols()->GetNote(name)) << name;
    // Fatal, unlike the other checks: with fewer rules in b the loop would index past its end. The
    // checks after it are then skipped.
    ASSERT_EQ(a.m_SimRules.size(), b.m_SimRules.size());
    for (size_t i = 0; i < a.m_SimRules.size(); ++i) {
        EXPECT_EQ(a.m_SimRules[i].m_nField7, b.m_SimRules[i].m_nField7);
        EXPECT_EQ(a.m_SimRules[i].m_strText2, b.m_SimRules[i].m_strText2);
    }
    EXPECT_EQ(a.m_nMenuLanguage, b.m_nMenuLanguage);
    EXPECT_EQ(a.m_nSysSetting5, b.m_nSysSetting5);
    EXPECT_EQ(a.m_nDaylightSaving, b.m_nDaylightSaving);
    EXPECT_EQ(a.m_nRowCount, b.m_nRowCount);
    // Network fields are part of the comparison for this series alone, as the other series'
    // station body does not carry them.
    if (a.IsSeries3()) {
        EXPECT_EQ(Bytes(a.m_ipAddress, 4), Bytes(b.m_ipAddress, 4));
        EXPECT_EQ(a.m_NetInputs[5].m_strText, b.m_NetInputs[5].m_strText);
        EXPECT_EQ(a.m_mailUserUrl.m_ResolvedAddresses, b.m_mailUserUrl.m_ResolvedAddresses);
        EXPECT_EQ(a.m_nNetworkRole, b.m_nNetworkRole);
    }
}

// The stored areas of the block tables compare equal.
inline void ExpectSameTables(const CLadderProgram& a, const CLadderProgram& b, BOOL hx5)
{
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t) {
        // The three tables skipped here are not compared for HX4, so a test may fill them for both
        // series.
        if (!hx5 && (t == BLOCK_F || t == BLOCK_LG || t == BLOCK_NQ))
            continue;
        EBlockTable table = EBlockTable(t);
        int count = CLadderProgram::BlockRecordCount(table);
        // P records are compared over a fixed 56 bytes. The highest offset FullProgram sets is 54
        // after the leading byte, which is byte 55, the last one compared.
        int bytes = table == BLOCK_P ? 56 : CLadderProgram::BlockRecordBytes(table);
        // Records count from 1 up to and including count.
        for (int n = 1; n <= count; ++n)
            EXPECT_EQ(Bytes(a.BlockRecord(table, n), bytes), Bytes(b.BlockRecord(table, n), bytes))
                << "table " << t << " record " << n;
    }
}

} // namespace ladder_fixture
