// A new project with one FBD station shown in its frame, for the tests that
// drive the FBD view with command ids and mouse events. The block dialogs
// are replaced by a script of answers (or by none) for each test.
#pragma once

#include "tests/app/AppFixture.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "platform/CCmdUI.h"
#include "platform/GuiInput.h"

#include <functional>
#include <vector>

// Block dialogs that answer from a script: OK numbers the block with the
// lowest free number (and may set it up first), Cancel changes nothing.
class ScriptedBlockDialogs : public CFBDElementEditors {
public:
    int EditElement(CWnd*, FbdElementEditRequest& request) override;

    int answer = IDOK;
    // Run on the element before it is numbered, on OK.
    std::function<void(CItemBase&)> setUp;
    std::vector<int> types;
};

// Comment dialogs that answer from a script: the reply text with OK, or
// another answer.
class ScriptedCommentDialogs : public ScriptedBlockDialogs {
public:
    int EditComment(CWnd*, CString& text, CPoint) override
    {
        ++opened;
        text = reply;
        return commentAnswer;
    }
    CString reply;
    int commentAnswer = IDOK;
    int opened = 0;
};

class FbdWindowFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The client point of a diagram point at the view's present layout.
    CPoint ClientOf(CPoint diagram) const;
    void ClickAt(CPoint diagram);
    // The tool's command, then a click at the diagram point.
    void Place(UINT tool, CPoint diagram);
    BOOL Enabled(UINT id);
    CItemBase* Element(const char* name) const { return program->m_ItemList.FindByName(name); }
    int CountType(int type) const;
    // The pins of an element as "number/direction@x,y", in list order.
    std::vector<CString> PinsOf(const char* name) const;
    // Free numbers left of the element type's kind.
    int FreeCount(int type) const;
    // Where the element's pin of that number and direction stands.
    CPoint PinAt(const char* name, int number, int direction) const;
    // The pointer over the pin, then a click on it.
    void ClickPin(CPoint pin);
    // I01 wired to Q01 with the view's tools.
    void PlaceInputToOutput();

    CFBDFrame* fbdFrame = nullptr;
    CFBDView* view = nullptr;
    CFBDProgram* program = nullptr;
    ScriptedBlockDialogs dialogs;
    // The program's own block dialogs, put back after the test.
    CFBDElementEditors* m_pInstalled = nullptr;
};
