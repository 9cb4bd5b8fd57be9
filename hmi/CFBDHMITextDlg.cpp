// Opening, switching screens, the show flag, the phone number, clearing and
// storing. Screens are bound to H blocks by position: record k belongs to
// the k-th existing H block in number order. Nothing reaches the program
// before OK.
#include "hmi/CFBDHMITextDlg.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/sim/FbdHmiCodes.h"
#include "hmi/FbdHmiForms.h"
#include "ladder/HmiRender.h"
#include "link/AppGlobals.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/Shell.h"
#include "resource.h"

#include <cstring>

// The layout is a function-local static, built on the first call and alive until the program ends.
// The constructor can therefore hand the reference to its base class, and the rectangle helpers in
// the class read the same object, so the cells they compute agree with the surfaces the base was
// given.
const HmiEditorLayout& FbdHmiLayout()
{
    static const HmiEditorLayout layout = {
        CPoint(12, 60), CPoint(10, 305), CPoint(15, 305), 20,
        CRect(12, 60, 208, 140), CRect(10, 305, 475, 425), 200,
    };
    return layout;
}

// OnTimer, OnPaint, the mouse handlers, OnAnalogSet and OnChangePhone are not declared in this
// class; their entries resolve to members inherited from the base, but the messages still have to
// be listed here.
BEGIN_MESSAGE_MAP(CFBDHMITextDlg, CHmiTextDlgBase)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_CLOSE()
    ON_CBN_SELCHANGE(IDC_FBD_HMI_SCREEN, OnSelchangeScreen)
    ON_BN_CLICKED(IDC_HMI_SHOW, OnShowCheck)
    ON_BN_CLICKED(IDC_FBD_HMI_PHONE_INFO, OnPhoneInfoCheck)
    ON_BN_CLICKED(IDC_HMI_ADD_PHONE, OnAddPhone)
    ON_EN_CHANGE(IDC_HMI_PHONE, OnChangePhone)
    ON_BN_CLICKED(IDC_FBD_HMI_CLEAR, OnClearScreen)
    ON_BN_CLICKED(IDC_HMI_ANALOG_SET, OnAnalogSet)
    ON_BN_CLICKED(IDC_HMI_GLYPH_EDIT, OnEditGlyph)
    ON_BN_CLICKED(IDC_FBD_HMI_CANCEL, OnCancelButton)
    ON_BN_CLICKED(IDC_FBD_HMI_CHARSET_MULTILANG, OnCharsetMultiLang)
    ON_BN_CLICKED(IDC_FBD_HMI_CHARSET_CHINESE, OnCharsetChinese)
    ON_BN_CLICKED(IDC_FBD_HMI_CHARSET_USERGLYPH, OnCharsetUserGlyph)
    ON_CONTROL(HMI_LIST_CLICKED, IDC_FBD_HMI_BLOCKS, OnBlockListItemChanged)
    ON_CONTROL(HMI_LIST_CLICKED, IDC_FBD_HMI_PARAMS, OnClickParamList)
END_MESSAGE_MAP()

CFBDHMITextDlg::CFBDHMITextDlg(CFBDView* pView)
    : CHmiTextDlgBase(IDD_FBD_HMI_TEXT, FbdHmiLayout()), m_pView(pView), m_notShown(SCREENS, 0)
{
}

CFBDHMITextDlg::~CFBDHMITextDlg() = default;

void CFBDHMITextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_HMI_BLOCKS, m_blockList);
    DDX_Control(pDX, IDC_FBD_HMI_PARAMS, m_paramList);
    DDX_Check(pDX, IDC_HMI_SHOW, m_bShow);
    DDX_Check(pDX, IDC_FBD_HMI_PHONE_INFO, m_bPhoneInfo);
    // The radio value is a position counted from 0 within the group that starts at the
    // multi-language button, so the order of the buttons in the dialog resource decides what
    // m_nCharset means.
    DDX_Radio(pDX, IDC_FBD_HMI_CHARSET_MULTILANG, m_nCharset);
    DDX_Text(pDX, IDC_HMI_PHONE, m_strPhone);
}

