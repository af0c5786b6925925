/*
 * Supplies the randomness and the list of modules for the sweeps over all modules. `Sweep` is a
 * fixture that takes one module description as its parameter, and its `Dice` turn a seed into
 * ordinary values within a pin's range or hostile ones meant to upset it. Equal seeds give equal
 * draws only if the calls come in the same order, so a draw added early in a test changes all that
 * follow.
 */
#pragma once

#include "tests/support/testing.h"

#include <cstdlib>
#include <random>

/// Seeded choices of ordinary and of hostile input.
class Dice {
public:
    // The engine is the same everywhere, but the standard leaves the distributions to each
    // library, so a seed may give other values on another platform.
    explicit Dice(uint32_t seed) : generator(seed) {}

    /// From `low` to `high`, both included.
    int32_t between(int32_t low, int32_t high) {
        return std::uniform_int_distribution(low, high)(generator);
    }

    float uniform(float low, float high) {
        return std::uniform_real_distribution(low, high)(generator);
    }
    bool oneIn(int32_t count) { return between(1, count) == 1; }

    template <class T>
    T oneOf(const std::vector<T>& choices) {
        // The choices must not be empty, or the range would run from 0 to -1.
        return choices[between(0, static_cast<int32_t>(choices.size()) - 1)];
    }

    float hostileFloat() {
        // Among these are a denormal, values near the largest float, and powers of two just past
        // what 32 and 64 bit integers hold, which matter where a float is converted to an integer.
        return oneOf<float>({notANumber, infinity, -infinity, 0, -0.f, 1e-45f, -1e-20f, 3.4e38f,
                             -3.4e38f, 0x1p31f, -0x1p31f, 0x1p63f, -1, 0.5f, 7});
    }

    Value ordinary(const PinDescription& pin) {
        using enum PinDataType;
        // True two times in three.
        if (pin.type == boolean)
            return !oneIn(3);
        if (pin.type == integer || pin.type == enumeration)
            return between(static_cast<int32_t>(pin.low), static_cast<int32_t>(pin.high));
        if (pin.type == text)
            return oneOf<const char16_t*>(
                {u"80FF8000", u"heading", u"range 1,40", u"A,----,>>>>Further,B=9,<<<<,||||,C"});
        if (pin.type == blob)
            return floats(1600, [&] { return uniform(0, 1); });
        return uniform(pin.low, pin.high);
    }

    /// Of the pin's type, but for one time in five.
    Value hostile(PinDataType type) {
        using enum PinDataType;
        // Raw bytes of lengths that mostly fit no type. 6400 is the size of 1600 floats, as
        // `ordinary` sends for a blob, and 6399 is one byte short of it. A boolean gets raw bytes
        // each time, most often a single one.
        if (oneIn(5) || type == boolean)
            return bytes(oneOf<size_t>({0, 1, 1, 1, 2, 3, 5, 7, 8, 9, 13, 6399, 6400}));
        if (type == integer || type == enumeration)
            return oneOf<int32_t>({int32Min, int32Min + 1, -1, 0, 99, 100, 101, int32Max});
        // Holds unpaired surrogates, a zero within the text, ranges that run backwards or touch
        // the limits of 32 bits, a number too large for them and a very long text.
        if (type == text)
            return oneOf<std::u16string>({u"",
                                          {0xD800},
                                          {u'a', 0xDC00, u',', 0, 0xD800},
                                          u",,,=,",
                                          u"range",
                                          u"range 9,-9",
                                          u"range 2147483640,99999999999",
                                          u"range -2147483648,-2147483640",
                                          u">>>>,<<<<,<<<<",
                                          u"a=2147483647,b",
                                          u"-0x",
                                          std::u16string(1000, u'F')});
        if (type == blob)
            return floats(oneOf<size_t>({0, 1, 2, 3, 65, 1600}), [&] { return hostileFloat(); });
        return hostileFloat();
    }

    int32_t hostilePinId() { return oneOf<int32_t>({-1, int32Min, 2, 19, 100}); }

private:
    template <class Draw>
    static Samples floats(size_t count, Draw draw) {
        Samples samples(count);
        std::ranges::generate(samples, draw);
        return samples;
    }

    std::vector<std::byte> bytes(size_t count) {
        std::vector<std::byte> drawn(count);
        std::ranges::generate(drawn, [&] { return static_cast<std::byte>(between(0, 255)); });
        return drawn;
    }

    std::mt19937 generator;
};

/// Runs once for each description. SWEEP_SEED in the environment gives other dice.
struct Sweep : testing::TestWithParam<const ModuleDescription*> {
    static uint32_t firstSeed() {
        const char* given = std::getenv("SWEEP_SEED");
        // Without the variable the seed is 1. Text that does not start with a number makes `stoul`
        // throw.
        return given ? static_cast<uint32_t>(std::stoul(given)) : 1;
    }

    static bool isAudioSide(const ModuleDescription& described) {
        return described.kind == ModuleKind::Audio;
    }

    static auto modules(const std::function<bool(const ModuleDescription&)>& isWanted) {
        std::vector<const ModuleDescription*> chosen;
        // The parameters are addresses of the descriptions themselves, which therefore have to
        // stay in place until the tests have run.
        for (const ModuleDescription& described : moduleDescriptions())
            if (isWanted(described))
                chosen.push_back(&described);
        return testing::ValuesIn(chosen);
    }

    static std::string nameOf(const testing::TestParamInfo<const ModuleDescription*>& info) {
        std::string name(info.param->identifier);
        // Googletest allows only letters, digits and underscores here, so "A-B C" becomes "ABC".
        // Names must still differ after that.
        std::erase_if(name, [](char c) { return c == '-' || c == ' '; });
        return name;
    }

    // Printed beforehand, since a sanitizer's report ends the program.
    static void SetUpTestSuite() { std::cout << "SWEEP_SEED=" << firstSeed() << std::endl; }

    std::vector<PinDescription> pins(PinDirection direction) const {
        std::vector<PinDescription> chosen = module.pins;
        std::erase_if(chosen,
                      [=](const PinDescription& pin) { return pin.direction != direction; });
        return chosen;
    }

    const ModuleDescription& module = *GetParam();
    // Googletest builds a new fixture for each test, so the dice start afresh and a failing test
    // draws the same when it is run alone.
    Dice dice{firstSeed()};
};
