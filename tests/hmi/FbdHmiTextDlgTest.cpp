// The FBD HMI/Text editor through the station's HMI/Text command and an H
// block's double-click: typing, palette glyphs and block fields written into
// the H blocks on OK (with an undo step and the modified project), the
// phone screen rules and OK's refusal, closing with and without a question,
// and the preview at chosen pixels.
#include "app/CHX5Doc.h"
#include "app/CMainFrame.h"
#include "fbd/AllElements.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "hmi/CChineseInputDlg.h"
#include "hmi/CFBDHMITextDlg.h"
#include "hmi/HmiPreview.h"
#include "link/AppGlobals.h"
#include "link/BuiltinGlyphs.h"
#include "link/MenuGlyphs.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CFile.h"
#include "platform/GuiInput.h"
#include "platform/ImageFile.h"
#include "tests/app/AppFixture.h"
#include "tests/hmi/ChineseLocale.h"
#include "tests/hmi/PreviewCellClicks.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Drives the FBD text editor through scripted modals and checks what reaches the H blocks. A test
// adds blocks to the program's item list, queues the dialog actions and message-box answers in a
// ModalScript, then sends the command that opens the editor. Inside the action the helpers click,
// type and pick rows, and Codes reads the editor's working copy; after the command Bytes reads
// what was stored in a block. The program and block pointers belong to the open project, so tests
// that save and reopen it fetch them again.
class FbdHmiTextDlgTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The locale comes first so that the base fixture starts under it, and TearDown undoes the
        // steps in the reverse order.
        m_locale.Enter();
        AppFixture::SetUp();
        NewProject();
        AddStation(STATION_FBD, "fbd");
        ASSERT_TRUE(frame->SelectStation(1));
        view = frame->m_pFbdFrame->GetFbdView();
        program = frame->GetDocument()->GetCurrentFbdProgram();
        ASSERT_TRUE(view && program);
        ASSERT_TRUE(app->OpenGlyphFont());
        LoadBuiltinGlyphs();
    }

    void TearDown() override
    {
        // TearDown also runs after a SetUp that stopped early; with no font opened the pointer is
        // null and delete does nothing. It is nulled below so that no later test reaches the
        // deleted file.
        delete g_pGlyphFontFile;
        g_pGlyphFontFile = nullptr;
        AppFixture::TearDown();
        m_locale.Leave();
    }

    template <class T>
    T& Add(int type, const char* name, CPoint at = CPoint(100, 100))
    {
        // The cast is not checked: T has to be the class CreateElement makes for this type. The
        // returned reference is the very object put in the list, so a test can go on setting its
        // fields.
        auto* e = static_cast<T*>(CFBDProgram::CreateElement(type));
        e->m_strName = name;
        e->m_ptPos = at;
        program->m_ItemList.Add(e);
        return *e;
    }

    // The number is apart from the name: the timer named B003 with number 3 appears in screen
    // fields as T03.
    CTimer& Timer(const char* name, int number, int mode)
    {
        CTimer& t = Add<CTimer>(ELEM_TIMER, name);
        t.m_nNumber = number;
        t.m_nMode = mode;
        return t;
    }

    CHMI& Screen(const char* name) { return Add<CHMI>(ELEM_HMI, name); }

    static CFBDHMITextDlg& Hmi(CDialog& d) { return static_cast<CFBDHMITextDlg&>(d); }
    static CHmiScreenEdit& Edit(CDialog& d) { return *Hmi(d).Edit(); }
    // Sends just the notification and leaves a check box's state alone, so tests call SetCheck
    // before clicking one.
    static void Click(CDialog& d, int id) { d.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    // The scripted modal shown on screen, as a real run shows it, so that
    // its lists lay out their rows.
    static void Shown(CDialog& d)
    {
        d.ShowWindow(SW_SHOW);
        AfxPumpMessages();
    }
    static void ClickAt(CDialog& d, const CRect& r) { SimulateMouse(&d, WM_LBUTTONDOWN, r.CenterPoint()); }
    // Each pair is a key and its modifier flags: {'A', MK_SHIFT} types A and {'B', 0} types b.
    // They go to the screen combo box.
    static void Keys(CDialog& d, std::initializer_list<std::pair<UINT, UINT>> keys)
    {
        for (const auto& k : keys)
            SimulateKey(d.GetDlgItem(IDC_FBD_HMI_SCREEN), k.first, k.second);
    }
    // A click on a row of the block list (1118) or the parameter list (1131).
    static CListCtrl* List(CDialog& d, int listId)
    {
        return listId == IDC_FBD_HMI_BLOCKS ? &Hmi(d).m_blockList : &Hmi(d).m_paramList;
    }
    static void ClickRow(CDialog& d, int listId, int row)
    {
        CListCtrl* list = List(d, listId);
        AfxPumpMessages(); // rows refilled a moment ago are laid out
        CRect r;
        ASSERT_TRUE(list->GetItemRect(row, &r)) << "row " << row << " of list " << listId;
        SimulateMouse(list, WM_LBUTTONDOWN, r.CenterPoint());
    }
    static CString RowText(CDialog& d, int listId, int row)
    {
        return List(d, listId)->GetItemText(row, 0);
    }
    static void ChooseScreen(CDialog& d, int index)
    {
        // SetCurSel sends no CBN_SELCHANGE by itself, so the notification is sent by hand. The
        // index is the place in the combo, not the block's number: with H01, H05 and H15, index 1
        // is H05.
        static_cast<CComboBox*>(d.GetDlgItem(IDC_FBD_HMI_SCREEN))->SetCurSel(index);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_FBD_HMI_SCREEN, CBN_SELCHANGE), 0);
    }
    static std::string Codes(CDialog& d, int from, int count)
    {
        // Reads the current screen as edited so far, before OK stores it; from + count must stay
        // within its 64 cells.
        return std::string(reinterpret_cast<const char*>(Edit(d).m_codes[size_t(Edit(d).m_nScreen)].data()) + from,
                           size_t(count));
    }
    static std::string Bytes(const CHMI& h) { return std::string(reinterpret_cast<const char*>(h.m_chScreen), 64); }

    CFBDView* view = nullptr;
    CFBDProgram* program = nullptr;