// A linear search that returns the first match. The result is a position in m_ItemList, so indices
// kept in m_hmiBlocks and m_candidates hold only while the program's element list is not
// reordered, extended in the middle or shortened.
int CFBDHMITextDlg::FindElementByName(const CString& name) const
{
    for (int i = 0; i < m_pProgram->m_ItemList.GetCount(); ++i)
        if (m_pProgram->m_ItemList.GetAt(i)->m_strName == name)
            return i;
    return -1;
}

// ---- opening ------------------------------------------------------------------

// The extended glyphs: offline by the program's version (above 3.4), linked
// by the controller's series and firmware.
HmiPaletteOptions CFBDHMITextDlg::PaletteOptions() const
{
    HmiPaletteOptions options;
    // The limit 3.099 lets firmware 3.10 through while 3.09 stays out; a plain "greater than 3.1"
    // would reject 3.10 itself.
    if (m_pProgram->m_bLinked)
        options.bNewGlyphs = m_pProgram->IsSeries3() || m_pProgram->m_fFirmwareVersion > 3.099f;
    else
        options.bNewGlyphs = CFBDProgram::VersionOf(CString(m_pProgram->m_VersionLine)) > 3.4f;
    options.bExtraLanguage = m_pProgram->m_nMenuLanguage == 1;
    // The brand is read from a resource string, so the palette follows the resources the program
    // is built with.
    CString brand;
    brand.LoadString(IDS_BRAND);
    options.bRenumberedBrand = brand == "MIRVEL";
    options.userGlyphs = FBD_USER_GLYPHS;
    return options;
}

void CFBDHMITextDlg::CollectHmiBlocks()
{
    // Gaps in the numbering close up: with H01 and H03 alone, record 0 is H01 and record 1 is H03.
    // The %.2X makes names hexadecimal, so n = 16 looks for "H10". The loop adds at most SCREENS
    // entries, which keeps k inside the arrays sized by SCREENS.
    m_hmiBlocks.clear();
    for (int n = 1; n <= SCREENS; ++n) {
        CString name;
        name.Format("H%.2X", n);
        const int index = FindElementByName(name);
        if (index >= 0)
            m_hmiBlocks.push_back(index);
    }
}

void CFBDHMITextDlg::LoadScreens()
{
    // The collected order fixes the record numbers used below for the combo rows, the working copy
    // and m_notShown, so it has to be settled first.
    CollectHmiBlocks();
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FBD_HMI_SCREEN));
    // Without H blocks the combo gets a notice as its single row. Screen 0 of the working copy can
    // still be shown, but StoreScreens has no block to write it to.
    if (m_hmiBlocks.empty()) {
        CString none;
        none.LoadString(IDS_FBD_HMI_NO_BLOCKS);
        combo->AddString(none);
    }
    for (size_t k = 0; k < m_hmiBlocks.size(); ++k) {
        const auto* h = static_cast<const CHMI*>(m_pProgram->m_ItemList.GetAt(m_hmiBlocks[k]));
        combo->AddString(h->m_strName);
        std::memcpy(m_pEdit->m_codes[k].data(), h->m_chScreen, HMI_SCREEN_CELLS);
        // The preview glyphs are rendered from the codes and the program's present state, not
        // copied from the glyphs stored in the block.
        RenderHMICodes(*m_pProgram, h->m_chScreen, m_pEdit->m_glyphs[k].data());
        m_notShown[k] = h->m_nMode == HMI_MODE_HIDDEN ? 1 : 0;
    }
    // The memcpy below and the one in StoreScreens copy by the size of m_userGlyphs, so both
    // tables must have the same size.
    static_assert(sizeof m_userGlyphs == sizeof m_pProgram->m_UserGlyphs, "one user glyph layout");
    std::memcpy(m_userGlyphs, m_pProgram->m_UserGlyphs, sizeof m_userGlyphs);
}

