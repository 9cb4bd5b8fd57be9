// Resolving a host name to IPv4 addresses without blocking the window: the
// lookup runs in the background and its answer comes back on the GUI thread
// through the message loop.
#pragma once

#include "platform/CString.h"

#include <functional>
#include <vector>

// Starts the lookup; `done` runs later on the GUI thread with the dotted
// IPv4 addresses in the resolver's order (FALSE and none when the name does
// not resolve). Returns an id for CancelHostLookup.
int LookupHostAsync(const CString& name, std::function<void(BOOL ok, const std::vector<CString>& addresses)> done);
// The answer of that lookup will not be delivered (its receiver is going).
void CancelHostLookup(int id);