private:
    ChineseLocale m_locale;
};

// The row must not be longer than 16 bytes: the subtraction is unsigned and would wrap to a huge
// count.
std::string Padded(const std::string& row) { return row + std::string(16 - row.size(), ' '); }

TEST_F(FbdHmiTextDlgTest, TypedTextGlyphsAndBlockFieldsReachTheHBlocksOnOk)
{
    CHMI& h01 = Screen("H01");
    CHMI& h03 = Screen("H03");
    CHMI& h10 = Screen("H10");
    Add<CInput>(ELEM_INPUT, "I01");
    CTimer& t = Timer("B003", 3, 0);
    t.m_nBase1 = TIMEBASE_100MS;
    t.m_fPreset1 = 12.3f;
    // Marks a screen the action shows but does not type into, to see that OK leaves it as it was.
    h03.m_chScreen[0] = 'q';
    // Undo history and modified flag are cleared after the blocks are set up, so that what is
    // found at the end comes from the editor.
    program->ResetUndoHistory();
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ModalScript script;
    script.Dialog(IDD_FBD_HMI_TEXT, IDOK, [&](CDialog& d) {
        Shown(d);
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(IDC_FBD_HMI_SCREEN));
        ASSERT_EQ(3, combo->GetCount());
        CString names[3];
        for (int i = 0; i < 3; ++i)
            combo->GetLBText(i, names[i]);
        EXPECT_EQ(CString("H01 H03 H10"), names[0] + " " + names[1] + " " + names[2]);
        for (int i = 0; i < 3; ++i) {
            ChooseScreen(d, i);
            EXPECT_TRUE(d.GetDlgItem(IDC_FBD_HMI_PHONE_INFO)->IsWindowEnabled()) << i;
        }
        ChooseScreen(d, 0);
        Keys(d, {{'A', MK_SHIFT}, {'B', 0}, {'1', 0}});
        EXPECT_EQ(3, Edit(d).m_nCursor);
        // A built-in Chinese glyph at cells 8-9.
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(8));
        Click(d, IDC_FBD_HMI_CHARSET_CHINESE);
        ClickAt(d, CFBDHMITextDlg::GlyphCellRect(2));
        Click(d, IDC_FBD_HMI_CHARSET_MULTILANG);
        // The block list: I01, then the timer with its mode text.
        ASSERT_EQ(CString("I01"), RowText(d, IDC_FBD_HMI_BLOCKS, 0));
        EXPECT_EQ("B003 " + LoadText(IDS_TIMER_MODE1), RowText(d, IDC_FBD_HMI_BLOCKS, 1));
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(20));
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 1);
        ASSERT_EQ(3, List(d, IDC_FBD_HMI_PARAMS)->GetItemCount());
        ClickRow(d, IDC_FBD_HMI_PARAMS, 0); // inline current value at 20-24
        EXPECT_EQ(20, Edit(d).m_nCursor) << "inserting never moves the cursor";
        // A click on a cell outside any field empties the parameter list.
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(28));
        EXPECT_EQ(0, List(d, IDC_FBD_HMI_PARAMS)->GetItemCount());
        // The click on cell 28 emptied the parameter list, so the timer is chosen again before its
        // row can be clicked. Five cells from 28 would end at 32, already in the next row, so the
        // field is not written.
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 1);
        ClickRow(d, IDC_FBD_HMI_PARAMS, 0); // column 12: no room for five cells
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(33));
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 1);
        // The preset takes its whole row: the cursor is at column 1 of row 2, yet the codes start
        // at cell 32.
        ClickRow(d, IDC_FBD_HMI_PARAMS, 1); // preset row over row 2
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(52));
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 0);
        ClickRow(d, IDC_FBD_HMI_PARAMS, 0); // I01 inline at 52-55
        d.UpdateWindow();
        const std::string shot = ScreenshotPath("hmi-editor-fbd");
        ASSERT_TRUE(SaveWindowImage(&d, shot.c_str()));
        PixelImage image;
        ASSERT_TRUE(ReadImageFile(shot.c_str(), image));
        const BYTE* glyph = BuiltinGlyph(4);
        const CRect cell = CFBDHMITextDlg::PreviewCellRect(8);
        int ink = 0;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col) {
                // A glyph is 16 rows of two bytes, with the leftmost pixel in the top bit. Row 3,
                // column 10 is byte 2*3 + 1 = 7 with mask 0x80 >> 2 = 0x20.
                const bool set = glyph[2 * row + col / 8] & (0x80 >> (col % 8));
                ASSERT_TRUE(PixelIs(image, CPoint(cell.left + 2 + col, cell.top + 1 + row),
                                    set ? HmiLcdInk() : HmiLcdPaper(), 4));
                ink += set;
            }
        // Guards against an empty glyph, for which a blank preview would pass the pixel checks.
        EXPECT_GT(ink, 10);
    });
    Command(ID_HMI_TEXT);
    ASSERT_EQ(1u, script.dialogsShown.size());
    // Rows 0 to 3 in turn: typed text and the glyph pair, the inline timer value at column 4, the
    // preset row with its selector 1, and the input at column 4. Row 1 stays blank from column 12
    // because the second field had no room.
    const std::string expected = Padded("Ab1     \xFF\x04") + Padded("    \xF2T03#") +
                                 Padded("\xF0T03 1") + Padded("    \xF2I01");
    EXPECT_EQ(expected, Bytes(h01));
    EXPECT_EQ('q', h03.m_chScreen[0]) << "screens not touched are written back as they were";
    EXPECT_EQ(std::string(64, ' '), Bytes(h10));
    // Glyphs as the panel shows them: letters, the wide glyph pair, the
    // preset row's 012.3 Sec and the inline placeholders.
    EXPECT_EQ('A' + 247, h01.m_nCodes[0]);
    EXPECT_EQ(1216, h01.m_nCodes[8]);
    EXPECT_EQ(4, h01.m_nCodes[9]);
    // Printable characters are held as their ASCII code plus 247: '0' is 48 + 247 = 295 and '.' is
    // 46 + 247 = 293, so these cells read 012.3Sec. The 282 checked at cell 20 is '#' (35 + 247).
    const int preset[] = {295, 296, 297, 293, 298, 'S' + 247, 'e' + 247, 'c' + 247};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(preset[i], h01.m_nCodes[32 + 5 + i]) << "cell " << 37 + i;
    EXPECT_EQ(282, h01.m_nCodes[20]);
    EXPECT_EQ('T' + 247, h01.m_nCodes[21]);
    EXPECT_TRUE(program->CanUndo());
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

