// A Chinese system for the length of a test: LC_ALL set on Enter, the
// caller's value put back on Leave.
#pragma once

#include <cstdlib>
#include <string>

class ChineseLocale {
public:
    void Enter()
    {
        const char* lang = std::getenv("LC_ALL");
        m_saved = lang ? lang : "";
        setenv("LC_ALL", "zh_CN.UTF-8", 1);
    }

    void Leave()
    {
        if (m_saved.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", m_saved.c_str(), 1);
    }

private:
    std::string m_saved;
};
