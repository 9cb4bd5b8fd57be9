// Opening, switching screens, the phone number, clearing, the dialogs the
// editor opens, and OK/Cancel. Nothing reaches the program before OK, and
// OK stores screens, show flags and user glyphs together.
#include "hmi/CLadderHMITextDlg.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "link/AppGlobals.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CTabCtrl.h"
#include "platform/Shell.h"
#include "resource.h"

#include <cstring>

namespace {

// Offset in an H block record of the byte that LoadScreens reads the show state from and
// StoreScreens writes it back to.
const int H_MODE_BYTE = 1;

} // namespace

BEGIN_MESSAGE_MAP(CLadderHMITextDlg, CHmiTextDlgBase)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_TCN_SELCHANGE(IDC_HMI_SCREEN_TAB, OnSelchangeScreenTab)
    ON_CBN_SELCHANGE(IDC_HMI_TIMER_ITEM, OnSelTimerItem)
    ON_CBN_SELCHANGE(IDC_HMI_COUNTER_ITEM, OnSelCounterItem)
    ON_CBN_SELCHANGE(IDC_HMI_RTC_ITEM, OnSelRTCItem)
    ON_CBN_SELCHANGE(IDC_HMI_ANALOG_ITEM, OnSelAnalogItem)
    ON_CBN_SELCHANGE(IDC_HMI_I_ITEM, OnSelIItem)
    ON_CBN_SELCHANGE(IDC_HMI_M_ITEM, OnSelMItem)
    ON_CBN_SELCHANGE(IDC_HMI_X_ITEM, OnSelXItem)
    ON_CBN_SELCHANGE(IDC_HMI_Z_ITEM, OnSelZItem)
    ON_CBN_SELCHANGE(IDC_HMI_DR_ITEM, OnSelDRItem)
    ON_CBN_SELCHANGE(IDC_HMI_ANALOG_KIND, OnSelAnalogKind)
    ON_CBN_SELCHANGE(IDC_HMI_ANALOG_INPUT_ITEM, OnSelAnalogInputItem)
    ON_BN_CLICKED(IDC_HMI_CLEAR, OnClearScreen)
    ON_EN_CHANGE(IDC_HMI_PHONE, OnChangePhone)
    ON_BN_CLICKED(IDC_HMI_ADD_PHONE, OnAddPhone)
    ON_BN_CLICKED(IDC_HMI_ANALOG_SET, OnAnalogSet)
    ON_BN_CLICKED(IDC_HMI_CHARSET_MULTILANG, OnCharsetMultiLang)
    ON_BN_CLICKED(IDC_HMI_CHARSET_CHINESE, OnCharsetChinese)
    ON_BN_CLICKED(IDC_HMI_CHARSET_USERGLYPH, OnCharsetUserGlyph)
    ON_BN_CLICKED(IDC_HMI_GLYPH_EDIT, OnEditGlyph)
END_MESSAGE_MAP()

CLadderHMITextDlg::CLadderHMITextDlg(CLadderProgram* pProgram, CLADView* pView)
    : CHmiTextDlgBase(IDD_HMI_TEXT, LadderHmiLayout()), m_pView(pView), m_pProgram(pProgram)
{
}

CLadderHMITextDlg::~CLadderHMITextDlg() = default;

void CLadderHMITextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // m_bShow holds the flag of the shown screen only. After UpdateData(TRUE) it has to be copied
    // to m_showFlags before ShowScreen loads another screen's flag.
    DDX_Check(pDX, IDC_HMI_SHOW, m_bShow);
    DDX_Text(pDX, IDC_HMI_PHONE, m_strPhone);
    // Exchanges the index of the checked button, so the order of the radio buttons must match the
    // HMI_CHARSET values that SwitchCharset stores here.
    DDX_Radio(pDX, IDC_HMI_CHARSET_MULTILANG, m_nCharset);
}

// ---- opening ------------------------------------------------------------------

