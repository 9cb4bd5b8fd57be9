// The ladder HMI/Text editor through the Edit menu: typing, the palettes and
// the item combos writing the station's screen bytes on OK (with the show
// flags, an undo step and the modified project), the phone row and its
// check, clearing and cancelling, and the preview at chosen pixels.
#include "tests/hmi/HmiEditorFixture.h"

#include "app/CHX5Doc.h"
#include "hmi/HmiPreview.h"
#include "ladder/CLADView_Editors.h"
#include "ladder_editor/CContactCoilDlg.h"
#include "link/OperandKind.h"
#include "platform/ImageFile.h"
#include "tests/hmi/PreviewCellClicks.h"
#include "tests/support/ImageCheck.h"

#include <cstring>
#include <vector>

namespace {

// Opens the ladder editor from its menu command or from the coil dialog's H page, plays keys,
// clicks and combo choices at it, and then checks the station's screen bytes, show bits, undo
// depth and modified flag. Dialog callbacks and message box answers are queued before the command
// is issued, because the command returns only when the modal editor has closed. What a callback
// sees inside the dialog is either checked there or carried out in captured locals. Some tests
// also save the dialog as an image and compare its pixels with the glyphs and LCD colours.
CString StringOf(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

class LadderHmiTextDlgTest : public HmiEditorFixture {
protected:
    // Timer T01 (time base 1, preset 12.34) on the first line's coil.
    void TimerOnFirstLine()
    {
        // The text holds a zero byte, so it is copied by length: 16 bytes, with T01 in the last
        // three.
        std::memcpy(program->m_LadderText, "I01-----   \0\x07T01", 16);
        BYTE* t = program->BlockRecord(BLOCK_T, 1);
        // The high nibble of this byte is the mode, and a timer with mode 0 is not offered for
        // fields; the low nibble is the time base. The next two bytes carry the preset digits, 12
        // and 34.
        t[1] = 0x11;
        t[2] = 0x12;
        t[3] = 0x34;
    }
};

TEST_F(LadderHmiTextDlgTest, TypedTextPaletteGlyphsAndFieldsAreStoredOnOk)
{
    TimerOnFirstLine();
    // Taken before editing, so the test can tell that the whole session, whatever it typed and
    // inserted, adds a single undo step.
    const int depth = program->m_UndoRing.m_nUndoDepth;
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ModalScript script;
    RunEditor(script, IDOK, [this](CDialog& d) {
        EXPECT_EQ(0, static_cast<CTabCtrl*>(d.GetDlgItem(IDC_HMI_SCREEN_TAB))->GetCurSel());
        // Letters follow Shift, '1' with Shift gives '!' and the numpad key gives a plain digit,
        // so row 0 begins with "Hi!7 ".
        Keys(d, {{'H', MK_SHIFT}, {'I', 0}, {'1', MK_SHIFT}, {VK_NUMPAD0 + 7, 0}, {VK_SPACE, 0}});
        ClickAt(d, CLadderHMITextDlg::PreviewCellRect(16));
        Choose(d, IDC_HMI_TIMER_ITEM, 0); // T01 preset row
        // A row field takes its whole line, 16 to 31, so the cursor lands on the next line.
        EXPECT_EQ(32, Edit(d).m_nCursor);
        Click(d, IDC_HMI_CHARSET_CHINESE);
        // Palette entry 2 is glyph 4, since 2 and 3 are skipped. It fills cells 32 and 33 and
        // leaves the cursor on 34.
        ClickAt(d, CLadderHMITextDlg::GlyphCellRect(2));
        Click(d, IDC_HMI_CHARSET_MULTILANG);
        Choose(d, IDC_HMI_I_ITEM, 1); // I01 inline
        // The inline I01 takes four cells, its lead code and three characters: 34 + 4 = 38.
        EXPECT_EQ(38, Edit(d).m_nCursor);
        ClickAt(d, CLadderHMITextDlg::PreviewCellRect(48));
        Choose(d, IDC_HMI_DR_NUMBER, 4);
        Choose(d, IDC_HMI_DR_ITEM, 1); // DR05 current value row
        static_cast<CButton*>(d.GetDlgItem(IDC_HMI_SHOW))->SetCheck(1);
        // Leaving the tab and coming back shows that the check is kept per screen. H02 is visited
        // but not checked, and its mode byte ends as 0x20 against 0x10 for H01.
        ChooseTab(d, 1);
        ChooseTab(d, 0);
        EXPECT_EQ(1u, static_cast<CButton*>(d.GetDlgItem(IDC_HMI_SHOW))->GetCheck()) << "the flag stayed with H01";
        d.UpdateWindow();
        const std::string shot = ScreenshotPath("hmi-editor-ladder");
        ASSERT_TRUE(SaveWindowImage(&d, shot.c_str()));
        PixelImage image;
        ASSERT_TRUE(ReadImageFile(shot.c_str(), image));
        // The Chinese glyph at cells 32-33 drawn from the built-in glyph 4.
        const BYTE* glyph = BuiltinGlyph(4);
        const CRect cell = CLadderHMITextDlg::PreviewCellRect(32);
        int checked = 0;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col) {
                // Each glyph row is two bytes with the leftmost pixel in the high bit. For row 3,
                // column 10 this reads byte 2 * 3 + 1 = 7 with mask 0x80 >> 2 = 0x20.
                const bool ink = glyph[2 * row + col / 8] & (0x80 >> (col % 8));
                const CPoint at(cell.left + 2 + col, cell.top + 1 + row);
                ASSERT_TRUE(PixelIs(image, at, ink ? HmiLcdInk() : HmiLcdPaper(), 4));
                checked += ink;
            }
        // A blank glyph would match a blank cell everywhere, so some ink has to have been
        // compared.
        EXPECT_GT(checked, 10);
    });
    const std::string row0 = std::string("Hi!7 ") + std::string(11, ' ');
    const std::string row1 = std::string("\xF0T01 1") + std::string(10, ' ');
    const std::string row2 = std::string("\xFF\x04\xF2I01") + std::string(10, ' ');
    // The literal is split because D, 0 and 5 are hex digits and would be read as part of the \xF1
    // escape.
    const std::string row3 = std::string("\xF1" "D05 1") + std::string(10, ' ');
    EXPECT_EQ(row0 + row1 + row2 + row3, ScreenBytes(0));
    EXPECT_EQ(std::string(64, ' '), ScreenBytes(1));
    EXPECT_EQ(0x10, program->BlockRecord(BLOCK_H, 1)[1]);
    EXPECT_EQ(0x20, program->BlockRecord(BLOCK_H, 2)[1]);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(depth + 1, program->m_UndoRing.m_nUndoDepth);
}

TEST_F(LadderHmiTextDlgTest, APhoneScreenWithChineseIsRefusedOnItsOwnTab)
{
    ModalScript script;
    // Both locals start at values the checks reject, so a callback that did not run cannot pass.
    BOOL endedAfterOk = TRUE;
    int tabAfterOk = -1;
    script.Dialog(IDD_HMI_TEXT, IDCANCEL, [&](CDialog& d) {
        ChooseTab(d, 2);
        EXPECT_TRUE(d.GetDlgItem(IDC_HMI_ADD_PHONE)->IsWindowEnabled());
        // Cell 35 is row 2, column 3, clear of row 0 where the phone number goes, so the glyph
        // survives the insertion.
        ClickAt(d, CLadderHMITextDlg::PreviewCellRect(35));
        Click(d, IDC_HMI_CHARSET_CHINESE);
        ClickAt(d, CLadderHMITextDlg::GlyphCellRect(0));
        Click(d, IDC_HMI_CHARSET_MULTILANG);
        Click(d, IDC_HMI_ADD_PHONE);
        EXPECT_EQ(std::string("\xF3" "12345"), std::string(reinterpret_cast<const char*>(Edit(d).m_codes[2].data()), 6));
        EXPECT_EQ(16, Edit(d).m_nCursor);
        EXPECT_EQ(HMI_CODE_CHINESE_GLYPH, Edit(d).Code(35)) << "the glyph was there before the phone row";
        // OK is sent from H01 so that ending up on tab 2 proves the editor itself moved to the
        // refused screen.
        ChooseTab(d, 0);
        d.SendMessage(WM_COMMAND, IDOK, 0);
        endedAfterOk = static_cast<CDialog&>(d).HasEnded();
        tabAfterOk = static_cast<CTabCtrl*>(d.GetDlgItem(IDC_HMI_SCREEN_TAB))->GetCurSel();
        // Screen numbers are hexadecimal: tab 22 is screen 23, which is H17, and lies outside the
        // screens that can take a phone number.
        ChooseTab(d, 22);
        EXPECT_FALSE(d.GetDlgItem(IDC_HMI_ADD_PHONE)->IsWindowEnabled()) << "H17";
        // The click still produces a message although the button is disabled; it is the second one
        // checked below.
        Click(d, IDC_HMI_ADD_PHONE);
    });
    script.Dialog(IDD_PHONE_NUMBER, IDOK, [](CDialog& p) { p.SetDlgItemText(IDC_HMI_PHONE, "12345"); });
    // Answered in this order: the refusal on OK, the phone screens message, and the save question
    // on Cancel, where No drops the edits.
    script.MessageBox(IDOK).MessageBox(IDOK).MessageBox(IDNO);
    Command(ID_HMI_TEXT);
    EXPECT_FALSE(endedAfterOk);
    EXPECT_EQ(2, tabAfterOk);
    ASSERT_EQ(3u, script.messageTexts.size());
    CString refusal;
    refusal.Format(StringOf(IDS_HMI_NOT_ASCII), 3);
    EXPECT_EQ(refusal, script.messageTexts[0]);
    EXPECT_EQ(0, refusal.Find("HMI/TEXT H03 "));
    EXPECT_EQ(StringOf(IDS_HMI_PHONE_SCREENS), script.messageTexts[1]);
    EXPECT_EQ(StringOf(IDS_HMI_SAVE_ASK), script.messageTexts[2]);
    EXPECT_EQ(std::string(64, ' '), ScreenBytes(2)) << "nothing stored";
}

// The ladder editor's preview takes the clicks on its painted cells as the
// FBD editor's does.
TEST_F(LadderHmiTextDlgTest, EveryPaintedPreviewCellTakesTheClicksOnIt)
{
    ModalScript script;
    RunEditor(script, IDCANCEL, [](CDialog& d) {
        // The dialog is shown and its pending messages are handled first, because the cells are
        // read from the rendered window.
        d.ShowWindow(SW_SHOW);
        AfxPumpMessages();
        preview_clicks::ExpectPaintedCellsTakeTheirClicks(Hmi(d), preview_clicks::AroundPreview<CLadderHMITextDlg>(),
                                                          "hmi-preview-cells-ladder", preview_clicks::PreviewMiddles<CLadderHMITextDlg>());
    });
    EXPECT_EQ(1u, script.dialogsShown.size());
}

TEST_F(LadderHmiTextDlgTest, ClearAsksAndCancelAsksOnlyAfterChanges)
{
    ModalScript script;
    // Switching tabs changes nothing: Cancel closes without a question.
    RunEditor(script, IDCANCEL, [](CDialog& d) { ChooseTab(d, 4); });
    EXPECT_TRUE(script.messageTexts.empty());

    // The second pass types an 'x', declines the first clear, accepts the second, and then
    // declines saving on Cancel. The three queued answers match that order.
    std::string afterNo, afterYes;
    script.Dialog(IDD_HMI_TEXT, IDCANCEL, [&](CDialog& d) {
        Keys(d, {{'X', 0}});
        Click(d, IDC_HMI_CLEAR);
        afterNo = char(Edit(d).Code(0));
        Click(d, IDC_HMI_CLEAR);
        afterYes = char(Edit(d).Code(0));
    });
    script.MessageBox(IDNO).MessageBox(IDYES).MessageBox(IDNO);
    Command(ID_HMI_TEXT);
    EXPECT_EQ("x", afterNo);
    EXPECT_EQ(" ", afterYes);
    ASSERT_EQ(3u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_HMI_CLEAR_ASK), script.messageTexts[0]);
    EXPECT_EQ(std::string(64, ' '), ScreenBytes(0));
    EXPECT_FALSE(frame->GetDocument()->IsModified());
}

