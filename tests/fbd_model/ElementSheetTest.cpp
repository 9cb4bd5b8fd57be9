// One sheet with every element kind (a row of them live in simulation and
// in monitoring, some selected), a few wires, a split pair and a comment,
// drawn at 100 % and 200 % into build/screenshots for a look.
#include "fbd/AllElements.h"
#include "fbd/ElementFactory.h"
#include "tests/fbd_model/FbdFixture.h"

namespace {

// Builds one program holding a grid of elements, a row of live ones, wires, a split pair and a
// comment, then paints it into an off-screen bitmap and saves that as a PNG. SetUp fills the
// program before the test body runs, and DrawSheet only reads it, so both scales show the same
// sheet. Wires refer to elements by their index in the item list, so the order of placement
// matters to Find and SplitPair.
const int kColumns = 10;
const int kColumnWidth = 130;
const int kRowHeight = 240;

// Operands by their default prefix and number 01, blocks B001.
CString NameFor(int type)
{
    // Split points, DR and MU get their names before the prefix is asked for. Number 01 makes an
    // analog element read entry 1 of its table, the entry SetUp fills.
    if (type == ELEM_SPLIT)
        return "1001";
    if (type == ELEM_DR || type == ELEM_MU)
        return type == ELEM_DR ? "DR01" : "MU01";
    const CString prefix = CFBDProgram::GetTypePrefix(type);
    if (prefix == "B" || type == ELEM_HIGH || type == ELEM_LOW)
        return "B001";
    return prefix + "01";
}

class ElementSheetTest : public FbdFixture {
protected:
    void SetUp() override
    {
        // The base SetUp publishes the program as the active station, whose tables the element
        // drawings read.
        FbdFixture::SetUp();
        m_program.m_fAiValue[1] = 2.5f;
        m_program.m_nAtValue[1] = 235;
        m_program.m_nAqValue[1] = 550;
        int count = 0;
        const int* types = ElementTypes(&count);
        for (int i = 0; i < count; ++i)
            Place(types[i], 20 + (i % kColumns) * kColumnWidth, 60 + (i / kColumns) * kRowHeight);
        // Starts below the last grid row: 45 kinds fill rows 0 to 4, the last at y 1020, and the
        // live row lands at 60 + 5 * 240 + 120 = 1380.
        const int liveRow = 60 + (count / kColumns + 1) * kRowHeight + 120;
        const int liveTypes[] = {ELEM_INPUT, ELEM_AND, ELEM_TIMER, ELEM_COUNTER, ELEM_AT};
        // The bound and the offset of 5 both follow the length of liveTypes: simulated copies take
        // columns 0 to 4, monitored ones 5 to 9, which fills the ten columns.
        for (int i = 0; i < 5; ++i) {
            CItemBase* sim = Place(liveTypes[i], 20 + i * kColumnWidth, liveRow);
            sim->m_nValue = 1;
            sim->m_bSimulating = 1;
            CItemBase* mon = Place(liveTypes[i], 20 + (i + 5) * kColumnWidth, liveRow);
            mon->m_nValue = 1;
            mon->m_bMonitoring = 1;
            // Selects the odd entries, the AND and the counter, so selected and unselected
            // monitored elements stand side by side.
            mon->m_bSelected = i % 2;
        }
        Wire(Find(ELEM_INPUT), Find(ELEM_AND), 1);
        Wire(Find(ELEM_XINPUT), Find(ELEM_AND), 2);
        Wire(Find(ELEM_AND), Find(ELEM_NOT), 1);
        SplitPair(liveRow + 150);
        CCommentBox note;
        note.m_ptPos = CPoint(20, 10);
        note.m_strText = "Every FBD element kind; last row live (simulated, monitored)";
        m_program.m_CommentList.Add(note);
    }

    // Returns the first match in placement order, so the grid's element and not its live copy.
    // Wire does not check for -1, so ask only for kinds that are on the sheet.
    int Find(int type) const
    {
        for (int i = 0; i < m_program.m_ItemList.GetCount(); ++i)
            if (m_program.m_ItemList.GetAt(i)->m_nType == type)
                return i;
        return -1;
    }

    CItemBase* Place(int type, int x, int y)
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(NameFor(type));
        item->m_ptPos = CPoint(x, y);
        m_program.m_ItemList.Add(item);
        return item;
    }