void CLadderHMITextDlg::BuildPalette()
{
    HmiPaletteOptions options;
    options.bNewGlyphs = m_pProgram->m_bLinked || IsNewGlyphVersion(m_pProgram->m_VersionLine);
    options.bExtraLanguage = m_pProgram->m_nMenuLanguage == 1;
    CString brand;
    brand.LoadString(IDS_BRAND);
    options.bRenumberedBrand = brand == "MIRVEL";
    CreateEngine(SCREENS, options, std::make_unique<CLadderHmiForms>(*m_pProgram));
}

void CLadderHMITextDlg::LoadScreens()
{
    for (int s = 0; s < SCREENS; ++s) {
        std::memcpy(m_pEdit->m_codes[size_t(s)].data(), m_pProgram->m_HmiScreens[s].codes, HMI_SCREEN_CELLS);
        // Screens count from 0, H blocks from 1. A screen without a block keeps the show flag 0.
        const BYTE* h = m_pProgram->BlockRecord(BLOCK_H, s + 1);
        if (h && IsHmiModeShown(h[H_MODE_BYTE]))
            m_showFlags[s] = 1;
    }
    static_assert(sizeof m_userGlyphs == sizeof m_pProgram->m_UserGlyphs, "one user glyph layout");
    std::memcpy(m_userGlyphs, m_pProgram->m_UserGlyphs, sizeof m_userGlyphs);
}

BOOL CLadderHMITextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without the font file GlyphPattern gives no pattern for either of these palettes, so neither
    // can be chosen.
    if (!g_pGlyphFontFile) {
        GetDlgItem(IDC_HMI_CHARSET_CHINESE)->EnableWindow(FALSE);
        GetDlgItem(IDC_HMI_CHARSET_USERGLYPH)->EnableWindow(FALSE);
    }
    GetDlgItem(IDC_HMI_GLYPH_CLEAR)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_HMI_GLYPH_EDIT)->ShowWindow(SW_HIDE);
    const int language = SystemDefaultLanguageId();
    // This hides only the way to the user glyph palette; cells that already hold user glyphs are
    // still drawn.
    if (language != LANGID_CHINESE_TRADITIONAL && language != LANGID_CHINESE_SIMPLIFIED)
        GetDlgItem(IDC_HMI_CHARSET_USERGLYPH)->ShowWindow(SW_HIDE);
    auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(IDC_HMI_SCREEN_TAB));
    for (int s = 0; s < SCREENS; ++s) {
        CString name;
        // Two hex digits, counted from 1: index 9 gives H0A, 19 gives H14 and 30 gives H1F.
        name.Format("H%.2X", s + 1);
        tabs->InsertItem(s, name);
    }
    StartBlink();
    // The order matters: BuildPalette creates m_pEdit, LoadScreens fills its codes and the show
    // flags, DecodeScreens then works on loaded screens, and ShowScreen needs the flags and the
    // tabs.
    BuildPalette();
    LoadScreens();
    FillItemCombos();
    m_pEdit->DecodeScreens();
    ShowScreen(m_nScreen >= 0 && m_nScreen < SCREENS ? m_nScreen : 0);
    return TRUE;
}

// Shows a screen: its show flag in the check, "添加" only for H01-H14, its
// tab selected. The cursor keeps its cell.
void CLadderHMITextDlg::ShowScreen(int screen)
{
    // The check of the screen being left is not saved here: a caller that switches screens puts
    // m_bShow into m_showFlags first.
    m_pEdit->SetScreen(screen);
    m_nScreen = screen;
    m_bShow = m_showFlags[screen];
    GetDlgItem(IDC_HMI_ADD_PHONE)->EnableWindow(screen < PHONE_SCREENS);
    // Selecting a tab from code sends no TCN_SELCHANGE, so this does not lead back into
    // OnSelchangeScreenTab.
    static_cast<CTabCtrl*>(GetDlgItem(IDC_HMI_SCREEN_TAB))->SetCurSel(screen);
    UpdateData(FALSE);
    RepaintPreview();
}

