// Writes the model description files of one series (oDravu3.spe/.typ for
// HX5, oDravu2.spe/.typ for HX4) from the model table data/models.csv: the
// .typ blocks copy the table's counts, the 11 description lines are composed
// from the same row, so text and capacities cannot drift apart.
#include "tools/datagen/OutputFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The .typ keys in file order; the table's count columns carry these names.
const char* const kTypeKeys[] = {
    "Input", "Analog input", "Output", "Marker", "N Marker", "X", "Y", "L", "H",
    "PWM", "Shift", "RTC", "Timer", "Counter", "Comparator Analog", "1KHz Input",
    "AS", "MD", "PID", "MX", "AR", "Z", "AT", "AQ", "DR"};
// Deduced from the array, so a key added there widens ModelRow::counts, the header check and the
// .typ block together.
const int kCountColumns = sizeof kTypeKeys / sizeof kTypeKeys[0];
const char* const kTextColumns[] = {"Series", "Code", "Mode", "Title", "Supply",
                                    "Outputs", "Display"};
// With the 25 count columns this makes a table line of 32 fields.
const int kTextColumnCount = sizeof kTextColumns / sizeof kTextColumns[0];
// One less than the buffer, which leaves room for the terminating null.
const size_t kMaxNameLength = 19;     // the readers' name buffer holds 20 chars
const size_t kMaxLineLength = 41;     // longer lines are split by the readers
const int kDescriptionLines = 11;

// Indexes into ModelRow::counts, so the order must match kTypeKeys exactly: kHighSpeed is 15, the
// position of "1KHz Input". A key inserted in one list and not the other would shift the later
// counts into the wrong text.
enum Count { kInput, kAnalog, kOutput, kMarker, kNMarker, kX, kY, kL, kH, kPwm,
             kShift, kRtc, kTimer, kCounter, kComparator, kHighSpeed, kAS, kMD,
             kPID, kMX, kAR, kZ, kAT, kAQ, kDR };

// One parsed table line. The counts stand in kTypeKeys order and are read through the Count
// enumerators.
struct ModelRow
{
    std::string series, name, title, supply, outputs, display;
    int counts[kCountColumns];
};

// Plain split at commas with no quoting, so a title cannot contain one. An empty field between two
// commas is kept as an empty string; nothing is added for a comma that ends the line.
std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

// Demands exact names in exact order, because ParseRow picks its fields by position and would
// otherwise read a reordered table without noticing.
bool IsHeaderValid(const std::vector<std::string>& fields)
{
    if (fields.size() != static_cast<size_t>(kTextColumnCount + kCountColumns))
        return false;
    for (int i = 0; i < kTextColumnCount; ++i)
        if (fields[i] != kTextColumns[i])
            return false;
    for (int i = 0; i < kCountColumns; ++i)
        if (fields[kTextColumnCount + i] != kTypeKeys[i])
            return false;
    return true;
}

// Takes a whole decimal number from 0 to 9999 and leaves value untouched on failure.
bool ParseCount(const std::string& text, int& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // The empty text needs its own test, since strtol stops at its terminator just as after a
    // complete number. "12x" fails because the stop is at 'x'; a number too big for long comes
    // back as LONG_MAX and fails the upper bound.
    if (text.empty() || *end != '\0' || parsed < 0 || parsed > 9999)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Fills the row by column position. On false the row may be partly filled and must be dropped.
bool ParseRow(const std::vector<std::string>& fields, ModelRow& row)
{
    if (fields.size() != static_cast<size_t>(kTextColumnCount + kCountColumns))
        return false;
    row.series = fields[0];
    // The model name comes from the "Mode" column; "Code" (field 1) is required by the header but
    // not kept.
    row.name = fields[2];
    row.title = fields[3];
    row.supply = fields[4];
    row.outputs = fields[5];
    row.display = fields[6];
    for (int i = 0; i < kCountColumns; ++i)
        if (!ParseCount(fields[kTextColumnCount + i], row.counts[i]))
            return false;
    return true;
}

// Rows of one series in table order; false on a malformed table.
bool LoadSeries(const char* path, const std::string& series, std::vector<ModelRow>& rows)
{
    std::ifstream in(path);
    std::string line;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = SplitFields(line);
        // Rows of other series are parsed too, so one malformed line anywhere stops the run
        // whichever series is asked for.
        ModelRow row;
        if (!headerSeen) {
            if (!IsHeaderValid(fields))
                return false;
            headerSeen = true;
        } else if (!ParseRow(fields, row)) {
            std::fprintf(stderr, "bad model row: %s\n", line.c_str());
            return false;
        } else if (row.series == series) {
            rows.push_back(row);
        }
    }
    // An unreadable file yields no lines and ends here as false, as does a series without a single
    // row.
    return headerSeen && !rows.empty();
}