// The show bit alone decides the check; OK writes the mode back with the
// record's low nibble as it was.
TEST_F(LadderHmiTextDlgTest, TheShowBitAloneDecidesTheCheckAndOkKeepsTheModeByte)
{
    // Bit 0x10 is the show flag: 0x11 and 0x1F are checked and 0x21 is not. The low nibbles 1, 1
    // and F must come back unchanged.
    const BYTE modes[] = {0x11, 0x21, 0x1F};
    for (int s = 0; s < 3; ++s)
        program->BlockRecord(BLOCK_H, s + 1)[1] = modes[s];
    ModalScript script;
    int checks[3] = {-1, -1, -1};
    script.Dialog(IDD_HMI_TEXT, IDOK, [&](CDialog& d) {
        for (int s = 0; s < 3; ++s) {
            ChooseTab(d, s);
            checks[s] = int(static_cast<CButton*>(d.GetDlgItem(IDC_HMI_SHOW))->GetCheck());
        }
        Keys(d, {{'Q', 0}});
    });
    RunEditorCommand();
    EXPECT_EQ(1, checks[0]);
    EXPECT_EQ(0, checks[1]);
    EXPECT_EQ(1, checks[2]);
    // Reloading makes the comparison run on the mode bytes as they were saved, not on those still
    // in memory.
    SaveAndReload("HmiModeByte");
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(modes[s], program->BlockRecord(BLOCK_H, s + 1)[1]) << "H0" << s + 1;
}

