// Start-up to the main window shown (offscreen): the whole InitInstance of
// the application object - language library, settings, template, main frame
// with its bars and tree, registration, glyph font - and its exit.
#include "app/CHX5App.h"
#include "app/CMainFrame.h"
#include "link/AppGlobals.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_StartupToMainWindow(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_CONFIG_HOME", MakeTestDir("StartupBench").c_str(), 1);
    AfxInitToolkit();
    for (auto _ : state) {
        CHX5App app;
        if (!app.InitInstance()) {
            state.SkipWithError("start-up failed");
            break;
        }
        AfxPumpMessages();
        state.PauseTiming();
        if (CMainFrame* frame = CMainFrame::Get())
            frame->DestroyWindow();
        app.m_pMainWnd = nullptr;
        app.ExitInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
