// The user glyphs edited through the Chinese input from the editor's
// user-glyph palette, and the phone number dialog's digit limit.
#include "tests/hmi/HmiEditorFixture.h"

#include "hmi/CChineseInputDlg.h"
#include "hmi/CPhoneNumberDlg.h"
#include "link/MenuGlyphs.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include <cstring>

namespace {

// Edits user glyphs and a phone number through scripted modal dialogs and compares the outcome
// byte by byte with glyphs read from the font. A test queues its dialog actions in a ModalScript
// before it runs the editor command, which returns after the dialogs have closed. The Chinese
// input opens from a click inside the editor's action, so its own action runs nested in that one,
// before the editor's next statement. The stored result is then read from program->m_UserGlyphs
// and the screen codes. The phone dialog is run directly instead.
class ChineseInputAndPhoneTest : public HmiEditorFixture {};

std::string GlyphOf(const char* utf8)
{
    // The font is read by the two GBK bytes of the first character, so the text must start with a
    // Chinese character and the glyph font must be open.
    const CString gb = Gbk(utf8);
    BYTE glyph[32] = {};
    EXPECT_TRUE(ReadFontGlyph(BYTE(gb[0]), BYTE(gb[1]), glyph));
    return std::string(reinterpret_cast<const char*>(glyph), 32);
}

std::string Cell(const UserGlyphTable& t, int cell)
{
    // The length is given because a glyph may hold zero bytes, at which a plain C-string copy
    // would stop.
    return std::string(reinterpret_cast<const char*>(t[cell]), 32);
}

TEST_F(ChineseInputAndPhoneTest, TypedCharactersBecomeUserGlyphsStoredOnOk)
{
    // Cell 30 gets a pattern and no typed character lands there (they go to 0, 1 and 25), so it
    // shows whether OK disturbs other cells.
    std::memset(program->m_UserGlyphs[30], 0x77, 32);
    ModalScript script;
    int currentAfterClick = -1;
    CString editAfterAdd("?");
    script.Dialog(IDD_HMI_TEXT, IDOK, [&](CDialog& d) {
        d.ShowWindow(SW_SHOW); // as the modal loop shows it
        EXPECT_TRUE(d.GetDlgItem(IDC_HMI_CHARSET_USERGLYPH)->IsWindowVisible());
        Click(d, IDC_HMI_CHARSET_USERGLYPH);
        EXPECT_TRUE(d.GetDlgItem(IDC_HMI_GLYPH_EDIT)->IsWindowVisible());
        Click(d, IDC_HMI_GLYPH_EDIT);
        ClickAt(d, CLadderHMITextDlg::GlyphCellRect(25));
    });
    script.Dialog(IDD_CHINESE_INPUT, IDOK, [&](CDialog& c) {
        auto& input = static_cast<CChineseInputDlg&>(c);
        c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("中文"));
        Click(c, IDC_CHINESE_ADD);
        c.GetDlgItemText(IDC_CHINESE_TEXT, editAfterAdd);
        // 中 and 文 went to cells 0 and 1; the click makes 25 current, so 字 lands there and the
        // current cell moves on to 26.
        SimulateMouse(&c, WM_LBUTTONDOWN, input.m_cellRects[25].CenterPoint());
        currentAfterClick = input.m_currentCell;
        c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("字"));
        Click(c, IDC_CHINESE_ADD);
        EXPECT_EQ(26, input.m_currentCell);
        EXPECT_EQ(1, input.m_bModified);
        c.UpdateWindow();
        ASSERT_TRUE(SaveWindowImage(&c, ScreenshotPath("hmi-chinese-input").c_str()));
    });
    RunEditorCommand();
    EXPECT_EQ(CString(""), editAfterAdd);
    EXPECT_EQ(25, currentAfterClick);
    EXPECT_EQ(GlyphOf("中"), Cell(program->m_UserGlyphs, 0));
    EXPECT_EQ(GlyphOf("文"), Cell(program->m_UserGlyphs, 1));
    EXPECT_EQ(GlyphOf("字"), Cell(program->m_UserGlyphs, 25));
    EXPECT_EQ(std::string(32, '\x77'), Cell(program->m_UserGlyphs, 30)) << "untouched cells keep their glyph";
    // The second byte is the cell plus 5: 25 + 5 = 30 = 0x1E.
    EXPECT_EQ(std::string("\xFE\x1E"), ScreenBytes(0, 0, 2)) << "user glyph 25 placed at the cursor";
}

// A GBK character outside GB2312 has no glyph; its two bytes go together,
// so the characters after it keep their pairs.
TEST_F(ChineseInputAndPhoneTest, CharactersAfterAGbkOnlyCharacterKeepTheirGlyphs)
{
    ModalScript script;
    int current = -1;
    script.Dialog(IDD_HMI_TEXT, IDOK, [](CDialog& d) {
        Click(d, IDC_HMI_CHARSET_USERGLYPH);
        Click(d, IDC_HMI_GLYPH_EDIT);
    });
    script.Dialog(IDD_CHINESE_INPUT, IDOK, [&](CDialog& c) {
        // Two of the four characters have no glyph and take no cell: 中 goes to 0, 文 to 1, and the
        // current cell ends at 2. 丂 is 0x81 0x40, whose second byte is below 0x80, so skipping one
        // byte instead of two would pair the rest wrongly.
        c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("書中丂文"));
        Click(c, IDC_CHINESE_ADD);
        current = static_cast<CChineseInputDlg&>(c).m_currentCell;
    });
    RunEditorCommand();
    EXPECT_EQ(2, current);
    SaveAndReload("ChineseGbkPairs");
    EXPECT_EQ(GlyphOf("中"), Cell(program->m_UserGlyphs, 0));
    EXPECT_EQ(GlyphOf("文"), Cell(program->m_UserGlyphs, 1));
    EXPECT_EQ(std::string(32, '\0'), Cell(program->m_UserGlyphs, 2));
}