    int AddPin(const CPoint& at, int direction, const CString& elem, const char* number)
    {
        CItemPin pin;
        pin.m_nId = m_program.m_PinList.GetMaxId() + 1;
        pin.m_ptPos = at;
        pin.m_nDirection = direction;
        pin.m_strElemName = elem;
        pin.m_strPinNumber = number;
        m_program.m_PinList.Add(pin);
        return pin.m_nId;
    }

    // From element `from`'s output to input `input` of element `to`.
    void Wire(int from, int to, int input)
    {
        const CItemBase* a = m_program.m_ItemList.GetAt(from);
        const CItemBase* b = m_program.m_ItemList.GetAt(to);
        const CSplitBlock* splitA = dynamic_cast<const CSplitBlock*>(a);
        const CSplitBlock* splitB = dynamic_cast<const CSplitBlock*>(b);
        // A split point supplies its own pin position; other elements are taken to have the output
        // at (60, 30) and input n at 15 * n below their top left corner.
        const CPoint s = splitA ? splitA->GetPinPoint() : CPoint(a->m_ptPos.x + 60, a->m_ptPos.y + 30);
        const CPoint t = splitB ? splitB->GetPinPoint() : CPoint(b->m_ptPos.x, b->m_ptPos.y + 15 * input);
        CWire wire;
        wire.m_nSourcePin = AddPin(s, PIN_OUTPUT, a->m_strName, "0");
        wire.m_nTargetPin = AddPin(t, PIN_INPUT, b->m_strName, input == 1 ? "1" : "2");
        // The wire bends halfway between its ends. The route holds only the two corners, each
        // entered twice; the ends come from the pins.
        const int mx = (s.x + t.x) / 2;
        wire.m_route = {CPoint(mx, s.y), CPoint(mx, s.y), CPoint(mx, t.y), CPoint(mx, t.y)};
        wire.m_nValue = 1;
        wire.m_bSimulating = 1;
        m_program.m_WireList.Add(wire);
    }

    // I01 -> split 1001 ... split 1002 -> Q01, the halves naming each other.
    void SplitPair(int y)
    {
        // Number 02 keeps these names apart from those NameFor gives.
        Place(ELEM_OUTPUT, 620, y)->SetName("Q02");
        CSplitBlock* source = static_cast<CSplitBlock*>(Place(ELEM_SPLIT, 212, y + 18));
        source->SetName("1001");
        source->SetSymbol("Q02/1");
        CSplitBlock* target = static_cast<CSplitBlock*>(Place(ELEM_SPLIT, 572, y + 18));
        target->SetName("1002");
        target->m_nSide = SPLIT_TARGET_SIDE;
        target->SetSymbol("I01");
        Place(ELEM_INPUT, 140, y)->SetName("I02");
        // Counting back from the end, 1 is I02, 2 is split 1002, 3 is split 1001 and 4 is Q02.
        // Placing anything else in between shifts these indices.
        const int count = m_program.m_ItemList.GetCount();
        Wire(count - 1, count - 3, 1);
        Wire(count - 2, count - 4, 1);
    }

    std::string DrawSheet(float zoom, const char* name)
    {
        // The width is 20 + 10 * 130. The height is fixed while the live row moves down with the
        // number of kinds: at 60 kinds it would start at 1860, the bottom edge.
        const int width = int(zoom * 1320), height = int(zoom * 1860);
        CCanvas canvas(width, height);
        CDC* pDC = canvas.DC();
        m_program.m_CommentList.DrawAll(pDC, -1, 0, 0, 0, 0, zoom, &m_program);
        m_program.m_ItemList.DrawAll(pDC, -1, 0, 0, 0, 0, zoom, &m_program);
        m_program.m_WireList.DrawAll(pDC, -1, 0, 0, m_program.m_PinList, 0, 0, zoom, &m_program);
        const std::string path = ScreenshotPath(name);
        EXPECT_TRUE(WritePng(path, canvas.Bitmap()));
        // The first element's frame shows the sheet was drawn.
        const int x = int(zoom * (20 + 14 * 60 / 60.0f)), y = int(zoom * (60 + 30));
        // The probe lies 14 right of and 30 below the first element's corner at (20, 60), which is
        // pixel (34, 90) at scale 1 and (68, 180) at scale 2.
        EXPECT_EQ(kYellowFrame, canvas.Pixel(x, y)) << name;
        return path;
    }
};

} // namespace

TEST_F(ElementSheetTest, EveryKindDrawnAtOneAndTwoTimesScale)
{
    DrawSheet(1.0f, "fbd-elements-100");
    DrawSheet(2.0f, "fbd-elements-200");
}
