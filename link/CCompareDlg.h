// The program compare result: a modeless list of the differences between
// the station's ladder program and the controller's, kept by the ladder
// frame for its lifetime. Clicking a difference marks its cell in the
// ladder view on screen and scrolls the view to its row.
#pragma once

#include "controls/CSelectListCtrl.h"
#include "platform/CDialog.h"

#include <deque>
#include <functional>

// One difference of a compare.
struct CompareDiff {
    int row;      // display row of the ladder view, 0-based
    int column;   // cell column, 0-based
    int kind;     // COMPARE_DIFF_COIL .. COMPARE_DIFF_OR_LINE
};

enum : int {
    COMPARE_DIFF_COIL = 1,
    COMPARE_DIFF_BLOCK = 2,
    COMPARE_DIFF_PARAMETER = 3,
    COMPARE_DIFF_OR_LINE = 4,
};

// What a chosen difference does to the ladder view on screen; the ladder
// frame supplies the view of the active child frame when it creates the
// dialog.
class CCompareView {
public:
    virtual ~CCompareView() = default;
    // Clears the cell-mark grid (11 columns x 1500 rows).
    virtual void ClearCellMarks() = 0;
    virtual void MarkCell(int row, int gridColumn) = 0;
    virtual void EnsureRowVisible(int row) = 0;
    virtual void Repaint() = 0;
};

class CCompareDlg : public CDialog {
public:
    CCompareDlg();

    // The grid column of a difference: 2 x column for a cell, one more for
    // the vertical link to its right (kind 4).
    static int GridColumnOf(const CompareDiff& diff);

    // Refills the list from m_diffs; the frame calls it after each compare.
    BOOL OnInitDialog() override;

    std::deque<CompareDiff> m_diffs;
    CSelectListCtrl m_list;
    // The ladder view on screen when a difference is clicked; null: none.
    std::function<CCompareView*()> m_activeView;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int ColumnTextWidth(int column) const;
    void FitColumnsToTexts();
    void Widen(int extra);
    // A mouse button forwarded by the list, in the list's coordinates.
    afx_msg LRESULT OnListLButtonDown(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FillColumns();
    void FillRows();
    void ShowDifference(const CompareDiff& diff);
};
