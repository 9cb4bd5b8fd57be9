// Document templates: the classes of a document, its frame and its view,
// and the resource id of the frame and the document strings.
#pragma once

#include "platform/CObject.h"
#include "platform/CString.h"

#include <vector>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CObject {
public:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                 const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt,
                          regFileTypeId, regFileTypeName };
    // A part of the template string (parts separated by '\n').
    BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // A new document of the template's class, known to the template.
    virtual CDocument* CreateNewDocument();
    void RemoveDocument(CDocument* pDoc);
    // A frame of the template's class for a document, its view made from the context.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    UINT GetResourceId() const { return m_nIDResource; }
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;

protected:
    UINT m_nIDResource;
    std::vector<CDocument*> m_docList;
};

class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
};