// Each cell the preview paints takes a click anywhere on it, the first and
// the last of every line to their edges: the cursor goes there.
TEST_F(FbdHmiTextDlgTest, EveryPaintedPreviewCellTakesTheClicksOnIt)
{
    Screen("H01");
    ModalScript script;
    script.Dialog(IDD_FBD_HMI_TEXT, IDCANCEL, [&](CDialog& d) {
        Shown(d);
        preview_clicks::ExpectPaintedCellsTakeTheirClicks(Hmi(d), preview_clicks::AroundPreview<CFBDHMITextDlg>(),
                                                          "hmi-preview-cells-fbd", preview_clicks::PreviewMiddles<CFBDHMITextDlg>());
    });
    Command(ID_HMI_TEXT);
    EXPECT_EQ(1u, script.dialogsShown.size());
}

TEST_F(FbdHmiTextDlgTest, PhoneScreensTypeDigitsAndRefuseOtherCodesOnOk)
{
    Screen("H01");
    CHMI& h05 = Screen("H05");
    Screen("H15");
    ModalScript script;
    BOOL ended = TRUE;
    // The action presses OK itself, which is refused; the IDCANCEL given here then closes the
    // editor and drops the edits without a question.
    script.Dialog(IDD_FBD_HMI_TEXT, IDCANCEL, [&](CDialog& d) {
        ChooseScreen(d, 2);
        EXPECT_FALSE(d.GetDlgItem(IDC_FBD_HMI_PHONE_INFO)->IsWindowEnabled()) << "H15";
        ChooseScreen(d, 1);
        static_cast<CButton*>(d.GetDlgItem(IDC_FBD_HMI_PHONE_INFO))->SetCheck(1);
        Click(d, IDC_FBD_HMI_PHONE_INFO);
        EXPECT_TRUE(d.GetDlgItem(IDC_HMI_ADD_PHONE)->IsWindowEnabled());
        // The first digit also brings the phone code: 0xF3 goes to cell 0, the 5 to cell 1, and
        // the cursor ends at 2.
        Keys(d, {{'5', 0}});
        // The literal is split because 5 is a hex digit and would otherwise be read as part of the
        // escape before it.
        EXPECT_EQ(std::string("\xF3" "5"), Codes(d, 0, 2));
        EXPECT_EQ(2, Edit(d).m_nCursor);
        // A refused letter still writes a blank and moves the cursor on from 2 to 3.
        Keys(d, {{'X', 0}});
        EXPECT_EQ(' ', Codes(d, 2, 1)[0]) << "only digits in a phone row";
        EXPECT_EQ(3, Edit(d).m_nCursor);
        // 'z' is fine below the number, a Chinese glyph is not.
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(16));
        Keys(d, {{'Z', 0}});
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(36));
        Click(d, IDC_FBD_HMI_CHARSET_CHINESE);
        ClickAt(d, CFBDHMITextDlg::GlyphCellRect(0));
        EXPECT_EQ(' ', Codes(d, 36, 1)[0]) << "no glyph on a phone screen";
        Click(d, IDC_FBD_HMI_CHARSET_MULTILANG);
        // The palette refuses glyphs here, so the code is written straight into the working copy
        // of H05, the screen at index 1.
        Edit(d).m_codes[1][40] = HMI_CODE_CHINESE_GLYPH; // as read from an older file
        // Leaves H05 before OK, so that finding screen 1 current afterwards shows that OK went
        // back to it.
        ChooseScreen(d, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        ended = d.HasEnded();
        EXPECT_EQ(1, Edit(d).m_nScreen) << "OK shows the refused screen";
    });
    script.MessageBox(IDOK);
    Command(ID_HMI_TEXT);
    EXPECT_FALSE(ended);
    ASSERT_EQ(1u, script.messageTexts.size());
    CString expected;
    expected.Format(LoadText(IDS_HMI_NOT_ASCII), 5);
    EXPECT_EQ(expected, script.messageTexts[0]);
    EXPECT_NE(-1, expected.Find("H05"));
    EXPECT_EQ(std::string(64, ' '), Bytes(h05)) << "Esc stores nothing";
}

