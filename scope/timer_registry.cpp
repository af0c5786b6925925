/*
 * Hands the ticks of system timers on to the clients of each period. The free functions reach the
 * registry through a pointer and do nothing while it is null. A group runs one system timer, whose
 * callback goes through the registry to the group that holds the timer's id. During a tick clients
 * may come, go or be destroyed, so removal then just marks their entries, which are erased after
 * the walk.
 */
#include "scope/timer_registry.h"

#include "host/guarded.h"

#include <algorithm>
#include <utility>

namespace {

/// A tick that arrives inside another, through a message loop that a client runs, is dropped.
constinit bool timerReentryGuard = false;

/// Null once the library has begun to unload, for the sake of clients that outlive it.
constinit TimerRegistry* registry = nullptr;

// The pointer is cleared before the base class destroys the groups, which kill their timers.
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
    // Stands if the client throws before it has answered.
    bool wantsMore = true;
    guarded([&] {
        wantsMore = client.onTimer();
        return gmpi::resultOk;
    });
    return wantsMore;
}

} // namespace

TimerClient::~TimerClient() {
    if (registry)
        registry->forgetClient(this);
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

// Clients that have already started keep their period.
void setDefaultPeriod(int32_t periodMs) {
    if (registry)
        registry->setDefaultPeriod(periodMs);
}

bool TimerGroup::contains(const TimerClient* client) const {
    const auto entry = std::ranges::find(clients, client, &Entry::client);
    return entry != clients.end() && !entry->stopped;
}

bool TimerGroup::hasClients() const {
    return !std::ranges::all_of(clients, &Entry::stopped);
}

void TimerGroup::add(TimerClient* client) {
    // Asked before the list changes: the timer starts with the first client and is not restarted
    // for later ones.
    const bool isFirst = !hasClients();
    if (const auto entry = std::ranges::find(clients, client, &Entry::client);
        entry != clients.end())
        entry->stopped = false;
    else
        clients.push_back({client, false});
    if (isFirst)
        restartTimer();
}

void TimerGroup::remove(const TimerClient* client) {
    if (const auto entry = std::ranges::find(clients, client, &Entry::client);
        entry != clients.end())
        entry->stopped = true;
    // The timer stops at once, even in the middle of a tick, while the entries wait.
    if (!hasClients())
        killTimer();
    if (!ticking)
        forgetStoppedClients();
}

void TimerGroup::disregardAnswerOf(const TimerClient* client) {
    if (calledClient == client)
        calledClient = nullptr;
}

void TimerGroup::forgetStoppedClients() {
    std::erase_if(clients, [](const Entry& entry) { return entry.stopped; });
}

void TimerGroup::tick() {
    ticking = true;
    for (size_t i = 0; i < clients.size(); ++i) { // The list may grow meanwhile.
        if (clients[i].stopped)
            continue;
        calledClient = clients[i].client;
        // The call may destroy the client, which sets `calledClient` to null, so it is read again
        // after the answer.
        if (!wantsMoreTicks(*calledClient) && calledClient)
            remove(calledClient);
        calledClient = nullptr;
    }
    ticking = false;
    forgetStoppedClients();
}

void TimerGroup::killTimer() {
    if (timerId != 0)
        stopSystemTimer(std::exchange(timerId, 0));
}

void TimerGroup::restartTimer() {
    killTimer();
    if (hasClients())
        timerId = startSystemTimer(periodMs, timerProc);
}

void TimerRegistry::addClient(TimerClient* client, int32_t periodMs) {
    const auto found = std::ranges::find(groups, periodMs, &TimerGroup::periodMs);
    if (found != groups.end() && found->contains(client))
        return;

    // This can erase the client's old group but not `found`, which does not hold the client, and
    // erasing from a list leaves its other iterators valid.
    removeClient(client);
    (found != groups.end() ? *found : groups.emplace_back(periodMs)).add(client);
}

void TimerRegistry::removeClient(const TimerClient* client) {
    const auto group = std::ranges::find_if(
        groups, [client](const TimerGroup& candidate) { return candidate.contains(client); });
    if (group == groups.end())
        return;
    group->remove(client);
    // A group that is ticking must stay, since its `tick` is still running on it. It remains in
    // the list, where `addClient` can use it again.
    if (!group->isInUse())
        groups.erase(group);
}

void TimerRegistry::forgetClient(const TimerClient* client) {
    for (TimerGroup& group : groups) // It may have left the group that is calling it.
        group.disregardAnswerOf(client);
    removeClient(client);
}

void TimerRegistry::dispatch(TimerId timerId) {
    const auto group = std::ranges::find(groups, timerId, &TimerGroup::timerId);
    // Groups without a running timer have the id 0, so 0 must not match.
    if (timerId != 0 && group != groups.end())
        group->tick();
}
