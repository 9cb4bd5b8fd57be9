// The HMI, PWM, shift register and I/O link pages of the FBD block editor,
// driven by key scripts: OK on the output's letter opens the page, Up and
// Down walk and step, OK stores one undo step, ESC drops the edit and then
// returns to the editor. What the keys set equals the same settings made
// through the diagram's edit door (fields, download frames, after reload).
#include "tests/fbd_model/FbdStationFixture.h"

#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdBlockEditor.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPage.h"
#include "tests/support/PanelKeyScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// A model with HMI, link, PWM and shift outputs.
const int kSeries = 0, kModel = 13;

class FbdSpecialPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fbd_station::UseProgramDirectory();
        Reset();
    }
    // Two new programs: the panel's and the diagram's.
    void Reset()
    {
        machine.reset();
        station.reset();
        panelProgram = std::make_unique<CFBDProgram>();
        viewProgram = std::make_unique<CFBDProgram>();
        Prepare(P());
        Prepare(V());
        station = std::make_unique<FbdPanelStation>(P());
        machine = std::make_unique<CPanelMachine>(*station);
        machine->Show();
    }
    static void Prepare(CFBDProgram& program)
    {
        program.m_nSeries = kSeries;
        program.m_nModel = kModel;
        program.m_nStationId = 10;
        program.LoadModelTables();
        program.ResetUndoHistory();
    }
    CFBDProgram& P() { return *panelProgram; }
    CFBDProgram& V() { return *viewProgram; }
    void Keys(const std::string& script) { PressKeys(*machine, script); }
    // The block editor on the first output of `type`, Up on its letter.
    void OpenPageOf(int type)
    {
        Keys("ESC OK");
        for (int i = 0; i < 12 && P().m_nEditorElementType != type; ++i)
            Keys("UP");
        ASSERT_EQ(type, P().m_nEditorElementType);
        Keys("OK");
        ASSERT_EQ(1, P().m_bEditorValuePage);
    }
    std::string Line(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c) {
            const int g = machine->Lcd().Cell(LCD_COLUMNS * line + c);
            text += g == LCD_GLYPH_COLON ? ':' : g == LCD_GLYPH_SEPARATOR ? '=' : LcdGlyphToChar(g);
        }
        return text;
    }
    const CItemBase& Shown() { return *P().m_ItemList.FindByName(P().m_strPanelElement); }
    int Int(const char* key, int index = 0) { return ParamInt(Shown(), key, index); }

    std::unique_ptr<CFBDProgram> panelProgram, viewProgram;
    std::unique_ptr<FbdPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
};

// Each page: opened from the editor, its cursor on the first field; a
// script of edits, each OK one undo step; the page shows what was stored;
// ESC back on the output's letter in the editor.
struct PageScript {
    int type;
    int entry;        // the cursor cell the page opens on
    const char* keys; // from the entry cell
    int stores;       // OKs that store a setting
    std::vector<std::pair<const char*, std::vector<int>>> fields; // key: values from index 0
    std::vector<std::pair<int, const char*>> lines;               // LCD line: its text from column 0
};

const PageScript kScripts[] = {
    {ELEM_HMI, 22, "SEL UP OK", 1, {{"mode", {1}}}, {{1, " Mode:2"}, {2, "No Display"}}},
    // Step 3's width typed as 00150, its period from V02 (SEL steps the
    // kind, Down counts a source up); step 1 stays as it was.
    {ELEM_PWM, 39,
     "UP SEL UP UP OK DOWN SEL RIGHT RIGHT UP RIGHT UP UP UP UP UP OK "
     "DOWN SEL SEL DOWN OK",
     2,
     {{"width", {0, 0, 150}}, {"widthSource", {0, 0, 0}}, {"period", {1, 1, 2}}, {"periodSource", {0, 0, 2}}},
     {{1, " SET 3"}, {2, " TP3=00150"}, {3, " TT3= V02"}}},
    // Q, Up: N (the run starts again at 01); first coil 03; five coils.
    {ELEM_SHIFT, 38, "SEL UP OK RIGHT SEL UP UP OK DOWN SEL DOWN DOWN DOWN OK", 3,
     {{"coilKind", {3}}, {"firstCoil", {3}}, {"coilCount", {5}}},
     {{2, " Type:N03"}, {3, "  Num:5"}}},
    // Receiving six M coils from M02 into W17-W22.
    {ELEM_LINK, 22, "SEL UP OK RIGHT SEL DOWN DOWN OK DOWN SEL UP UP UP UP OK RIGHT SEL UP OK RIGHT SEL UP UP OK", 5,
     {{"direction", {1}}, {"pointCount", {6}}, {"operandKind", {4}}, {"firstOperand", {2}}, {"firstWord", {17}}},
     {{1, " Mode:2 Num:6"}}},
};

