// One relay exchange round trip (model read) through CRelayLink::SendCommand
// against the relay emulator on a pseudo-terminal: frame out, reply in,
// checksum checked. The happy path has no fixed sleeps.
#include "bench/BenchMain.h"
#include "link/CRelayLink.h"
#include "bench/BenchExchangeHost.h"
#include "link/RelayExchangeHost.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RelayExchangeRoundTrip(benchmark::State& state)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    BenchHost host;
    if (!emulator.StartPty() || host.connection.Open(emulator.PtyPath().c_str()) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    CRelayLink link;
    BYTE request[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE];
    link.BuildMR(request);
    for (auto _ : state) {
        if (link.SendCommand(host, request, CMD_MR, reply) != EXCHANGE_OK) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    host.connection.Close();
}

} // namespace

BENCHMARK(BM_RelayExchangeRoundTrip)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

HX5_BENCHMARK_MAIN()
