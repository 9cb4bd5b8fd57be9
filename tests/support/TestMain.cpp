// The one main of every test executable: each case gets its own config
// directory, so settings written by one test never leak into another.
// Run by hand, a test binary keeps its files where ctest keeps them: in the
// build tree's testtmp/ and screenshots/, not loose in the system's /tmp.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

extern char** environ;

namespace {

void DefaultTestTmpToBuildTree()
{
    std::error_code failed;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed && !std::getenv("HX5_TEST_TMP"))
        setenv("HX5_TEST_TMP", (exe.parent_path().parent_path() / "testtmp").c_str(), 1);
}

std::map<std::string, std::string> Environment()
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; entry++) {
        const char* equals = std::strchr(*entry, '=');
        if (equals)
            variables[std::string(*entry, size_t(equals - *entry))] = equals + 1;
    }
    return variables;
}

// Many cases share a process (one per suite), yet each starts as it would
// in a process of its own: with an empty config directory and the
// environment main() set up, whatever the case before it changed.
class FreshStartForEachCase : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        const std::string config = MakeTestDir("config");
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        m_start = Environment();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const std::map<std::string, std::string> now = Environment();
        for (const auto& [name, value] : now)
            if (!m_start.count(name))
                unsetenv(name.c_str());
        for (const auto& [name, value] : m_start) {
            auto at = now.find(name);
            if (at == now.end() || at->second != value)
                setenv(name.c_str(), value.c_str(), 1);
        }
    }

private:
    std::map<std::string, std::string> m_start;
};

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DefaultTestTmpToBuildTree();
    // Also for what runs before the first case (global set-up).
    const std::string config = MakeTestDir("config");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    SetLinkTimeouts(TestLinkTimeouts());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartForEachCase);
    const int result = RUN_ALL_TESTS();
    // Nothing in it is worth a look afterwards; runs would pile them up.
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    return result;
}
