// Start-up to the main window shown (offscreen): the whole InitInstance of
// the application object - language library, settings, template, main frame
// with its bars and tree, registration, glyph font. The figure is the first
// start of a fresh process, as a user meets it (resource sets not yet read,
// pictures not yet painted): each run starts this program anew in a child
// that times its one start-up and checks that the main window shows, the
// goal 40 ms. The warm case repeats starts in one process whose caches
// survive, for instruction counts that compare across builds.
#include "bench/BenchMain.h"
#include "app/CHX5App.h"
#include "app/CMainFrame.h"
#include "link/AppGlobals.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

const char* const kChildFlag = "--first-start-child";
const double kGoalMs = 40;

void PrepareProcess()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_CONFIG_HOME", MakeTestDir("StartupBench").c_str(), 1);
    AfxInitToolkit();
}

// One start-up and its exit, the exit untimed; false when the start-up
// failed or left no main window showing.
bool StartAndExit(benchmark::State* state)
{
    CHX5App app;
    if (!app.InitInstance())
        return false;
    AfxPumpMessages();
    if (state)
        state->PauseTiming();
    CMainFrame* frame = CMainFrame::Get();
    const bool shown = frame && frame->IsWindowVisible();
    if (frame)
        frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    app.ExitInstance();
    if (state)
        state->ResumeTiming();
    return shown;
}

// The CPU time of the whole process so far, in milliseconds.
double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The child: its first start timed, "<ms> <cpu ms>" on standard output (the
// CPU time tells work from waiting on a busy machine); exit 1 when the
// start-up failed.
int FirstStartChild()
{
    PrepareProcess();
    const double cpuBefore = ProcessCpuMs();
    const auto start = std::chrono::steady_clock::now();
    CHX5App app;
    const bool started = app.InitInstance();
    if (started)
        AfxPumpMessages();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ProcessCpuMs() - cpuBefore;
    CMainFrame* frame = CMainFrame::Get();
    const bool shown = started && frame && frame->IsWindowVisible();
    if (frame)
        frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    if (started)
        app.ExitInstance();
    std::printf("%.3f %.3f\n", ms, cpu);
    std::fflush(stdout);
    return shown ? 0 : 1;
}

std::string SelfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
}

// Runs a child; its start-up milliseconds (and CPU milliseconds in `cpu`),
// or a negative number when it failed.
double ChildFirstStartMs(double& cpu)
{
    const std::string command = "'" + SelfPath() + "' " + kChildFlag;
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return -1;
    double ms = -1;
    if (std::fscanf(child, "%lf %lf", &ms, &cpu) != 2)
        ms = -1;
    return pclose(child) == 0 ? ms : -1;
}

void BM_StartupFirstInFreshProcess(benchmark::State& state)
{
    double process = 0, cpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        double childCpu = 0;
        const double ms = ChildFirstStartMs(childCpu);
        cpu += childCpu;
        process += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms < 0) {
            state.SkipWithError("the child's start-up failed or showed no main window");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.counters["goal_ms"] = kGoalMs;
    state.counters["process_ms"] = process / double(state.iterations());
    state.counters["start_cpu_ms"] = cpu / double(state.iterations());
}
BENCHMARK(BM_StartupFirstInFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)
    ->UseManualTime()->ReportAggregatesOnly(true);

void BM_StartupToMainWindow(benchmark::State& state)
{
    PrepareProcess();
    for (auto _ : state) {
        if (!StartAndExit(&state)) {
            state.SkipWithError("start-up failed or showed no main window");
            break;
        }
    }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);
// A fixed run, for instruction counts that compare across builds
// (valgrind --tool=callgrind ... --benchmark_filter=Fixed).
BENCHMARK(BM_StartupToMainWindow)->Name("BM_StartupToMainWindowFixed10")->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return FirstStartChild();
    return RunBenchmarks(argc, argv);
}
