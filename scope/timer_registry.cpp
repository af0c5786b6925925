#include "scope/timer_registry.h"

#include "host/guarded.h"

#include <algorithm>
#include <utility>

namespace {

/// A tick that arrives inside another, through a message loop that a client runs, is dropped.
constinit bool timerReentryGuard = false;

/// Null once the library has begun to unload, for the sake of clients that outlive it.
constinit TimerRegistry* registry = nullptr;

struct LibraryRegistry : TimerRegistry {
    LibraryRegistry() noexcept { registry = this; }
    ~LibraryRegistry() { registry = nullptr; }
} libraryRegistry;

void timerProc(TimerId timerId) {
    if (std::exchange(timerReentryGuard, true))
        return;
    if (registry)
        registry->dispatch(timerId);
    timerReentryGuard = false;
}

/// A client that throws has missed one tick, no more.
bool wantsMoreTicks(TimerClient& client) {
    bool wantsMore = true;
    guarded([&] {
        wantsMore = client.onTimer();
        return gmpi::resultOk;
    });
    return wantsMore;
}

} // namespace

TimerClient::~TimerClient() {
    stopTimer(this);
}

void startTimer(TimerClient* client, int32_t periodMs) {
    if (registry)
        registry->addClient(client, periodMs);
}

void startTimer(TimerClient* client) {
    if (registry)
        registry->addClient(client);
}

void stopTimer(TimerClient* client) {
    if (registry)
        registry->removeClient(client);
}

void setDefaultPeriod(int32_t periodMs) {
    if (registry)
        registry->setDefaultPeriod(periodMs);
}

bool TimerGroup::contains(const TimerClient* client) const {
    return std::ranges::find(clients, client) != clients.end();
}

void TimerGroup::add(TimerClient* client) {
    if (client == calling) {
        // It restarts itself inside its own tick. At the end it would be called again, for ever.
        clients.insert(clients.begin() + static_cast<ptrdiff_t>(served), client);
        ++served;
    } else {
        clients.push_back(client);
    }
    if (clients.size() == 1)
        restartTimer();
}

void TimerGroup::remove(const TimerClient* client) {
    const auto found = std::ranges::find(clients, client);
    if (found == clients.end())
        return;
    if (static_cast<size_t>(found - clients.begin()) < served)
        --served;
    clients.erase(found);
    if (clients.empty())
        killTimer();
}

void TimerGroup::tick() {
    ticking = true;
    for (served = 0; served < clients.size();) {
        TimerClient* client = clients[served++];
        calling = client;
        if (!wantsMoreTicks(*client))
            remove(client);
    }
    calling = nullptr;
    ticking = false;
}

void TimerGroup::killTimer() {
    if (timerId != 0)
        stopSystemTimer(std::exchange(timerId, 0));
}

void TimerGroup::restartTimer() {
    killTimer();
    if (!clients.empty())
        timerId = startSystemTimer(periodMs, timerProc);
}

void TimerRegistry::addClient(TimerClient* client, int32_t periodMs) {
    const auto found = std::ranges::find(groups, periodMs, &TimerGroup::periodMs);
    if (found != groups.end() && found->contains(client))
        return;

    removeClient(client);
    (found != groups.end() ? *found : groups.emplace_back(periodMs)).add(client);
}

void TimerRegistry::removeClient(const TimerClient* client) {
    const auto group = std::ranges::find_if(
        groups, [client](const TimerGroup& candidate) { return candidate.contains(client); });
    if (group == groups.end())
        return;
    group->remove(client);
    if (!group->isInUse())
        groups.erase(group);
}

void TimerRegistry::dispatch(TimerId timerId) {
    const auto group = std::ranges::find(groups, timerId, &TimerGroup::timerId);
    if (timerId != 0 && group != groups.end())
        group->tick();
}
