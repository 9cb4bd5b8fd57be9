// Operand names built from ladder cells and their symbol look-ups, the
// empty-row test, the used-operand legends and free cells, the used-block
// tables and the purge of HMI/Text fields whose blocks are gone.
#include "tests/ladder_model/LadderFixture.h"
#include "ladder/CoilRecords.h"

#include <gtest/gtest.h>

using namespace ladder_fixture;

namespace {

class LadderSymbolsTest : public ::testing::Test {
protected:
    // Gives each test a new program whose symbols read "sym " plus the operand's name, so a
    // look-up that lands on the wrong operand returns a visibly different text.
    void SetUp() override
    {
        UseProgramDirectory();
        m_p = std::make_unique<CLadderProgram>();
        for (const char* name : {"QQ01", "RR05", "DR0A", "LG03", "GG03", "MD02", "MU04", "PI01",
                                 "II01", "AS07", "AR07", "MX02", "FF06", "SS01", "MM0A", "TT1F"})
            m_p->SetSymbolForCellText(name, CString("sym ") + name);
    }
    CString Sym(const char* code) { return CString("sym ") + code; }
    std::unique_ptr<CLadderProgram> m_p;
};

TEST_F(LadderSymbolsTest, SymbolAtTextOffsetByCellAndPrefix)
{
    CLadderProgram& p = *m_p;
    PutCell(p, 0, 0, "Q01 ");
    PutCell(p, 0, 1, "q01 ");
    PutCoil(p, 0, "M0A ");
    // Replaces the M0A just written in the same coil cell, so offset 13 must give the symbol of
    // DR0A.
    PutCoil(p, 0, "DR0A");
    PutCell(p, 1, 0, "R05 ");
    PutCoil(p, 1, "LG03");
    PutCoil(p, 2, "MD02");
    PutCoil(p, 3, "MU04");
    PutCoil(p, 4, "Mu04");
    PutCoil(p, 5, " D01");
    PutCell(p, 5, 0, "W01 ");
    struct Row { int offset; CString symbol; };
    const Row rows[] = {
        {0, Sym("QQ01")},         {4, Sym("QQ01")},         {13, Sym("DR0A")},
        {16, Sym("RR05")},        {16 + 13, Sym("LG03")},   {32 + 13, Sym("MD02")},
        {48 + 13, Sym("MU04")},   {64 + 13, CString()},     {80 + 13, CString()},
        {80, CString()},          {-1, CString()},          {LADDER_TEXT_BYTES - 1, CString()},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.symbol, p.GetSymbolAt(row.offset)) << row.offset;
}

TEST_F(LadderSymbolsTest, CellTextAndKindLookups)
{
    CLadderProgram& p = *m_p;
    EXPECT_EQ(Sym("DR0A"), p.GetCellTextSymbol("DR0A"));
    EXPECT_EQ(Sym("GG03"), p.GetCellTextSymbol("LG03")); // G is always G here
    // F06 does have a symbol, as the look-up by kind 35 below shows, but this cell-text form does
    // not reach it.
    EXPECT_EQ(CString(), p.GetCellTextSymbol(" F06"));
    EXPECT_EQ(Sym("PI01"), p.GetCellTextSymbol("PI01"));
    EXPECT_EQ(Sym("II01"), p.GetCellTextSymbol(" I01"));
    EXPECT_EQ(Sym("AR07"), p.GetCellTextSymbol("AR07"));
    EXPECT_EQ(Sym("AS07"), p.GetCellTextSymbol("AS07"));
    EXPECT_EQ(Sym("SS01"), p.GetCellTextSymbol(" S01"));
    // The second argument is the operand number less one, and names carry the number in
    // hexadecimal: DR0A is number 10, index 9, and TT1F is number 31, index 30.
    EXPECT_EQ(Sym("DR0A"), p.GetOperandSymbol(31, 9));
    EXPECT_EQ(Sym("TT1F"), p.GetOperandSymbol(7, 30));
    EXPECT_EQ(Sym("MX02"), p.GetOperandSymbol(23, 1));
    EXPECT_EQ(Sym("FF06"), p.GetOperandSymbol(35, 5));
    EXPECT_EQ(CString(), p.GetOperandSymbol(11, 0));
    EXPECT_EQ(CString(), p.GetOperandSymbol(27, 0));
}

TEST_F(LadderSymbolsTest, SettingAnEmptySymbolRemovesIt)
{
    CLadderProgram& p = *m_p;
    p.SetSymbolForCellText("QQ01", Gbk("主泵"));
    EXPECT_EQ(Gbk("主泵"), p.GetOperandSymbol(4, 0));
    p.SetSymbolForCellText("QQ01", CString());
    EXPECT_EQ(CString(), p.GetOperandSymbol(4, 0));
    // Looks past the look-up function into the Q list itself, which must still exist with the note
    // at index 0 empty.
    EXPECT_EQ(CString(), p.GetSymbols()->FindList(NOTE_Q)->GetNote(0));
}

TEST_F(LadderSymbolsTest, EmptyRows)
{
    CLadderProgram& p = *m_p;
    p.m_RowFlags[1] = 1;
    p.m_CellAttr[2 * 16 + 2] = 3; // row 3 is line 2
    p.m_CellAttr[3 * 16 + 2] = 1;
    PutCell(p, 4, 2, "    ");
    p.m_LadderText[5 * 16 + 14] = '1';
    EXPECT_TRUE(p.IsRowEmpty(0));
    // Row 1 counts as filled by its flag alone. Row 3 is filled by attribute 3, while attribute 1
    // leaves row 4 empty, and row numbers out of range answer false.
    EXPECT_FALSE(p.IsRowEmpty(1));
    EXPECT_FALSE(p.IsRowEmpty(3));
    EXPECT_TRUE(p.IsRowEmpty(4));
    EXPECT_FALSE(p.IsRowEmpty(6));
    EXPECT_FALSE(p.IsRowEmpty(-1));
    EXPECT_FALSE(p.IsRowEmpty(LADDER_MAX_ROWS));
}

TEST_F(LadderSymbolsTest, RecountMarksLegendsAndFreeCells)
{
    CLadderProgram& p = *m_p;
    PutCoil(p, 0, " Q05");
    p.RecountUsedOperands();
    // A legend keeps an operand's mark at its number plus one, so Q05 is at index 6 and, below,
    // PT0E and PT0F are at 15 and 16.
    EXPECT_EQ('*', p.m_UsedLegend[3][6]);
    EXPECT_EQ(14, p.m_UsedLegend[3].GetLength());
    // Each of the 600 lines has four cells, three contacts and a coil, and one of the 2400 is now
    // taken.
    EXPECT_EQ(600 * 4 - 1, p.m_nFreeCells);

    PutCoil(p, 1, "PT0F");
    PutCoil(p, 2, "PT0E");
    PutCell(p, 3, 0, "r05 ");
    PutCoil(p, 2, "PT0E");
    PutCoil(p, 3, " H03");
    PutCoil(p, 4, " P01");
    PutCoil(p, 5, "DR01");
    PutCell(p, 5, 1, "D01 ");
    PutCell(p, 6, 0, "---3");
    p.RecountUsedOperands();
    const CString& t = p.m_UsedLegend[6];
    EXPECT_EQ('*', t[15]);
    EXPECT_EQ('*', t[16]);
    EXPECT_EQ(' ', t[17]);
    EXPECT_EQ('*', p.m_UsedLegend[8][6]); // R05 from a contact
    // This table is indexed by the number less one, so H03 is entry 2.
    EXPECT_EQ(1, p.m_HmiUsed[2]);
    EXPECT_EQ('*', p.m_UsedLegend[3][13]); // P01 marks the Q legend's last place
    EXPECT_EQ(1, p.m_nUsedRegisters);      // the DR coil is not a D operand
    // Nine cells are filled: seven coils or contacts with operands from before, D01 and the plain
    // connection "---3". PT0E was written twice into the same cell and counts once.
    EXPECT_EQ(600 * 4 - 9, p.m_nFreeCells);
}

TEST_F(LadderSymbolsTest, UsedBlocksFromCoils)
{
    CLadderProgram& p = *m_p;
    PutCoil(p, 0, "PT03");
    PutCoil(p, 1, " S02");
    PutCoil(p, 2, " S05");
    PutCoil(p, 3, "LG04");
    PutCoil(p, 4, " F06");
    PutCoil(p, 5, "DRF0");
    PutCoil(p, 6, "MU0F");
    p.MarkUsedBlocks();
    // PT03 marks its own timer number and the next one. These tables are indexed by the number
    // itself, so DRF0 is entry 240.
    EXPECT_EQ(1, p.m_UsedT[3]);
    EXPECT_EQ(1, p.m_UsedT[4]);
    // All S blocks share one flag, whatever their numbers.
    EXPECT_EQ(1, p.m_bUsedS);
    EXPECT_EQ(1, p.m_UsedLG[4]);
    EXPECT_EQ(0, p.m_UsedG[4]);
    EXPECT_EQ(1, p.m_UsedF[6]);
    EXPECT_EQ(1, p.m_UsedDR[240]);
    EXPECT_EQ(1, p.m_UsedMU[15]);

    CLadderProgram five;
    five.m_bFiveContact = 1;
    five.ApplyLayoutLimits();
    PutCoil(five, 0, "LG04");
    PutCoil(five, 1, " F06");
    // With five contacts an LG coil is entered in the G table and F coils are passed over, so this
    // old mark has to outlast the call.
    five.m_UsedF[2] = 1; // neither cleared nor set in this layout
    five.MarkUsedBlocks();
    EXPECT_EQ(1, five.m_UsedG[4]);
    EXPECT_EQ(0, five.m_UsedLG[4]);
    EXPECT_EQ(0, five.m_UsedF[6]);
    EXPECT_EQ(1, five.m_UsedF[2]);
}

// Blanks the whole 16-byte row first, so a short text leaves nothing of an earlier one behind it,
// and cuts longer texts at the row's end.
void PutRow(CLadderProgram& p, int screen, int row, const std::string& codes)
{
    BYTE* at = p.m_HmiScreens[screen].codes + row * 16;
    std::memset(at, ' ', 16);
    std::memcpy(at, codes.data(), std::min<size_t>(codes.size(), 16));
}

std::string Row(const CLadderProgram& p, int screen, int row)
{
    return Bytes(p.m_HmiScreens[screen].codes + row * 16, 16);
}

TEST_F(LadderSymbolsTest, PurgeBlanksFieldsOfRemovedOrChangedBlocks)
{
    CLadderProgram& p = *m_p;
    const std::string blank(16, ' ');
    PutCoil(p, 0, " T05");
    PutCoil(p, 1, " C02");
    PutCoil(p, 2, " C03");
    PutCoil(p, 3, " G01");
    p.BlockRecord(BLOCK_C, 2)[COUNTER_MODE_INPUT] = 0x81; // mode 8, input I1
    p.BlockRecord(BLOCK_C, 3)[COUNTER_MODE_INPUT] = 0x31;
    p.BlockRecord(BLOCK_G, 1)[CMP_MODE_BASE] = 0x41;
    PutRow(p, 1, 0, "\xF0T05 1");
    PutRow(p, 1, 1, "\xF0R02 1");
    PutRow(p, 1, 2, "\xF0R01 1");
    PutRow(p, 1, 3, "\xF1" "C03 2");
    // The literal is broken after \xF2 because the C that follows is a hexadecimal digit and would
    // become part of the escape.
    PutRow(p, 2, 0, "ab\xF2" "C02##cd\xF2" "C03##");
    PutRow(p, 2, 1, "\xF2T06#x\xF2G01#");
    PutRow(p, 2, 2, "\xF0G01 2");
    PutRow(p, 2, 3, "\xF0T0Z 1"); // a number no timer has
    p.PurgeHmiReferences();
    EXPECT_EQ(std::string("\xF0T05 1") + std::string(10, ' '), Row(p, 1, 0));
    EXPECT_EQ(blank, Row(p, 1, 1));
    EXPECT_EQ(blank, Row(p, 1, 2)); // every R row field of the screen goes
    EXPECT_EQ(blank, Row(p, 1, 3)); // counter not in mode 8, selector 2
    // C02 is in mode 8 and loses just its ## places while its name stays; C03 is in mode 3 and
    // keeps the whole field.
    EXPECT_EQ(std::string("ab\xF2" "C02  cd\xF2" "C03##"), Row(p, 2, 0));
    // T06 has no coil, so its five bytes are blanked where they stand. The x and the G01 field
    // keep their columns.
    EXPECT_EQ(std::string("     x\xF2G01#") + std::string(5, ' '), Row(p, 2, 1));
    EXPECT_EQ(blank, Row(p, 2, 2));
    EXPECT_EQ(blank, Row(p, 2, 3));

    PutCoil(p, 0, "    ");
    // The test does not call MarkUsedBlocks after removing the T05 coil: the purge has to work out
    // the used blocks again itself before it judges the fields.
    p.PurgeHmiReferences();
    EXPECT_EQ(0, p.m_UsedT[5]);
    EXPECT_EQ(blank, Row(p, 1, 0));
}

} // namespace
