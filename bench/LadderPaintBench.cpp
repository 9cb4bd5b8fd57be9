// Painting the ladder view: the first screen of the largest program (600
// three-contact lines, a comment row every 25 lines, every line's block box
// pinned so that every block family is boxed on screen) into a memory DC the
// size of a full-HD client area, and one repaint after scrolling one row.
#include "bench/BenchMain.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderPainter.h"
#include "platform/CWinApp.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// A plain coil's prefix is the output action 7.
const char* const kCoils[] = {
    "\x07" "T01", "\x07" "C01", "\x07" "R01", "DR01", "AR01", "\x07" "G01", "LG01", "AS01",
    "\x07" "S01", "MD01", "PI01", "MX01", "MU01", "\x07" "F01", "\x07" "P01", "\x07" "L01",
    "\x07" "H01", "\x07" "Q01",
};
const int kWidth = 1900;
const int kHeight = 1000;

std::unique_ptr<CLadderProgram> LargestProgram()
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = 0;
    p->m_bFiveContact = 0;
    p->ApplyLayoutLimits();
    const int kinds = int(sizeof kCoils / sizeof kCoils[0]);
    for (int line = 0; line < p->m_nLineCapacity; ++line) {
        char* text = p->m_LadderText + line * p->m_nLineWidth;
        std::memcpy(text, line % 3 ? "I01-" : "i02-", 4);
        std::memcpy(text + 4, line % 5 ? "----" : "M03\x03", 4);
        std::memcpy(text + 8, "T05 ", 4);
        std::memcpy(text + 12, kCoils[line % kinds], 4);
        if (line % 7 == 0)
            p->m_CellAttr[line * p->m_nLineWidth + 2] = 3;
    }
    for (int row = 25; row < LADDER_MAX_ROWS; row += 26) {
        p->m_RowFlags[row] = 1;
        std::strcpy(p->m_RowComments[row][0], "Section comment");
        ++p->m_nRowCount;
    }
    for (int row = 0; row < p->m_nRowCount; ++row)
        p->m_PinnedBox[row] = p->m_RowFlags[row] != 1;
    p->MarkUsedBlocks();
    p->RecountUsedOperands();
    return p;
}

struct PaintFixture {
    PaintFixture() : program(LargestProgram())
    {
        AfxInitToolkit();
        std::memset(selection, 0, sizeof selection);
        selection[0][0] = 1;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&bitmap);
        state.program = program.get();
        state.selection = &selection;
        state.width = kWidth;
    }
    void Paint(int scrollY)
    {
        state.scroll = CPoint(0, scrollY);
        dc.SetWindowOrg(0, scrollY);
        CLadderPainter(&dc, state).PaintDiagram(CRect(0, scrollY, kWidth, scrollY + kHeight));
    }
    std::unique_ptr<CLadderProgram> program;
    LadderSelection selection;
    LadderPaintState state;
    CDC dc;
    CBitmap bitmap;
};

void BM_PaintFirstScreen(benchmark::State& st)
{
    PaintFixture f;
    for (auto _ : st)
        f.Paint(0);
}
BENCHMARK(BM_PaintFirstScreen)->Unit(benchmark::kMillisecond);

void BM_PaintScrolledByOneRow(benchmark::State& st)
{
    PaintFixture f;
    int row = 0;
    for (auto _ : st) {
        row = (row + 1) % 200;
        f.Paint(62 * row);
    }
}
BENCHMARK(BM_PaintScrolledByOneRow)->Unit(benchmark::kMillisecond);

} // namespace

HX5_BENCHMARK_MAIN()
