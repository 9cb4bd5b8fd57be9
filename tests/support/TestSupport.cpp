// Fixtures shared by every test executable.
#include "tests/support/TestSupport.h"

#include "platform/CodePage.h"

#include <cstdlib>
#include <filesystem>

std::string MakeTestDir(const std::string& name)
{
    const char* base = std::getenv("HX5_TEST_TMP");
    std::filesystem::path dir = base ? base : std::filesystem::temp_directory_path();
    dir /= name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

CString Gbk(const char* utf8)
{
    return Utf8ToGbk(utf8);
}
