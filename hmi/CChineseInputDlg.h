// The user glyphs of the HMI/Text screens (60, or the 40 an FBD station
// keeps): Chinese text typed in the edit becomes glyphs from the 16 x 16
// font, one cell after the other from the current cell (chosen with the
// mouse); Clear empties a cell.
#pragma once

#include "hmi/ChineseGlyphInput.h"
#include "platform/CDialog.h"

class CChineseInputDlg : public CDialog {
public:
    enum { TEXT_LIMIT = 48, CELL_COLUMNS = 20, CELL_SIZE = 20, CELL_PITCH = 22 };
    explicit CChineseInputDlg(CWnd* pParentWnd = nullptr);

    int m_bModified = 0;
    CWnd* m_owner = nullptr;
    int m_largeLayout = 0;
    // The cells offered: the user glyphs the opener's station keeps.
    int m_glyphCount = USER_GLYPH_CELLS;
    int m_blinkOn = 0;
    UserGlyphTable m_glyphTable = {};
    CRect m_cellRects[USER_GLYPH_CELLS];
    int m_currentCell = 0;
    CString m_inputText;

    int CellCount() const;
    // The cell under a client point; -1 when none.
    int CellAt(CPoint point) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    afx_msg void OnChangeText();
    afx_msg void OnClearCell();
    afx_msg void OnAddText();
    DECLARE_MESSAGE_MAP()

private:
    void DrawCursorBar(CDC& dc);
    void SetShapeAt(CPoint point);
    // Big5 text to GB2312 on a Traditional-Chinese system; FALSE (after the
    // message) when nothing may be added.
    BOOL ConvertTypedText();
};
