// The view's path to the counter, register and link pages: a double-click on
// the coil opens the editor on its page, the page's changes go into the
// station's tables on OK and survive a save and load.
#include "tests/ladder_editor/EditorFixture.h"

#include "ladder/CoilRecords.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/ladder_model/LadderFixture.h"

#include <cstring>
#include <functional>

namespace {

class BlockCoilViewTest : public EditorFixture {
protected:
    int CoilColumn() const { return program->m_nLineWidth / 2 - 2; }

    // Double-clicks the coil of a line; the editor opens on `kind`'s page.
    void Edit(int line, int kind, std::function<void(CInstructionPage&)> action)
    {
        ModalScript script;
        script.Dialog(IDD_CONTACT_COIL, IDOK, [kind, action](CDialog& d) {
            EXPECT_EQ(kind, static_cast<CContactCoilDlg&>(d).m_nKind);
            action(ShownPage(d));
        });
        DoubleClick(CoilColumn(), line);
        EXPECT_EQ(1u, script.dialogsShown.size());
    }
};

TEST_F(BlockCoilViewTest, CounterRegisterAndLinkCoilsAreEditedSavedAndLoaded)
{
    Open();
    program->m_nModelCode |= 0x20;  // a model with I/O link blocks
    ladder_fixture::PutCoil(*program, 0, " C03");
    ladder_fixture::PutCoil(*program, 1, "DR05");
    ladder_fixture::PutCoil(*program, 2, " L02");
    view->RefreshKeepScroll();
    Edit(0, OPKIND_C, [](CInstructionPage& page) {
        EXPECT_EQ(CString("03"), ChosenItem(page, IDC_ELEMENT_NUMBER));
        ChooseItem(page, IDC_C_MODE, "2");
        page.SetDlgItemText(IDC_C_PRESET, "250");
    });
    Edit(1, OPKIND_DR, [](CInstructionPage& page) { page.SetDlgItemText(IDC_DR_DECIMAL, "1234"); });
    Edit(2, OPKIND_L, [](CInstructionPage& page) { ChooseItem(page, IDC_L_MODE, "2"); });

    const BYTE counter[] = {0x83, 0x20, 0x00, 0x02, 'L', 'o', 'L', 'o', 0x50};
    EXPECT_EQ(0, std::memcmp(program->BlockRecord(BLOCK_C, 3), counter, sizeof counter));
    EXPECT_EQ(1234, NibbleCellConstant(program->BlockRecord(BLOCK_DR, 5) + REGISTER_VALUE));
    EXPECT_EQ(LINK_MODE_RECEIVE, LinkMode(program->BlockRecord(BLOCK_L, 2)));

    const std::string path = (TestDir() / "block-coils.lad").string();
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    loaded.m_nSeries = program->m_nSeries;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    for (EBlockTable table : {BLOCK_C, BLOCK_DR, BLOCK_L})
        EXPECT_EQ(0, std::memcmp(loaded.BlockArea(table), program->BlockArea(table), CLadderProgram::BlockAreaBytes(table)))
            << table;
    EXPECT_EQ(0, std::memcmp(loaded.m_LadderText, program->m_LadderText, 3 * program->m_nLineWidth));
}

} // namespace