TEST_F(FbdHmiTextDlgTest, ClosingAsksOnlyAfterChangesAndNoDropsThem)
{
    CHMI& h01 = Screen("H01");
    struct Case {
        const char* what;
        bool type;
        int answer;      // the question's answer; 0: no question expected
        bool stored;
    } cases[] = {
        {"show flag only", false, 0, false},
        {"typed, No", true, IDNO, false},
        {"typed, Yes", true, IDYES, true},
    };
    for (const Case& c : cases) {
        // The cases share one block, so its text and mode are put back first and no case depends
        // on the one before.
        std::memset(h01.m_chScreen, ' ', 64);
        h01.m_nMode = HMI_MODE_SHOWN;
        ModalScript script;
        script.Dialog(IDD_FBD_HMI_TEXT, IDC_FBD_HMI_CANCEL, [&](CDialog& d) {
            // The show flag is cleared in all three cases. By itself it raises no question and is
            // dropped; it is stored together with the text when the answer is Yes.
            static_cast<CButton*>(d.GetDlgItem(IDC_HMI_SHOW))->SetCheck(0);
            Click(d, IDC_HMI_SHOW);
            if (c.type)
                Keys(d, {{'7', 0}});
        });
        if (c.answer)
            script.MessageBox(c.answer);
        Command(ID_HMI_TEXT);
        EXPECT_EQ(c.answer ? 1u : 0u, script.messageTexts.size()) << c.what;
        EXPECT_EQ(c.stored ? '7' : ' ', h01.m_chScreen[0]) << c.what;
        EXPECT_EQ(c.stored ? HMI_MODE_HIDDEN : HMI_MODE_SHOWN, h01.m_nMode) << c.what;
    }
}

