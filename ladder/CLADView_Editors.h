// The door from the ladder view to the instruction editors, the print title
// dialog and the symbol window, which sit in layers above it: the view fills a request, the installed editors run their
// modal dialog and answer IDOK or IDCANCEL. Without installed editors the
// view opens nothing.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class CLADView;
class CLadderFrame;
class CLadderProgram;
class CWnd;
struct PrintTitleRecord;

// The coil editor's input and, after IDOK, its answer (kind, action,
// number); on IDOK the editor has written its kind's table into the program.
struct CoilEditRequest {
    CLadderProgram* program = nullptr;
    int kind = 0;           // element kind of the page (ELadderTool values)
    int action = 7;         // the coil's action character; 7 for a new coil
    int number = 1;
    int cellKind = 0;       // the cell as it was
    char cellLetter = ' ';
    int cellNumber = 0;
    int line = 0;
};

// The contact editor's input and answer: the four cell characters (letter,
// two hexadecimal digits, link character), the Z setting and the symbol.
struct ContactEditRequest {
    CLadderProgram* program = nullptr;
    char cell[4] = {0, 0, 0, 0};
    int zSetting = 0;
    int shiftHeld = 0;  // the edit began with Shift held
    CString symbol;
};

// The view's modeless symbol window: made on first use, shown on one
// operand type (a comment-table type), hidden again.
class CLadderSymbolList {
public:
    virtual ~CLadderSymbolList() = default;
    virtual BOOL IsShown() const = 0;
    virtual void Hide() = 0;
    virtual void Show(CLADView* view, CLadderProgram* program, int type) = 0;
    virtual int ShownType() const = 0;
    // The station shown changed: the window hides and lets go of it.
    virtual void ForgetStation() = 0;
};

// The ladder frame's modeless find and replace windows: made on first use,
// they read the station of the frame's view at each operation.
class CLadderSearchWindow {
public:
    virtual ~CLadderSearchWindow() = default;
    // Shows the window (toggles nothing: a shown window comes to the front).
    virtual void Open(CLadderFrame* frame) = 0;
    // The station shown changed: hits and pending places are forgotten.
    virtual void ForgetStation() = 0;
};

// The HMI/Text editor's input: the station's program and view, the screen
// to open on (0-30) and the H blocks' show flags as the caller knows them.
// On IDOK the editor has stored screens, show flags and user glyphs.
struct HmiTextRequest {
    CLadderProgram* program = nullptr;
    CLADView* view = nullptr;
    int screen = 0;
    int showFlags[31] = {};
};

class CLadderElementEditors {
public:
    virtual ~CLadderElementEditors() = default;
    virtual int EditCoil(CWnd* parent, CoilEditRequest& request) = 0;
    virtual int EditContact(CWnd* parent, ContactEditRequest& request) = 0;
    // Four comment lines of at most 51 characters each.
    virtual int EditRowComment(CWnd* parent, CString lines[4]) = 0;
    // The print title texts; -1 when no such dialog is installed.
    virtual int EditPrintTitle(CWnd*, PrintTitleRecord&) { return -1; }
    // The HMI/Text screen editor; -1 when none is installed.
    virtual int EditHmiText(CWnd*, HmiTextRequest&) { return -1; }
    // The symbol window for a view; null when none is installed.
    virtual std::unique_ptr<CLadderSymbolList> MakeSymbolList() { return nullptr; }
    // The frame's find and replace windows; null when none is installed.
    virtual std::unique_ptr<CLadderSearchWindow> MakeFindWindow() { return nullptr; }
    virtual std::unique_ptr<CLadderSearchWindow> MakeReplaceWindow() { return nullptr; }
};

void SetLadderElementEditors(CLadderElementEditors* editors);
CLadderElementEditors* GetLadderElementEditors();
