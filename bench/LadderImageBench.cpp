// The ladder program image: building every frame of the largest program
// (an HX5 station, 600 three-contact lines, every block record used and
// set), and the whole download and upload against the relay emulator paced
// at 19,200 baud in both directions, reported as elapsed time over the wire
// time with the software's time per exchange beside it (bench/PacedLine.h).
// Each transfer then shows it did its work: the download into an empty
// controller reads back as written, and the upload into an empty station
// brings back what was written.
#include "bench/BenchMain.h"
#include "link/OperandKind.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/BlockImage.h"
#include "ladder/image/HmiImage.h"
#include "ladder/image/LadderDownload.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "ladder/image/LadderUpload.h"
#include "ladder/image/LineImage.h"
#include "ladder/image/SettingsImage.h"
#include "bench/PacedLine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const int BAUD = 19200;

// Every line holds a contact and a block coil, the coils cycling through the
// block kinds and numbers so that every record is used; every record is
// moved off its default.
std::unique_ptr<CLadderProgram> LargestProgram()
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = 0;
    p->m_bFiveContact = 0;
    p->ApplyLayoutLimits();
    p->m_nModelCode = 0xA4;
    p->m_fFirmwareVersion = 3.5f;
    p->m_strFirmware = "3.5";
    static const struct { const char* prefix; int count; } kinds[] = {
        { "\x07T", 31 }, { "\x07" "C", 31 }, { "\x07G", 31 }, { "\x07" "F", 31 }, { "\x07R", 31 },
        { "\x07H", 31 }, { "\x07P", 2 }, { "\x07L", 8 }, { "MU", 15 }, { "\x07S", 1 }, { "AS", 31 },
        { "MD", 31 }, { "PI", 15 }, { "MX", 15 }, { "AR", 15 }, { "LG", 15 }, { "DR", 240 },
    };
    int line = 0;
    for (const auto& kind : kinds) {
        for (int n = 1; n <= kind.count && line < p->m_nLineCapacity; ++n, ++line) {
            char coil[16];
            std::snprintf(coil, sizeof coil, "%s%02X", kind.prefix, n);
            char* text = p->m_LadderText + line * 16;
            std::memcpy(text, line % 2 ? "I01-" : "m1F-", 4);
            std::memcpy(text + 4, "----", 4);
            std::memcpy(text + 12, coil, 4);
        }
    }
    p->MarkUsedBlocks();
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t)
        for (int n = 1; n <= CLadderProgram::BlockRecordCount(EBlockTable(t)); ++n)
            p->BlockRecord(EBlockTable(t), n)[2] ^= 0x01;
    for (int s = 0; s < HMI_IMAGE_SCREENS; ++s)
        std::memset(p->m_HmiScreens[s].codes, 'A' + s % 26, HMI_SCREEN_CODES);
    return p;
}

// Encodes every frame the download would send, into one buffer, handing
// each to `take` (frame, length).
template <class Take>
void EncodeImage(CLadderProgram& p, Take take)
{
    BYTE frame[RELAY_BUFFER_SIZE];
    int command = 0;
    ImageContext context;
    context.firmware = p.m_fFirmwareVersion;
    for (int b = 1; b <= LineBlockCount(p); ++b)
        if (!IsLineBlockEmpty(p, b))
            take(frame, EncodeLineBlock(p, b, 1, frame, &command));
    for (int kind = 0; kind < IMG_BLOCK_COUNT; ++kind)
        for (int n = 1; n <= ImageBlockCount(EImageBlock(kind)); ++n)
            if (IsImageBlockSent(p, EImageBlock(kind), n))
                take(frame, EncodeImageBlock(p, EImageBlock(kind), n, context, 1, frame, &command));
    for (int n = 1; n <= HMI_IMAGE_SCREENS; ++n)
        if (IsHmiScreenSent(p, n))
            take(frame, EncodeHmiScreen(p, n, 1, frame));
    for (int n = 1; n <= AnalogChannelCount(p); ++n)
        take(frame, EncodeAnalogChannel(p, n, 1, frame));
    for (int i = 0; i < PRESET_FRAMES; ++i)
        take(frame, EncodePresetFrame(p, PRESET_FIRST_REGISTER + 4 * i, 1, frame));
    take(frame, EncodeOutputTable(p, FALSE, 1, frame));
    take(frame, EncodeOutputTable(p, TRUE, 1, frame));
    take(frame, EncodeUnitTable(p, 1, frame));
    take(frame, EncodeMailSettings(p, 1, frame));
    for (int i = 0; i < USER_GLYPH_COUNT; ++i)
        take(frame, EncodeUserGlyph(p, i, 1, frame));
}