TEST_F(LadderHmiTextDlgTest, TheHPageOpensTheEditorOnItsScreen)
{
    program->BlockRecord(BLOCK_H, 5)[1] = 0x10;
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ModalScript script;
    int shown = -1, check = -1;
    BOOL phone = FALSE;
    script.Dialog(IDD_CONTACT_COIL, IDCANCEL, [](CDialog& d) {
        // The command goes to the page, which owns the button, and not to the surrounding dialog.
        // The send returns after the nested editor has closed, and only then is the coil dialog
        // cancelled, so the 'q' is stored in spite of that cancel.
        static_cast<CContactCoilDlg&>(d).ShownPage()->SendMessage(WM_COMMAND, MAKELONG(IDC_H_EDIT, BN_CLICKED), 0);
    });
    script.Dialog(IDD_HMI_TEXT, IDOK, [&](CDialog& d) {
        shown = static_cast<CTabCtrl*>(d.GetDlgItem(IDC_HMI_SCREEN_TAB))->GetCurSel();
        check = int(static_cast<CButton*>(d.GetDlgItem(IDC_HMI_SHOW))->GetCheck());
        phone = d.GetDlgItem(IDC_HMI_ADD_PHONE)->IsWindowEnabled();
        Keys(d, {{'Q', 0}});
    });
    CoilEditRequest request;
    request.program = program;
    request.kind = OPKIND_H;
    // Block numbers start at 1 and tabs at 0, so H05 opens on tab 4.
    request.number = 5;
    GetLadderElementEditors()->EditCoil(view, request);
    EXPECT_EQ(4, shown);
    EXPECT_EQ(1, check);
    EXPECT_TRUE(phone);
    EXPECT_EQ('q', ScreenBytes(4, 0, 1)[0]);
    EXPECT_TRUE(frame->GetDocument()->IsModified()) << "the editor found the view it was opened from";
}

} // namespace