TEST_F(FbdHmiTextDlgTest, ClockPresetsCounterFieldsAndTheFieldUnderTheCursor)
{
    Screen("H01");
    CRTC& rtc = Add<CRTC>(ELEM_RTC, "B001");
    rtc.m_nNumber = 2;
    rtc.m_nMode = 1;
    CCounter& counter = Add<CCounter>(ELEM_COUNTER, "B010");
    counter.m_nNumber = 4;
    counter.m_nMode = COUNTER_MODE_HS_COMPARE;
    CAnalogCompare& g = Add<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B020");
    g.m_nNumber = 1;
    g.m_nMode = 3;
    ModalScript script;
    script.Dialog(IDD_FBD_HMI_TEXT, IDCANCEL, [&](CDialog& d) {
        Shown(d);
        // Blocks are listed in the order they were added: clock 0, counter 1, comparator 2.
        EXPECT_EQ("B010 " + LoadText(IDS_FC_MODE7), RowText(d, IDC_FBD_HMI_BLOCKS, 1));
        // The clock preset needs three rows: from row 2 nothing, from row 1
        // rows 1-3 with selectors 1-3.
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(35));
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 0);
        ClickRow(d, IDC_FBD_HMI_PARAMS, 0);
        EXPECT_EQ(std::string(64, ' '), Codes(d, 0, 64));
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(20));
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 0);
        ClickRow(d, IDC_FBD_HMI_PARAMS, 0);
        EXPECT_EQ(Padded("") + Padded("\xF0R02 1") + Padded("\xF0R02 2") + Padded("\xF0R02 3"), Codes(d, 0, 64));
        // A 1 kHz compare counter's inline field is four cells, no '#'.
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(3));
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 1);
        ClickRow(d, IDC_FBD_HMI_PARAMS, 0);
        // Five cells are read for a four-cell field, so that the blank in the fifth shows that no
        // '#' follows. The literal is split because C is a hex digit.
        EXPECT_EQ(std::string("\xF2" "C04 "), Codes(d, 3, 5));
        // The comparator in a reference mode: row 9 is the reference.
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 2);
        EXPECT_EQ(LoadText(IDS_FBD_HMI_REF) + LoadText(IDS_FBD_HMI_UNIT), RowText(d, IDC_FBD_HMI_PARAMS, 9));
        // A click inside the counter field selects the counter again.
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(5));
        // The comparator was chosen just before, so index 1 has to come from the click on cell 5,
        // inside the field at 3-6.
        EXPECT_EQ(1, Hmi(d).m_nSelectedBlock);
        EXPECT_EQ(5, List(d, IDC_FBD_HMI_PARAMS)->GetItemCount());
        // Typing into the field removes it whole.
        Keys(d, {{'K', 0}});
        EXPECT_EQ(std::string("  k "), Codes(d, 3, 4));
        // Clearing asks; Yes blanks every cell.
        Click(d, IDC_FBD_HMI_CLEAR);
        EXPECT_EQ(std::string(64, ' '), Codes(d, 0, 64));
    });
    script.MessageBox(IDYES);
    Command(ID_HMI_TEXT);
    EXPECT_EQ(1u, script.dialogsShown.size());
}

