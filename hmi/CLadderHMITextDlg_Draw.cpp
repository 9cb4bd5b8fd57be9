// The preview of the shown screen, the current palette, the blinking cursor
// bar, the mouse and the keyboard. Layout in client pixels: preview cells
// 12 x 20 apart from (25, 55); multilang palette 36 entries a row from
// (30, 310); glyph palettes 20 entries a row, 22 pixels apart.
#include "hmi/CLadderHMITextDlg.h"

#include "hmi/HmiPreview.h"
#include "ladder/HmiRender.h"
#include "link/AppGlobals.h"
#include "link/BuiltinGlyphs.h"
#include "platform/CDC.h"
#include "resource.h"

namespace {

const UINT_PTR BLINK_TIMER = 1;
const UINT CURSOR_SELECT = 163;
const int PREVIEW_SPLIT_Y = 200; // clicks above test the preview, below the palette
// The LCD area: 16 cells of 12 pixels from x 25, 4 rows of 20 from y 55.
const CRect PREVIEW_AREA(14, 50, 226, 135);
const CRect PALETTE_AREA(10, 305, 475, 425);
const COLORREF BACKGROUND = RGB(240, 240, 240);

} // namespace


// ---- geometry ---------------------------------------------------------------------

CRect CLadderHMITextDlg::PreviewCellRect(int cell)
{
    const int x = 25 + 12 * (cell % HMI_SCREEN_COLUMNS), y = 55 + 20 * (cell / HMI_SCREEN_COLUMNS);
    return CRect(x, y, x + LCD_CELL_WIDTH, y + LCD_CELL_HEIGHT);
}

CRect CLadderHMITextDlg::MultilangCellRect(int k)
{
    const int x = 30 + 12 * (k % 36), y = 310 + 19 * (k / 36);
    return CRect(x, y, x + 11, y + 16);
}

CRect CLadderHMITextDlg::GlyphCellRect(int j)
{
    const int x = 30 + 22 * (j % 20), y = 310 + 22 * (j / 20);
    return CRect(x, y, x + 25, y + 18);
}

int CLadderHMITextDlg::PaletteEntryAt(CPoint point) const
{
    if (!m_pEdit)
        return -1;
    const BOOL multi = m_pEdit->m_nCharset == HMI_CHARSET_MULTILANG;
    for (int k = 0; k < m_pEdit->PaletteSize(); ++k)
        if ((multi ? MultilangCellRect(k) : GlyphCellRect(k)).PtInRect(point))
            return k;
    return -1;
}

// ---- drawing ---------------------------------------------------------------------

const BYTE* CLadderHMITextDlg::GlyphPattern(int marker, int index) const
{
    if (!g_pGlyphFontFile)
        return nullptr;
    if (marker == LCD_GLYPH_USER_MARK)
        return index >= 0 && index < USER_GLYPH_CELLS ? m_userGlyphs[index] : nullptr;
    return BuiltinGlyph(index);
}

void CLadderHMITextDlg::DrawWideGlyph(CDC& dc, int x, int y, int marker, int index, int width, int height, int dy)
{
    DrawGlyphPattern(dc, x, y, GlyphPattern(marker, index), width, height, 2, dy, HmiLcdPaper(), HmiLcdInk());
}

void CLadderHMITextDlg::DrawPreview(CDC& dc)
{
    dc.FillSolidRect(PREVIEW_AREA, HmiLcdPaper());
    for (int cell = 0; cell < HMI_SCREEN_CELLS; ++cell) {
        const CRect r = PreviewCellRect(cell);
        const int glyph = m_pEdit->Glyph(cell);
        if ((glyph == LCD_GLYPH_BUILTIN_MARK || glyph == LCD_GLYPH_USER_MARK) && cell % HMI_SCREEN_COLUMNS < 15) {
            DrawWideGlyph(dc, r.left, r.top, glyph, m_pEdit->Glyph(cell + 1), LCD_WIDE_WIDTH, LCD_CELL_HEIGHT, 1);
            ++cell;
            continue;
        }
        DrawLcdCell(dc, r.left, r.top, glyph);
    }
    DrawCursorBar(dc, !m_bBlinkOn);
}

