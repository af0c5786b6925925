#pragma once

#include "host/system/timer.h"

#include <list>
#include <vector>

// Periodic ticks for GUI objects, on one system timer for each period in use. GUI thread only.

class TimerClient {
public:
    TimerClient() = default;
    TimerClient(const TimerClient&) = delete;
    TimerClient& operator=(const TimerClient&) = delete;
    /// Stops the client's ticks. It may run inside a tick, or after the registry has gone.
    virtual ~TimerClient();

    /// It may start, stop or destroy any client, this one included. False ends this client's ticks,
    /// unless it has moved to another period during the call.
    virtual bool onTimer() = 0;
};

/// A client has one period at a time: another period moves it, and the same one changes nothing.
void startTimer(TimerClient* client, int32_t periodMs);
/// With the default period, which is 50 ms until it is set.
void startTimer(TimerClient* client);
void stopTimer(TimerClient* client);
void setDefaultPeriod(int32_t periodMs);

/// The clients of one period, in the order in which they came. Its timer runs while it has any.
class TimerGroup {
public:
    explicit TimerGroup(int32_t period) : periodMs(period) {}
    TimerGroup(const TimerGroup&) = delete;
    TimerGroup& operator=(const TimerGroup&) = delete;
    ~TimerGroup() { killTimer(); }

    bool contains(const TimerClient* client) const;
    void add(TimerClient* client);
    void remove(const TimerClient* client);
    /// If the client is being called, its answer will count for nothing.
    void disregardAnswerOf(const TimerClient* client);
    /// A group in the middle of a tick is in use, even with no client left.
    bool isInUse() const { return hasClients() || ticking; }

    /// Calls each client once, also those that are added meanwhile.
    void tick();
    void killTimer();
    void restartTimer();

    const int32_t periodMs;
    TimerId timerId = 0; ///< 0 while no timer runs.

private:
    /// A client that is stopped during a tick keeps its place until the tick ends. So the walk
    /// stays valid, and no client gets a second turn by being started again. A new client at a
    /// destroyed one's address takes over its place, and so may have to wait for the next tick.
    struct Entry {
        TimerClient* client;
        bool stopped;
    };

    bool hasClients() const;
    void forgetStoppedClients();

    std::vector<Entry> clients;
    bool ticking = false;
    TimerClient* calledClient = nullptr; ///< The one whose answer the tick is waiting for.
};

/// The library has one, behind the functions above. Its timers stop when the library is unloaded.
class TimerRegistry {
public:
    void addClient(TimerClient* client, int32_t periodMs);
    void addClient(TimerClient* client) { addClient(client, defaultPeriod); }
    void removeClient(const TimerClient* client);
    /// For a client that is being destroyed, whose address may be another's by the time it answers.
    void forgetClient(const TimerClient* client);
    void setDefaultPeriod(int32_t periodMs) { defaultPeriod = periodMs; }

    /// A tick of a timer that no group holds is ignored.
    void dispatch(TimerId timerId);

private:
    std::list<TimerGroup> groups;
    int32_t defaultPeriod = 50;
};