// A flash timer's off field names its second number; a click in that field
// finds the timer by it, not the clock that has the same number.
TEST_F(FbdHmiTextDlgTest, AFieldOfAFlashTimersSecondNumberSelectsTheTimer)
{
    Screen("H01");
    // The clock's 7 equals the timer's second number, so a search by number alone would stop at
    // the clock, which comes first.
    Add<CRTC>(ELEM_RTC, "B001").m_nNumber = 7;
    CTimer& timer = Add<CTimer>(ELEM_TIMER, "B002");
    timer.m_nNumber = 3;
    timer.m_nNumber2 = 7;
    timer.m_nMode = TIMER_MODE_FLASH2;
    ModalScript script;
    script.Dialog(IDD_FBD_HMI_TEXT, IDCANCEL, [&](CDialog& d) {
        Shown(d);
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(3));
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 1);
        ClickRow(d, IDC_FBD_HMI_PARAMS, 1);
        EXPECT_EQ(std::string("\xF2" "T07"), Codes(d, 3, 4));
        // Chooses the clock first, so that index 1 afterwards has to come from the click in the
        // field.
        ClickRow(d, IDC_FBD_HMI_BLOCKS, 0);
        ClickAt(d, CFBDHMITextDlg::PreviewCellRect(4));
        EXPECT_EQ(1, Hmi(d).m_nSelectedBlock);
    });
    Command(ID_HMI_TEXT);
    EXPECT_EQ(1u, script.dialogsShown.size());
}

// The station keeps 40 user glyphs (file and Read): the palette and the
// Chinese input offer those 40 and wrap inside them, so nothing typed or
// placed is lost on save and reload.
TEST_F(FbdHmiTextDlgTest, UserGlyphsOfferTheFortyTheStationKeeps)
{
    Screen("H01");
    ModalScript script;
    int paletteSize = -1, beyondPalette = 0, beyondCells = 0, afterAdd = -1;
    script.Dialog(IDD_FBD_HMI_TEXT, IDOK, [&](CDialog& d) {
        Shown(d);
        Click(d, IDC_FBD_HMI_CHARSET_USERGLYPH);
        paletteSize = Edit(d).PaletteSize();
        beyondPalette = Hmi(d).PaletteEntryAt(CFBDHMITextDlg::GlyphCellRect(45).CenterPoint());
        ClickAt(d, CFBDHMITextDlg::GlyphCellRect(45)); // writes nothing
        // The screen stores the cell and not the picture, so glyph 39 can be placed before its
        // character is typed.
        ClickAt(d, CFBDHMITextDlg::GlyphCellRect(39));
        Click(d, IDC_HMI_GLYPH_EDIT);
    });
    script.Dialog(IDD_CHINESE_INPUT, IDOK, [&](CDialog& c) {
        auto& input = static_cast<CChineseInputDlg&>(c);
        beyondCells = input.CellAt(input.m_cellRects[45].CenterPoint());
        // From cell 39, 中 fills 39 and 文 wraps to 0, which leaves 1 current.
        SimulateMouse(&c, WM_LBUTTONDOWN, input.m_cellRects[39].CenterPoint());
        c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("中文"));
        Click(c, IDC_CHINESE_ADD);
        afterAdd = input.m_currentCell;
        c.UpdateWindow();
        ASSERT_TRUE(SaveWindowImage(&c, ScreenshotPath("hmi-chinese-input-fbd-forty").c_str()));
    });
    Command(ID_HMI_TEXT);
    EXPECT_EQ(40, paletteSize);
    EXPECT_EQ(-1, beyondPalette);
    EXPECT_EQ(-1, beyondCells);
    EXPECT_EQ(1, afterAdd) << "the cell after 39 is 0";

    SaveAndReopen(MakeTestDir("FbdHmiForty") + "/forty.hxp");
    ASSERT_TRUE(frame->SelectStation(1));
    program = frame->GetDocument()->GetCurrentFbdProgram();
    ASSERT_NE(nullptr, program);
    auto glyph = [](const char* utf8) {
        const CString gb = Gbk(utf8);
        BYTE g[32] = {};
        EXPECT_TRUE(ReadFontGlyph(BYTE(gb[0]), BYTE(gb[1]), g));
        return std::string(reinterpret_cast<const char*>(g), 32);
    };
    EXPECT_EQ(glyph("中"), std::string(reinterpret_cast<const char*>(program->m_UserGlyphs[39]), 32));
    EXPECT_EQ(glyph("文"), std::string(reinterpret_cast<const char*>(program->m_UserGlyphs[0]), 32));
    const CHMI* h01 = nullptr;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        if (program->m_ItemList.GetAt(i)->m_strName == "H01")
            h01 = static_cast<const CHMI*>(program->m_ItemList.GetAt(i));
    ASSERT_NE(nullptr, h01);
    // The second byte is the cell plus 5: 39 + 5 = 44 = 0x2C.
    EXPECT_EQ(std::string("\xFE\x2C"), Bytes(*h01).substr(0, 2)) << "user glyph 39 placed at the cursor";
}

