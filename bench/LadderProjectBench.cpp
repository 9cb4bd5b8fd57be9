// Project load and save of 32 full ladder stations (every line, table and
// setting filled): the time a user waits on Open and Save.
#include "app/ProjectFileFormat.h"
#include "tests/ladder_model/LadderFixture.h"

#include <benchmark/benchmark.h>

namespace {

const int STATIONS = 32;

struct BenchProject {
    BenchProject()
    {
        ladder_fixture::UseProgramDirectory();
        dir = MakeTestDir("LadderProjectBench");
        path = FromOsPath(dir + "/bench.hxp");
        for (int i = 0; i < STATIONS; ++i) {
            ProjectStation station;
            station.nIndex = i;
            station.strName.Format("Station %02d", i);
            station.pProgram = ladder_fixture::FullStation(i % 2, (i / 2) % 2).release();
            stations.push_back(station);
        }
        WriteProjectFile(path, stations, PROJECT_BRAND_DEFAULT);
    }
    ~BenchProject() { DeleteStationPrograms(stations); }

    std::string dir;
    CString path;
    ProjectStationList stations;
};

BenchProject& Project()
{
    static BenchProject project;
    return project;
}

void BM_SaveProject32(benchmark::State& state)
{
    BenchProject& project = Project();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteProjectFile(project.path, project.stations, PROJECT_BRAND_DEFAULT));
}
BENCHMARK(BM_SaveProject32)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadProject32(benchmark::State& state)
{
    BenchProject& project = Project();
    for (auto _ : state) {
        ProjectStationList loaded;
        benchmark::DoNotOptimize(ReadProjectFile(project.path, loaded));
        state.PauseTiming();
        DeleteStationPrograms(loaded);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadProject32)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
