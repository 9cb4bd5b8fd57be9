// The one host of the relay exchange, set by the application.
#include "link/RelayExchangeHost.h"

namespace {
CRelayExchangeHost* g_relayExchangeHost = nullptr;
}

void SetRelayExchangeHost(CRelayExchangeHost* host)
{
    g_relayExchangeHost = host;
}

CRelayExchangeHost* GetRelayExchangeHost()
{
    return g_relayExchangeHost;
}
