// The shared editing surface: preview, palettes, cursor bar, mouse and keys.
#include "hmi/CHmiTextDlgBase.h"

#include "hmi/CChineseInputDlg.h"
#include "hmi/CPhoneNumberDlg.h"
#include "hmi/HmiPreview.h"
#include "ladder/HmiRender.h"
#include "link/AppGlobals.h"
#include "link/BuiltinGlyphs.h"
#include "link/LcdGlyph.h"
#include "platform/CDC.h"
#include "platform/Shell.h"
#include "resource.h"

#include <cstring>

namespace {

const UINT_PTR BLINK_TIMER = 1;
const UINT BLINK_PERIOD_MS = 400;
const UINT CURSOR_SELECT = 163;
const COLORREF BACKGROUND = RGB(240, 240, 240);

} // namespace

CRect HmiPreviewCellRect(const HmiEditorLayout& layout, int cell)
{
    // Cells count row by row: cell 17 is column 1 of row 1, so with the preview at (25, 55) its
    // corner is (37, 75).
    const int x = layout.preview.x + 12 * (cell % HMI_SCREEN_COLUMNS);
    const int y = layout.preview.y + 20 * (cell / HMI_SCREEN_COLUMNS);
    return CRect(x, y, x + LCD_CELL_WIDTH, y + LCD_CELL_HEIGHT);
}

CRect HmiMultilangCellRect(const HmiEditorLayout& layout, int k)
{
    // Entry 40 is column 4 of row 1: from (30, 310) its corner is (78, 329). The strips left
    // between entries hit nothing.
    const int x = layout.multilang.x + 12 * (k % 36), y = layout.multilang.y + 19 * (k / 36);
    return CRect(x, y, x + 11, y + 16);
}

CRect HmiGlyphCellRect(const HmiEditorLayout& layout, int j)
{
    const int x = layout.glyphs.x + 22 * (j % 20), y = layout.glyphs.y + 22 * (j / 20);
    return CRect(x, y, x + layout.glyphWidth, y + 18);
}

// Only a reference to the layout is kept, so it must outlive the dialog; LadderHmiLayout hands out
// a function static. m_pEdit stays null until CreateEngine runs, which is why the paint, timer and
// click handlers test it.
CHmiTextDlgBase::CHmiTextDlgBase(UINT nIDTemplate, const HmiEditorLayout& layout)
    : CDialog(nIDTemplate, nullptr), m_layout(layout)
{
}

// Members are destroyed in reverse order of declaration, so the engine goes before the palette and
// forms it was built on.
CHmiTextDlgBase::~CHmiTextDlgBase() = default;

void CHmiTextDlgBase::CreateEngine(int screens, const HmiPaletteOptions& options,
                                   std::unique_ptr<CHmiFieldForms> forms)
{
    m_pPalette = std::make_unique<CHmiPalette>(options);
    m_pForms = std::move(forms);
    m_pEdit = std::make_unique<CHmiScreenEdit>(screens, *m_pPalette, *m_pForms);
}

void CHmiTextDlgBase::StartBlink()
{
    SetTimer(BLINK_TIMER, BLINK_PERIOD_MS);
}

int CHmiTextDlgBase::PaletteEntryAt(CPoint point) const
{
    if (!m_pEdit)
        return -1;
    const BOOL multi = m_pEdit->m_nCharset == HMI_CHARSET_MULTILANG;
    // The first match wins. Glyph rectangles can overlap: with a width of 25 and a step of 22,
    // entries 0 and 1 of the ladder editor share x 52 to 54, which go to entry 0.
    for (int k = 0; k < m_pPalette->OfferedCount(m_pEdit->m_nCharset); ++k)
        if ((multi ? HmiMultilangCellRect(m_layout, k) : HmiGlyphCellRect(m_layout, k)).PtInRect(point))
            return k;
    return -1;
}

int CHmiTextDlgBase::PreviewCellAt(CPoint point) const
{
    for (int cell = 0; cell < HMI_SCREEN_CELLS; ++cell)
        if (HmiPreviewCellRect(m_layout, cell).PtInRect(point))
            return cell;
    return -1;
}

// ---- drawing ---------------------------------------------------------------------

// Glyph indices come from screen codes: outside their table they draw blank.
const BYTE* CHmiTextDlgBase::GlyphPattern(int marker, int index) const
{
    // User glyphs are held in m_userGlyphs, yet they too give null while the font file is not
    // loaded.
    if (!g_pGlyphFontFile)
        return nullptr;
    if (marker == LCD_GLYPH_WIDE_USER)
        return index >= 0 && index < m_pPalette->UserGlyphCount() ? m_userGlyphs[index] : nullptr;
    return BuiltinGlyph(index);
}

