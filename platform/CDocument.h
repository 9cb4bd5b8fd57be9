// The document base: a modified flag, a title and path, and the list of its
// views. A document whose last view goes is deleted when it auto-deletes.
#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CString.h"

#include <vector>

class CDocTemplate;
class CView;

typedef struct PositionTag* POSITION;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const char* lpszPathName) { m_strPathName = lpszPathName ? lpszPathName : ""; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // ---- views ----
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Tells every view but the sender (CView::OnUpdate).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // ---- life cycle ----
    virtual BOOL OnNewDocument();
    // Destroys the frames of the views; deletes the document when it auto-deletes.
    virtual void OnCloseDocument();
    virtual void DeleteContents();

    BOOL m_bAutoDelete = TRUE;

protected:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;

private:
    std::vector<CView*> m_viewList;
};
