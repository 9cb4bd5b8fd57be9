// Documents and their views; an auto-deleting document goes with its last view.
#include "platform/CDocument.h"

#include "platform/CDocTemplate.h"
#include "platform/CFrameWnd.h"
#include "platform/CView.h"

#include <algorithm>

// Keeps the two-way links between a document and its views and ends the document with its last
// view. Closing can start at either end: RemoveView calls OnCloseDocument once the list is empty,
// and OnCloseDocument destroys windows, which may call RemoveView again. Both can delete the
// document, so a caller must not touch it afterwards unless auto-delete is off.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::AddView(CView* pView)
{
    if (std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    // Both links are cut before the close below, which may delete this object; nothing may follow
    // it.
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    if (m_viewList.empty() && m_bAutoDelete)
        OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const
{
    // A position is the view's index plus one, so null can mean the end. With two views the walk
    // goes 1, 2, null.
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(uintptr_t(1));
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    size_t index = size_t(reinterpret_cast<uintptr_t>(rPosition)) - 1;
    if (!rPosition || index >= m_viewList.size())
        return rPosition = nullptr, nullptr;
    rPosition = index + 1 < m_viewList.size() ? reinterpret_cast<POSITION>(uintptr_t(index + 2)) : nullptr;
    return m_viewList[index];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The loop runs over a copy, so an OnUpdate that adds or removes views does not invalidate it.
    for (CView* view : std::vector<CView*>(m_viewList))
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // Cleared last, so a DeleteContents override that marks the document modified has no lasting
    // effect.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Destroying the frames removes the views; keep the document until the end.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame)
            frame->DestroyWindow();
        else
            view->DestroyWindow();
        // Guarantees that the loop advances. If the view has already left the list, RemoveView
        // only compares the pointer and returns.
        RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents() {}