void CLadderHMITextDlg::OnSelchangeScreenTab()
{
    UpdateData(TRUE);
    // The tab control has moved already but the engine has not, so its m_nScreen still names the
    // screen the check belongs to.
    m_showFlags[m_pEdit->m_nScreen] = m_bShow;
    const int selected = static_cast<CTabCtrl*>(GetDlgItem(IDC_HMI_SCREEN_TAB))->GetCurSel();
    if (selected >= 0 && selected < SCREENS && selected != m_pEdit->m_nScreen)
        ShowScreen(selected);
}

// ---- phone number, clearing, other dialogs --------------------------------------

void CLadderHMITextDlg::OnAddPhone()
{
    if (!AskPhoneNumber(PHONE_SCREENS))
        return;
    m_pEdit->AddPhoneNumber(m_strPhone);
    RepaintPreview();
}

void CLadderHMITextDlg::OnClearScreen() { ClearScreenAsking(IDS_HMI_CLEAR_ASK); }
void CLadderHMITextDlg::OnEditGlyph() { EditUserGlyphs(); }

// ---- OK and Cancel ---------------------------------------------------------------

// FALSE, with the dialog on the offending screen and the message shown,
// when a phone screen among H01-H14 holds a character outside ASCII.
BOOL CLadderHMITextDlg::StoreScreens()
{
    UpdateData(TRUE);
    // This test comes before the first write to the program, so a refused OK leaves the program as
    // it was.
    const int bad = m_pEdit->FirstBadPhoneScreen(PHONE_SCREENS);
    if (bad >= 0) {
        m_showFlags[m_pEdit->m_nScreen] = m_bShow;
        ShowScreen(bad);
        CString format, text;
        format.LoadString(IDS_HMI_NOT_ASCII);
        text.Format(format, bad + 1);
        MessageBox(text);
        return FALSE;
    }
    for (int s = 0; s < SCREENS; ++s)
        std::memcpy(m_pProgram->m_HmiScreens[s].codes, m_pEdit->m_codes[size_t(s)].data(), HMI_SCREEN_CELLS);
    // Until here the latest check of the shown screen is only in m_bShow; the loop below reads
    // m_showFlags.
    m_showFlags[m_pEdit->m_nScreen] = m_bShow;
    // The new mode byte is made from the old one and the flag. For a screen without an H block the
    // flag has no place and is dropped.
    for (int s = 0; s < SCREENS; ++s)
        if (BYTE* h = m_pProgram->BlockRecord(BLOCK_H, s + 1))
            h[H_MODE_BYTE] = HmiModeWithShow(h[H_MODE_BYTE], m_showFlags[s]);
    std::memcpy(m_pProgram->m_UserGlyphs, m_userGlyphs, sizeof m_userGlyphs);
    // Without a view the program is still stored, but no document is marked and no undo step is
    // made.
    if (m_pView) {
        m_pView->MarkDocumentModified();
        m_pView->PushUndoSnapshot();
    }
    return TRUE;
}

void CLadderHMITextDlg::OnOK()
{
    if (StoreScreens())
        EndDialog(IDOK);
}

void CLadderHMITextDlg::OnCancel()
{
    // The question depends on the engine's m_bModified, which EditUserGlyphs sets too.
    if (!m_pEdit || !m_pEdit->m_bModified) {
        EndDialog(IDCANCEL);
        return;
    }
    CString text, caption;
    text.LoadString(IDS_HMI_SAVE_ASK);
    caption.LoadString(IDS_HMI_MESSAGE);
    switch (MessageBox(text, caption, MB_ICONINFORMATION | MB_YESNOCANCEL)) {
    // Yes takes the OK path, so a bad phone screen still keeps the dialog open. Cancel also leaves
    // it open, with the edits kept.
    case IDYES: OnOK(); break;
    case IDNO: EndDialog(IDCANCEL); break;
    default: break;
    }
}