BOOL CFBDHMITextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A program set by the opener wins; otherwise the view supplies it.
    if (!m_pProgram && m_pView)
        m_pProgram = m_pView->GetProgram();
    // Everything below dereferences the program, so the dialog ends here without one. No engine
    // has been created at this point, which is why CloseAsking tests m_pEdit for null.
    if (!m_pProgram) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const int language = SystemDefaultLanguageId();
    if (language != LANGID_CHINESE_TRADITIONAL && language != LANGID_CHINESE_SIMPLIFIED)
        GetDlgItem(IDC_FBD_HMI_CHARSET_USERGLYPH)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_HMI_GLYPH_CLEAR)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_HMI_GLYPH_EDIT)->ShowWindow(SW_HIDE);
    // Both Chinese choices depend on the glyph font file and are disabled when it is not loaded.
    if (!g_pGlyphFontFile) {
        GetDlgItem(IDC_FBD_HMI_CHARSET_CHINESE)->EnableWindow(FALSE);
        GetDlgItem(IDC_FBD_HMI_CHARSET_USERGLYPH)->EnableWindow(FALSE);
    }
    StartBlink();
    if (!m_pModel)
        m_pModel = m_pProgram->m_pCurModelType.get();
    // The candidates come from the model's counts, so the model is chosen before this call, and
    // FillBlockList then turns the candidates into list rows.
    BuildBlockCandidates();
    FillBlockList();
    m_pProgram->BuildCharMap();
    // The engine owns the working copy that LoadScreens fills and ShowScreen displays, so it is
    // created before either of them runs.
    CreateEngine(SCREENS, PaletteOptions(), std::make_unique<CFbdHmiForms>(*m_pProgram));
    m_pEdit->m_bFieldMovesCursor = FALSE;
    m_pEdit->m_bTypingKeepsPhoneRow = TRUE;
    LoadScreens();
    // m_nStartBlock is an element index and has to be translated to a record: with m_hmiBlocks {7,
    // 12} and a start block of 12, record 1 opens. No match, including -1, opens record 0.
    int first = 0;
    for (size_t k = 0; k < m_hmiBlocks.size(); ++k)
        if (m_hmiBlocks[k] == m_nStartBlock)
            first = int(k);
    ShowScreen(first);
    return TRUE;
}

// ---- screens -------------------------------------------------------------------

// The number in the last two characters of the combo's text, each read as a
// hexadecimal digit (any other character counts as 1).
int CFBDHMITextDlg::ShownScreenNumber() const
{
    CString text;
    GetDlgItem(IDC_FBD_HMI_SCREEN)->GetWindowText(text);
    auto digit = [](char c) {
        const int v = HexDigitValue(c);
        return v >= 0 && v < 16 ? v : 1;
    };
    // "H1F" gives 1 * 16 + 15 = 31 and "H10" gives 16. A text shorter than two characters counts
    // as screen 1.
    const int n = text.GetLength();
    return n < 2 ? 1 : digit(text[n - 2]) * 16 + digit(text[n - 1]);
}

void CFBDHMITextDlg::UpdatePhoneButton()
{
    GetDlgItem(IDC_HMI_ADD_PHONE)->EnableWindow(m_bPhoneInfo == 1);
}

// Shows a screen with the cursor at cell 0, its phone and show state in the
// checks, "电话信息" only for H01-H14.
void CFBDHMITextDlg::ShowScreen(int screen)
{
    // The combo is set first because ShownScreenNumber below reads its text. Setting the selection
    // from code sends no CBN_SELCHANGE, so OnSelchangeScreen does not run again.
    static_cast<CComboBox*>(GetDlgItem(IDC_FBD_HMI_SCREEN))->SetCurSel(screen);
    m_pEdit->SetScreen(screen);
    m_pEdit->m_nCursor = 0;
    // The marker code in cell 0 is what makes a phone screen; the dialog's flag and the engine's
    // flag are both derived from it at each switch.
    m_bPhoneInfo = m_pEdit->Code(0) == HMI_CODE_PHONE_ROW ? 1 : 0;
    m_pEdit->m_bPhoneInfo = m_bPhoneInfo;
    UpdatePhoneButton();
    // The test goes by the block's own number, not by the record: if H15 is the first existing
    // block it is record 0, yet 0x15 is above 0x14 and the check is disabled.
    GetDlgItem(IDC_FBD_HMI_PHONE_INFO)->EnableWindow(ShownScreenNumber() <= 0x14);
    m_bShow = m_notShown[size_t(screen)] ? 0 : 1;
    UpdateData(FALSE);
    RepaintPreview();
}

