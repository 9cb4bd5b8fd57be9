// The FBD station's parameter list: the listed elements with their pictures
// on the left, the selected row's parameters on the right. A double-click
// opens the element's own dialog and rebuilds the rows from the changed
// program. It changes nothing itself.
#pragma once

#include "lists/ParamListRows.h"
#include "platform/CDialog.h"
#include "platform/CListCtrl.h"

#include <deque>

class CFBDProgram;
class CFBDView;
class CModelType;
class CParamListDlg;

// The block list: rows selected by mouse or arrow keys, each painted with
// its element picture, the dialog told of every change.
class CParamBlockList : public CListCtrl {
public:
    CParamListDlg* m_pOwner = nullptr;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void PaintOverItems(CDC* pDC) override;

private:
    void Select(int item);
};

class CParamListDlg : public CDialog {
public:
    explicit CParamListDlg(CWnd* pParent = nullptr);

    // The view whose program is listed; set by the opener before DoModal.
    void SetView(CFBDView* view);

    void BuildDisplayOrder();
    void FillBlockList();
    void ShowBlockParams(int row);
    // The list's notifications: item -1 is empty space.
    void OnBlockListItemChanged(int item);
    void OnBlockListDblClk(int item);

    CString m_strInfo;
    int m_bSelectedOnly = 0;
    int m_bListFilled = 0;
    std::deque<CParamRow> m_rows;
    const CModelType* m_pModelType = nullptr;
    CFBDView* m_pView = nullptr;
    CFBDProgram* m_pProgram = nullptr;
    CParamBlockList m_list;
    std::deque<int> m_blockOrder;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