TEST_F(FbdSpecialPagesTest, EachPagesKeysStoreItsSettingsOneUndoStepEach)
{
    for (const PageScript& s : kScripts) {
        SCOPED_TRACE(s.type);
        Reset();
        int modified = 0;
        P().m_onModified = [&] { ++modified; };
        const int before = P().m_nUndoPosition;
        OpenPageOf(s.type);
        EXPECT_EQ(before + 1, P().m_nUndoPosition) << "the output chosen in the menu placed, one step";
        EXPECT_EQ(s.entry, P().m_nPanelCursor);
        const int undo = P().m_nUndoPosition, marks = modified;
        Keys(s.keys);
        EXPECT_EQ(PANEL_EDIT_PAGE, P().m_nPanelEditState);
        EXPECT_EQ(undo + s.stores, P().m_nUndoPosition);
        EXPECT_EQ(marks + s.stores, modified);
        for (const auto& field : s.fields)
            for (size_t i = 0; i < field.second.size(); ++i)
                EXPECT_EQ(field.second[i], Int(field.first, int(i))) << field.first << "[" << i << "]";
        for (const auto& line : s.lines) {
            const std::string want = line.second;
            EXPECT_EQ(want, Line(line.first).substr(0, want.size()));
        }
        Keys("ESC");
        EXPECT_EQ(PANEL_PAGE_FBD_EDITOR, machine->PageId());
        EXPECT_EQ(0, P().m_bEditorValuePage);
        EXPECT_EQ(FBD_EDITOR_OUTPUT_CELL, P().m_nPanelCursor);
        EXPECT_EQ(Shown().m_strName.Left(3).GetString(), Line(2).substr(6, 3)) << "the output's box again";
    }
}

// ESC while a value is stepped stores nothing and shows the stored value.
TEST_F(FbdSpecialPagesTest, EscDropsTheSteppedValue)
{
    OpenPageOf(ELEM_LINK);
    const int undo = P().m_nUndoPosition;
    Keys("SEL UP");
    EXPECT_EQ(" Mode:2", Line(1).substr(0, 7)) << "the stepped value shows before it is stored";
    Keys("ESC");
    EXPECT_EQ(0, Int("direction"));
    EXPECT_EQ(" Mode:1", Line(1).substr(0, 7));
    EXPECT_EQ(undo, P().m_nUndoPosition);
    EXPECT_EQ(1, P().m_bEditorValuePage) << "the first ESC ends the edit only";
}

// A link's coil letter being stepped shows its run from 01 at once; ESC
// brings back the stored letter and first coil.
TEST_F(FbdSpecialPagesTest, LinkLetterSteppedShowsTheRunFromOne)
{
    OpenPageOf(ELEM_LINK);
    Keys("RIGHT SEL DOWN DOWN OK DOWN RIGHT SEL UP UP OK"); // six coils from 03
    ASSERT_EQ(3, Int("firstOperand"));
    Keys("LEFT SEL UP");
    EXPECT_EQ("X01", Line(2).substr(3, 3));
    Keys("ESC");
    EXPECT_EQ(3, Int("firstOperand"));
    EXPECT_EQ("I03", Line(2).substr(3, 3));
    Keys("SEL UP OK");
    EXPECT_EQ(1, Int("operandKind"));
    EXPECT_EQ(1, Int("firstOperand"));
}

