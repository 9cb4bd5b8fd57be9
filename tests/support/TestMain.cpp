// The one main of every test executable: each process gets its own config
// directory, so settings written by one test run never leak into another.
// Run by hand, a test binary keeps its files where ctest keeps them: in the
// build tree's testtmp/ and screenshots/, not loose in the system's /tmp.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void DefaultTestTmpToBuildTree()
{
    std::error_code failed;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed && !std::getenv("HX5_TEST_TMP"))
        setenv("HX5_TEST_TMP", (exe.parent_path().parent_path() / "testtmp").c_str(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DefaultTestTmpToBuildTree();
    std::string config = MakeTestDir("config");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    SetLinkTimeouts(TestLinkTimeouts());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
