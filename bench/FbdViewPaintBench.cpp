// One paint of the FBD view on a full-HD window: 300 elements of every kind
// on a 20 x 15 grid over four pages and 400 routed wires between them (a
// fan of two at every third output, so junction dots are computed too),
// painted off-screen by the diagram painter and copied to a window-sized
// target as the view does. The target is under 8 ms a paint.
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/FbdDiagramPainter.h"
#include "platform/CDC.h"
#include "platform/CWinApp.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kElements = 300;
// At most 400 with 300 elements: wire 400 would start at element (400 - 300) * 3 = 300, one past
// the last.
const int kWires = 400;
const int kColumns = 20;

// Gives the pin an id one above the highest in the list, so no two pins share one, and returns it
// because wires refer to their pins by id.
int AddPin(CFBDProgram& p, CPoint at, int direction, const CString& elem, const char* number)
{
    CItemPin pin;
    pin.m_nId = p.m_PinList.GetMaxId() + 1;
    pin.m_ptPos = at;
    pin.m_nDirection = direction;
    pin.m_strElemName = elem;
    pin.m_strPinNumber = number;
    p.m_PinList.Add(pin);
    return pin.m_nId;
}

std::unique_ptr<CFBDProgram> FullPage()
{
    auto p = std::make_unique<CFBDProgram>();
    p->m_fZoom = 1.0f;
    p->m_nPagesDown = 2;
    p->m_nPagesAcross = 2;
    int count = 0;
    const int* types = ElementTypes(&count);
    // Output pin ids by element index, so the wire loop can find the pin of the element a wire
    // starts from.
    std::vector<int> outputs;
    for (int i = 0; i < kElements; ++i) {
        CItemBase* item = CreateElementOfType(types[i % count]);
        CString name;
        name.Format("B%03d", i + 1);
        item->SetName(name);
        // Fills row by row: element 25 lands in column 5 of row 1, at (545, 128).
        item->m_ptPos = CPoint(20 + (i % kColumns) * 105, 40 + (i / kColumns) * 88);
        p->m_ItemList.Add(item);
        // The offset (60, 30) is repeated for the wire's start point below; the two must stay
        // equal or wires start away from their pins.
        outputs.push_back(AddPin(*p, CPoint(item->m_ptPos.x + 60, item->m_ptPos.y + 30), PIN_OUTPUT,
                                 name, "0"));
    }
    for (int w = 0; w < kWires; ++w) {
        // The first 300 wires chain each element to the next, the last wrapping to element 0. The
        // other 100 start again at elements 0, 3, 6 up to 297 and skip one ahead: wire 301 runs
        // from element 3 to element 5.
        const int from = w < kElements ? w : (w - kElements) * 3;
        const CItemBase* a = p->m_ItemList.GetAt(from);
        const CItemBase* b = p->m_ItemList.GetAt((from + 1 + w / kElements) % kElements);
        const CPoint s(a->m_ptPos.x + 60, a->m_ptPos.y + 30);
        const CPoint t(b->m_ptPos.x, b->m_ptPos.y + 15 + 15 * (w % 3));
        CWire wire;
        wire.m_strSourceName = a->m_strName;
        wire.m_strTargetName = b->m_strName;
        wire.m_nSourcePin = outputs[size_t(from)];
        wire.m_nTargetPin = AddPin(*p, t, PIN_INPUT, b->m_strName, "1");
        // Counted per wire, so an output with a fan of two ends at 2.
        p->m_PinList.GetAt(p->m_PinList.FindIndexById(wire.m_nSourcePin)).m_nLinkCount++;
        const int mx = (s.x + t.x) / 2;
        // Across to the midpoint, vertically, then across to the target, with each corner stored
        // twice. Wire 0 from (80, 70) to (125, 55) turns at x = 102.
        wire.m_route = {CPoint(mx, s.y), CPoint(mx, s.y), CPoint(mx, t.y), CPoint(mx, t.y)};
        p->m_WireList.Add(wire);
    }
    return p;
}

// Program, window and layout are built once outside the timed loop; creating the off-screen bitmap
// is part of each timed paint.
void BM_PaintFullHdView(benchmark::State& state)
{
    AfxInitToolkit();
    auto program = FullPage();
    PublishActiveStation(program.get());
    CDC window;
    window.CreateCompatibleDC(nullptr);
    CBitmap screen;
    screen.CreateCompatibleBitmap(&window, 1920, 1080);
    window.SelectObject(&screen);
    const FbdDiagramLayout layout = FbdDiagramLayout::Of(*program, 1920, 1080, CPoint(0, 0));
    const CSize size = layout.BitmapSize();
    FbdEditorMarks marks;
    marks.hoverItem = 5;
    for (auto _ : state) {
        CDC memDC;
        memDC.CreateCompatibleDC(&window);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&window, size.cx, size.cy);
        CBitmap* old = memDC.SelectObject(&bitmap);
        CFbdDiagramPainter painter(*program, layout);
        painter.Paint(&memDC, marks);
        window.BitBlt(0, 0, size.cx, size.cy, &memDC, 0, 0, SRCCOPY);
        // The bitmap is destroyed before the DC, being declared after it, so it must be deselected
        // first.
        memDC.SelectObject(old);
        benchmark::ClobberMemory();
    }
    // Withdrawn while the program still exists; it is freed when this function returns.
    ClearActiveStation();
}
BENCHMARK(BM_PaintFullHdView)->Unit(benchmark::kMillisecond);


} // namespace

BENCHMARK_MAIN();
