// The view base: a child window of a frame that shows its document by
// drawing through CDC in OnDraw, told of changes through OnUpdate.
#pragma once

#include "platform/CWnd.h"

class CDocument;
class CPrintInfo;

// The framework's initial-update message, sent to views by frames.
enum : UINT { WM_INITIALUPDATE = 0x0364 };

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                const CRect& rect, CWnd* pParentWnd, UINT nID,
                CCreateContext* pContext = nullptr) override;

    // Own map, then the document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    // Called before every paint with the paint DC (pInfo null) and before
    // every printed page: sets the origins and mapping the drawing expects.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // ---- printing ----
    // The standard print command: OnPreparePrinting (which shows the print
    // dialog through DoPreparePrinting), a printer DC for the chosen printer,
    // OnBeginPrinting, then for each page of the range OnPrepareDC and
    // OnPrint between StartPage and EndPage, and OnEndPrinting.
    void OnFilePrint();
    // The print preview: OnPreparePrinting without the print dialog (the
    // application's printer and paper), the pages drawn by OnPrint in the
    // preview window, OnEndPrinting when it closes; its Print button runs
    // OnFilePrint.
    void OnFilePrintPreview();
    // FALSE ends the print command before anything is printed.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Prints the page pInfo->m_nCurPage; the base draws OnDraw on it.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The print dialog with the page range of pInfo (with m_bDirect or
    // m_bPreview: the application's printer, no dialog); FALSE when it is
    // cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

protected:
    void OnPaint() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;

    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
