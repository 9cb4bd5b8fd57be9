// The listing names the blocks in a fixed order of name families (inputs,
// outputs, markers, ... up to the numbered function blocks B001..B499), so
// the printout reads the same whatever order the blocks were placed in.
#include "print/FbdPrintPlan.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Works out which blocks of an FBD program the listing prints, in what order, and where its pages
// break. PlanFbdPrint drives it: names are generated family by family and looked up in the element
// list, the positions found form the print list, and that list is cut into pages by counting
// lines. Blocks are picked by name, so an element whose name is neither a family name, a High or
// Low constant nor a B number stays out of the listing. ListRange later turns a listing page
// number back into a range of the print list.
struct PrefixRow {
    int type;
    const char* prefix;
};

const PrefixRow kPrefixes[] = {
    {ELEM_INPUT, "I"},     {ELEM_AINPUT, "Ai"},   {ELEM_HSINPUT, "HS-I"}, {ELEM_OUTPUT, "Q"},
    {ELEM_XINPUT, "X"},    {ELEM_YOUTPUT, "Y"},   {ELEM_MARKER, "M"},     {ELEM_NMARKER, "N"},
    {ELEM_HMI, "H"},       {ELEM_PWM, "P"},       {ELEM_SHIFT, "S"},      {ELEM_LINK, "L"},
    {ELEM_ZINPUT, "Z"},    {ELEM_VINPUT, "V"},    {ELEM_AT, "AT"},        {ELEM_AQ, "AQ"},
    {ELEM_FILTER, "F"},    {ELEM_JINPUT, "J"},    {ELEM_KOUTPUT, "K"},    {ELEM_NAINPUT, "NI"},
    {ELEM_NAQ, "NQ"},      {ELEM_LG, "LG"},
};

// The name families in listing order with their counts on the station's
// model; the network, filter and LG families exist on the newer series only.
struct FamilyRow {
    int type;
    int (*count)(const CModelType& m, bool series3);
};

// The row order is the listing order. A count is the highest number tried, not how many blocks
// exist: 63 tries J01 up to J3F, since these names count in hex.
const FamilyRow kFamilies[] = {
    {ELEM_INPUT, [](const CModelType& m, bool) { return m.m_nInputs; }},
    {ELEM_AINPUT, [](const CModelType& m, bool) { return m.m_nAnalogInputs; }},
    {ELEM_VINPUT, [](const CModelType& m, bool) { return m.m_nAnalogInputs; }},
    {ELEM_AT, [](const CModelType& m, bool) { return m.m_nAT; }},
    {ELEM_HSINPUT, [](const CModelType& m, bool) { return m.m_nInputs; }},
    {ELEM_OUTPUT, [](const CModelType& m, bool) { return m.m_nOutputs; }},
    {ELEM_XINPUT, [](const CModelType& m, bool) { return m.m_nX; }},
    {ELEM_JINPUT, [](const CModelType&, bool s3) { return s3 ? 63 : 0; }},
    {ELEM_KOUTPUT, [](const CModelType&, bool s3) { return s3 ? 63 : 0; }},
    {ELEM_ZINPUT, [](const CModelType& m, bool) { return m.m_nZ; }},
    {ELEM_YOUTPUT, [](const CModelType& m, bool) { return m.m_nY; }},
    {ELEM_LINK, [](const CModelType& m, bool) { return m.m_nL; }},
    {ELEM_HMI, [](const CModelType& m, bool) { return m.m_nH; }},
    {ELEM_MARKER, [](const CModelType& m, bool) { return m.m_nMarkers; }},
    {ELEM_NMARKER, [](const CModelType& m, bool) { return m.m_nNMarkers; }},
    {ELEM_AQ, [](const CModelType& m, bool) { return m.m_nAQ; }},
    {ELEM_NAINPUT, [](const CModelType&, bool s3) { return s3 ? 31 : 0; }},
    {ELEM_NAQ, [](const CModelType&, bool s3) { return s3 ? 15 : 0; }},
    {ELEM_PWM, [](const CModelType& m, bool) { return m.m_nPWM; }},
    {ELEM_SHIFT, [](const CModelType& m, bool) { return m.m_nShift; }},
    {ELEM_FILTER, [](const CModelType&, bool s3) { return s3 ? 240 : 0; }},
    {ELEM_LG, [](const CModelType&, bool s3) { return s3 ? 15 : 0; }},
};

struct LinesRow {
    int type;
    int lines;
};

const LinesRow kBaseLines[] = {
    {ELEM_PWM, 8}, {ELEM_AR, 7}, {ELEM_PID, 6}, {ELEM_MX, 4},
    {ELEM_AS, 3},  {ELEM_MD, 3}, {ELEM_MU, 3},
};

// The cap on constants holds for High and Low separately.
enum : int { MAX_CONSTANTS = 100, LAST_LISTED_BLOCK = 499 };

// A generated name that no block bears is the normal case and adds nothing, so a family can be
// tried up to its full count.
void AppendIfFound(const CFBDProgram& program, const CString& name, std::vector<int>& order)
{
    const int at = FindFbdBlock(program, name);
    if (at >= 0)
        order.push_back(at);
}

// The number the last two characters of a constant's name start with.
int ConstantSortKey(const CString& name)
{
    if (name.GetLength() < 2)
        return 0;
    const CString tail = name.Right(2);
    // A tail that does not start with a digit sorts as 0: "High07" gives 7, "High7" has the tail
    // "h7" and gives 0, and "High107" gives 7 again.
    return (tail[0] >= '0' && tail[0] <= '9') ? std::atoi(tail.GetString()) : 0;
}