TEST_F(ChineseInputAndPhoneTest, CancelInTheChineseInputKeepsTheEditorsGlyphs)
{
    ModalScript script;
    // Starts as TRUE so that the check for FALSE fails if the action never runs.
    BOOL modified = TRUE;
    script.Dialog(IDD_HMI_TEXT, IDCANCEL, [&](CDialog& d) {
        Click(d, IDC_HMI_CHARSET_USERGLYPH);
        Click(d, IDC_HMI_GLYPH_EDIT);
        modified = Edit(d).m_bModified;
    });
    script.Dialog(IDD_CHINESE_INPUT, IDCANCEL, [](CDialog& c) {
        c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("中"));
        Click(c, IDC_CHINESE_ADD);
        Click(c, IDC_HMI_GLYPH_CLEAR);
    });
    RunEditorCommand();
    EXPECT_FALSE(modified);
    EXPECT_EQ(std::string(32, '\0'), Cell(program->m_UserGlyphs, 0));
}

// On a Traditional-Chinese system the typed Big5 text goes through b2g.dat;
// without the table the user is told and the text stays in the edit.
TEST_F(ChineseInputAndPhoneTest, AMissingBig5TableIsReportedAndAddsNothing)
{
    // Replaces the locale the fixture entered in SetUp; TearDown puts back the value from before
    // the test, so nothing is restored here.
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    g_strProgramDir = MakeTestDir("ChineseInput_NoTable").c_str();
    ModalScript script;
    CString kept;
    int modified = -1;
    script.Dialog(IDD_HMI_TEXT, IDCANCEL, [](CDialog& d) {
        Click(d, IDC_HMI_CHARSET_USERGLYPH);
        Click(d, IDC_HMI_GLYPH_EDIT);
    });
    script.Dialog(IDD_CHINESE_INPUT, IDOK, [&](CDialog& c) {
        c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("體"));
        Click(c, IDC_CHINESE_ADD);
        c.GetDlgItemText(IDC_CHINESE_TEXT, kept);
        modified = static_cast<CChineseInputDlg&>(c).m_bModified;
    });
    script.Dialog(IDD_ERROR, IDOK);
    RunEditorCommand();
    EXPECT_EQ(Gbk("體"), kept);
    EXPECT_EQ(0, modified);
    EXPECT_EQ(std::vector<UINT>({IDD_HMI_TEXT, IDD_CHINESE_INPUT, IDD_ERROR}), script.dialogsShown);
}

// With the program's table a traditional character becomes the simplified
// glyph of the font.
TEST_F(ChineseInputAndPhoneTest, TraditionalTextIsLookedUpThroughTheBig5Table)
{
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    ModalScript script;
    script.Dialog(IDD_HMI_TEXT, IDOK, [](CDialog& d) {
        Click(d, IDC_HMI_CHARSET_USERGLYPH);
        Click(d, IDC_HMI_GLYPH_EDIT);
    });
    script.Dialog(IDD_CHINESE_INPUT, IDOK, [](CDialog& c) {
        c.SetDlgItemText(IDC_CHINESE_TEXT, Gbk("體"));
        Click(c, IDC_CHINESE_ADD);
    });
    RunEditorCommand();
    EXPECT_EQ(GlyphOf("体"), Cell(program->m_UserGlyphs, 0));
}

TEST_F(ChineseInputAndPhoneTest, PhoneNumbersKeepFifteenDigits)
{
    ModalScript script;
    CString typed, pasted;
    script.Dialog(IDD_PHONE_NUMBER, IDCANCEL, [&](CDialog& p) {
        CWnd* edit = p.GetDlgItem(IDC_HMI_PHONE);
        edit->SetFocus();
        // Sixteen digits are typed after the given 555. The first twelve, 1 to 9 and 1 to 3, fill
        // the field to 15; the rest are refused, as is the letter.
        for (int i = 0; i < 16; ++i)
            SimulateKey(edit, UINT('1' + i % 9));
        SimulateKey(edit, 'A');
        p.GetDlgItemText(IDC_HMI_PHONE, typed);
        // Emptied first so that the earlier number cannot be what is read back. The twenty digits
        // set next are refused whole, not cut to fifteen.
        p.SetDlgItemText(IDC_HMI_PHONE, "");
        p.SetDlgItemText(IDC_HMI_PHONE, "12345678901234567890");
        p.GetDlgItemText(IDC_HMI_PHONE, pasted);
    });
    CPhoneNumberDlg dlg;
    dlg.m_phoneNumber = "555";
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(CString("555123456789123"), typed.Left(15));
    EXPECT_EQ(15, typed.GetLength());
    EXPECT_EQ(CString(""), pasted);
}

} // namespace
