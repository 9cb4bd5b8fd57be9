// The split tool and the comment tool with the mouse: a wire cut into a
// pair of split points and joined back, a comment box put on the diagram,
// each one undo step, kept by a save and reload.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/CCommentBox.h"
#include "fbd/CCommentBoxList.h"
#include "fbd/CSplitBlock.h"
#include "fbd/CTimer.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"
#include "platform/CDC.h"
#include "platform/CDialog.h"
#include "tests/support/ModalScript.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

class FbdSplitCommentTest : public FbdWindowFixture {
protected:
    void MoveTo(CPoint diagram) { SimulateMouse(view, WM_MOUSEMOVE, ClientOf(diagram)); }
    // B001 drives B002's first input and B003's first input.
    void PlaceGatesWired()
    {
        Place(ID_FBD_PLACE_AND, CPoint(100, 200));
        Place(ID_FBD_PLACE_AND, CPoint(500, 100));
        Place(ID_FBD_PLACE_AND, CPoint(500, 400));
        Command(ID_FBD_TOOL_WIRE);
        ClickPin(PinAt("B001", 0, PIN_OUTPUT));
        ClickPin(PinAt("B002", 1, PIN_INPUT));
        ClickPin(PinAt("B001", 0, PIN_OUTPUT));
        ClickPin(PinAt("B003", 1, PIN_INPUT));
        Command(ID_FBD_TOOL_SELECT);
        ASSERT_EQ(2, program->m_WireList.GetCount());
    }
    int WireBetween(const char* source, const char* target) const
    {
        for (int w = 0; w < program->m_WireList.GetCount(); ++w)
            if (program->m_WireList.GetAt(w).m_strSourceName == source &&
                program->m_WireList.GetAt(w).m_strTargetName == target)
                return w;
        return -1;
    }
    // A point on the wire's last stretch, into its target, which no other
    // wire of the same source shares.
    CPoint OnWire(const char* source, const char* target) const
    {
        const int w = WireBetween(source, target);
        EXPECT_GE(w, 0) << source << "->" << target;
        if (w < 0)
            return CPoint(-100, -100);
        const CWire& wire = program->m_WireList.GetAt(w);
        CPoint s, t;
        EXPECT_TRUE(wire.FindEnds(program->m_PinList, s, t));
        const CPoint last = wire.m_route.back();
        return CPoint((last.x + t.x) / 2, (last.y + t.y) / 2);
    }
    const CSplitBlock* Split(const char* name) const
    {
        return dynamic_cast<const CSplitBlock*>(Element(name));
    }
    // The split tool's press, after the mouse came over the point.
    void SplitAt(CPoint diagram)
    {
        Command(ID_FBD_TOOL_SPLIT);
        MoveTo(diagram);
        ClickAt(diagram);
    }
    CPoint Centre(const char* name) const
    {
        const CPoint at = Element(name)->m_ptPos;
        return CPoint(at.x + SPLIT_WIDTH / 2, at.y + SPLIT_HEIGHT / 2);
    }
    const CItemPin& Pin(const char* name, int number, int direction) const
    {
        return program->m_PinList.GetAt(program->FindPin(name, number, direction));
    }
};

} // namespace

