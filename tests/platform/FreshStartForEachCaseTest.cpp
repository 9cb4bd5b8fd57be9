// The cases of a suite share one process (tests/support/TestMain.cpp); what
// one case leaves in the settings store or the environment must not reach
// the next. The two cases run in this order within their suite.
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string g_firstConfigHome;

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "<unset>";
}

} // namespace

TEST(FreshStartForEachCase, ACaseLeavesASettingAVariableAndAMovedConfigBehind)
{
    g_firstConfigHome = Variable("XDG_CONFIG_HOME");
    ASSERT_TRUE(WriteProfileString("Left", "By", "the first case"));
    setenv("HX5_LEFT_BEHIND", "1", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent/config", 1);
}

TEST(FreshStartForEachCase, TheNextCaseFindsNoneOfThem)
{
    if (g_firstConfigHome.empty())
        GTEST_SKIP() << "runs after the case before it";
    EXPECT_EQ(g_firstConfigHome, Variable("XDG_CONFIG_HOME"));
    EXPECT_EQ("<unset>", Variable("HX5_LEFT_BEHIND"));
    EXPECT_EQ(CString(), GetProfileString("Left", "By"));
}