int BuildImage(CLadderProgram& p)
{
    int bytes = 0;
    EncodeImage(p, [&bytes](const BYTE*, int length) { bytes += length; });
    return bytes;
}

std::vector<std::string> ImageFrames(CLadderProgram& p)
{
    std::vector<std::string> frames;
    EncodeImage(p, [&frames](const BYTE* frame, int length) {
        frames.emplace_back(reinterpret_cast<const char*>(frame), size_t(length));
    });
    return frames;
}

void BM_BuildLargestImage(benchmark::State& state)
{
    auto p = LargestProgram();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildImage(*p));
    state.counters["frame_bytes"] = BuildImage(*p);
}

std::string Printable(const std::string& frame)
{
    std::string text;
    for (char c : frame)
        if (c >= 0x20 && c < 0x7F)
            text += c;
    return text;
}

// A station as a Read starts from: the model known, nothing else.
std::unique_ptr<CLadderProgram> EmptyStation(const CSerialEx& connection)
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_serial = connection;
    p->m_nSeries = 0;
    p->m_bFiveContact = 0;
    p->ApplyLayoutLimits();
    p->m_nModelCode = 0xA4;
    p->m_fFirmwareVersion = 3.5f;
    p->m_strFirmware = "3.5";
    return p;
}

// Where `read` first differs from `written` in the image it would send,
// frame by frame; empty when nowhere.
std::string ImageDifference(CLadderProgram& written, CLadderProgram& read)
{
    const std::vector<std::string> sent = ImageFrames(written), back = ImageFrames(read);
    for (size_t i = 0; i < std::max(sent.size(), back.size()); ++i)
        if (i >= sent.size() || i >= back.size() || sent[i] != back[i])
            return "image frame " + std::to_string(i) + " read back as \"" +
                   (i < back.size() ? Printable(back[i]) : "none") + "\", written as \"" +
                   (i < sent.size() ? Printable(sent[i]) : "none") + "\"";
    return std::string();
}

// The controller's image read back unpaced, against what was written.
std::string ControllerDifference(PacedLine& line, CLadderProgram& written)
{
    auto read = EmptyStation(line.connection);
    const BOOL ok = line.Unpaced([&] { return ReadLadderImage(*read, line.link, nullptr); });
    return ok ? ImageDifference(written, *read) : "read-back failed";
}

bool OpenLine(benchmark::State& state, PacedLine& line, CLadderProgram& p)
{
    if (!line.Open(0xA4, BAUD)) {
        state.SkipWithError("no pseudo-terminal");
        return false;
    }
    p.m_serial = line.connection;
    SendLadderSettings(p, line.link, FALSE);
    return true;
}

void BM_DownloadAt19200(benchmark::State& state)
{
    PacedLine line;
    auto p = LargestProgram();
    if (!OpenLine(state, line, *p))
        return;
    TimePacedTransfers(state, line,
                       MakePacedTransfer([] {}, [&] { return WriteLadderImage(*p, line.link, nullptr) != FALSE; },
                                         [&] { return ControllerDifference(line, *p); }));
}

void BM_UploadAt19200(benchmark::State& state)
{
    PacedLine line;
    auto written = LargestProgram();
    if (!OpenLine(state, line, *written))
        return;
    if (!WriteLadderImage(*written, line.link, nullptr)) {
        state.SkipWithError("download failed");
        return;
    }
    std::unique_ptr<CLadderProgram> read;
    TimePacedTransfers(state, line,
                       MakePacedTransfer([&] { read = EmptyStation(line.connection); },
                                         [&] { return ReadLadderImage(*read, line.link, nullptr) != FALSE; },
                                         [&] { return ImageDifference(*written, *read); }));
}

} // namespace

BENCHMARK(BM_BuildLargestImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DownloadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_UploadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
HX5_BENCHMARK_MAIN()
