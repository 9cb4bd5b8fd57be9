// Project load and save of 32 full ladder stations (every line, table and
// setting filled), and of 32 stations half of which are FBD stations of 300
// elements: the time a user waits on Open and Save.
#include "bench/BenchMain.h"
#include "project/ProjectFileFormat.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/ladder_model/LadderFixture.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

const int STATIONS = 32;

const int FBD_ELEMENTS = 300;

struct BenchProject {
    // Every odd station an FBD station when `mixed`.
    explicit BenchProject(bool mixed)
    {
        ladder_fixture::UseProgramDirectory();
        dir = MakeTestDir(mixed ? "MixedProjectBench" : "LadderProjectBench");
        path = FromOsPath(dir + "/bench.hxp");
        for (int i = 0; i < STATIONS; ++i) {
            ProjectStation station;
            station.nIndex = i;
            station.strName.Format("Station %02d", i);
            if (mixed && i % 2) {
                station.nKind = STATION_FBD;
                station.pProgram = fbd_station::FullFbdProgram((i / 2) % 2, FBD_ELEMENTS).release();
            } else {
                station.pProgram = ladder_fixture::FullStation(i % 2, (i / 2) % 2).release();
            }
            stations.push_back(station);
        }
        WriteProjectFile(path, stations, PROJECT_BRAND_DEFAULT);
    }
    ~BenchProject() { DeleteStationPrograms(stations); }

    std::string dir;
    CString path;
    ProjectStationList stations;
};

BenchProject& Project(bool mixed = false)
{
    static BenchProject ladder(false);
    static BenchProject withFbd(true);
    return mixed ? withFbd : ladder;
}

void SaveProject(benchmark::State& state, bool mixed)
{
    BenchProject& project = Project(mixed);
    // As the document saves: written beside the project, renamed over it.
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplaceProjectFile(project.path, project.stations, PROJECT_BRAND_DEFAULT));
}

bool g_loaded = false;

// Pages the process touched for the first time so far. The count is stable
// where times are not: on a loaded or virtual machine each such page costs
// from a fraction of a microsecond to tens of them.
long PagesFirstTouched()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// One load as Open does it; the loaded programs are freed untimed. The
// counter `page_faults` is the mean per load.
void LoadOnce(benchmark::State& state, const BenchProject& project)
{
    g_loaded = true;
    ProjectStationList loaded;
    const long faults = PagesFirstTouched();
    benchmark::DoNotOptimize(ReadProjectFile(project.path, loaded));
    benchmark::Counter& counter = state.counters["page_faults"];
    counter = benchmark::Counter(counter.value + double(PagesFirstTouched() - faults),
                                 benchmark::Counter::kAvgIterations);
    state.PauseTiming();
    DeleteStationPrograms(loaded);
    state.ResumeTiming();
}

void LoadProject(benchmark::State& state, bool mixed)
{
    BenchProject& project = Project(mixed);
    for (auto _ : state)
        LoadOnce(state, project);
}

// The first load of a process, as a user meets it: the loaded programs land
// in memory the process has not used before. Run it alone (with a filter);
// after any other project load it refuses to report.
void BM_LoadProject32First(benchmark::State& state)
{
    const bool first = !g_loaded;
    BenchProject& project = Project();
    for (auto _ : state) {
        if (!first) {
            state.SkipWithError("not the process's first load");
            break;
        }
        LoadOnce(state, project);
    }
}

void BM_SaveProject32(benchmark::State& state) { SaveProject(state, false); }
void BM_LoadProject32(benchmark::State& state) { LoadProject(state, false); }
// Target: under 10 ms each way.
void BM_SaveMixedProject32(benchmark::State& state) { SaveProject(state, true); }
void BM_LoadMixedProject32(benchmark::State& state) { LoadProject(state, true); }
// One FBD station of 300 elements, its share of the mixed project.
void BM_LoadFbdStation300(benchmark::State& state)
{
    ladder_fixture::UseProgramDirectory();
    const std::string path = MakeTestDir("FbdStationBench") + "/bench.mfb";
    auto program = fbd_station::FullFbdProgram(0, FBD_ELEMENTS);
    fbd_station::SaveFbd(*program, path);
    for (auto _ : state) {
        CFBDProgram loaded;
        benchmark::DoNotOptimize(fbd_station::LoadFbd(loaded, path));
    }
}
BENCHMARK(BM_LoadFbdStation300)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_LoadProject32First)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveProject32)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadProject32)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveMixedProject32)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadMixedProject32)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Fixed runs, for instruction counts that compare across builds
// (valgrind --tool=callgrind ... --benchmark_filter=Fixed).
BENCHMARK(BM_SaveProject32)->Name("BM_SaveProject32Fixed10")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject32)->Name("BM_LoadProject32Fixed10")->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

HX5_BENCHMARK_MAIN()
