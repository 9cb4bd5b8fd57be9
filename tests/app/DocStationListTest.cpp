// The project document's station list: capacities of new ladder stations by
// series and layout, insertion and renumbering, the current station and its
// getters, and ownership of the program objects.
#include "app/CHX5Doc.h"

#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"

#include <gtest/gtest.h>

namespace {

// One series' expected limits; the name only labels failures. The free cells are four to a line,
// three contacts and the coil: 600 lines give 2400 and 300 give 1200.
struct CapacityRow {
    const char* name;
    int series;
    int lines;
    int rows;
    int freeCells;
};

// A new program has three contacts per line.
const CapacityRow kCapacityRows[] = {
    {"HX5", 0, 600, 1500, 2400},
    {"HX4", 1, 300, 800, 1200},
};

TEST(DocStationListTest, NewLadderStationGetsTheLimitsOfItsSeries)
{
    // Each row gets a document of its own, with the series set before the station is added,
    // because the limits are checked straight after AddStation.
    for (const CapacityRow& row : kCapacityRows) {
        CHX5Doc doc;
        doc.m_nSeries = row.series;
        doc.AddStation(0, "s", STATION_LADDER, nullptr);
        ASSERT_EQ(1u, doc.GetStationList().size());
        auto* program = static_cast<CLadderProgram*>(doc.GetStationList()[0].m_pProgram);
        EXPECT_EQ(row.series, program->m_nSeries) << row.name;
        EXPECT_EQ(row.lines, program->m_nLineCapacity) << row.name;
        EXPECT_EQ(row.rows, program->m_nRowCapacity) << row.name;
        // The row count starts at the line capacity, not the row capacity: 600 of 1500 rows in the
        // first table row.
        EXPECT_EQ(row.lines, program->m_nRowCount) << row.name;
        EXPECT_EQ(row.freeCells, program->m_nFreeCells) << row.name;
    }
}

TEST(DocStationListTest, NewStationsTakeTheProjectModel)
{
    CHX5Doc doc;
    doc.m_nModelId = 3;
    doc.m_nSeries = 1;
    doc.AddStation(0, "ladder", STATION_LADDER, nullptr);
    doc.AddStation(1, "fbd", STATION_FBD, nullptr);
    for (const CStationEntry& entry : doc.GetStationList()) {
        EXPECT_EQ(3, entry.m_pProgram->m_nModel) << entry.m_strName.GetString();
        EXPECT_EQ(3, entry.m_pProgram->m_nModelCode) << entry.m_strName.GetString();
        EXPECT_EQ(1, entry.m_pProgram->m_nSeries) << entry.m_strName.GetString();
    }
    EXPECT_NE(nullptr, dynamic_cast<CLadderProgram*>(doc.GetStationList()[0].m_pProgram));
    EXPECT_NE(nullptr, dynamic_cast<CFBDProgram*>(doc.GetStationList()[1].m_pProgram));
}

TEST(DocStationListTest, InsertsBeforeAPositionAndAppendsBeyondTheEnd)
{
    CHX5Doc doc;
    doc.AddStation(0, "a", STATION_LADDER, nullptr);
    // Position 5 is past the single entry, so c is appended; b then goes in at 1 and pushes c from
    // slot 1 to 2.
    doc.AddStation(5, "c", STATION_FBD, nullptr);
    doc.AddStation(1, "b", STATION_LADDER, nullptr);
    const std::vector<CStationEntry>& list = doc.GetStationList();
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(CString("a"), list[0].m_strName);
    EXPECT_EQ(CString("b"), list[1].m_strName);
    EXPECT_EQ(CString("c"), list[2].m_strName);
    // The appended entry keeps the asked position until the next renumbering.
    EXPECT_EQ(5, list[2].m_nIndex);
    // The return value is the number of stations, and c's index changes from the asked 5 to its
    // real slot, 2.
    EXPECT_EQ(3, doc.RenumberStations());
    EXPECT_EQ(2, list[2].m_nIndex);
}

TEST(DocStationListTest, DeletingRenumbersTheFollowingStations)
{
    CHX5Doc doc;
    for (int i = 0; i < 3; ++i)
        doc.AddStation(i, CString(char('a' + i)), STATION_LADDER, nullptr);
    // c slides from slot 2 to 1, and its stored index must follow without a call to
    // RenumberStations here.
    doc.DeleteStation(1);
    const std::vector<CStationEntry>& list = doc.GetStationList();
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(CString("c"), list[1].m_strName);
    EXPECT_EQ(1, list[1].m_nIndex);
}

TEST(DocStationListTest, SelectStationSetsOnlyTheProgramOfItsKind)
{
    CHX5Doc doc;
    doc.AddStation(0, "ladder", STATION_LADDER, nullptr);
    doc.AddStation(1, "fbd", STATION_FBD, nullptr);

    // Adding stations selects none of them, so the getters have nothing to return until the first
    // SelectStation.
    EXPECT_EQ(STATION_NONE, doc.GetCurrentStationKind());
    EXPECT_EQ(nullptr, doc.GetCurrentProgram());
    EXPECT_EQ(nullptr, doc.GetCurrentLadProgram());
    EXPECT_EQ(nullptr, doc.GetCurrentFbdProgram());

    EXPECT_TRUE(doc.SelectStation(1));
    EXPECT_EQ(1, doc.GetCurrentIndex());
    EXPECT_EQ(STATION_FBD, doc.GetCurrentStationKind());
    EXPECT_EQ(doc.GetStationList()[1].m_pProgram, doc.GetCurrentFbdProgram());
    EXPECT_EQ(nullptr, doc.GetCurrentLadProgram());
    // The field is checked beside the getter, so that a stale pointer cannot hide behind a getter
    // that looks at the kind.
    EXPECT_EQ(nullptr, doc.m_pCurLadProgram);

    EXPECT_TRUE(doc.SelectStation(0));
    EXPECT_EQ(doc.GetStationList()[0].m_pProgram, doc.GetCurrentLadProgram());
    EXPECT_EQ(nullptr, doc.m_pCurFbdProgram);
    EXPECT_EQ(doc.GetStationList()[0].m_pProgram, doc.GetCurrentProgram());
}

TEST(DocStationListTest, SelectStationIgnoresTheCurrentAndOutOfRangeIndexes)
{
    CHX5Doc doc;
    doc.AddStation(0, "ladder", STATION_LADDER, nullptr);
    doc.SelectStation(0);
    CLadderProgram* current = doc.m_pCurLadProgram;
    // With one station, 0 is the current index and 1 is the first past the end; such calls still
    // return TRUE but leave the selection alone.
    for (int index : {0, 1, -1, 99}) {
        EXPECT_TRUE(doc.SelectStation(index)) << index;
        EXPECT_EQ(0, doc.GetCurrentIndex()) << index;
        EXPECT_EQ(current, doc.m_pCurLadProgram) << index;
    }
}

// A program that counts its deletions.
int g_deleted = 0;
// The document deletes through the base pointer m_pProgram; the virtual destructor brings that
// call here.
struct CountedLadder : CLadderProgram {
    ~CountedLadder() override { ++g_deleted; }
};
struct CountedFbd : CFBDProgram {
    ~CountedFbd() override { ++g_deleted; }
};

TEST(DocStationListTest, TheDocumentDeletesEveryProgramExactlyOnce)
{
    // The counter is global and would carry over when the test is repeated in one process.
    g_deleted = 0;
    {
        CHX5Doc doc;
        CStationEntry ladder;
        ladder.m_pProgram = new CountedLadder;
        CStationEntry fbd;
        fbd.m_nKind = STATION_FBD;
        fbd.m_pProgram = new CountedFbd;
        // The list receives copies that share their raw pointers with the local entries. The
        // locals die before doc, being declared later, so an entry that deleted its program would
        // spoil the count.
        doc.GetStationList() = {ladder, fbd};
        CStationEntry extra;
        extra.m_pProgram = new CountedLadder;
        doc.GetStationList().push_back(extra);
        // The third program is deleted at once, count 1; the other two go with the document, count
        // 3.
        doc.DeleteStation(2);
        EXPECT_EQ(1, g_deleted);
    }
    EXPECT_EQ(3, g_deleted);
}

} // namespace
