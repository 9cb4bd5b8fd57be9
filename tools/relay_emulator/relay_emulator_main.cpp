// The relay emulator as a program: a controller of a chosen model on a
// pseudo-terminal or on TCP 127.0.0.1, for trying the system without a
// controller. Usage is printed by --help and described in docs/LINK.md.
#include "tools/relay_emulator/CRelayEmulator.h"
#include "tools/relay_emulator/CUnitSearchResponder.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Written in a signal handler and read by the wait loop in main: volatile forces a fresh read on
// each pass, and sig_atomic_t makes each access whole even when a signal interrupts it.
volatile sig_atomic_t g_quit = 0;

// Sets the flag and leaves the shutdown to main, because joining threads and closing descriptors
// do not belong in a signal handler.
void OnSignal(int)
{
    g_quit = 1;
}

// The defaults in this text are typed by hand. The search port 30718 is repeated as the start
// value of searchPort in main, so change both together.
void PrintUsage()
{
    printf("usage: relay_emulator [--pty | --tcp PORT] [options]\n"
           "  --pty            serve on a new pseudo-terminal (default); its path is printed\n"
           "  --tcp PORT       serve on TCP 127.0.0.1:PORT (0: any free port)\n"
           "  --search-port N  with --tcp, answer the network-unit search on UDP port N\n"
           "                   (default 30718; 0: do not answer), on the loopback interface\n"
           "  --search-all-interfaces  answer the search on every interface (the network too)\n"
           "  --model HEX      model code, two hex digits (default 80)\n"
           "  --firmware X.Y   firmware version digits (default 3.5)\n"
           "  --station N      station ID 0-99 (default 1)\n"
           "  --running        start in RUN (default STOP)\n"
           "  --fbd            prefer FBD-side commands where letters are shared\n"
           "  --hx4            an HX4 controller (model codes from 80 have the wide areas)\n"
           "  --long-hr        answer HR reads of DR, AT, AQ without a count in the long form\n"
           "  --baud N         pace both directions at N baud\n"
           "  --fault KIND     none, noreply, badsum, error:C (C = 1-9 or A), drop\n"
           "  --log FILE       write the letters of each request answered, one a line\n");
}

// Returns false for an unknown kind and leaves the controller untouched; main then prints the
// usage and exits.
bool ApplyFault(CRelayController& controller, const std::string& kind)
{
    // The error kind is a six-character prefix plus exactly one character: "error:4" has size 7
    // and passes kind[6], '4', while "error:" and "error:42" are refused.
    if (kind == "none")
        controller.ClearFault();
    else if (kind == "noreply")
        controller.SetFault(RelayFault::NoReply);
    else if (kind == "badsum")
        controller.SetFault(RelayFault::BadChecksum);
    else if (kind == "drop")
        controller.SetFault(RelayFault::DropLink, 1);
    else if (kind.rfind("error:", 0) == 0 && kind.size() == 7)
        controller.SetFault(RelayFault::ErrorReply, -1, kind[6]);
    else
        return false;
    return true;
}

// Each request's letters as a line of the file, written at once so that
// a script can follow what the program sent.
bool LogRequestsTo(CRelayController& controller, const char* path)
{
    // Mode "w" empties an existing log at startup.
    FILE* file = fopen(path, "w");
    if (!file)
        return false;
    // The observer holds a copy of the FILE pointer, so the file has to stay open after this
    // function returns.
    controller.SetRequestObserver([file](const std::string& letters) {
        fprintf(file, "%s\n", letters.c_str());
        fflush(file);
    });
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the emulator, which keeps a reference to it, so it is destroyed after the
    // emulator.
    CRelayController controller;
    bool tcp = false;
    int port = 0;
    int baud = 0;
    int searchPort = 30718;
    bool searchEverywhere = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Null when the option is the last argument; an option that needs a value then matches no
        // branch and ends in the usage text.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Options apply in order, so the last of --pty and --tcp wins. Numbers go through atoi,
        // which gives 0 for text without digits. For the firmware, "3.5" passes '3' and '5', the
        // characters at 0 and 2.
        if (arg == "--pty")
            tcp = false;
        else if (arg == "--tcp" && value)
            tcp = true, port = atoi(argv[++i]);
        else if (arg == "--search-port" && value)
            searchPort = atoi(argv[++i]);
        else if (arg == "--search-all-interfaces")
            searchEverywhere = true;
        else if (arg == "--model" && value)
            controller.SetModelCode(int(strtol(argv[++i], nullptr, 16)));
        else if (arg == "--firmware" && value && strlen(value) >= 3)
            controller.SetFirmware(value[0], value[2]), ++i;
        else if (arg == "--station" && value)
            controller.SetStationId(atoi(argv[++i]));
        else if (arg == "--running")
            controller.SetRunning(true);
        else if (arg == "--fbd")
            controller.SetFbdSide(true);
        else if (arg == "--hx4")
            controller.SetHx4Series(true);
        else if (arg == "--long-hr")
            controller.SetLongHrReply(true);
        else if (arg == "--baud" && value)
            baud = atoi(argv[++i]);
        else if (arg == "--fault" && value && ApplyFault(controller, value))
            ++i;
        else if (arg == "--log" && value && LogRequestsTo(controller, value))
            ++i;
        else {
            PrintUsage();
            // Asking for help is a success; an unknown option, a missing value, a refused fault
            // kind or a log that cannot be opened exits with 2.
            return arg == "--help" ? 0 : 2;
        }
    }
    CRelayEmulator emulator(controller);
    // Set before the start, so that the pace already holds for the first byte.
    emulator.SetBaudPace(baud);
    if (tcp ? !emulator.StartTcp(port) : !emulator.StartPty()) {
        fprintf(stderr, "relay_emulator: cannot open the %s\n", tcp ? "TCP port" : "pseudo-terminal");
        return 1;
    }
    CUnitSearchResponder search;
    // Start would take port 0 as any free port, but here 0 turns the search off. A failed start is
    // only reported, since the TCP link works without it.
    if (tcp && searchPort > 0) {
        if (search.Start(searchPort, searchEverywhere))
            printf("relay_emulator: answering the unit search on UDP port %d\n", search.Port());
        else
            fprintf(stderr, "relay_emulator: cannot answer the unit search on UDP port %d\n",
                    searchPort);
    }
    if (tcp)
        printf("relay_emulator: listening on 127.0.0.1:%d\n", emulator.TcpPort());
    else
        printf("relay_emulator: serving on %s\n", emulator.PtyPath().c_str());
    // Output to a pipe or file is buffered in full, and the program now sleeps; without the flush
    // a script would not see the path or port.
    fflush(stdout);
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    while (!g_quit)
        pause();
    // Each Stop is repeated harmlessly by the responder's destructor, as its thread is joined and
    // its descriptors are -1 by then.
    search.Stop();
    emulator.Stop();
    return 0;
}