// A sending link's stores keep its station's own W words (station 10: W17),
// as its dialog does.
TEST_F(FbdSpecialPagesTest, SendingLinkKeepsItsStationsWords)
{
    OpenPageOf(ELEM_LINK);
    ASSERT_EQ(0, Int("direction"));
    ASSERT_EQ(1, Int("firstWord"));
    Keys("RIGHT SEL DOWN OK");
    EXPECT_EQ(7, Int("pointCount"));
    EXPECT_EQ(17, Int("firstWord"));
    EXPECT_EQ("W17", Line(2).substr(7, 3));
}

// A PWM constant stays within 0-32767: a digit step past it is refused and
// the digit keeps its value.
TEST_F(FbdSpecialPagesTest, PwmDigitsRefuseValuesAbove32767)
{
    OpenPageOf(ELEM_PWM);
    Keys("LEFT LEFT SEL"); // line 2's first digit
    ASSERT_EQ(37, P().m_nPanelCursor);
    Keys("UP UP UP RIGHT UP UP RIGHT UP UP UP UP UP UP UP RIGHT UP UP UP UP UP UP RIGHT UP UP UP UP UP UP UP");
    EXPECT_EQ("32767", Line(2).substr(5, 5));
    Keys("UP");
    EXPECT_EQ("32767", Line(2).substr(5, 5)) << "32768 refused";
    Keys("LEFT LEFT LEFT LEFT UP");
    EXPECT_EQ("32767", Line(2).substr(5, 5)) << "42767 refused";
    Keys("DOWN DOWN DOWN DOWN");
    EXPECT_EQ("02767", Line(2).substr(5, 5));
    Keys("DOWN");
    EXPECT_EQ("02767", Line(2).substr(5, 5)) << "92767 refused";
    Keys("OK");
    EXPECT_EQ(2767, Int("width"));
}

// A PWM source's number: Up counts down and wraps from 01 to the last, Down
// counts up.
TEST_F(FbdSpecialPagesTest, PwmSourceNumberUpCountsDown)
{
    OpenPageOf(ELEM_PWM);
    Keys("SEL SEL");
    ASSERT_EQ("V01", Line(2).substr(6, 3));
    const int last = int(P().PanelOperandNames(ELEM_VINPUT).size());
    ASSERT_GT(last, 2);
    CString lastText;
    lastText.Format("V%.2X", unsigned(last));
    Keys("UP");
    EXPECT_EQ(lastText.GetString(), Line(2).substr(6, 3));
    Keys("DOWN DOWN");
    EXPECT_EQ("V02", Line(2).substr(6, 3));
}

// A PWM value naming a block the program lacks is refused with an 'x' and
// the edit goes on; naming one it has stores the block's number.
TEST_F(FbdSpecialPagesTest, PwmBlockSourceMustExist)
{
    OpenPageOf(ELEM_PWM);
    Keys("SEL"); // line 2: SEL steps constant, V, A, AT, AQ, block
    for (int i = 0; i < 6 && Line(2)[5] != 'B'; ++i)
        Keys("SEL");
    ASSERT_EQ("B001", Line(2).substr(5, 4));
    const int undo = P().m_nUndoPosition;
    Keys("OK");
    EXPECT_EQ(PANEL_EDIT_FIELD, P().m_nPanelEditState);
    EXPECT_EQ('x', Line(2)[11]);
    EXPECT_EQ(undo, P().m_nUndoPosition);

    CString block;
    ASSERT_TRUE(P().PanelInsertBlock(ELEM_OUTPUT, P().m_strPanelElement, 1, ELEM_AND, 0, block));
    ASSERT_EQ(CString("B001"), block);
    Keys("OK");
    EXPECT_EQ(PANEL_EDIT_PAGE, P().m_nPanelEditState);
    EXPECT_EQ(PWM_SOURCE_B, Int("widthSource"));
    EXPECT_EQ(1, Int("width"));
}

