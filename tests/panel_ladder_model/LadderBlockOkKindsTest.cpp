// OK on the block pages of the timer, counter, clock switch, comparator,
// HMI, arithmetic, PID, MX, ramp, Modbus and filter blocks: after a key
// script the record equals what the instruction pages' codec writes for the
// edited value, in one undo step with the project marked modified, and no
// other block's record moves.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include <cstring>
#include <functional>

namespace {

// Runs a key script on one field of a block page and checks that OK stores exactly the bytes the
// codec functions produce for the edited value. Each table row carries two setters: one prepares
// the record before the page opens, the other is applied to a copy to give the expected bytes. The
// loop builds a fresh station per row, opens block 1, places the cursor, sends the keys, then
// compares the record with the copy. It also checks the edit state, the undo depth, the modified
// count and block 2's record.
typedef std::function<void(BYTE*)> Setter;

struct OkRow {
    const char* what;
    EBlockTable table;
    char prefix, letter;
    Setter before;   // the record as the page opens it
    int position;    // the field
    const char* keys;
    Setter expected; // the codec's change of the record for the edited value
};

// The six digits are packed in a local cell first because the record does not keep the three bytes
// together: the counter's two inputs lie between the second and the last.
void Preset(BYTE* r, int value)
{
    BYTE cell[3] = {0, 0, 0};
    SetPackedCellDigits(cell, 6, value);
    r[COUNTER_PRESET] = cell[0], r[COUNTER_PRESET + 1] = cell[1], r[COUNTER_PRESET_LAST] = cell[2];
}

TEST(LadderBlockOkTest, EveryKindStoresWhatItsInstructionPageStores)
{
    const OkRow rows[] = {
        {"timer time base 1 -> 2", BLOCK_T, ' ', 'T', [](BYTE* r) { r[1] = 0x11, r[4] = 'L', r[5] = 'o'; }, 18,
         "SEL UP OK", [](BYTE* r) { SetTimerTimeBase(r, 2); }},
        {"timer mode 2: its second input negated", BLOCK_T, ' ', 'T', [](BYTE* r) { r[1] = 0x21, r[4] = 'I', r[5] = 3; },
         48, "SEL SEL OK", [](BYTE* r) { r[TIMER_RESET] = 'i'; }},
        {"counter preset 100 -> 101", BLOCK_C, ' ', 'C',
         [](BYTE* r) { r[1] = 0x10, r[4] = 'I', r[5] = 1, r[6] = 'L', r[7] = 'o', Preset(r, 100); }, 42, "SEL UP OK",
         [](BYTE* r) { Preset(r, 101); }},
        {"counter reset Low -> I01", BLOCK_C, ' ', 'C',
         [](BYTE* r) { r[1] = 0x10, r[4] = 'I', r[5] = 1, r[6] = 'L', r[7] = 'o'; }, 48, "SEL SEL OK",
         [](BYTE* r) { r[COUNTER_RESET] = 'I', r[COUNTER_RESET + 1] = 1; }},
        {"counter direction input", BLOCK_C, ' ', 'C',
         [](BYTE* r) { r[1] = 0x10, r[4] = 'I', r[5] = 1, r[6] = 'L', r[7] = 'o'; }, 16, "SEL SEL OK",
         [](BYTE* r) { r[COUNTER_DIRECTION] = 'i'; }},
        {"counter mode 7: input I01 -> I02", BLOCK_C, ' ', 'C', [](BYTE* r) { r[1] = 0x71; }, 18, "SEL UP OK",
         [](BYTE* r) { r[COUNTER_MODE_INPUT] = 0x72; }},
        {"clock on weekday Monday -> Tuesday", BLOCK_R, ' ', 'R', [](BYTE* r) { r[1] = 0x10, r[2] = 1, r[3] = 5; }, 6,
         "SEL UP OK", [](BYTE* r) { r[RTC_ON_WEEKDAY] = 2; }},
        {"clock off weekday Saturday -> Sunday is 7", BLOCK_R, ' ', 'R',
         [](BYTE* r) { r[1] = 0x10, r[2] = 1, r[3] = 6; }, 9, "SEL UP OK", [](BYTE* r) { r[RTC_OFF_WEEKDAY] = 7; }},
        {"clock on minute", BLOCK_R, ' ', 'R', [](BYTE* r) { r[1] = 0x10, r[2] = 1, r[3] = 5, r[4] = 0x08, r[5] = 0x30; },
         41, "SEL UP OK", [](BYTE* r) { r[RTC_ON_MINUTE] = 0x31; }},
        {"clock off hour", BLOCK_R, ' ', 'R', [](BYTE* r) { r[1] = 0x10, r[2] = 1, r[3] = 5, r[6] = 0x17, r[7] = 0x45; },
         54, "SEL UP OK", [](BYTE* r) { r[RTC_OFF_HOUR] = 0x18; }},
        {"comparator threshold 12.34 -> 12.35", BLOCK_G, ' ', 'G', [](BYTE* r) { r[1] = 0x40, r[2] = 0x12, r[3] = 0x34; },
         57, "SEL UP OK", [](BYTE* r) { r[3] = 0x35; }},
        {"HMI display mode 1 -> 2", BLOCK_H, ' ', 'H', [](BYTE* r) { r[1] = 0x10; }, 4, "SEL UP OK",
         [](BYTE* r) { r[1] = 0x20; }},
        {"MD V2 5 -> 6", BLOCK_MD, 'M', 'D', [](BYTE* r) { SetNibbleCellConstant(r + ARITH_V2, 5); }, 41, "SEL UP OK",
         [](BYTE* r) { SetNibbleCellConstant(r + ARITH_V2, 6); }},
        {"MD V3 sign", BLOCK_MD, 'M', 'D', [](BYTE* r) { SetNibbleCellConstant(r + ARITH_V3, 42); }, 52, "SEL UP OK",
         [](BYTE* r) { SetNibbleCellConstant(r + ARITH_V3, -42); }},
        {"AS error coil none -> M01", BLOCK_AS, 'A', 'S', [](BYTE*) {}, 28, "SEL SEL OK",
         [](BYTE* r) { SetErrorCoilKind(r + ARITH_ERROR_COIL, ERROR_COIL_M); }},
        {"MX value 0 of 100 -> 101", BLOCK_MX, 'M', 'X', [](BYTE* r) { SetNibbleCellConstant(r + 2, 100); }, 9,
         "SEL UP OK", [](BYTE* r) { SetNibbleCellConstant(r + 2, 101); }},
        {"MX value 3 on line 3", BLOCK_MX, 'M', 'X', [](BYTE* r) { SetNibbleCellConstant(r + 11, 7); }, 57,
         "SEL UP OK", [](BYTE* r) { SetNibbleCellConstant(r + 11, 8); }},
        {"MX first select input", BLOCK_MX, 'M', 'X', [](BYTE* r) { r[14] = 'I', r[15] = 1, r[16] = 'I', r[17] = 2; },
         16, "SEL SEL OK", [](BYTE* r) { r[14] = 'i'; }},
        {"PI first value", BLOCK_PI, 'P', 'I', [](BYTE* r) { SetNibbleCellConstant(r + 2, 7); }, 25, "SEL UP OK",
         [](BYTE* r) { SetNibbleCellConstant(r + 2, 8); }},
        {"PI error coil none -> M01", BLOCK_PI, 'P', 'I', [](BYTE*) {}, 28, "SEL SEL OK",
         [](BYTE* r) { SetErrorCoilKind(r + 20, ERROR_COIL_M); }},
        {"AR first sheet, line 1", BLOCK_AR, 'A', 'R', [](BYTE* r) { r[1] = 0x10, SetNibbleCellConstant(r + 2, 3); }, 25,
         "SEL UP OK", [](BYTE* r) { SetNibbleCellConstant(r + 2, 4); }},
        {"AR error coil none -> M01", BLOCK_AR, 'A', 'R', [](BYTE* r) { r[1] = 0x10; }, 28, "SEL SEL OK",
         [](BYTE* r) { SetErrorCoilKind(r + RAMP_ERROR_COIL, ERROR_COIL_M); }},
        {"MU slave ID 19 -> 1A", BLOCK_MU, 'M', 'U', [](BYTE* r) { r[1] = 0x11, SetMuSlaveId(r, 0x19); }, 24,
         "SEL UP OK", [](BYTE* r) { SetMuSlaveId(r, 0x1A); }},
        {"MU address 04D2 -> 04D3", BLOCK_MU, 'M', 'U', [](BYTE* r) { r[1] = 0x11, SetMuAddressConstant(r, 0x04D2); },
         40, "SEL UP OK", [](BYTE* r) { SetMuAddressConstant(r, 0x04D3); }},
        {"MU address to DR01", BLOCK_MU, 'M', 'U', [](BYTE* r) { r[1] = 0x11, SetMuAddressConstant(r, 0x04D2); }, 37,
         "SEL SEL OK", [](BYTE* r) { r[MU_ADDRESS] = MU_ADDRESS_IN_REGISTER, r[MU_ADDRESS + 1] = 1, r[MU_ADDRESS + 2] = 0; }},
        {"filter rate 1 -> 2", BLOCK_F, ' ', 'F', [](BYTE* r) { r[1] = 0x11; }, 18, "SEL UP OK",
         [](BYTE* r) { r[FILTER_MODE_RATE] = 0x12; }},
        {"filter second parameter", BLOCK_F, ' ', 'F', [](BYTE* r) { r[1] = 0x21, SetPackedCellDigits(r + FILTER_SN, 4, 5); },
         56, "SEL UP OK", [](BYTE* r) { SetPackedCellDigits(r + FILTER_SN, 4, 6); }},
        // SEL switches a value to a reference, the first kind numbered 01.
        {"AS V1 -5 -> V01", BLOCK_AS, 'A', 'S', [](BYTE* r) { SetNibbleCellConstant(r + ARITH_V1, -5); }, 21,
         "SEL SEL OK", [](BYTE* r) { r[ARITH_V1] = 0x20, r[ARITH_V1 + 1] = 1, r[ARITH_V1 + 2] = 0; }},
        {"comparator input 1 -> A01", BLOCK_G, ' ', 'G', [](BYTE* r) { r[1] = 0x10, r[CMP_AX_HIGH] = 0x12; }, 21,
         "SEL SEL SEL OK", [](BYTE* r) { r[CMP_AX_HIGH] = 0xF3, r[CMP_AX_LOW] = 1; }},
        {"AR error coil M01 -> N01", BLOCK_AR, 'A', 'R',
         [](BYTE* r) { r[1] = 0x10, SetErrorCoilKind(r + RAMP_ERROR_COIL, ERROR_COIL_M); }, 29, "SEL SEL OK",
         [](BYTE* r) { r[RAMP_ERROR_COIL] = 2; }},
    };
    for (const OkRow& row : rows) {
        // A new station for each row keeps edits, undo steps and the modified count of one row out
        // of the next.
        LadderBlockStation s;
        // This pointer is read again after the keys, so it must still address the program's own
        // record then, not a copy.
        BYTE* r = s.Record(row.table, 1);
        // Written straight into the program, before the page opens and before the undo depth is
        // read, so the preparation does not count as an edit.
        row.before(r);
        // How many bytes to compare, chosen to reach the last field a row of that kind edits: PI's
        // error coil starts at byte 20, and the MX selector inputs end at byte 17.
        const size_t size = row.table == BLOCK_AR || row.table == BLOCK_PI ? 30
                            : row.table == BLOCK_MX || row.table == BLOCK_AS || row.table == BLOCK_MD ? 20
                                                                                                        : 10;
        // Copied after the preparation and before any key. The codec then changes just the edited
        // field in the copy, so the comparison also catches a stray change in the neighbouring
        // bytes.
        std::vector<BYTE> expected(r, r + size);
        row.expected(expected.data());
        // Block 2's bytes before the edit; a store that used the wrong record number would show up
        // here.
        std::vector<BYTE> second(s.Record(row.table, 2), s.Record(row.table, 2) + size);
        s.Open(row.prefix, row.letter, 1);
        // Must follow Open, which places the cursor itself when it draws the page.
        s.Put(row.position);
        // Read after Open, so that the difference below measures the key script alone.
        const int depth = s.p->m_UndoRing.m_nUndoDepth;
        s.Keys(row.keys);
        // Comparing byte by byte names the offset that differs, which points to the wrong field
        // directly.
        for (size_t i = 0; i < size; ++i)
            EXPECT_EQ(int(expected[i]), int(r[i])) << row.what << ": byte " << i;
        // After OK the panel must have left field editing and be back at moving around the page.
        EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState) << row.what;
        EXPECT_EQ(depth + 1, s.p->m_UndoRing.m_nUndoDepth) << row.what << ": one undo step";
        // The station's callback counts the notifications. How many one OK sends is left open; at
        // least one is required.
        EXPECT_GT(s.modified, 0) << row.what;
        EXPECT_EQ(0, std::memcmp(second.data(), s.Record(row.table, 2), size)) << row.what << ": block 2 untouched";
    }
}

} // namespace