// The constants of one kind ("High" or "Low") in the order of their numbers.
void AppendConstants(const CFBDProgram& program, const char* prefix, std::vector<int>& order)
{
    const CItemList& items = program.m_ItemList;
    std::vector<int> found;
    for (int i = 0; i < items.GetCount() && int(found.size()) < MAX_CONSTANTS; ++i)
        if (items.GetAt(i)->m_strName.Find(prefix) == 0)
            found.push_back(i);
    // Stable, so constants with equal keys keep their order in the element list.
    std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
        return ConstantSortKey(items.GetAt(a)->m_strName) < ConstantSortKey(items.GetAt(b)->m_strName);
    });
    // The prefix scan above lets split points through; looking the name up again leaves out a name
    // that only split points bear.
    for (int i : found)
        AppendIfFound(program, items.GetAt(i)->m_strName, order);
}

} // namespace

// k must lie within 1 to ListPages(). The stored ends are inclusive, so a page starts one past the
// end before it: with ends {4, 9}, page 2 is [5, 10).
void FbdPrintPlan::ListRange(int k, int& first, int& end) const
{
    first = k <= 1 ? 0 : listPageEnds[size_t(k - 2)] + 1;
    end = listPageEnds[size_t(k - 1)] + 1;
}

CString FbdBlockName(int type, int number)
{
    const char* prefix = "";
    for (const PrefixRow& row : kPrefixes)
        if (row.type == type)
            prefix = row.prefix;
    CString name;
    // At least two upper-case hex digits: filter 240 becomes "FF0". A type without a prefix row
    // yields the bare number.
    name.Format("%s%.2X", prefix, number);
    return name;
}

int FindFbdBlock(const CFBDProgram& program, const CString& name)
{
    const CItemList& items = program.m_ItemList;
    for (int i = 0; i < items.GetCount(); ++i) {
        const CItemBase* item = items.GetAt(i);
        if (!IsSplitPoint(*item) && item->m_strName == name)
            return i;
    }
    return -1;
}

int FbdListingLines(const CItemBase& item)
{
    // Types without a row in kBaseLines take a single line.
    int lines = 1;
    for (const LinesRow& row : kBaseLines)
        if (row.type == item.m_nType)
            lines = row.lines;
    const int symbol = item.m_strSymbol.GetLength();
    // With 60 bytes to a line, a PWM block takes 8 lines without a symbol, 9 with a symbol of 59
    // bytes and 10 with one of 60.
    return lines + (symbol > 0 ? symbol / FBD_SYMBOL_LINE_BYTES + 1 : 0);
}

void BuildFbdPrintOrder(const CFBDProgram& program, std::vector<int>& order)
{
    order.clear();
    // The program must have a model set before it is planned; the family counts come from it.
    const CModelType& model = *program.m_pCurModelType;
    const bool series3 = program.IsSeries3();
    for (const FamilyRow& family : kFamilies) {
        const int count = family.count(model, series3);
        for (int n = 1; n <= count; ++n)
            AppendIfFound(program, FbdBlockName(family.type, n), order);
    }
    AppendConstants(program, "High", order);
    AppendConstants(program, "Low", order);
    for (int r = 1; r <= LAST_LISTED_BLOCK; ++r) {
        CString name;
        // Function block numbers are decimal, unlike the family names above: block 12 is "B012".
        name.Format("B%03d", r);
        AppendIfFound(program, name, order);
    }
}

// Fills pages greedily and keeps the order. With 22 lines to a page, three blocks of 8 run to 8,
// 16, then 24, which is too much: the page ends at entry 1, the third block opens the next with a
// total of 8, and pageEnds becomes {1, 2}.
void PaginateFbdBlocks(const CFBDProgram& program, const std::vector<int>& order,
                       std::vector<int>& pageEnds)
{
    pageEnds.clear();
    int total = 0;
    for (size_t j = 0; j < order.size(); ++j) {
        // A block taller than a page still gets a page of its own.
        const int lines = std::min(int(FBD_LISTING_PAGE_LINES),
                                   FbdListingLines(*program.m_ItemList.GetAt(order[j])));
        // Capped at the page height, a tall block fills its page exactly, so the next one, at
        // least a line long, opens a new page.
        if (j > 0 && total + lines > FBD_LISTING_PAGE_LINES) {
            pageEnds.push_back(int(j) - 1);
            total = lines;
        } else {
            total += lines;
        }
    }
    // The last page is still open when the loop ends. An empty order opened none and leaves the
    // listing without pages.
    if (!order.empty())
        pageEnds.push_back(int(order.size()) - 1);
}

void PlanFbdPrint(const CFBDProgram& program, FbdPrintPlan& plan)
{
    // The order of steps matters: pages are cut from the finished print list, and the listing run
    // below takes its length from the finished page ends.
    BuildFbdPrintOrder(program, plan.printList);
    PaginateFbdBlocks(program, plan.printList, plan.listPageEnds);
    // Cleared so that a plan can be filled again. Two by two diagram pages and three listing pages
    // make 4 + 3 + 1 = 8 in all.
    plan.runs.Clear();
    plan.runs.Add(FBD_PRINT_DIAGRAM, program.m_nPagesAcross * program.m_nPagesDown);
    plan.runs.Add(FBD_PRINT_LISTING, plan.ListPages());
    plan.runs.Add(FBD_PRINT_HMI, 1);
}