// The shift register's run stays within its letter's coils (Y: Y01-Y12):
// the first coil steps up to 13 - count, the count up to 13 - first coil,
// and the page's end follows the stepped value.
TEST_F(FbdSpecialPagesTest, ShiftRunStaysWithinItsCoils)
{
    OpenPageOf(ELEM_SHIFT);
    Keys("SEL DOWN OK"); // Q, Down: Y
    ASSERT_EQ(1, Int("coilKind"));
    ASSERT_EQ(8, Int("coilCount"));
    Keys("RIGHT SEL UP UP UP UP");
    EXPECT_EQ("05", Line(2).substr(7, 2));
    EXPECT_EQ("0C", Line(2).substr(11, 2)) << "Y05..Y0C";
    Keys("UP");
    EXPECT_EQ("01", Line(2).substr(7, 2)) << "Y06..Y0D does not fit";
    Keys("DOWN OK DOWN SEL UP OK"); // first Y05; the count after 8 wraps to 1
    EXPECT_EQ(5, Int("firstCoil"));
    EXPECT_EQ(1, Int("coilCount"));
    Keys("UP RIGHT SEL UP UP UP UP UP UP OK");
    EXPECT_EQ(11, Int("firstCoil"));
    Keys("DOWN SEL UP");
    EXPECT_EQ('2', Line(3)[6]);
    EXPECT_EQ("0C", Line(2).substr(11, 2));
    Keys("UP");
    EXPECT_EQ('1', Line(3)[6]) << "Y0B..Y0C is the longest run";
}

// The panel's settings equal the same settings made through the diagram's
// door, in the download frames too, and after save and reload.
TEST_F(FbdSpecialPagesTest, PageSettingsEqualTheDiagramsAndSurviveReload)
{
    for (const PageScript& s : kScripts) {
        SCOPED_TRACE(s.type);
        Reset();
        CItemBase* placed = nullptr;
        ASSERT_EQ(FBD_PLACE_DONE, V().PlaceElement(s.type, CPoint(100, 100), {}, &placed));
        const auto set = [&](CItemBase& e, BOOL, BOOL&) {
            for (const auto& field : s.fields)
                for (size_t i = 0; i < field.second.size(); ++i)
                    SetParamValue(e, field.first, field.second[i], int(i));
            return IDOK;
        };
        ASSERT_TRUE(V().EditParameters(V().m_ItemList.GetCount() - 1, set));

        OpenPageOf(s.type);
        Keys(s.keys);
        Keys("ESC ESC");
        ASSERT_EQ(V().m_ItemList.GetCount(), P().m_ItemList.GetCount());
        const CItemBase* mine = P().m_ItemList.FindByName(placed->m_strName);
        ASSERT_NE(nullptr, mine);
        EXPECT_TRUE(SameStoredFields(*placed, *mine));
        EXPECT_EQ(fbd_station::DownloadFrames(V()), fbd_station::DownloadFrames(P()));

        const std::string path = MakeTestDir("FbdSpecialPages") + "/panel.hxf";
        ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
        CFBDProgram reloaded;
        ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
        const CItemBase* back = reloaded.m_ItemList.FindByName(placed->m_strName);
        ASSERT_NE(nullptr, back);
        EXPECT_TRUE(SameStoredFields(*placed, *back));
        EXPECT_EQ(fbd_station::DownloadFrames(V()), fbd_station::DownloadFrames(reloaded));
    }
}

} // namespace

// An LG output, reached by Up past the shift output, has no look of its own:
// its page still shows its name and the box's right side, not a blank LCD.
TEST_F(FbdSpecialPagesTest, AnLgOutputsPageShowsItsName)
{
    Keys("ESC OK");
    for (int i = 0; i < 12 && P().m_nEditorElementType != ELEM_LG; ++i)
        Keys("UP");
    ASSERT_EQ(ELEM_LG, P().m_nEditorElementType);
    const std::string name = P().m_strEditorElement.Left(4).GetString();
    EXPECT_EQ(name, Line(0).substr(12, name.size()));
    EXPECT_NE(LCD_GLYPH_BLANK, machine->Lcd().Cell(LCD_COLUMNS * 2 + 11)) << "the box's output side";
}
