// Fixtures shared by every test executable.
#include "tests/support/TestSupport.h"

#include "platform/CodePage.h"

#include <cstdlib>
#include <filesystem>
#include <string>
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

CString Gbk(const char* utf8)
{
    return Utf8ToGbk(utf8);
}
