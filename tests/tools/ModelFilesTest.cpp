// The generated model description files of both series, read with a reader
// of the file format written here: counts, order and capacities agree with
// the default brand's model codes, and names and lines fit the readers.
#include "DataPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kTypeKeys[] = {
    "Mode", "Input", "Analog input", "Output", "Marker", "N Marker", "X", "Y", "L", "H",
    "PWM", "Shift", "RTC", "Timer", "Counter", "Comparator Analog", "1KHz Input",
    "AS", "MD", "PID", "MX", "AR", "Z", "AT", "AQ", "DR"};
const int kKeyCount = sizeof kTypeKeys / sizeof kTypeKeys[0];

struct Model
{
    std::string name;
    int value[kKeyCount] = {};   // by key index; index 0 (Mode) unused

    int operator[](const char* key) const
    {
        for (int i = 1; i < kKeyCount; ++i)
            if (std::string(key) == kTypeKeys[i])
                return value[i];
        ADD_FAILURE() << "no key " << key;
        return -1;
    }
};

struct Series
{
    const char* digit;
    std::vector<int> codes;     // the default brand's model codes, in order
    int markers;                // M and N operands of the series
};

// The model codes of the default brand (without the HX5 bit), index order.
const Series kHx5 = {"3", {8, 0, 4, 10, 2, 6, 24, 16, 20, 26, 18, 22, 48, 52, 72, 74, 88, 90},
                     127};
const Series kHx4 = {"2", {8, 0, 64, 4, 10, 2, 6, 11, 3, 7, 24, 16, 80, 20, 26, 18, 22, 27,
                           19, 23, 48, 52, 66, 67, 82, 83, 72, 74, 88, 90, 112},
                     63};

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Blocks of 26 "Key=value" lines in the fixed key order; false on any
// other line.
bool ReadTypeFile(const std::string& path, std::vector<Model>& models)
{
    const std::vector<std::string> lines = ReadLines(path);
    if (lines.size() % kKeyCount != 0)
        return false;
    for (size_t first = 0; first < lines.size(); first += kKeyCount) {
        Model model;
        for (int k = 0; k < kKeyCount; ++k) {
            const std::string prefix = std::string(kTypeKeys[k]) + "=";
            const std::string& line = lines[first + k];
            if (line.compare(0, prefix.size(), prefix) != 0)
                return false;
            const std::string text = line.substr(prefix.size());
            if (k == 0) {
                model.name = text;
                continue;
            }
            char* end = nullptr;
            model.value[k] = static_cast<int>(std::strtol(text.c_str(), &end, 10));
            if (text.empty() || *end != '\0')
                return false;
        }
        models.push_back(model);
    }
    return true;
}

// "Total=n" and n blocks of 11 lines.
bool ReadDescriptionFile(const std::string& path, std::vector<std::vector<std::string>>& texts)
{
    const std::vector<std::string> lines = ReadLines(path);
    if (lines.empty() || lines[0].compare(0, 6, "Total=") != 0)
        return false;
    const size_t count = std::strtoul(lines[0].c_str() + 6, nullptr, 10);
    if (lines.size() != 1 + 11 * count)
        return false;
    for (size_t i = 0; i < count; ++i)
        texts.emplace_back(lines.begin() + 1 + 11 * i, lines.begin() + 1 + 11 * (i + 1));
    return true;
}

// Digital inputs by housing: a large one has 12; a small one 8 (I07-I08
// shared with the two analog channels), 6 without analog inputs, and up to
// I0A where the seventh and eighth inputs are I09 and I0A.
int ExpectedInputs(int code)
{
    if (code & 0x10)
        return 12;
    if (!(code & 0x08))
        return 8;
    return (code & 0x40) ? 10 : 6;
}

void ExpectCapacitiesOfCode(const Model& m, int code, int markers)
{
    const bool large = code & 0x10, noAnalog = code & 0x08;
    EXPECT_EQ(m["PWM"], (code & 0x04) ? 2 : 0);
    EXPECT_EQ(m["L"], (code & 0x20) ? 8 : 0);
    EXPECT_EQ(m["Output"], large ? 8 : 4);
    EXPECT_EQ(m["Analog input"], noAnalog ? 0 : large ? 4 : 2);
    EXPECT_EQ(m["1KHz Input"], noAnalog ? 0 : 2);
    EXPECT_EQ(m["Input"], ExpectedInputs(code));
    EXPECT_EQ(m["Marker"], markers);
    EXPECT_EQ(m["N Marker"], markers);
}

// The operand ranges the program can address at all.
void ExpectWithinOperandRanges(const Model& m)
{
    const struct { const char* key; int most; } limits[] = {
        {"Input", 12}, {"X", 12}, {"Output", 8}, {"Y", 12}, {"H", 31}, {"Shift", 1},
        {"RTC", 31}, {"Timer", 31}, {"Counter", 31}, {"Comparator Analog", 31},
        {"AS", 31}, {"MD", 31}, {"PID", 15}, {"MX", 15}, {"AR", 15}, {"AT", 4},
        {"AQ", 4}, {"DR", 240}, {"Analog input", 8}};
    for (const auto& limit : limits) {
        EXPECT_GE(m[limit.key], 0) << limit.key;
        EXPECT_LE(m[limit.key], limit.most) << limit.key;
    }
    EXPECT_EQ(m["Z"], 4);
}

void CheckSeries(const Series& series)
{
    const std::string base = std::string(HX5_DATA_DIR) + "/oDravu" + series.digit;
    std::vector<Model> models;
    std::vector<std::vector<std::string>> texts;
    ASSERT_TRUE(ReadTypeFile(base + ".typ", models));
    ASSERT_TRUE(ReadDescriptionFile(base + ".spe", texts));
    ASSERT_EQ(models.size(), texts.size());
    ASSERT_GE(models.size(), series.codes.size());
    std::set<std::string> names;
    for (size_t i = 0; i < models.size(); ++i) {
        const Model& m = models[i];
        SCOPED_TRACE(m.name);
        EXPECT_TRUE(names.insert(m.name).second) << "name used twice";
        EXPECT_FALSE(m.name.empty());
        EXPECT_LE(m.name.size(), 19u);
        EXPECT_EQ(m.name.find_first_of(" \t"), std::string::npos);
        ExpectWithinOperandRanges(m);
        if (i < series.codes.size())
            ExpectCapacitiesOfCode(m, series.codes[i], series.markers);
        for (const std::string& line : texts[i]) {
            EXPECT_LE(line.size(), 41u) << line;
            EXPECT_FALSE(line.empty());
            EXPECT_NE(line[0], ' ') << line;
        }
        EXPECT_EQ(texts[i][0].compare(0, m.name.size(), m.name), 0) << "description of another model";
    }
}

} // namespace

TEST(ModelFilesTest, Hx5SeriesFollowsDefaultBrandCodes)
{
    CheckSeries(kHx5);
}

TEST(ModelFilesTest, Hx4SeriesFollowsDefaultBrandCodes)
{
    CheckSeries(kHx4);
}