// The double-click opens the H block's own dialog, so the block can take
// another number (its screen goes with it); the selection's menu opens the
// HMI/Text editor on that block.
TEST_F(FbdHmiTextDlgTest, AnHBlocksDialogRenamesItAndItsMenuOpensItsScreen)
{
    Screen("H01");
    CHMI& h02 = Screen("H02");
    // Moved away from H01, which sits at the default point, so that the mouse hits this block
    // alone.
    h02.m_ptPos = CPoint(300, 200);
    h02.m_chScreen[0] = 'k';
    program->ResetUndoHistory();
    const FbdDiagramLayout l = view->CurrentLayout();
    const CPoint center = h02.GetHitBox().CenterPoint();
    // The hit box is in diagram coordinates; the layout turns its centre into the view's client
    // pixels for the mouse.
    const CPoint client(l.X(center.x), l.Y(center.y));
    ModalScript script;
    script.Dialog(IDD_FBD_HMI, IDOK, [](CDialog& d) {
        auto* names = static_cast<CComboBox*>(d.GetDlgItem(IDC_FBD_NAME));
        const int h05 = names->FindStringExact(-1, "H05");
        ASSERT_GE(h05, 0);
        names->SetCurSel(h05);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_FBD_NAME, CBN_SELCHANGE), 0);
    });
    // A double-click reaches a window after a first press and release, so those are sent before
    // it.
    SimulateMouse(view, WM_LBUTTONDOWN, client);
    SimulateMouse(view, WM_LBUTTONUP, client);
    SimulateMouse(view, WM_LBUTTONDBLCLK, client);
    ASSERT_EQ(std::vector<UINT>({IDD_FBD_HMI}), script.dialogsShown);
    EXPECT_EQ(CString("H05"), h02.m_strName);
    EXPECT_TRUE(program->CanUndo());

    CString shownName;
    // Menu choice and editor action are queued before the right-click, since the menu and then the
    // editor open within it.
    script.PopupMenu(ID_HMI_TEXT);
    script.Dialog(IDD_FBD_HMI_TEXT, IDOK, [&](CDialog& d) {
        static_cast<CComboBox*>(d.GetDlgItem(IDC_FBD_HMI_SCREEN))->GetLBText(Edit(d).m_nScreen, shownName);
        Keys(d, {{'9', 0}});
    });
    SimulateMouse(view, WM_RBUTTONDOWN, client, MK_RBUTTON);
    SimulateMouse(view, WM_RBUTTONUP, client, 0);
    ASSERT_EQ(std::vector<UINT>({IDD_FBD_HMI, IDD_FBD_HMI_TEXT}), script.dialogsShown);
    EXPECT_EQ(CString("H05"), shownName);

    SaveAndReopen(MakeTestDir("FbdHmiRename") + "/rename.hxp");
    ASSERT_TRUE(frame->SelectStation(1));
    program = frame->GetDocument()->GetCurrentFbdProgram();
    ASSERT_NE(nullptr, program);
    std::string names;
    const CHMI* h05 = nullptr;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i) {
        const CItemBase* item = program->m_ItemList.GetAt(i);
        // Collecting every name shows that the block was renamed in place: H02 is gone and no
        // extra block was added.
        names += std::string(item->m_strName.GetString()) + " ";
        if (item->m_strName == "H05")
            h05 = static_cast<const CHMI*>(item);
    }
    EXPECT_EQ("H01 H05 ", names);
    ASSERT_NE(nullptr, h05);
    // The 9 typed at the cursor's starting cell 0 has replaced the k that the renamed block
    // brought along.
    EXPECT_EQ('9', h05->m_chScreen[0]);
}

} // namespace