void CFBDHMITextDlg::OnSelchangeScreen()
{
    const int selected = static_cast<CComboBox*>(GetDlgItem(IDC_FBD_HMI_SCREEN))->GetCurSel();
    if (selected >= 0 && selected < SCREENS)
        ShowScreen(selected);
}

void CFBDHMITextDlg::OnShowCheck()
{
    UpdateData(TRUE);
    m_notShown[size_t(m_pEdit->m_nScreen)] = m_bShow ? 0 : 1;
}

// ---- phone number ----------------------------------------------------------------

void CFBDHMITextDlg::OnPhoneInfoCheck()
{
    UpdateData(TRUE);
    HmiCodeScreen& codes = m_pEdit->m_codes[size_t(m_pEdit->m_nScreen)];
    HmiGlyphScreen& glyphs = m_pEdit->m_glyphs[size_t(m_pEdit->m_nScreen)];
    // Taking the marker away blanks cell 0 alone, in codes and glyphs alike; the other cells of
    // the row keep their content.
    if (!m_bPhoneInfo || codes[0] == HMI_CODE_PHONE_ROW) {
        codes[0] = HMI_CODE_BLANK;
        glyphs[0] = LCD_GLYPH_BLANK;
    } else {
        // A clock preset field spans three rows (ClockRows asks for rows = 3), so clearing row 0
        // alone would leave the rest of it behind. This is read before the clearing, while cells 0
        // and 1 still hold the field.
        const BOOL clock = codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'R';
        for (int row = 0; row < (clock ? 3 : 1); ++row)
            m_pEdit->ClearRow(row);
        // Written after the rows are cleared, so the clearing cannot take the marker with it.
        codes[0] = HMI_CODE_PHONE_ROW;
    }
    // The marker is part of the screen: a close asks before dropping it.
    m_pEdit->m_bModified = TRUE;
    m_pEdit->m_bPhoneInfo = m_bPhoneInfo;
    UpdatePhoneButton();
    RepaintPreview();
}

void CFBDHMITextDlg::OnAddPhone()
{
    if (!AskPhoneNumber(PHONE_SCREENS))
        return;
    // FALSE sends the members to the controls, so the edit shows the same m_strPhone that is
    // written to the screen next.
    UpdateData(FALSE);
    m_pEdit->WritePhoneDigits(m_strPhone);
    RepaintPreview();
}

// ---- buttons ----------------------------------------------------------------------

void CFBDHMITextDlg::OnClearScreen() { ClearScreenAsking(IDS_FBD_HMI_CLEAR_ASK); }
void CFBDHMITextDlg::OnEditGlyph() { EditUserGlyphs(); }

void CFBDHMITextDlg::OnCharsetMultiLang() { SwitchCharset(HMI_CHARSET_MULTILANG, IDC_HMI_GLYPH_EDIT, IDC_HMI_GLYPH_CLEAR); }
void CFBDHMITextDlg::OnCharsetChinese() { SwitchCharset(HMI_CHARSET_CHINESE, IDC_HMI_GLYPH_EDIT, IDC_HMI_GLYPH_CLEAR); }
void CFBDHMITextDlg::OnCharsetUserGlyph() { SwitchCharset(HMI_CHARSET_USERGLYPH, IDC_HMI_GLYPH_EDIT, IDC_HMI_GLYPH_CLEAR); }

// ---- OK, close and cancel -------------------------------------------------------