void CLadderHMITextDlg::DrawPalette(CDC& dc)
{
    dc.FillSolidRect(PALETTE_AREA, BACKGROUND);
    const int charset = m_pEdit->m_nCharset;
    for (int k = 0; k < m_pEdit->PaletteSize(); ++k) {
        if (charset == HMI_CHARSET_MULTILANG) {
            const CRect r = MultilangCellRect(k);
            DrawLcdCell(dc, r.left, r.top, m_pPalette->MultiGlyph(k), 10, 16);
            continue;
        }
        const CRect r = GlyphCellRect(k);
        if (charset == HMI_CHARSET_CHINESE)
            DrawWideGlyph(dc, r.left, r.top, LCD_GLYPH_BUILTIN_MARK, CHmiPalette::ChineseGlyph(k), 20, 18, 1);
        else
            DrawWideGlyph(dc, r.left, r.top, LCD_GLYPH_USER_MARK, k, 20, 18, 1);
    }
}

void CLadderHMITextDlg::DrawCursorBar(CDC& dc, BOOL on)
{
    const CRect cell = PreviewCellRect(m_pEdit->m_nCursor);
    dc.FillSolidRect(cell.left, cell.top + 16, 8, 2, on ? HmiLcdInk() : HmiLcdPaper());
}

void CLadderHMITextDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!m_pEdit)
        return;
    DrawPreview(dc);
    DrawPalette(dc);
}

void CLadderHMITextDlg::RepaintPreview()
{
    InvalidateRect(&PREVIEW_AREA, FALSE);
}

void CLadderHMITextDlg::RepaintPalette()
{
    InvalidateRect(&PALETTE_AREA, FALSE);
}

void CLadderHMITextDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != BLINK_TIMER || !m_pEdit) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    CClientDC dc(this);
    DrawCursorBar(dc, !m_bBlinkOn);
    m_bBlinkOn = !m_bBlinkOn;
}

// ---- mouse ------------------------------------------------------------------------

void CLadderHMITextDlg::SetShapeAt(CPoint point)
{
    BOOL over = PaletteEntryAt(point) >= 0;
    for (int cell = 0; cell < HMI_SCREEN_CELLS && !over; ++cell)
        over = PreviewCellRect(cell).PtInRect(point);
    SetCursor(over ? CURSOR_SELECT : IDC_ARROW);
}

void CLadderHMITextDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    SetShapeAt(point);
    CDialog::OnMouseMove(nFlags, point);
}

void CLadderHMITextDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    SetShapeAt(point);
    CDialog::OnLButtonUp(nFlags, point);
}

void CLadderHMITextDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pEdit)
        return;
    if (point.y < PREVIEW_SPLIT_Y) {
        for (int cell = 0; cell < HMI_SCREEN_CELLS; ++cell)
            if (PreviewCellRect(cell).PtInRect(point)) {
                m_pEdit->MoveCursor(cell);
                m_bBlinkOn = 1;
                RepaintPreview();
                break;
            }
    } else {
        const int entry = PaletteEntryAt(point);
        if (entry >= 0 && m_pEdit->ClickPalette(entry))
            RepaintPreview();
    }
    SetShapeAt(point);
    CDialog::OnLButtonDown(nFlags, point);
}

// ---- palettes and keys ------------------------------------------------------------

void CLadderHMITextDlg::SwitchCharset(int charset)
{
    UpdateData(TRUE);
    m_nCharset = charset;
    m_pEdit->m_nCharset = charset;
    GetDlgItem(IDC_HMI_GLYPH_EDIT)->ShowWindow(charset == HMI_CHARSET_USERGLYPH ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_HMI_GLYPH_CLEAR)->ShowWindow(SW_HIDE);
    RepaintPalette();
}

void CLadderHMITextDlg::OnCharsetMultiLang() { SwitchCharset(HMI_CHARSET_MULTILANG); }
void CLadderHMITextDlg::OnCharsetChinese() { SwitchCharset(HMI_CHARSET_CHINESE); }
void CLadderHMITextDlg::OnCharsetUserGlyph() { SwitchCharset(HMI_CHARSET_USERGLYPH); }

// Digit, letter, keypad digit and space keys type into the screen while the
// multilang palette is chosen, whichever control has the focus.
BOOL CLadderHMITextDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_pEdit && m_pEdit->m_nCharset == HMI_CHARSET_MULTILANG) {
        const UINT vk = UINT(pMsg->wParam);
        const int ch = HmiKeyCharacter(vk, GetKeyState(VK_SHIFT) < 0, FALSE);
        if (ch >= 0) {
            if (GetKeyState(VK_CONTROL) >= 0 && m_pEdit->TypeChar(ch))
                RepaintPreview();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
