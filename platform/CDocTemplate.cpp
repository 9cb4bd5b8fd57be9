// Document templates: documents and frames made by class.
#include "platform/CDocTemplate.h"

#include "platform/CDocument.h"
#include "platform/CFrameWnd.h"
#include "platform/CWinApp.h"

#include <algorithm>

// Creates documents and frames from runtime class pointers and lists the documents it made without
// owning them. The link is undone from both ends: a document's destructor calls RemoveDocument,
// and the template's destructor clears the back pointers, so either may go first. CreateNewFrame
// only loads the frame; InitialUpdateFrame is a separate call for afterwards.
CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_nIDResource(nIDResource)
{
}

CDocTemplate::~CDocTemplate()
{
    // Without this, a surviving document's destructor would call RemoveDocument on a dead
    // template.
    for (CDocument* doc : m_docList)
        doc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    CString all;
    rString.Empty();
    if (!all.LoadString(m_nIDResource))
        return FALSE;
    int start = 0;
    // Each pass steps past one separator. For "A\nB\nC" and index 1, start becomes 2, the next
    // '\n' is at 3, and Mid(2, 1) gives "B". A part that is missing returns FALSE; one that is
    // present but empty returns TRUE with an empty string.
    for (int i = 0; i < int(index); i++) {
        start = all.Find('\n', start);
        if (start < 0)
            return FALSE;
        start++;
    }
    int end = all.Find('\n', start);
    rString = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(object);
    // An object of the wrong class is deleted here; when nothing was created, the delete acts on
    // null and does nothing.
    if (!doc) {
        delete object;
        return nullptr;
    }
    doc->m_pDocTemplate = this;
    m_docList.push_back(doc);
    return doc;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, AfxGetMainWnd(), &context))
        return nullptr;  // the frame deleted itself with its window
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}
