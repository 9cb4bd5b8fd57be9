// The one host of the relay exchange, set by the application.
#include "link/RelayExchangeHost.h"

namespace {
// Picks the host for an exchange: a thread's own override wins over the shared one, which serves
// threads without an override.
CRelayExchangeHost* g_relayExchangeHost = nullptr;
thread_local CRelayExchangeHost* t_threadHost = nullptr;
}

void SetRelayExchangeHost(CRelayExchangeHost* host)
{
    g_relayExchangeHost = host;
}

CRelayExchangeHost* GetRelayExchangeHost()
{
    return t_threadHost ? t_threadHost : g_relayExchangeHost;
}

ScopedThreadExchangeHost::ScopedThreadExchangeHost(CRelayExchangeHost* host) : m_pPrevious(t_threadHost)
{
    t_threadHost = host;
}

ScopedThreadExchangeHost::~ScopedThreadExchangeHost()
{
    // Putting back the previous override lets scopes nest, the innermost ending first.
    t_threadHost = m_pPrevious;
}
