// The brand rows of the model code tables, tested in the order written here;
// brand words compare exactly (FUMA and FUMASP are different brands).
#include "link/ModelCodeTables.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Translates between a brand's model indexes and the model codes controllers report, with one
// table for each direction. Going out, a brand and series select a row of codes and the index is
// the position in it; coming in, MapModelCode looks the code up in a separate list of pairs.
// Nothing derives one table from the other, so a model added to one has to be entered in the other
// by hand. This scope restricts a row to one series where a brand's two series differ.
enum ESeriesScope { BOTH, HX5_ONLY, HX4_ONLY };

bool InScope(ESeriesScope scope, BOOL bSeries3)
{
    // For a one-series row, both sides of the comparison ask "is it HX5": HX4_ONLY gives false and
    // so matches when bSeries3 is 0. The bool conversion makes any nonzero BOOL count as TRUE.
    return scope == BOTH || (scope == HX5_ONLY) == bool(bSeries3);
}

// The position in codes is the model index, so inserting a code in the middle renumbers the models
// after it.
struct CodeRow {
    const char* brand;
    ESeriesScope scope;
    std::vector<int> codes;
};

const std::vector<int> kFumaHx4Codes = {
    8, 0, 64, 4, 10, 2, 6, 11, 3, 7, 24, 16, 80, 20, 26, 18, 22, 27, 19, 23,
    48, 52, 66, 67, 82, 83, 72, 74, 88, 90, 112};
// Serves both the ZUL HX4 row and LegacyModelCode; an edit for the brand also changes how old
// stored indexes are read.
const std::vector<int> kZulHx4Codes = {
    8, 0, 64, 4, 10, 2, 6, 24, 16, 80, 20, 26, 18, 22, 48, 52, 66, 82, 112, 72, 88};
// Shared in the same way by the YRO row and LegacyModelCodeShort.
const std::vector<int> kYroCodes = {8, 0, 4, 24, 16, 20, 72, 88};

const std::vector<CodeRow>& CodeRows()
{
    // Built on the first call from copies of the vectors above, which must be constructed by then.
    // The rows never change afterwards, so FindCodeRow can hand out pointers into them.
    static const std::vector<CodeRow> rows = {
        {"ZUL", HX5_ONLY, {8, 0, 4, 10, 2, 6, 24, 16, 20, 26, 18, 22, 48, 52}},
        {"ZUL", HX4_ONLY, kZulHx4Codes},
        {"RIDA", BOTH, {8, 0, 4, 10, 2, 6, 11, 3, 7, 24, 16, 80, 20, 26, 18, 22, 27, 19, 23, 48, 52}},
        {"YRO", BOTH, kYroCodes},
        {"FUMASP", BOTH, {0, 16}},
        {"FUMA", HX5_ONLY, {8, 0, 4, 10, 2, 6, 24, 16, 20, 26, 18, 22, 48, 52, 72, 74, 88, 90}},
        {"FUMA", HX4_ONLY, kFumaHx4Codes},
        {"GAV", BOTH, {8, 0, 4, 10, 2, 6, 24, 16, 20, 26, 18, 22}},
        {"BUX", BOTH, kFumaHx4Codes},
        {"TALVIR", HX5_ONLY, {8, 0, 10, 2, 48}},
        {"TALVIR", HX4_ONLY, {8, 0, 4, 24, 16, 20, 72, 88, 80, 48}},
        {"QO", BOTH, {8, 0, 4, 24, 16, 20, 48, 52}},
        {"HOLTRIN", BOTH, {8, 10, 11, 0, 2, 3, 4, 6, 7, 64, 24, 26, 27, 16, 18, 19, 20, 22, 23, 48, 52, 112, 72}},
        {"MIRVEL", BOTH, {8, 24, 10, 26, 0, 4, 16, 20, 48, 2, 18}},
    };
    return rows;
}

int CodeAt(const std::vector<int>& codes, int index)
{
    // The 0 for a bad index is also a real code, for example YRO's index 1. A caller that must
    // tell them apart has to check the index against BrandModelCount first.
    return (index >= 0 && size_t(index) < codes.size()) ? codes[size_t(index)] : 0;
}

// What a mapping row does with a value it does not list.
enum EOtherwise { KEEP_INDEX, DEFAULT_INDEX, NO_MODEL };

// One row may serve several brands. defaultIndex counts only with DEFAULT_INDEX; in the other rows
// it is a filler.
struct MapRow {
    std::vector<const char*> brands;
    ESeriesScope scope;
    std::vector<std::pair<int, int>> pairs; // code value : model index
    EOtherwise otherwise;
    int defaultIndex;
};

// The inverse of the FUMA HX5 code row: code 10 stands at position 3 there, hence {10, 3}.
const std::vector<std::pair<int, int>> kFumaHx5Map = {
    {0, 1}, {2, 4}, {4, 2}, {6, 5}, {8, 0}, {10, 3}, {16, 7}, {18, 10}, {20, 8},
    {22, 11}, {24, 6}, {26, 9}, {48, 12}, {52, 13}, {72, 14}, {74, 15}, {88, 16}, {90, 17}};