// A press with the split tool on a wire cuts it: the receiving split point
// above the source, the sending one before the target, each naming the far
// end; a second cut of the same output stands one row lower. The pair is
// drawn, saved and read back.
TEST_F(FbdSplitCommentTest, TheSplitToolCutsAWireIntoAPairOfSplitPoints)
{
    PlaceGatesWired();
    const CPoint S = PinAt("B001", 0, PIN_OUTPUT), T = PinAt("B002", 1, PIN_INPUT);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    const int undo = program->m_nUndoCount;
    Command(ID_FBD_TOOL_SPLIT);
    MoveTo(OnWire("B001", "B002"));
    EXPECT_EQ(576u, WindowCursorId(view));
    SplitAt(OnWire("B001", "B002"));

    ASSERT_NE(nullptr, Split("1001"));
    ASSERT_NE(nullptr, Split("1002"));
    EXPECT_EQ(SPLIT_SOURCE_SIDE, Split("1001")->m_nSide);
    EXPECT_EQ(SPLIT_TARGET_SIDE, Split("1002")->m_nSide);
    EXPECT_EQ(CPoint(S.x + 12, S.y - 48), Element("1001")->m_ptPos);
    EXPECT_EQ(CPoint(T.x - 48, T.y - 12), Element("1002")->m_ptPos);
    EXPECT_EQ(CString("B002/1"), Element("1001")->m_strSymbol);
    EXPECT_EQ(CString("B001"), Element("1002")->m_strSymbol);
    EXPECT_EQ(3, program->m_WireList.GetCount());
    EXPECT_GE(WireBetween("B001", "1001"), 0);
    EXPECT_GE(WireBetween("1002", "B002"), 0);
    EXPECT_LT(WireBetween("B001", "B002"), 0);
    EXPECT_EQ(CString("1002"), Pin("B002", 1, PIN_INPUT).m_strSource);
    EXPECT_EQ(CString("B001"), Pin("1001", 1, PIN_INPUT).m_strSource);
    EXPECT_EQ(2, Pin("B001", 0, PIN_OUTPUT).m_nLinkCount);
    EXPECT_EQ(CPoint(T.x - 48 + 48, T.y), Pin("1002", 0, PIN_OUTPUT).m_ptPos);
    EXPECT_EQ(CPoint(S.x + 12, S.y - 48 + 12), Pin("1001", 1, PIN_INPUT).m_ptPos);
    EXPECT_TRUE(Pin("1001", 1, PIN_INPUT).m_bConnected);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    EXPECT_TRUE(frame->GetDocument()->IsModified());

    SplitAt(OnWire("B001", "B003"));
    ASSERT_NE(nullptr, Element("1003"));
    EXPECT_EQ(CPoint(S.x + 12, S.y), Element("1003")->m_ptPos);
    EXPECT_EQ(undo + 2, program->m_nUndoCount);
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-view-split-pairs").c_str()));

    const std::string path = MakeTestDir("fbd_split") + "/station.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    ASSERT_EQ(program->m_WireList.GetCount(), reloaded.m_WireList.GetCount());
    for (int w = 0; w < reloaded.m_WireList.GetCount(); ++w)
        EXPECT_TRUE(program->m_WireList.GetAt(w) == reloaded.m_WireList.GetAt(w)) << w;
    const auto* again = dynamic_cast<const CSplitBlock*>(reloaded.m_ItemList.FindByName("1004"));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(SPLIT_TARGET_SIDE, again->m_nSide);
    EXPECT_EQ(CString("B001"), again->m_strSymbol);
}

// A split from a block's further output names it with "/" and the output
// as the block counts it (pin "2" is its third); from its main output or
// its second by its name alone.
TEST_F(FbdSplitCommentTest, TheSendingSplitPointNamesTheBlockOutput)
{
    SetFBDElementEditors(&dialogs);
    dialogs.setUp = [](CItemBase& e) { static_cast<CTimer&>(e).m_nMode = 6; };
    Place(ID_FBD_PLACE_TIMER, CPoint(100, 200));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(600, 60));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(600, 260));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(600, 460));
    Command(ID_FBD_TOOL_SELECT);
    const CString timer = program->m_ItemList.GetAt(0)->m_strName;
    ASSERT_EQ('B', timer[0]);
    struct Case {
        int output;
        const char* target;
        CString symbol;
    };
    const Case cases[] = {{0, "Q01", timer}, {1, "Q02", timer}, {2, "Q03", timer + "/3"}};
    for (const Case& c : cases) {
        const int pin = program->FindPin(timer, c.output, PIN_OUTPUT);
        ASSERT_GE(pin, 0) << c.output;
        program->Connect(program->m_PinList.GetAt(pin), Pin(c.target, 1, PIN_INPUT), 1);
    }
    program->PushUndo();
    for (const Case& c : cases) {
        const int splits = CountType(ELEM_SPLIT);
        SplitAt(OnWire(timer, c.target));
        ASSERT_EQ(splits + 2, CountType(ELEM_SPLIT)) << c.output;
        const CString sending = Pin(c.target, 1, PIN_INPUT).m_strSource;
        ASSERT_EQ(ELEM_SPLIT, program->GetTypeByName(sending)) << c.output << " " << sending.GetString();
        EXPECT_EQ(c.symbol, Element(sending)->m_strSymbol) << c.output;
    }
}

