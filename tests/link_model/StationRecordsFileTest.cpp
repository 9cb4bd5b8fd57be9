// The counted lists of the station bodies (simulation rules, the mail URL's
// addresses): a count the rest of the file cannot hold fails the read before
// any record, where a damaged file used to be read record by record to its
// end; a count the file holds reads every record.
#include "link/CProgramBase.h"
#include "link/StationRecordsFile.h"
#include "platform/CArchive.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const int kStored = 3;

void StoreRules(CArchive& ar, int count)
{
    ar << count;
    CSimRule rule;
    rule.m_strText1 = "I01";
    for (int i = 0; i < kStored; ++i)
        SerializeSimRule(ar, rule);
}

size_t LoadRules(CArchive& ar)
{
    std::vector<CSimRule> rules;
    LoadSimRules(ar, rules);
    return rules.size();
}

void StoreAddresses(CArchive& ar, int count)
{
    ar << 1 << CString("mail.example.com");
    const BYTE ip[4] = {10, 0, 0, 1};
    ar.Write(ip, 4);
    ar << 0 << count;
    for (int i = 0; i < kStored; ++i)
        ar << CString("10.0.0.1");
}

size_t LoadAddresses(CArchive& ar)
{
    CMailUrlSettings url;
    LoadMailUrl(ar, url);
    return url.m_ResolvedAddresses.size();
}

struct ListCase {
    const char* name;
    std::function<void(CArchive&, int)> store;
    std::function<size_t(CArchive&)> load;
};

} // namespace

TEST(StationRecordsFile, ListCountTheFileCannotHoldFailsBeforeAnyRecord)
{
    const CString path = PathJoin(FromOsPath(MakeTestDir("StationRecordsFile")), "list.bin");
    const ListCase lists[] = {
        {"simulation rules", StoreRules, LoadRules},
        {"mail URL addresses", StoreAddresses, LoadAddresses},
    };
    for (const ListCase& list : lists) {
        for (int count : {kStored, 0x7FFFFFFF}) {
            SCOPED_TRACE(std::string(list.name) + ", count " + std::to_string(count));
            {
                CFile file;
                ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
                CArchive ar(&file, CArchive::store);
                list.store(ar, count);
                ar.Close();
            }
            CFile file;
            ASSERT_TRUE(file.Open(path, CFile::modeRead));
            CArchive ar(&file, CArchive::load);
            const size_t kept = list.load(ar);
            const bool held = count == kStored;
            EXPECT_EQ(held ? size_t(kStored) : 0u, kept);
            EXPECT_EQ(!held, bool(ar.IsFailed()));
        }
    }
}
