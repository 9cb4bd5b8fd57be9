// The shift register dialog: the bit counts a run may have, the start typed
// in overwrite mode and undone when the run would pass the kind's last coil.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/CShiftBlockDlg.h"

namespace {

using ShiftDialogTest = FbdDialogTest;

// The text check alone, without a dialog. An empty text and a lone 0 pass because they occur on
// the way to a number, but a complete "00" does not.
TEST(ShiftStart, StartsTheKindHas)
{
    // Starts are hexadecimal, and the rows show the last one of a kind: 08 for kind 0, 0C for kind
    // 1.
    const struct { const char* text; int kind; BOOL ok; } rows[] = {
        {"", 0, TRUE}, {"0", 0, TRUE}, {"00", 0, FALSE}, {"08", 0, TRUE}, {"09", 0, FALSE},
        {"0C", 1, TRUE}, {"0D", 1, FALSE}, {"3F", 2, TRUE}, {"40", 3, FALSE}, {"G", 2, FALSE}, {"123", 2, FALSE},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.ok, IsShiftStartText(r.text, r.kind)) << r.text << " kind " << r.kind;
}

TEST_F(ShiftDialogTest, RunStaysWithinTheKindAndGoesBackToTheBlock)
{
    CShift* shift = static_cast<CShift*>(Place(ELEM_SHIFT));
    shift->m_nCoilKind = 0;
    // The run covers coils 6, 7 and 8 and so ends on the last coil of kind 0. From 6 there is room
    // for 3 bits at most, which is what the list offers.
    shift->m_nFirstCoil = 6;
    shift->m_nCoilCount = 3;
    const CString name = shift->m_strName;
    ModalScript script;
    script.Dialog(IDD_FBD_SHIFT, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("1,2,3"), Items(d, IDC_SHIFT_BITS));
        EXPECT_EQ(CString("3"), Chosen(d, IDC_SHIFT_BITS));
        EXPECT_EQ(CString("06"), Text(d, IDC_SHIFT_START));
        // Three bits from 07 would end at 9, so the start goes back to 06. With two bits the run
        // ends at 8 and the same start is kept.
        Type(d, IDC_SHIFT_START, "07");
        EXPECT_EQ(CString("06"), Text(d, IDC_SHIFT_START));
        Choose(d, IDC_SHIFT_BITS, "2");
        Type(d, IDC_SHIFT_START, "07");
        EXPECT_EQ(CString("07"), Text(d, IDC_SHIFT_START));
        // Another kind sets the start back to 01 and widens the list, but the chosen count of 2
        // stays.
        Choose(d, IDC_SHIFT_KIND, "M");
        EXPECT_EQ(CString("01"), Text(d, IDC_SHIFT_START));
        EXPECT_EQ(CString("1,2,3,4,5,6,7,8"), Items(d, IDC_SHIFT_BITS));
        // Two bits from 3A end at 3B, still within this kind's 3F.
        Type(d, IDC_SHIFT_START, "3A");
        Type(d, IDC_SHIFT_SYMBOL, "conveyor");
        Screenshot(d, "fbd-dialog-shift");
    });
    EXPECT_EQ(IDOK, Edit(shift));
    EXPECT_EQ(2, shift->m_nCoilKind);
    EXPECT_EQ(0x3A, shift->m_nFirstCoil);
    EXPECT_EQ(2, shift->m_nCoilCount);
    EXPECT_EQ(CString("conveyor"), shift->m_strSymbol);
    EXPECT_EQ(name, shift->m_strName);
    const auto back = Reloaded("shift.mfb");
    const CShift* loaded = static_cast<const CShift*>(Named(*back, name));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(0x3A, loaded->m_nFirstCoil);
}

} // namespace
