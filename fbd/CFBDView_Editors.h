// The door from the FBD view to the block parameter dialogs, which sit in a
// layer above it: the view fills a request, the installed dialogs run their
// modal dialog and answer IDOK or IDCANCEL. Without installed dialogs the view
// keeps the number it gave the element and opens nothing.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CFBDProgram;
class CFBDView;
class CItemBase;
class CWnd;

// One element's dialog: on IDOK the dialog has written the element's fields,
// its number and name and the program's used-number tables; on IDCANCEL it
// has changed nothing. `placing` is TRUE while the element is being placed,
// so a Cancel abandons the placement; a placed block comes with the lowest
// free number of its kind already taken, which its dialog proposes.
struct FbdElementEditRequest {
    CFBDProgram* program = nullptr;
    CFBDView* view = nullptr;
    CItemBase* element = nullptr;
    BOOL placing = FALSE;
    // Set on IDOK when the element took a new name that the HMI screens may
    // show (inputs, markers, keys): the caller rebuilds the screens.
    BOOL hmiNamesChanged = FALSE;
};

class CFBDElementEditors {
public:
    virtual ~CFBDElementEditors() = default;
    // IDOK or IDCANCEL; -1 when no dialog serves the element's kind.
    virtual int EditElement(CWnd* parent, FbdElementEditRequest& request) = 0;
    // A comment box's text in a dialog whose top-left corner is at the
    // screen point; on IDOK `text` holds the new text. -1 when none is
    // installed.
    virtual int EditComment(CWnd*, CString& text, CPoint screenPoint)
    {
        (void)text;
        (void)screenPoint;
        return -1;
    }
    // The parameter list of the view's station, of its selected elements
    // alone when selectedOnly is set. -1 when none is installed.
    virtual int ShowParameterList(CWnd*, CFBDView& view, BOOL selectedOnly)
    {
        (void)view;
        (void)selectedOnly;
        return -1;
    }
    // The HMI/Text editor of the view's program; IDOK when it stored the
    // screens (the caller records the undo step), -1 when none is installed.
    virtual int EditHmiText(CWnd*, CFBDView* view)
    {
        (void)view;
        return -1;
    }
};

// Editors of one layer that serve some requests themselves and hand every
// other one to the editors installed before them.
class CFBDElementEditorsLink : public CFBDElementEditors {
public:
    int EditElement(CWnd* parent, FbdElementEditRequest& request) override
    {
        return m_pNext ? m_pNext->EditElement(parent, request) : -1;
    }
    int EditComment(CWnd* parent, CString& text, CPoint screenPoint) override
    {
        return m_pNext ? m_pNext->EditComment(parent, text, screenPoint) : -1;
    }
    int ShowParameterList(CWnd* parent, CFBDView& view, BOOL selectedOnly) override
    {
        return m_pNext ? m_pNext->ShowParameterList(parent, view, selectedOnly) : -1;
    }
    int EditHmiText(CWnd* parent, CFBDView* view) override
    {
        return m_pNext ? m_pNext->EditHmiText(parent, view) : -1;
    }
    // Puts this link in front of the editors installed now (once).
    void InstallInFront();

private:
    CFBDElementEditors* m_pNext = nullptr;
};

void SetFBDElementEditors(CFBDElementEditors* editors);
CFBDElementEditors* GetFBDElementEditors();
