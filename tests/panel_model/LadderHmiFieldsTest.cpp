// HMI fields of a ladder station's shown screen edited on the status
// screen through the panel machine: a data register's constant (its sign
// and five digits) and a comparator's value, stored on OK as one edit.
#include "tests/panel_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel/LadderPanelStation.h"
#include "panel/PanelStation.h"

#include <sstream>

namespace {

struct FieldScript {
    explicit FieldScript(const char* line0)
    {
        auto adapter = std::make_unique<LadderPanelStation>(p, [this] { ++modified; });
        adapter->m_pcClock = FixedClock;
        station = std::move(adapter);
        machine = std::make_unique<CPanelMachine>(*station);
        std::memcpy(p.m_HmiScreens[0].codes, line0, 16);
        p.m_StatusImage[STATUS_H] = 1;
        UpdateActiveHmiScreens(p);
    }
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name)
            machine->OnKey(PanelKeyFromName(name.c_str()));
    }
    std::string Line(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(machine->Lcd().Cell(LCD_COLUMNS * line + c));
        return text;
    }
    std::string Bytes(EBlockTable table, int first, int count)
    {
        std::string text;
        char hex[4];
        for (int k = 0; k < count; ++k) {
            std::snprintf(hex, sizeof hex, k ? " %02X" : "%02X", p.BlockRecord(table, 1)[first + k]);
            text += hex;
        }
        return text;
    }

    CLadderProgram p;
    std::unique_ptr<IPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
    int modified = 0;
};

TEST(LadderHmiFieldsTest, RegisterAndComparatorFieldsStoreWhatTheyShow)
{
    struct {
        const char* line0;
        EBlockTable table;
        std::vector<BYTE> record;
        int signedRegisters;
        const char* keys;
        const char* shown;   // line 0 before OK
        int first, count;    // the record bytes OK stores
        const char* stored;
    } rows[] = {
        // The units digit is the last of five after the sign column.
        {"\xF0" "D01 1          ", BLOCK_DR, {0x01, 0x00, 0x00, 0x12}, 0, "SEL SEL RIGHT RIGHT RIGHT RIGHT UP",
         " DR01= 00013    ", REGISTER_VALUE, 3, "00 00 13"},
        // Signed: Left from the first digit reaches the sign; Down swaps it.
        {"\xF0" "D01 1          ", BLOCK_DR, {0x01, 0x00, 0x00, 0x12}, 1, "SEL SEL LEFT DOWN",
         " DR01=-00012    ", REGISTER_VALUE, 3, "10 00 12"},
        // Unsigned: no sign stop; 60000 stepped past 65535 shows 0 there.
        {"\xF0" "D01 1          ", BLOCK_DR, {0x01, 0x06, 0x00, 0x00}, 0, "SEL SEL LEFT UP",
         " DR01= 00000    ", REGISTER_VALUE, 3, "00 00 00"},
        // A comparator's Ax constant (format 1): the high pair, then the low.
        {"\xF0G01 1          ", BLOCK_G, {0x01, 0x10, 0x00, 0x00, 0x34, 0x00, 0x12, 0x00}, 0,
         "SEL SEL RIGHT UP", " G01=13.34V x   ", CMP_AX_LOW, 3, "34 00 13"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        FieldScript s(row.line0);
        s.p.m_nRegisterType = row.signedRegisters;
        std::memcpy(s.p.BlockRecord(row.table, 1), row.record.data(), row.record.size());
        s.machine->Show();
        const int depth = s.p.m_UndoRing.m_nUndoDepth;
        s.Keys(row.keys);
        EXPECT_EQ(row.shown, s.Line(0));
        s.Keys("OK");
        EXPECT_EQ(row.stored, s.Bytes(row.table, row.first, row.count));
        EXPECT_EQ(depth + 1, s.p.m_UndoRing.m_nUndoDepth) << "one undo step";
        EXPECT_EQ(1, s.modified);
    }
}

} // namespace
