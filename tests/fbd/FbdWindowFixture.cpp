// The FBD station of the window tests and the scripted block dialogs.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/BlockNumbers.h"
#include "fbd/PinRework.h"
#include "link/CBlockNameTable.h"

// Brings up a project whose station 1 is an FBD diagram and drives it with commands and mouse
// events given in diagram points. SetUp has to succeed first, since the helpers use the view and
// program pointers it fills. Clicks go through ClientOf to the view, while counts and pins are
// read straight from the program. EditElement stands in for a block dialog and changes the element
// in place.
int ScriptedBlockDialogs::EditElement(CWnd*, FbdElementEditRequest& request)
{
    // Recorded before the answer is looked at, so a cancelled dialog counts too.
    types.push_back(request.element->m_nType);
    if (answer != IDOK)
        return answer;
    // As the block dialogs do, a new mode reworks the block's pins.
    const int oldMode = request.element->BlockMode();
    if (setUp)
        setUp(*request.element);
    if (request.element->BlockMode() != oldMode)
        ReworkPinsForMode(*request.program, *request.element, oldMode);
    return IDOK;
}

void FbdWindowFixture::SetUp()
{
    AppFixture::SetUp();
    m_pInstalled = GetFBDElementEditors();
    SetFBDElementEditors(nullptr);
    NewProject();
    AddStation(STATION_FBD, "fbd");
    ASSERT_TRUE(frame->SelectStation(1));
    fbdFrame = frame->m_pFbdFrame;
    ASSERT_NE(nullptr, fbdFrame);
    view = fbdFrame->GetFbdView();
    ASSERT_NE(nullptr, view);
    program = frame->GetDocument()->GetCurrentFbdProgram();
    ASSERT_NE(nullptr, program);
    fbdFrame->MoveWindow(0, 0, 1300, 900);
    program->m_fZoom = 1.0f;
    view->UpdateScrollSizes();
}

void FbdWindowFixture::TearDown()
{
    // Ends the use of the test's script, which does not outlive the test.
    SetFBDElementEditors(m_pInstalled);
    AppFixture::TearDown();
}

CPoint FbdWindowFixture::ClientOf(CPoint d) const
{
    // Taken anew for each point, so a changed zoom or scroll position is followed.
    const FbdDiagramLayout l = view->CurrentLayout();
    return CPoint(l.X(d.x), l.Y(d.y));
}

void FbdWindowFixture::ClickAt(CPoint diagram)
{
    const CPoint client = ClientOf(diagram);
    SimulateMouse(view, WM_LBUTTONDOWN, client);
    SimulateMouse(view, WM_LBUTTONUP, client);
}

void FbdWindowFixture::Place(UINT tool, CPoint diagram)
{
    Command(tool);
    ClickAt(diagram);
}

BOOL FbdWindowFixture::Enabled(UINT id)
{
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(view, TRUE);
    return ui.m_bEnabled;
}

int FbdWindowFixture::CountType(int type) const
{
    int count = 0;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        count += program->m_ItemList.GetAt(i)->m_nType == type;
    return count;
}

std::vector<CString> FbdWindowFixture::PinsOf(const char* name) const
{
    std::vector<CString> pins;
    for (int i = 0; i < program->m_PinList.GetCount(); ++i) {
        const CItemPin& pin = program->m_PinList.GetAt(i);
        if (pin.m_strElemName != name)
            continue;
        CString text;
        // The casts match %d, as variadic arguments are not converted to int.
        text.Format("%s/%s@%d,%d", pin.m_strPinNumber.GetString(),
                    pin.m_nDirection == PIN_OUTPUT ? "out" : "in", int(pin.m_ptPos.x),
                    int(pin.m_ptPos.y));
        pins.push_back(text);
    }
    return pins;
}

int FbdWindowFixture::FreeCount(int type) const
{
    CBlockKindEntry* entry = BlockKindOf(*program->m_pBlockNames, type);
    // -1 means the type has no entry, as distinct from 0, no number left.
    return entry ? entry->m_freeCount : -1;
}

CPoint FbdWindowFixture::PinAt(const char* name, int number, int direction) const
{
    // The pin has to exist: FindPin's index goes straight into the list.
    return program->m_PinList.GetAt(program->FindPin(name, number, direction)).m_ptPos;
}

void FbdWindowFixture::ClickPin(CPoint pin)
{
    // The move comes first because an element tool gives way to the wire tool when the mouse moves
    // over a pin.
    SimulateMouse(view, WM_MOUSEMOVE, ClientOf(pin));
    ClickAt(pin);
}

// Needs a diagram without inputs, outputs or wires: the pins are looked up under the first names,
// and one wire is expected in total.
void FbdWindowFixture::PlaceInputToOutput()
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(400, 100));
    Command(ID_FBD_TOOL_WIRE);
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    ClickPin(PinAt("Q01", 1, PIN_INPUT));
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_EQ(1, program->m_WireList.GetCount());
}
