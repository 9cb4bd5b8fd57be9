// Writes model description files for tests: a family of models whose
// capacities are easy to tell apart, into a test directory that becomes the
// program directory, so the program base reads them as installed files.
#pragma once

#include "link/AppGlobals.h"
#include "link/CModelType.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <string>
#include <vector>

namespace modeltest {

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Model i has i + 1 inputs, 2 * i outputs, Z = 2 and L = i % 2.
inline std::string TypBlock(int i, const std::string& name)
{
    const int counts[25] = {i + 1, 2, 2 * i, 63, 63, 12, 12, i % 2, 31, 2, 1, 31, 31,
                            31, 31, 2, 31, 31, 15, 15, 15, 2, 4, 4, 240};
    static const char* const keys[25] = {
        "Input", "Analog input", "Output", "Marker", "N Marker", "X", "Y", "L", "H", "PWM",
        "Shift", "RTC", "Timer", "Counter", "Comparator Analog", "1KHz Input", "AS", "MD",
        "PID", "MX", "AR", "Z", "AT", "AQ", "DR"};
    std::string text = "Mode=" + name + "\n";
    for (int k = 0; k < 25; ++k)
        text += std::string(keys[k]) + "=" + std::to_string(counts[k]) + "\n";
    return text;
}

inline std::string SpeText(int count)
{
    std::string text = "Total=" + std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i)
        for (int line = 0; line < 11; ++line)
            text += "model " + std::to_string(i) + " line " + std::to_string(line) + "\n";
    return text;
}

inline std::string TypText(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += TypBlock(i, "TM-" + std::to_string(i));
    return text;
}

// A program directory holding `count` models in the files of a series
// (0 HX5, 1 HX4); g_strProgramDir points at it.
inline std::string MakeModelDir(const std::string& name, int series, int count)
{
    const std::string dir = MakeTestDir(name);
    const std::string stem = dir + (series == 0 ? "/oDravu3" : "/oDravu2");
    WriteFile(stem + ".spe", SpeText(count));
    WriteFile(stem + ".typ", TypText(count));
    g_strProgramDir = dir.c_str();
    return dir;
}

} // namespace modeltest

#include "link/ProgramBaseUi.h"

namespace modeltest {

// Records what the program base asks of the windows; installed for one test.
class RecordingUi : public CProgramBaseUi {
public:
    RecordingUi() { SetProgramBaseUi(this); }
    ~RecordingUi() override { SetProgramBaseUi(nullptr); }
    void ShowErrorString(UINT id) override { errors.push_back(id); }
    void ModelAdopted(CProgramBase&, const CModelType& previous) override
    {
        adoptedFrom.push_back(std::string(previous.m_strName.GetString()));
    }
    void ShowStationModel(CProgramBase&) override { ++modelShown; }
    void ShowMessage(const CString& text) override { messages.push_back(std::string(text.GetString())); }

    std::vector<UINT> errors;
    std::vector<std::string> messages;
    std::vector<std::string> adoptedFrom;
    int modelShown = 0;
};

// Sets the brand word for one test.
class BrandScope {
public:
    explicit BrandScope(const char* brand) { OverrideBrandWord(brand); }
    ~BrandScope() { OverrideBrandWord(nullptr); }
};

} // namespace modeltest