// The split tool joins a pair back into one wire from a press on either
// split point or on either piece of the cut wire: the pair and both pieces
// go, one undo step; Undo brings the pair back.
TEST_F(FbdSplitCommentTest, TheSplitToolJoinsAPairBackFromEitherEnd)
{
    PlaceGatesWired();
    struct Case {
        const char* what;
        std::function<CPoint()> press;
    };
    const Case cases[] = {
        {"receiving split point", [&] { return Centre("1001"); }},
        {"sending split point", [&] { return Centre("1002"); }},
        {"wire into the pair", [&] { return OnWire("B001", "1001"); }},
        {"wire out of the pair", [&] { return OnWire("1002", "B002"); }},
    };
    for (const Case& c : cases) {
        SplitAt(OnWire("B001", "B002"));
        ASSERT_NE(nullptr, Element("1001")) << c.what;
        const int undo = program->m_nUndoCount;
        SplitAt(c.press());
        EXPECT_EQ(0, CountType(ELEM_SPLIT)) << c.what;
        EXPECT_EQ(2, program->m_WireList.GetCount()) << c.what;
        const int w = WireBetween("B001", "B002");
        ASSERT_GE(w, 0) << c.what;
        EXPECT_EQ(4u, program->m_WireList.GetAt(w).m_route.size()) << c.what;
        EXPECT_EQ(CString("B001"), Pin("B002", 1, PIN_INPUT).m_strSource) << c.what;
        EXPECT_EQ(2, Pin("B001", 0, PIN_OUTPUT).m_nLinkCount) << c.what;
        EXPECT_EQ(-1, program->FindPin("1001", 1, PIN_INPUT)) << c.what;
        EXPECT_EQ(undo + 1, program->m_nUndoCount) << c.what;
    }
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(2, CountType(ELEM_SPLIT));
    EXPECT_GE(WireBetween("1002", "B002"), 0);
    Command(ID_EDIT_REDO);
    EXPECT_EQ(0, CountType(ELEM_SPLIT));
}

// Presses that cut nothing: on an ordinary element or on empty diagram the
// selection only goes; a pair whose partner wire is gone, and a wire to an
// element that is not there, are reported and left as they are.
TEST_F(FbdSplitCommentTest, SplitPressesThatChangeNothing)
{
    PlaceGatesWired();
    Command(ID_EDIT_SELECT_ALL);
    const int undo = program->m_nUndoCount;
    SplitAt(CPoint(120, 220));
    SplitAt(CPoint(800, 600));
    EXPECT_EQ(0, view->m_nSelItems);
    EXPECT_FALSE(Element("B001")->m_bSelected);
    EXPECT_EQ(2, program->m_WireList.GetCount());
    EXPECT_EQ(undo, program->m_nUndoCount);

    SplitAt(OnWire("B001", "B002"));
    // A damaged pairing: the sending piece is lost.
    program->m_WireList.RemoveAt(WireBetween("1002", "B002"));
    ModalScript script;
    script.MessageBox(IDOK);
    SplitAt(Centre("1001"));
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("error in onlbuttondown split!"), script.messageTexts[0]);
    EXPECT_EQ(2, CountType(ELEM_SPLIT));
    EXPECT_TRUE(Element("1001")->m_bSelected);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);

    // A wire that names an element the diagram lacks is reported, not cut.
    const CPoint plain = OnWire("B001", "B003");
    program->m_WireList.GetAt(WireBetween("B001", "B003")).m_strTargetName = "B099";
    script.MessageBox(IDOK);
    SplitAt(plain);
    ASSERT_EQ(2u, script.messageTexts.size());
    EXPECT_EQ(CString("error on onlbuttondown split line"), script.messageTexts[1]);
    EXPECT_EQ(2, CountType(ELEM_SPLIT));
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
}

