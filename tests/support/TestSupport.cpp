// Fixtures shared by every test executable.
#include "tests/support/TestSupport.h"

#include "platform/CodePage.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

std::string MakeTestDir(const std::string& name)
{
    const char* base = std::getenv("HX5_TEST_TMP");
    std::filesystem::path dir = base ? base : std::filesystem::temp_directory_path();
    // Tests of one executable run in parallel processes: keep them apart.
    dir /= name + "-" + std::to_string(getpid());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dir.string();
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

CString Gbk(const char* utf8)
{
    return Utf8ToGbk(utf8);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

LinkTimeouts TestLinkTimeouts()
{
    LinkTimeouts t;
    // Room for a machine under heavy load, a tenth of the program's waits.
    t.line.readIntervalMs = 80;
    t.line.readTotalConstantMs = 250;
    t.line.readTotalMultiplierMs = 0;
    t.line.writeTotalMs = 300;
    t.line.connectMs = 1000;
    // Longer than one exchange with all its tries.
    t.connectionWaitMs = 3000;
    t.queryWriteMs = 300;
    t.queryReplyMs = 250;
    t.queryPollMs = 10;
    t.switchedIndexPauseMs = 10;
    t.workerEndMs = 10000;
    return t;
}