// Formats up to six integers; unused ones default to 0 and are ignored by the format. The longest
// use, the capacity line with six counts of 9999, takes 46 characters and fits the buffer.
std::string Format(const char* format, int a, int b = 0, int c = 0, int d = 0,
                   int e = 0, int f = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c, d, e, f);
    return text;
}

// "I01-I0C" for operands 1 to count; "none" when there are none.
std::string OperandRange(const char* kind, int count)
{
    if (count == 0)
        return "none";
    // Operand numbers are hexadecimal with at least two digits: a count of 16 gives "I01-I10", a
    // count of 1 just "I01".
    std::string first = kind + Format("%.2X", 1);
    return count == 1 ? first : first + "-" + kind + Format("%.2X", count);
}

// Composes the lines in their file order; their number must stay kDescriptionLines, which
// AppendDescription checks. Optional features read "none" when their count is 0. Two PWM channels
// give "PWM: P01-P02 on Q01-Q02", as the channels are shown on the first outputs.
std::vector<std::string> DescriptionLines(const ModelRow& row)
{
    const int* n = row.counts;
    return {
        row.name + ": " + row.title,
        "Supply: " + row.supply,
        "Digital inputs: " + OperandRange("I", n[kInput]),
        "Analog inputs: " + OperandRange("A", n[kAnalog]) + (n[kAnalog] ? ", 0-10 V" : ""),
        "Outputs: " + OperandRange("Q", n[kOutput]) + ", " + row.outputs,
        "PWM: " + (n[kPwm] ? OperandRange("P", n[kPwm]) + " on " + OperandRange("Q", n[kPwm])
                           : std::string("none")),
        "High-speed inputs: " + (n[kHighSpeed] ? Format("%d at 1 kHz", n[kHighSpeed])
                                               : std::string("none")),
        "I/O link: " + (n[kL] ? OperandRange("L", n[kL]) + ", RS485 port" : std::string("none")),
        "Display: " + row.display,
        "Expansion: " + OperandRange("X", n[kX]) + " in, " + OperandRange("Y", n[kY]) + " out",
        Format("Capacity: T%d C%d R%d G%d M%d DR%d", n[kTimer], n[kCounter], n[kRtc],
               n[kComparator], n[kMarker], n[kDR]),
    };
}

// The name is written after "Mode=" and opens the first description line; blanks, tabs and more
// than 19 characters are refused.
bool IsNameValid(const std::string& name)
{
    return !name.empty() && name.size() <= kMaxNameLength &&
           name.find_first_of(" \t") == std::string::npos;
}

bool AppendDescription(const ModelRow& row, std::string& spe)
{
    const std::vector<std::string> lines = DescriptionLines(row);
    for (const std::string& line : lines) {
        // Refused here rather than split, since an extra line would break the fixed count per
        // model. Six four-digit capacities, 46 characters, would already be too long.
        if (line.size() > kMaxLineLength) {
            std::fprintf(stderr, "description line too long: %s\n", line.c_str());
            return false;
        }
        spe += line + "\n";
    }
    return lines.size() == kDescriptionLines;
}

// Writes one "key=value" line per count, zeros included, so all blocks have the same 26 lines.
void AppendTypeBlock(const ModelRow& row, std::string& typ)
{
    typ += "Mode=" + row.name + "\n";
    for (int i = 0; i < kCountColumns; ++i)
        typ += std::string(kTypeKeys[i]) + "=" + std::to_string(row.counts[i]) + "\n";
}

// Builds both texts in the same row order, so the nth description belongs to the nth type block.
// The text in spe is replaced but typ is appended to, so the caller passes typ empty. On false
// both may hold partial text.
bool BuildFiles(const std::vector<ModelRow>& rows, std::string& spe, std::string& typ)
{
    spe = "Total=" + std::to_string(rows.size()) + "\n";
    for (const ModelRow& row : rows) {
        if (!IsNameValid(row.name) || !AppendDescription(row, spe)) {
            std::fprintf(stderr, "model %s cannot be written\n", row.name.c_str());
            return false;
        }
        AppendTypeBlock(row, typ);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s TABLE SERIES OUTPUT_SPE OUTPUT_TYP\n", argv[0]);
        return 2;
    }
    std::vector<ModelRow> rows;
    std::string spe, typ;
    // Both texts are complete in memory before the first output is opened, so a bad table leaves
    // the existing files alone.
    if (!LoadSeries(argv[1], argv[2], rows) || !BuildFiles(rows, spe, typ)) {
        std::fprintf(stderr, "%s: no valid %s models in %s\n", argv[0], argv[2], argv[1]);
        return 1;
    }
    if (!WriteOutputFile(argv[3], spe) || !WriteOutputFile(argv[4], typ)) {
        std::fprintf(stderr, "%s: cannot write %s or %s\n", argv[0], argv[3], argv[4]);
        return 1;
    }
    return 0;
}
