// Start-up to the main window shown (offscreen): the whole InitInstance of
// the application object - language library, settings, template, main frame
// with its bars and tree, registration, glyph font - and its exit. The cold
// case times a fresh process's first start alone (run it with a filter or as
// the first case); the warm case repeats starts in a process already warmed.
#include "app/CHX5App.h"
#include "app/CMainFrame.h"
#include "link/AppGlobals.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void PrepareProcess()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_CONFIG_HOME", MakeTestDir("StartupBench").c_str(), 1);
    AfxInitToolkit();
}

// One start-up and its exit; FALSE when the start-up failed.
bool StartAndExit(benchmark::State& state)
{
    CHX5App app;
    if (!app.InitInstance())
        return false;
    AfxPumpMessages();
    state.PauseTiming();
    if (CMainFrame* frame = CMainFrame::Get())
        frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    app.ExitInstance();
    state.ResumeTiming();
    return true;
}

// The first start of a fresh process, as a user meets it: resource sets not
// yet read, pictures not yet painted. Registered first and run once, so it is
// the process's first start; any earlier start makes it refuse to report.
bool g_started = false;

void BM_StartupColdFirstRun(benchmark::State& state)
{
    const bool cold = !g_started;
    g_started = true;
    PrepareProcess();
    for (auto _ : state) {
        if (!cold) {
            state.SkipWithError("not the process's first start");
            break;
        }
        if (!StartAndExit(state)) {
            state.SkipWithError("start-up failed");
            break;
        }
    }
}
BENCHMARK(BM_StartupColdFirstRun)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartupToMainWindow(benchmark::State& state)
{
    g_started = true;
    PrepareProcess();
    for (auto _ : state) {
        if (!StartAndExit(state)) {
            state.SkipWithError("start-up failed");
            break;
        }
    }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);
// A fixed run, for instruction counts that compare across builds
// (valgrind --tool=callgrind ... --benchmark_filter=Fixed).
BENCHMARK(BM_StartupToMainWindow)->Name("BM_StartupToMainWindowFixed10")->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
