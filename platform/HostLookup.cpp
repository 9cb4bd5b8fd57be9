/*
 * Keeps each caller's callback in a map under its lookup id until the answer arrives.
 * LookupHostAsync adds the entry and Deliver or CancelHostLookup removes it, so a callback runs at
 * most once. The map has no lock, so calls belong on the GUI thread.
 */
#include "platform/HostLookup.h"

#include <QHostAddress>
#include <QHostInfo>

#include <map>

namespace {

using Callback = std::function<void(BOOL, const std::vector<CString>&)>;

std::map<int, Callback>& Pending()
{
    static std::map<int, Callback> pending;
    return pending;
}

void Deliver(const QHostInfo& info)
{
    auto it = Pending().find(info.lookupId());
    if (it == Pending().end())
        return;
    // Moved out and erased before the call, so the callback may itself start or cancel lookups.
    Callback done = std::move(it->second);
    Pending().erase(it);
    std::vector<CString> addresses;
    if (info.error() == QHostInfo::NoError) {
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                addresses.push_back(CString(address.toString().toLatin1().constData()));
        }
    }
    // A name with only IPv6 addresses also reports FALSE.
    done(!addresses.empty(), addresses);
}

} // namespace

int LookupHostAsync(const CString& name, Callback done)
{
    struct Receiver : QObject {};
    static Receiver receiver;
    const int id = QHostInfo::lookupHost(QString::fromLatin1(name.GetString()), &receiver, &Deliver);
    Pending()[id] = std::move(done);
    return id;
}

void CancelHostLookup(int id)
{
    Pending().erase(id);
    QHostInfo::abortHostLookup(id);
}
