// A new project's FBD station shown in its frame, with a program holding
// elements of many kinds placed by the test, for the FBD parameter list,
// symbol window, find dialog and I/O display settings reached through their
// menu commands.
#pragma once

#include "tests/app/AppFixture.h"

#include "app/CHX5Doc.h"
#include "fbd/AllElements.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/ElementFactory.h"
#include "platform/CCmdUI.h"
#include "platform/GuiInput.h"

#include <functional>

// Element dialogs that run a change on the element and answer OK, in front
// of the program's own editors (the parameter list stays reachable).
class ChangingEditors : public CFBDElementEditorsLink {
public:
    int EditElement(CWnd*, FbdElementEditRequest& request) override
    {
        ++calls;
        if (change)
            change(*request.element);
        return IDOK;
    }
    std::function<void(CItemBase&)> change;
    int calls = 0;
};

class FbdListsFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_pInstalled = GetFBDElementEditors();
        editors.InstallInFront();
        NewProject();
        AddStation(STATION_FBD, "fbd");
        ASSERT_TRUE(frame->SelectStation(1));
        fbdFrame = frame->m_pFbdFrame;
        ASSERT_NE(nullptr, fbdFrame);
        view = fbdFrame->GetFbdView();
        program = frame->GetDocument()->GetCurrentFbdProgram();
        ASSERT_TRUE(view && program);
        ASSERT_NE(nullptr, program->m_pCurModelType.get());
        fbdFrame->MoveWindow(0, 0, 1000, 700);
    }

    void TearDown() override
    {
        SetFBDElementEditors(m_pInstalled);
        AppFixture::TearDown();
    }

    // An element of the kind with a name and symbol at a diagram point,
    // appended to the program's element list.
    template <class T = CItemBase>
    T* Add(int type, const char* name, const char* symbol = "", CPoint at = CPoint(100, 100))
    {
        CItemBase* e = CreateElementOfType(type);
        e->SetName(name);
        e->SetSymbol(symbol);
        e->m_ptPos = at;
        program->m_ItemList.Add(e);
        return static_cast<T*>(e);
    }

    BOOL Enabled(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }

    void Click(CWnd* dlg, int id)
    {
        CWnd* control = dlg->GetDlgItem(id);
        ASSERT_NE(nullptr, control) << id;
        SimulateMouse(control, WM_LBUTTONDOWN, CPoint(4, 4));
        SimulateMouse(control, WM_LBUTTONUP, CPoint(4, 4));
    }

    CFBDFrame* fbdFrame = nullptr;
    CFBDView* view = nullptr;
    CFBDProgram* program = nullptr;
    ChangingEditors editors;
    CFBDElementEditors* m_pInstalled = nullptr;
};