const std::vector<MapRow>& MapRows()
{
    // Two codes may share an index: HOLTRIN's 80 and 112 both give 21, while BrandModelCode
    // returns 112 for 21, so a code need not survive the round trip. The ZUL HX4 row has no pairs
    // and leaves every code unmapped.
    static const std::vector<MapRow> rows = {
        {{"RIDA"}, BOTH,
         {{0, 1}, {2, 4}, {3, 7}, {4, 2}, {6, 5}, {7, 8}, {8, 0}, {10, 3}, {11, 6}, {16, 10},
          {18, 14}, {19, 17}, {20, 12}, {22, 15}, {23, 18}, {24, 9}, {26, 13}, {27, 16},
          {48, 19}, {52, 20}, {80, 11}},
         KEEP_INDEX, 0},
        {{"ZUL"}, HX5_ONLY, kFumaHx5Map, DEFAULT_INDEX, 13},
        {{"ZUL"}, HX4_ONLY, {}, KEEP_INDEX, 0},
        {{"YRO"}, BOTH,
         {{0, 1}, {4, 2}, {8, 0}, {16, 4}, {20, 5}, {24, 3}, {72, 6}, {88, 7}}, KEEP_INDEX, 0},
        {{"FUMASP"}, BOTH, {{0, 0}, {16, 1}}, NO_MODEL, 0},
        {{"GAV"}, BOTH,
         {{0, 1}, {2, 4}, {4, 2}, {6, 5}, {8, 0}, {10, 3}, {16, 7}, {18, 10}, {20, 8},
          {22, 11}, {24, 6}, {26, 9}},
         KEEP_INDEX, 0},
        {{"FUMA", "BUX"}, HX5_ONLY, kFumaHx5Map, KEEP_INDEX, 0},
        {{"FUMA", "BUX"}, HX4_ONLY,
         {{0, 1}, {2, 5}, {3, 8}, {4, 3}, {6, 6}, {7, 9}, {8, 0}, {10, 4}, {11, 7}, {16, 11},
          {18, 15}, {19, 18}, {20, 13}, {22, 16}, {23, 19}, {24, 10}, {26, 14}, {27, 17},
          {48, 20}, {52, 21}, {64, 2}, {66, 22}, {67, 23}, {72, 26}, {74, 27}, {80, 12},
          {82, 24}, {83, 25}, {88, 28}, {90, 29}, {112, 30}},
         KEEP_INDEX, 0},
        {{"QO"}, BOTH,
         {{0, 1}, {4, 2}, {8, 0}, {16, 4}, {20, 5}, {24, 3}, {48, 6}, {52, 7}}, DEFAULT_INDEX, 0},
        {{"NEB", "TALVIR"}, HX5_ONLY, {{0, 1}, {2, 3}, {8, 0}, {10, 2}, {48, 4}}, DEFAULT_INDEX, 0},
        {{"NEB", "TALVIR"}, HX4_ONLY,
         {{0, 1}, {4, 2}, {8, 0}, {16, 4}, {20, 5}, {24, 3}, {48, 9}, {72, 6}, {80, 8}, {88, 7}},
         DEFAULT_INDEX, 0},
        {{"HOLTRIN"}, BOTH,
         {{0, 3}, {2, 4}, {3, 5}, {4, 6}, {6, 7}, {7, 8}, {8, 0}, {10, 1}, {11, 2}, {16, 13},
          {18, 14}, {19, 15}, {20, 16}, {22, 17}, {23, 18}, {24, 10}, {26, 11}, {27, 12},
          {48, 19}, {52, 20}, {64, 9}, {72, 22}, {80, 21}, {112, 21}},
         KEEP_INDEX, 0},
        {{"MIRVEL"}, BOTH,
         {{0, 4}, {2, 9}, {4, 5}, {8, 0}, {10, 2}, {16, 6}, {18, 10}, {20, 7}, {24, 1},
          {26, 3}, {48, 8}},
         KEEP_INDEX, 0},
    };
    return rows;
}

bool RowNamesBrand(const MapRow& row, const CString& brand)
{
    for (const char* word : row.brands) {
        if (brand == word)
            return true;
    }
    return false;
}

const CodeRow* FindCodeRow(const CString& brand, BOOL bSeries3)
{
    for (const CodeRow& row : CodeRows()) {
        if (brand == row.brand && InScope(row.scope, bSeries3))
            return &row;
    }
    return nullptr;
}

} // namespace

// The series can change the answer: index 2 of FUMA is code 4 with bSeries3 set and 64 without.
int BrandModelCode(const CString& brand, BOOL bSeries3, int index)
{
    const CodeRow* row = FindCodeRow(brand, bSeries3);
    return row ? CodeAt(row->codes, index) : 0;
}

int BrandModelCount(const CString& brand, BOOL bSeries3)
{
    const CodeRow* row = FindCodeRow(brand, bSeries3);
    return row ? int(row->codes.size()) : 0;
}

int LegacyModelCode(int index)
{
    return CodeAt(kZulHx4Codes, index);
}

int LegacyModelCodeShort(int index)
{
    return CodeAt(kYroCodes, index);
}

// The first row matching brand and series decides alone. For TALVIR without bSeries3, 72 gives
// index 6, and the unlisted 2 gives the default 0. FUMASP answers 4 with MODEL_CODE_NO_MODEL.
EModelCodeMatch MapModelCode(const CString& brand, BOOL bSeries3, int v, int& index)
{
    for (const MapRow& row : MapRows()) {
        if (!RowNamesBrand(row, brand) || !InScope(row.scope, bSeries3))
            continue;
        for (const auto& pair : row.pairs) {
            if (pair.first == v) {
                index = pair.second;
                return MODEL_CODE_MAPPED;
            }
        }
        if (row.otherwise == NO_MODEL)
            return MODEL_CODE_NO_MODEL;
        // A default is reported as MAPPED too, so the caller cannot tell it from a listed code.
        if (row.otherwise == DEFAULT_INDEX) {
            index = row.defaultIndex;
            return MODEL_CODE_MAPPED;
        }
        // KEEP_INDEX ends like a brand without a row: index still holds what the caller put there.
        return MODEL_CODE_UNMAPPED;
    }
    return MODEL_CODE_UNMAPPED;
}
