/*
 * Checks how clients with the same period share a timer, and what happens when they start, stop,
 * die, throw or run a message loop during a tick. Each Client adds its letter to a shared log when
 * called, so the log of one tick shows who was called and in what order. Timers::tick runs the
 * message loop until something is logged.
 */
#include "scope/timer_registry.h"
#include "tests/support/testing.h"

namespace {

struct Client : TimerClient {
    Client(std::string& sharedLog, char letter) : log(sharedLog), name(letter) {}

    bool onTimer() override {
        log += name;
        return std::function(action)(); // A copy, since the action may destroy this client.
    }

    std::string& log;
    char name;
    // True keeps the client in its group, false makes it leave.
    std::function<bool()> action = [] { return true; };
};

// Made before the registry and so destroyed after it, while it is still started.
std::string survivorsLog;
Client survivor(survivorsLog, 's');

struct Timers : testing::Test {
    void startAll() {
        for (Client* client : {&a, b.get(), &c})
            startTimer(client, 10);
    }

    /// Who is called in the next tick.
    std::string tick() {
        log.clear();
        // The loop ends after the tick that wrote to the log, and a count of 1 means that one
        // timer served the whole group.
        EXPECT_EQ(runMessageLoop(5000, [&] { return !log.empty(); }), 1);
        return log;
    }

    // 60 is six times the period of 10 that the tests use.
    static bool noTimerRuns() { return runMessageLoop(60) == 0; }

    std::string log;
    Client a{log, 'a'};
    std::unique_ptr<Client> b = std::make_unique<Client>(log, 'b');
    Client c{log, 'c'};
};

TEST_F(Timers, ClientsOfAPeriodShareOneTimerUntilTheLastLeaves) {
    startAll();
    // Starting again with the same period must neither add a second entry nor change the order.
    startTimer(&a, 10);
    EXPECT_EQ(tick(), "abc");
    stopTimer(&a);
    stopTimer(&a);
    // Destroying a client takes it out of its group as well.
    b.reset();
    EXPECT_EQ(tick(), "c");
    stopTimer(&c);
    EXPECT_TRUE(noTimerRuns());
}

TEST_F(Timers, AClientThatAnswersFalseLeavesAndTheGroupCanStartAgain) {
    startAll();
    a.action = b->action = [] { return false; };
    EXPECT_EQ(tick(), "abc");
    // Now the last client leaves, which has to end the timer too.
    c.action = a.action;
    EXPECT_EQ(tick(), "c");
    EXPECT_TRUE(noTimerRuns());
    startTimer(&a, 10);
    EXPECT_EQ(tick(), "a");
}

TEST_F(Timers, AFalseAnswerEndsOnlyTheTicksOfTheClientThatGaveIt) {
    std::optional<Client> place; // Each client in it has the same address.
    // emplace destroys the old client and builds the new one in the same place, so an address
    // alone cannot tell them apart.
    const auto replace = [&] { startTimer(&place.emplace(log, 'n'), 10); };
    using Case = std::pair<std::function<void()>, const char*>;
    // A new client at the old address must outlast the false answer of its predecessor. A client
    // that only stopped and started again is still the one that answered, and leaves.
    for (const auto& [beforeAnswering, nextTick] :
         std::vector<Case>{{replace, "an"},
                           {[&] { stopTimer(&*place), replace(); }, "an"},
                           {[&] { stopTimer(&*place), startTimer(&*place, 10); }, "a"},
                           {[&] { b.reset(); }, "a"}}) {
        startTimer(&a, 10);
        startTimer(&place.emplace(log, 'o'), 10);
        place->action = [&action = beforeAnswering] { return action(), false; };
        EXPECT_EQ(tick(), "ao");
        EXPECT_EQ(tick(), nextTick);
    }
}

TEST_F(Timers, ANewPeriodMovesTheClient) {
    startTimer(&a, 10);
    startTimer(&a, 100000);
    EXPECT_TRUE(noTimerRuns());
    setDefaultPeriod(10);
    // Without a period of its own, the call takes the default set just before.
    startTimer(&a);
    EXPECT_EQ(tick(), "a");
    startTimer(&survivor, 1000000);
}

TEST_F(Timers, ATickSurvivesWhateverItsClientsDo) {
    struct Case {
        std::function<void()> inTickOfB;
        const char* thisTick;
        const char* nextTick;
    };
    Client d(log, 'd');
    // A client that stops before its turn is skipped, one that joins is still called in this tick,
    // and one that starts again after its turn is not called twice. A throw neither keeps c from
    // its call nor removes b.
    for (const Case& one : std::vector<Case>{
             {[&] { stopTimer(&a); }, "abc", "bc"},
             {[&] { stopTimer(&c); }, "ab", "ab"},
             {[&] { b.reset(); }, "abc", "ac"},
             {[&] { startTimer(&d, 10); }, "abcd", "abcd"},
             {[&] { stopTimer(b.get()), startTimer(b.get(), 10); }, "abc", "abc"},
             {[&] { stopTimer(&a), startTimer(&a, 10); }, "abc", "abc"},
             {[&] { runMessageLoop(30); }, "abc", "abc"}, // Ticks inside a tick are dropped.
             {[] { throw std::bad_alloc(); }, "abc", "abc"}}) {
        // One of the cases destroys b, so each round makes a new one.
        b = std::make_unique<Client>(log, 'b');
        b->action = [&] { return one.inTickOfB(), true; };
        startAll();
        EXPECT_EQ(tick(), one.thisTick);
        EXPECT_EQ(tick(), one.nextTick);
        // Emptying the group lets the next round start in the order a, b, c. After the case that
        // destroys b, stopTimer gets a null pointer here.
        for (Client* client : {&a, b.get(), &c, &d})
            stopTimer(client);
    }
}

} // namespace
