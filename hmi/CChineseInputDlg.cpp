// The glyph cells are drawn black on white, 16 x 16 at (2, 2) of each
// 20 x 20 cell; the current cell blinks a bar over its two bottom rows.
#include "hmi/CChineseInputDlg.h"

#include "controls/CErrorDlg.h"
#include "hmi/HmiPreview.h"
#include "link/AppGlobals.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "platform/CodePage.h"
#include "platform/ProgramDir.h"
#include "resource.h"

namespace {

// Shows the user glyph table as a grid of cells and fills it from typed text. OnInitDialog lays
// out the rectangles that painting, hit testing and the cursor bar share. A click chooses
// m_currentCell, and OnAddText and OnClearCell work on the table from that cell. Both set
// m_bModified when they change the table, and both invalidate the window so that OnPaint draws it
// afresh. The timer redraws only the bar.
const UINT_PTR BLINK_TIMER = 1;
const UINT BLINK_PERIOD_MS = 400;
const UINT CURSOR_SELECT = 163;
const int GRID_LEFT = 15, GRID_TOP = 20;
const COLORREF WHITE = RGB(255, 255, 255), BLACK = RGB(0, 0, 0);

} // namespace

BEGIN_MESSAGE_MAP(CChineseInputDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_EN_CHANGE(IDC_CHINESE_TEXT, OnChangeText)
    ON_BN_CLICKED(IDC_HMI_GLYPH_CLEAR, OnClearCell)
    ON_BN_CLICKED(IDC_CHINESE_ADD, OnAddText)
END_MESSAGE_MAP()

CChineseInputDlg::CChineseInputDlg(CWnd* pParentWnd) : CDialog(IDD_CHINESE_INPUT, pParentWnd)
{
}

void CChineseInputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CHINESE_TEXT, m_inputText);
    DDV_MaxChars(pDX, m_inputText, TEXT_LIMIT);
}

BOOL CChineseInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_blinkOn = 0;
    SetTimer(BLINK_TIMER, BLINK_PERIOD_MS);
    // Cells run row by row. The whole array is filled even if CellCount is smaller, so each valid
    // cell index has a rectangle.
    for (int i = 0; i < USER_GLYPH_CELLS; ++i) {
        const int x = GRID_LEFT + CELL_PITCH * (i % CELL_COLUMNS), y = GRID_TOP + CELL_PITCH * (i / CELL_COLUMNS);
        m_cellRects[i] = CRect(x, y, x + CELL_SIZE, y + CELL_SIZE);
    }
    m_currentCell = 0;
    UpdateData(FALSE);
    return TRUE;
}

// A glyph count outside 1 to USER_GLYPH_CELLS, 0 included, stands for the full table, which keeps
// the loops inside m_cellRects and m_glyphTable.
int CChineseInputDlg::CellCount() const
{
    return m_glyphCount < 1 || m_glyphCount > USER_GLYPH_CELLS ? USER_GLYPH_CELLS : m_glyphCount;
}

int CChineseInputDlg::CellAt(CPoint point) const
{
    for (int i = 0; i < CellCount(); ++i)
        if (m_cellRects[i].PtInRect(point))
            return i;
    return -1;
}

void CChineseInputDlg::OnPaint()
{
    CPaintDC dc(this);
    for (int i = 0; i < CellCount(); ++i)
        DrawGlyphPattern(dc, m_cellRects[i].left, m_cellRects[i].top, m_glyphTable[i], CELL_SIZE, CELL_SIZE, 2, 2,
                         WHITE, BLACK);
    // Drawn after the glyphs, which cover the whole cell and would paint over the bar.
    DrawCursorBar(dc);
}

void CChineseInputDlg::DrawCursorBar(CDC& dc)
{
    const CRect& cell = m_cellRects[m_currentCell];
    // m_blinkOn marks the white phase; the bar is black while it is 0.
    dc.FillSolidRect(cell.left, cell.bottom - 2, CELL_SIZE, 2, m_blinkOn ? WHITE : BLACK);
}

void CChineseInputDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != BLINK_TIMER) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Draws straight into the client area, so a blink does not repaint the grid.
    CClientDC dc(this);
    DrawCursorBar(dc);
    m_blinkOn = !m_blinkOn;
}

void CChineseInputDlg::SetShapeAt(CPoint point)
{
    SetCursor(CellAt(point) >= 0 ? CURSOR_SELECT : IDC_ARROW);
}

void CChineseInputDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int cell = CellAt(point);
    if (cell >= 0)
        m_currentCell = cell;
    SetShapeAt(point);
    // Repainting the cells also removes the bar from the cell that was current before. The
    // background needs no erasing.
    Invalidate(FALSE);
    CDialog::OnLButtonDown(nFlags, point);
}

void CChineseInputDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    SetShapeAt(point);
    CDialog::OnLButtonUp(nFlags, point);
}

void CChineseInputDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    SetShapeAt(point);
    CDialog::OnMouseMove(nFlags, point);
}

void CChineseInputDlg::OnChangeText()
{
    // Reads the field directly, without the length check that UpdateData(TRUE) would run through
    // DoDataExchange.
    GetDlgItemText(IDC_CHINESE_TEXT, m_inputText);
}

void CChineseInputDlg::OnClearCell()
{
    m_bModified = 1;
    ClearGlyphCell(m_glyphTable, m_currentCell, CellCount());
    Invalidate(FALSE);
}

// Returns whether OnAddText may go on. On a system that is not Traditional Chinese the text is
// used as typed.
BOOL CChineseInputDlg::ConvertTypedText()
{
    if (SystemDefaultLanguageId() != LANGID_CHINESE_TRADITIONAL)
        return TRUE;
    // The edit gives GBK text; the table is indexed by the Big5 codes the
    // same characters have on a Traditional-Chinese system.
    CString text(GbkToBig5(std::string(m_inputText.GetString(), size_t(m_inputText.GetLength()))).c_str());
    const EBig5Table read = ConvertBig5ToGb(PathJoin(g_strProgramDir, "b2g.dat"), text);
    // With the table missing there is no converted text, so the typed one is kept.
    if (read != BIG5_TABLE_MISSING)
        m_inputText = text;
    if (read == BIG5_TABLE_READ)
        return TRUE;
    ShowErrorString(read == BIG5_TABLE_MISSING ? IDS_B2G_MISSING : IDS_FILE_TYPE_UNREADABLE, this);
    // A short table shows its message but still lets the converted text be added; a missing one
    // stops OnAddText.
    return read == BIG5_TABLE_SHORT;
}

void CChineseInputDlg::OnAddText()
{
    GetDlgItemText(IDC_CHINESE_TEXT, m_inputText);
    if (!ConvertTypedText())
        return;
    // Glyphs go in from the current cell on, and the table counts as modified only if the result
    // is above 0.
    if (AddTextGlyphs(m_inputText, m_glyphTable, m_currentCell, CellCount()) > 0)
        m_bModified = 1;
    // Emptied before UpdateData(FALSE), which then clears the field for the next text.
    m_inputText.Empty();
    UpdateData(FALSE);
    Invalidate(FALSE);
}