// FALSE, with the dialog on the offending screen and the message shown,
// when a phone screen holds a code outside 32-122 and the field codes.
BOOL CFBDHMITextDlg::StoreScreens()
{
    UpdateData(TRUE);
    // All records are checked before the first write, so a refusal leaves the program as it was.
    const int bad = m_pEdit->FirstBadPhoneScreen(SCREENS);
    if (bad >= 0) {
        // The switch comes before the message because ShownScreenNumber takes the number from the
        // combo, which has to show the refused screen by then.
        ShowScreen(bad);
        CString format, text;
        format.LoadString(IDS_HMI_NOT_ASCII);
        text.Format(format, ShownScreenNumber());
        MessageBox(text);
        return FALSE;
    }
    // Codes, glyphs and mode go back by the same record order LoadScreens used. Records beyond the
    // existing blocks are not stored.
    for (size_t k = 0; k < m_hmiBlocks.size(); ++k) {
        auto* h = static_cast<CHMI*>(m_pProgram->m_ItemList.GetAt(m_hmiBlocks[k]));
        std::memcpy(h->m_chScreen, m_pEdit->m_codes[k].data(), HMI_SCREEN_CELLS);
        std::copy(m_pEdit->m_glyphs[k].begin(), m_pEdit->m_glyphs[k].end(), h->m_nCodes);
        h->m_nMode = m_notShown[k] ? HMI_MODE_HIDDEN : HMI_MODE_SHOWN;
    }
    // The user glyphs belong to the program and not to a block, so they are stored even when it
    // has no H blocks.
    std::memcpy(m_pProgram->m_UserGlyphs, m_userGlyphs, sizeof m_userGlyphs);
    return TRUE;
}

// EndDialog is reached just when the store succeeded; after a refusal the dialog stays open with
// the working copy intact.
void CFBDHMITextDlg::OnOK()
{
    if (StoreScreens())
        EndDialog(IDOK);
}

// Closing asks before dropping changes of a program with H blocks: Yes
// stores as OK does (or stays on the screen OK refused), No drops them,
// Cancel stays.
void CFBDHMITextDlg::CloseAsking()
{
    if (!m_pEdit || !m_pEdit->m_bModified || m_hmiBlocks.empty()) {
        EndDialog(IDCANCEL);
        return;
    }
    CString text;
    text.LoadString(IDS_FBD_HMI_APPLY_ASK);
    switch (MessageBox(text, nullptr, MB_ICONQUESTION | MB_YESNOCANCEL)) {
    case IDYES: OnOK(); break;
    case IDNO: EndDialog(IDCANCEL); break;
    default: break;
    }
}

void CFBDHMITextDlg::OnClose() { CloseAsking(); }
void CFBDHMITextDlg::OnCancelButton() { CloseAsking(); }

// ---- editing hooks ------------------------------------------------------------------

// A character written over a row field removes the field, so the block and
// parameter lists no longer show it.
BOOL CFBDHMITextDlg::ClickPaletteEntry(int entry)
{
    // The row's first code is read before the base call, because the written character may replace
    // the field marker that sits there.
    const BYTE first = m_pEdit->Code(m_pEdit->m_nCursor - m_pEdit->m_nCursor % HMI_SCREEN_COLUMNS);
    const BOOL written = CHmiTextDlgBase::ClickPaletteEntry(entry);
    if (written && (first == HMI_CODE_PRESET_ROW || first == HMI_CODE_VALUE_ROW)) {
        m_blockList.SelectRow(-1);
        m_paramList.DeleteAllItems();
    }
    // Writing can change the engine's phone flag, and OnClickParamList relies on the dialog's
    // copy, so the copy is refreshed after each palette click.
    m_bPhoneInfo = m_pEdit->m_bPhoneInfo;
    return written;
}

BOOL CFBDHMITextDlg::TypeCharacter(int ch)
{
    const BOOL written = CHmiTextDlgBase::TypeCharacter(ch);
    m_bPhoneInfo = m_pEdit->m_bPhoneInfo;
    return written;
}

void CFBDHMITextDlg::OnPreviewCellClicked() { SelectFieldAtCursor(); }