namespace {

// Pixels of the rectangle in the image that are of the colour, or (with
// `other`) that are far from it: the strokes of a character on its paper.
int PixelsOf(const PixelImage& image, const CRect& r, COLORREF color, bool other = false)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += PixelIs(image, CPoint(x, y), color, other ? 60 : 4) != other ? 1 : 0;
    return count;
}

} // namespace

// The multilang palette offers the characters it can show, each drawn in its
// cell ("&" after "%" too), and no empty boxes after them; a click on a cell
// types its character.
TEST_F(LadderHmiTextDlgTest, TheMultilangPaletteShowsEveryCharacterItOffers)
{
    ModalScript script;
    script.Dialog(IDD_HMI_TEXT, IDCANCEL, [](CDialog& d) {
        Click(d, IDC_HMI_CHARSET_MULTILANG);
        d.UpdateWindow();
        const std::string shot = ScreenshotPath("hmi-multilang-palette-ladder");
        ASSERT_TRUE(SaveWindowImage(&d, shot.c_str()));
        PixelImage image;
        ASSERT_TRUE(ReadImageFile(shot.c_str(), image));
        int offered = 0;
        // Entry 0 is the blank and would show no strokes, so the scan starts at 1; 214 is the last
        // palette entry.
        for (int k = 1; k < 215; ++k) {
            const CRect cell = CLadderHMITextDlg::MultilangCellRect(k);
            // A place without a single paper pixel has no cell drawn, so it is not offered.
            if (PixelsOf(image, cell, HmiLcdPaper()) == 0)
                continue;
            ++offered;
            // The last column is left out so that whatever is drawn there does not count as a
            // stroke.
            const CRect paper(cell.left, cell.top, cell.right - 1, cell.bottom);
            EXPECT_GT(PixelsOf(image, paper, HmiLcdPaper(), true), 1) << "entry " << k << " shows nothing";
        }
        // Entries 1 to 94 carry codes 33 to 126, as each code here is the entry plus 32.
        EXPECT_EQ(94, offered) << "the printable characters after the blank";
        ClickAt(d, CLadderHMITextDlg::PreviewCellRect(0));
        // Entry 6 is code 38, the '&'. Entry 120 lies beyond the 94 offered, so the cursor stays
        // on 1.
        ClickAt(d, CLadderHMITextDlg::MultilangCellRect(6));
        EXPECT_EQ('&', Edit(d).Code(0));
        ClickAt(d, CLadderHMITextDlg::MultilangCellRect(120));
        EXPECT_EQ(1, Edit(d).m_nCursor) << "a place with no cell types nothing";
    });
    script.MessageBox(IDNO); // the typed "&" is not kept
    RunEditorCommand();
}
