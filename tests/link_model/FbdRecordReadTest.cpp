// An FBD block record is read in one exchange whatever its length: the
// request goes out once and the whole record, checksum and all, comes back
// for a gate (28 bytes), a timer (38), a counter (39), a comparator (43)
// and a number never written.
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "tests/support/RelayLinkFixture.h"

#include <string>

namespace {

void Store(CRelayController& controller, const std::string& body, int command)
{
    const int n = RelayRequestLength(command);
    std::vector<uint8_t> frame(size_t(n), '0');
    frame[0] = RELAY_STX;
    frame[1] = RELAY_REQUEST;
    frame[2] = '0';
    frame[3] = '1';
    frame[4] = '1';
    for (size_t i = 0; i < body.size() && int(i) + 5 < n - 3; ++i)
        frame[5 + i] = uint8_t(body[i]);
    RelayAppendChecksum(frame.data(), n);
    controller.Answer(frame.data(), n);
}

class FbdRecordRead : public RelayLinkFixture {};

}  // namespace

TEST_P(FbdRecordRead, EachBlockRecordComesBackInOneExchange)
{
    controller.SetFbdSide(true);
    host.kind = STATION_FBD;
    Store(controller, "DWB00101I01 B002 000", 221);
    Store(controller, "DWB0031T01I01 012    00015", 224);
    Store(controller, "DWB0091C01I01 01I02     0000010", 226);
    Store(controller, "DWB0122S01I01 0000000001000000", 230);
    const struct {
        int number;
        int length;
        int result;
    } reads[] = {
        { 1, 28, EXCHANGE_OK }, { 3, 38, EXCHANGE_OK }, { 9, 39, EXCHANGE_OK },
        { 12, 43, EXCHANGE_OK }, { 5, 28, EXCHANGE_DONE },
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.number);
        const size_t before = controller.RequestLog().size();
        link.BuildDRB(request, r.number);
        EXPECT_EQ(r.result, link.SendCommand(host, request, CMD_DRB, reply));
        EXPECT_EQ(before + 1, controller.RequestLog().size()) << "the record was asked for again";
        EXPECT_EQ(RELAY_ETX, reply[r.length - 1]);
        EXPECT_TRUE(RelayChecksumMatches(reply, r.length));
        char name[8];
        std::snprintf(name, sizeof name, "B%03d", r.number);
        EXPECT_EQ(name, std::string(reinterpret_cast<const char*>(reply) + 7, 4));
    }
    EXPECT_TRUE(host.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, FbdRecordRead, ::testing::Bool(), TransportName);