void CHmiTextDlgBase::DrawWideGlyph(CDC& dc, int x, int y, int marker, int index, int width, int height, int dy)
{
    DrawGlyphPattern(dc, x, y, GlyphPattern(marker, index), width, height, 2, dy, HmiLcdPaper(), HmiLcdInk());
}

void CHmiTextDlgBase::DrawPreview(CDC& dc)
{
    // Between and around the cells the screen shows its grid: what looks
    // like a cell is one, and a click there hits it.
    dc.FillSolidRect(m_layout.previewArea, HmiLcdGrid());
    for (int cell = 0; cell < HMI_SCREEN_CELLS; ++cell) {
        const CRect r = HmiPreviewCellRect(m_layout, cell);
        const int glyph = m_pEdit->Glyph(cell);
        // The marker sits in one cell and the glyph's index in the next. Column 15 is left out
        // because its next cell belongs to the following row, and after the last cell, 63, there
        // is none.
        if ((glyph == LCD_GLYPH_WIDE_BUILTIN || glyph == LCD_GLYPH_WIDE_USER) && cell % HMI_SCREEN_COLUMNS < 15) {
            // A two-cell glyph covers both cells and the grid between them.
            const int width = HmiPreviewCellRect(m_layout, cell + 1).right - r.left;
            DrawWideGlyph(dc, r.left, r.top, glyph, m_pEdit->Glyph(cell + 1), width, LCD_CELL_HEIGHT, 1);
            // The second cell holds an index, not a character, so it must not be drawn on its own.
            ++cell;
            continue;
        }
        DrawLcdCell(dc, r.left, r.top, glyph);
    }
    DrawCursorBar(dc, !m_bBlinkOn);
}

void CHmiTextDlgBase::DrawPalette(CDC& dc)
{
    // The palettes differ in spacing and entry count, and RepaintPalette asks for no erase, so
    // this fill is what removes the previous palette.
    dc.FillSolidRect(m_layout.paletteArea, BACKGROUND);
    const int charset = m_pEdit->m_nCharset;
    for (int k = 0; k < m_pPalette->OfferedCount(charset); ++k) {
        if (charset == HMI_CHARSET_MULTILANG) {
            // The character of the entry's code, as typed.
            const CRect r = HmiMultilangCellRect(m_layout, k);
            DrawLcdCell(dc, r.left, r.top, LCD_GLYPH_OFFSET + m_pPalette->MultiCode(k), 10, 16);
            continue;
        }
        const CRect r = HmiGlyphCellRect(m_layout, k);
        if (charset == HMI_CHARSET_CHINESE)
            DrawWideGlyph(dc, r.left, r.top, LCD_GLYPH_WIDE_BUILTIN, CHmiPalette::ChineseGlyph(k), 20, 18, 1);
        else
            DrawWideGlyph(dc, r.left, r.top, LCD_GLYPH_WIDE_USER, k, 20, 18, 1);
    }
}

void CHmiTextDlgBase::DrawCursorBar(CDC& dc, BOOL on)
{
    // The bar is 8 x 2 pixels, 16 below the cell's top. Off is painted in the paper colour, which
    // wipes the ink of the phase before.
    const CRect cell = HmiPreviewCellRect(m_layout, m_pEdit->m_nCursor);
    dc.FillSolidRect(cell.left, cell.top + 16, 8, 2, on ? HmiLcdInk() : HmiLcdPaper());
}

void CHmiTextDlgBase::OnPaint()
{
    // The paint DC is made before the engine test because it validates the update region;
    // returning without it would bring WM_PAINT back again and again.
    CPaintDC dc(this);
    if (!m_pEdit)
        return;
    DrawPreview(dc);
    DrawPalette(dc);
}

void CHmiTextDlgBase::RepaintPreview()
{
    InvalidateRect(&m_layout.previewArea, FALSE);
}

void CHmiTextDlgBase::RepaintPalette()
{
    InvalidateRect(&m_layout.paletteArea, FALSE);
}

void CHmiTextDlgBase::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != BLINK_TIMER || !m_pEdit) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // The bar is drawn straight onto the window, so a tick repaints neither the preview nor the
    // palette.
    CClientDC dc(this);
    DrawCursorBar(dc, !m_bBlinkOn);
    m_bBlinkOn = !m_bBlinkOn;
}

// ---- mouse ------------------------------------------------------------------------

void CHmiTextDlgBase::SetShapeAt(CPoint point)
{
    const BOOL over = PaletteEntryAt(point) >= 0 || PreviewCellAt(point) >= 0;
    SetCursor(over ? CURSOR_SELECT : IDC_ARROW);
}

void CHmiTextDlgBase::OnMouseMove(UINT nFlags, CPoint point)
{
    SetShapeAt(point);
    CDialog::OnMouseMove(nFlags, point);
}

void CHmiTextDlgBase::OnLButtonUp(UINT nFlags, CPoint point)
{
    SetShapeAt(point);
    CDialog::OnLButtonUp(nFlags, point);
}

void CHmiTextDlgBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pEdit)
        return;
    // One y splits the window: in the ladder editor 199 still tests the preview and 200 the
    // palette.
    if (point.y < m_layout.paletteTop) {
        const int cell = PreviewCellAt(point);
        if (cell >= 0) {
            // The cursor moves before the hook runs, so OnPreviewCellClicked finds it on the new
            // cell.
            m_pEdit->MoveCursor(cell);
            m_bBlinkOn = 1;
            OnPreviewCellClicked();
            RepaintPreview();
        }
    } else {
        const int entry = PaletteEntryAt(point);
        if (entry >= 0 && ClickPaletteEntry(entry))
            RepaintPreview();
    }
    SetShapeAt(point);
    CDialog::OnLButtonDown(nFlags, point);
}

// ---- palettes and keys ------------------------------------------------------------

void CHmiTextDlgBase::SwitchCharset(int charset, int editButton, int clearButton)
{
    // m_nCharset is the dialog's copy, while drawing, hit tests and key handling read the
    // engine's, so the two must change together.
    UpdateData(TRUE);
    m_nCharset = charset;
    m_pEdit->m_nCharset = charset;
    GetDlgItem(editButton)->ShowWindow(charset == HMI_CHARSET_USERGLYPH ? SW_SHOW : SW_HIDE);
    GetDlgItem(clearButton)->ShowWindow(SW_HIDE);
    RepaintPalette();
}

int CHmiTextDlgBase::KeyCharacter(UINT vk) const
{
    return HmiKeyCharacter(vk, GetKeyState(VK_SHIFT) < 0, FALSE);
}

// Digit, letter, keypad digit and space keys type into the screen while the
// multilang palette is chosen, whichever control has the focus.
BOOL CHmiTextDlgBase::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_pEdit && m_pEdit->m_nCharset == HMI_CHARSET_MULTILANG) {
        const int ch = KeyCharacter(UINT(pMsg->wParam));
        if (ch >= 0) {
            if (GetKeyState(VK_CONTROL) >= 0 && TypeCharacter(ch))
                RepaintPreview();
            // The key is swallowed even when Ctrl is down or nothing was written, so a focused
            // control such as the phone edit does not receive it as well.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// ---- dialogs and buttons both editors have -------------------------------------

// The phone number edit holds at most PHONE_EDIT_LIMIT characters: a longer
// text puts the previous one back.
void CHmiTextDlgBase::OnChangePhone()
{
    // Restoring the text raises EN_CHANGE again and re-enters this handler. That ends at once as
    // long as m_strPhone has at most 11 characters; a longer one would be restored over and over.
    const int limit = 11;
    CString text;
    GetDlgItemText(IDC_HMI_PHONE, text);
    if (text.GetLength() > limit)
        SetDlgItemText(IDC_HMI_PHONE, m_strPhone);
    else
        m_strPhone = text;
}

void CHmiTextDlgBase::OnAnalogSet()
{
    if (m_runAnalogSettings)
        m_runAnalogSettings();
}

void CHmiTextDlgBase::EditUserGlyphs()
{
    CChineseInputDlg dlg;
    dlg.m_owner = this;
    dlg.m_largeLayout = 0;
    dlg.m_glyphCount = m_pPalette->UserGlyphCount();
    std::memcpy(dlg.m_glyphTable, m_userGlyphs, sizeof m_userGlyphs);
    if (dlg.DoModal() == IDOK) {
        std::memcpy(m_userGlyphs, dlg.m_glyphTable, sizeof m_userGlyphs);
        // The flag is set only for a real change in the glyph dialog; OnCancel of the ladder
        // editor reads it to decide whether to ask about saving.
        if (dlg.m_bModified)
            m_pEdit->m_bModified = TRUE;
    }
    // User glyphs can stand in the preview as well as in the palette, so the whole window is
    // redrawn.
    Invalidate(FALSE);
}

BOOL CHmiTextDlgBase::AskPhoneNumber(int phoneScreens)
{
    // m_nScreen counts from 0: with a limit of 20, index 19 (H14) is the last one accepted.
    if (m_pEdit->m_nScreen >= phoneScreens) {
        CString text;
        text.LoadString(IDS_HMI_PHONE_SCREENS);
        MessageBox(text);
        return FALSE;
    }
    CPhoneNumberDlg dlg;
    dlg.m_phoneNumber = m_strPhone;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_strPhone = dlg.m_phoneNumber;
    return TRUE;
}

void CHmiTextDlgBase::ClearScreenAsking(UINT askId)
{
    CString text;
    text.LoadString(askId);
    if (MessageBox(text, nullptr, MB_ICONINFORMATION | MB_YESNO) == IDYES)
        m_pEdit->ClearScreen();
    RepaintPreview();
}