// The comment tool, chosen from the diagram's menu: over the pages it shows
// its cursor; a press asks for the text and puts the box at the press, one
// undo step. Cancel or an empty text adds nothing. The box is drawn, saved
// and read back; a right click on it offers Cut, Copy and Delete.
TEST_F(FbdSplitCommentTest, TheCommentToolPutsACommentBoxWhereThePressIs)
{
    // The program's own comment dialog, its text typed in.
    SetFBDElementEditors(m_pInstalled);
    auto answer = [](ModalScript& script, int press, const char* text) {
        script.Dialog(IDD_FBD_COMMENT, press,
                      [text](CDialog& d) { d.GetDlgItem(IDC_FBD_COMMENT_TEXT)->SetWindowText(text); });
    };
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Command(ID_FBD_TOOL_SELECT);
    const int undo = program->m_nUndoCount;
    // The diagram's context menu chooses the tool.
    {
        ModalScript script;
        script.PopupMenu(ID_FBD_TOOL_COMMENT);
        SimulateMouse(view, WM_RBUTTONDOWN, ClientOf(CPoint(600, 400)), MK_RBUTTON);
        SimulateMouse(view, WM_RBUTTONUP, ClientOf(CPoint(600, 400)));
    }
    ASSERT_EQ(FBD_TOOL_COMMENT, view->m_nTool);
    {
        ModalScript script;
        answer(script, IDCANCEL, "not this");
        answer(script, IDOK, "");
        for (int press = 0; press < 2; ++press) {
            MoveTo(CPoint(300, 150));
            ClickAt(CPoint(300, 150));
        }
        EXPECT_EQ(2u, script.dialogsShown.size());
    }
    EXPECT_EQ(0, program->m_CommentList.GetCount());
    EXPECT_EQ(undo, program->m_nUndoCount);

    frame->GetDocument()->SetModifiedFlag(FALSE);
    MoveTo(CPoint(300, 150));
    EXPECT_EQ(248u, WindowCursorId(view));
    {
        ModalScript script;
        answer(script, IDOK, "pump start");
        ClickAt(CPoint(300, 150));
    }
    ASSERT_EQ(1, program->m_CommentList.GetCount());
    EXPECT_EQ(CString("pump start"), program->m_CommentList.GetAt(0).m_strText);
    EXPECT_EQ(CPoint(300, 150), program->m_CommentList.GetAt(0).m_ptPos);
    EXPECT_EQ(undo + 1, program->m_nUndoCount);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-view-comment-box").c_str()));

    const std::string path = MakeTestDir("fbd_comment") + "/station.fbd";
    ASSERT_TRUE(fbd_station::SaveFbd(*program, path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    ASSERT_EQ(1, reloaded.m_CommentList.GetCount());
    EXPECT_EQ(CString("pump start"), reloaded.m_CommentList.GetAt(0).m_strText);
    EXPECT_EQ(CPoint(300, 150), reloaded.m_CommentList.GetAt(0).m_ptPos);

    // A right click on the box opens the selection's menu, whose Delete
    // takes the box away.
    {
        ModalScript script;
        script.PopupMenu(ID_DELETE);
        SimulateMouse(view, WM_RBUTTONDOWN, ClientOf(CPoint(305, 155)), MK_RBUTTON);
        SimulateMouse(view, WM_RBUTTONUP, ClientOf(CPoint(305, 155)));
        ASSERT_EQ(1u, script.popupEnabled.size());
        for (UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_DELETE})
            EXPECT_NE(script.popupEnabled[0].end(),
                      std::find(script.popupEnabled[0].begin(), script.popupEnabled[0].end(), id))
                << id;
    }
    EXPECT_EQ(0, program->m_CommentList.GetCount());
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(1, program->m_CommentList.GetCount());
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(0, program->m_CommentList.GetCount());
}

// What a save keeps of a comment is its box as the screen shows it: a
// second paint, and a drawing of the comments elsewhere (a printed page at
// its own scale and scroll), leave the comment and the saved bytes as they were.
TEST_F(FbdSplitCommentTest, DrawingTheCommentsElsewhereChangesNothingTheFileKeeps)
{
    SetFBDElementEditors(m_pInstalled);
    Command(ID_FBD_TOOL_COMMENT);
    {
        ModalScript script;
        script.Dialog(IDD_FBD_COMMENT, IDOK, [](CDialog& d) {
            d.GetDlgItem(IDC_FBD_COMMENT_TEXT)->SetWindowText("pump start\nsecond line");
        });
        MoveTo(CPoint(300, 150));
        ClickAt(CPoint(300, 150));
    }
    ASSERT_EQ(1, program->m_CommentList.GetCount());
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-view-comment-shown").c_str()));
    const CCommentBox shown = program->m_CommentList.GetAt(0);
    EXPECT_GT(shown.m_rcText.Width(), 20);
    const std::string dir = MakeTestDir("fbd_comment_paint");
    ASSERT_TRUE(fbd_station::SaveFbd(*program, dir + "/shown.fbd"));

    CDC page;
    page.CreateCompatibleDC(nullptr);
    CBitmap paper;
    paper.CreateCompatibleBitmap(&page, 600, 400);
    page.SelectObject(&paper);
    for (float zoom : {0.5f, 2.0f})
        program->m_CommentList.DrawAll(&page, -1, 7, 9, 40, 30, zoom, program);
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-view-comment-shown-again").c_str()));
    ASSERT_TRUE(fbd_station::SaveFbd(*program, dir + "/again.fbd"));

    EXPECT_TRUE(shown == program->m_CommentList.GetAt(0));
    EXPECT_EQ(shown.m_ptZoomed, program->m_CommentList.GetAt(0).m_ptZoomed);
    EXPECT_TRUE(ReadFileBytes(dir + "/shown.fbd") == ReadFileBytes(dir + "/again.fbd"));
}
