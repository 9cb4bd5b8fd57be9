// Painting a full window of 720 ladder-like cells (36 columns by 20 rows,
// each a wire, a contact box, a name and a symbol) into a memory DC, as a
// view paints through one back buffer: the first paint of a fresh DC with
// fresh fonts, and a repaint of the same DC.
#include "bench/BenchMain.h"
#include "platform/CDC.h"
#include "platform/CWinApp.h"
#include "tests/support/LadderSheet.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

LadderSheet WindowSheet()
{
    LadderSheet sheet;
    sheet.columns = 36;
    sheet.rows = 20;
    sheet.cell = 32;
    return sheet;
}

void PaintOnce(CDC& dc, const LadderSheet& sheet)
{
    CSize size = sheet.Size();
    dc.FillSolidRect(CRect(0, 0, size.cx, size.cy), RGB(255, 255, 255));
    DrawLadderSheet(&dc, sheet);
}

void BM_FirstPaintOf720Cells(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AfxInitToolkit();
    LadderSheet sheet = WindowSheet();
    for (auto _ : state) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, sheet.Size().cx, sheet.Size().cy);
        CBitmap* old = dc.SelectObject(&bitmap);
        PaintOnce(dc, sheet);
        dc.SelectObject(old);
    }
}
BENCHMARK(BM_FirstPaintOf720Cells)->Unit(benchmark::kMillisecond);

void BM_RepaintOf720Cells(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AfxInitToolkit();
    LadderSheet sheet = WindowSheet();
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, sheet.Size().cx, sheet.Size().cy);
    dc.SelectObject(&bitmap);
    for (auto _ : state)
        PaintOnce(dc, sheet);
}
BENCHMARK(BM_RepaintOf720Cells)->Unit(benchmark::kMillisecond);

}  // namespace

HX5_BENCHMARK_MAIN()
