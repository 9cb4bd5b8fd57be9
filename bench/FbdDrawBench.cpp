// Painting a large FBD diagram: 500 elements of every kind on a 25-column
// grid, with 600 routed wires between them, drawn the way the view paints
// (comments, elements, wires, the whole diagram) at the new program's zoom:
// into a memory DC of one full-HD window, and into one that holds the
// whole diagram. Then one paint of the view on a full-HD window: 300
// elements on a 20 x 15 grid over four pages and 400 routed wires (a fan of
// two at every third output, so junction dots are computed too), painted
// off-screen by the diagram painter and copied to the window as the view
// does; the target is under 8 ms a paint.
#include "bench/BenchMain.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/FbdDiagramPainter.h"
#include "platform/CDC.h"
#include "platform/CWinApp.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kElements = 500;
const int kWires = 600;
const int kColumns = 25;
const int kViewElements = 300;
const int kViewWires = 400;
const int kViewColumns = 20;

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

std::unique_ptr<CFBDProgram> LargeDiagram()
{
    auto p = std::make_unique<CFBDProgram>();
    p->m_nPagesDown = 8;
    p->m_nPagesAcross = 4;
    p->m_bLiveDisplay = 1;
    int count = 0;
    const int* types = ElementTypes(&count);
    for (int i = 0; i < kElements; ++i) {
        CItemBase* item = CreateElementOfType(types[i % count]);
        CString name;
        name.Format("B%03d", i + 1);
        item->SetName(name);
        item->m_ptPos = CPoint(40 + (i % kColumns) * 170, 60 + (i / kColumns) * 260);
        item->m_nValue = i % 3 == 0;
        item->m_bSimulating = 1;
        p->m_ItemList.Add(item);
    }
    for (int w = 0; w < kWires; ++w) {
        const CItemBase* a = p->m_ItemList.GetAt(w % kElements);
        const CItemBase* b = p->m_ItemList.GetAt((w * 7 + 1) % kElements);
        const CPoint s(a->m_ptPos.x + 60, a->m_ptPos.y + 30);
        const CPoint t(b->m_ptPos.x, b->m_ptPos.y + 15 + 15 * (w % 3));
        CWire wire;
        wire.m_nSourcePin = AddPin(*p, s, PIN_OUTPUT, a->m_strName, "0");
        wire.m_nTargetPin = AddPin(*p, t, PIN_INPUT, b->m_strName, "1");
        const int mx = (s.x + t.x) / 2;
        wire.m_route = {CPoint(mx, s.y), CPoint(mx, s.y), CPoint(mx, t.y), CPoint(mx, t.y)};
        wire.m_nValue = w % 2;
        wire.m_bSimulating = 1;
        p->m_WireList.Add(wire);
    }
    return p;
}

// state.range(0): 0 a 1920 x 1080 window, 1 the whole diagram.
void BM_DrawLargeDiagram(benchmark::State& state)
{
    AfxInitToolkit();
    auto program = LargeDiagram();
    PublishActiveStation(program.get());
    const float zoom = program->m_fZoom;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    const bool whole = state.range(0) != 0;
    bitmap.CreateCompatibleBitmap(&dc, whole ? int(zoom * 4400) : 1920,
                                  whole ? int(zoom * 5300) : 1080);
    dc.SelectObject(&bitmap);
    for (auto _ : state) {
        program->m_CommentList.DrawAll(&dc, -1, 0, 0, 0, 0, zoom, program.get());
        program->m_ItemList.DrawAll(&dc, -1, 0, 0, 0, 0, zoom, program.get());
        program->m_WireList.DrawAll(&dc, -1, 0, 0, program->m_PinList, 0, 0, zoom,
                                    program.get());
        benchmark::ClobberMemory();
    }
    ClearActiveStation();
}
BENCHMARK(BM_DrawLargeDiagram)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::unique_ptr<CFBDProgram> FullPage()
{
    auto p = std::make_unique<CFBDProgram>();
    p->m_fZoom = 1.0f;
    p->m_nPagesDown = 2;
    p->m_nPagesAcross = 2;
    int count = 0;
    const int* types = ElementTypes(&count);
    std::vector<int> outputs;
    for (int i = 0; i < kViewElements; ++i) {
        CItemBase* item = CreateElementOfType(types[i % count]);
        CString name;
        name.Format("B%03d", i + 1);
        item->SetName(name);
        item->m_ptPos = CPoint(20 + (i % kViewColumns) * 105, 40 + (i / kViewColumns) * 88);
        p->m_ItemList.Add(item);
        outputs.push_back(AddPin(*p, CPoint(item->m_ptPos.x + 60, item->m_ptPos.y + 30), PIN_OUTPUT,
                                 name, "0"));
    }
    for (int w = 0; w < kViewWires; ++w) {
        const int from = w < kViewElements ? w : (w - kViewElements) * 3;
        const CItemBase* a = p->m_ItemList.GetAt(from);
        const CItemBase* b = p->m_ItemList.GetAt((from + 1 + w / kViewElements) % kViewElements);
        const CPoint s(a->m_ptPos.x + 60, a->m_ptPos.y + 30);
        const CPoint t(b->m_ptPos.x, b->m_ptPos.y + 15 + 15 * (w % 3));
        CWire wire;
        wire.m_strSourceName = a->m_strName;
        wire.m_strTargetName = b->m_strName;
        wire.m_nSourcePin = outputs[size_t(from)];
        wire.m_nTargetPin = AddPin(*p, t, PIN_INPUT, b->m_strName, "1");
        p->m_PinList.GetAt(p->m_PinList.FindIndexById(wire.m_nSourcePin)).m_nLinkCount++;
        const int mx = (s.x + t.x) / 2;
        wire.m_route = {CPoint(mx, s.y), CPoint(mx, s.y), CPoint(mx, t.y), CPoint(mx, t.y)};
        p->m_WireList.Add(wire);
    }
    return p;
}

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
        memDC.SelectObject(old);
        benchmark::ClobberMemory();
    }
    ClearActiveStation();
}
BENCHMARK(BM_PaintFullHdView)->Unit(benchmark::kMillisecond);
// A fixed number of paints, for instruction counts that compare across builds
// (valgrind --tool=callgrind --toggle-collect='CFbdDiagramPainter::Paint*' ...).
BENCHMARK(BM_PaintFullHdView)->Name("BM_PaintFullHdViewFixed20")->Iterations(20)->Unit(benchmark::kMillisecond);


} // namespace

HX5_BENCHMARK_MAIN()
