/*
 * Checks that modules and their libraries come and go without leaving anything behind.
 * `Everything` brings all objects to life at once and lets go of them when it leaves scope, after
 * which the libraries must be unloaded and the heap no larger than before. `makes` tries a single
 * creation and is used to ask libraries for each other's modules and to fail one allocation after
 * another.
 */
#include "testhost/system.h"
#include "tests/support/allocations.h"
#include "tests/support/testing.h"

#include <list>

namespace {

/// Every object of every library at once, each in the middle of its work.
struct Everything {
    Everything() {
        for (const ModuleDescription& module : moduleDescriptions()) {
            if (module.kind == ModuleKind::Audio)
                audio.emplace_back(module.identifier).run(256);
            else
                startWork(guis.emplace_back(module.identifier));
        }
    }

    /// Fills the font cache, opens a menu or starts a timer, whichever the object has.
    static void startWork(GuiRig& gui) {
        // The order matters: the object is initialized before it is asked to show anything, and
        // has a size before it draws or is clicked. The value sent last is 1600 zeros.
        gui.initialize();
        if (!gui.graphics)
            return;
        gui.arrange({100, 40});
        gui.draw();
        gui.click({5, 5});
        gui.inject(0, Samples(1600));
    }

    // Lists build each rig in place and never move it, so a rig keeps its address while others are
    // added.
    std::list<AudioRig> audio;
    std::list<GuiRig> guis;
};

bool anyLibraryIsLoaded() {
    return std::ranges::any_of(moduleDescriptions(), [](const ModuleDescription& module) {
        return isLibraryLoaded(libraryPath(module.library));
    });
}

TEST(Lifetime, AHundredRoundsOfLoadingEverythingLeaveNothingBehind) {
    std::optional<size_t> heapOnceWarm;
    for (int32_t round = 0; round < 110; ++round) {
        {
            // The inner scope releases all objects before the check that the libraries are gone.
            const Everything everything;
            ASSERT_TRUE(anyLibraryIsLoaded());
        }
        ASSERT_FALSE(anyLibraryIsLoaded());
        // Taken after the tenth round, when what is allocated once and kept has settled, so 100
        // rounds are left in which a leak would show.
        if (round == 9)
            heapOnceWarm = heapBytesInUse();
    }
    // An empty optional counts as less than any number, so a baseline that was never taken would
    // fail here.
    EXPECT_LE(heapBytesInUse(), heapOnceWarm);
    EXPECT_EQ(runMessageLoop(150), 0);
}

/// Stands in for the host of any kind of object that is only created and released.
struct AnyHost final : HostObject<DspHost, GuiHost> {
    // The answers are fixed and what is sent is accepted and dropped. Only the search for a
    // resource fails.
    float querySampleRate() override { return 48000; }
    int32_t queryBlockSize() override { return 256; }
    int32_t queryHostFlag() override { return 0; }
    int32_t sendPinValue(int32_t, int32_t, int32_t, const void*) override { return 0; }
    int32_t sendPinStreaming(int32_t, int32_t, bool) override { return 0; }
    int32_t requestSleep() override { return 0; }
    int32_t transmitPinValue(int32_t, int32_t, const void*) override { return 0; }
    int32_t lookUpResource(ResourceKind, const char*, gmpi::IString*) override { return -1; }
};

/// True when the library makes the object and, for the audio side, it opens.
bool makes(const Library& library, const ModuleDescription& module) {
    const Ref<DspHost> host = makeRef<AnyHost>();
    // Widens character by character, which is right only for ASCII identifiers.
    const std::u16string identifier(module.identifier.begin(), module.identifier.end());
    Ref<gmpi::IMpUnknown> object;
    const int32_t result = library.factory().createObject(identifier.c_str(), module.kind,
                                                          host.get(), object.receive());
    // Result and object must agree: 0 comes with an object and -1 without one.
    EXPECT_EQ(result, object ? 0 : -1);
    const auto audio = query<gmpi::IMpPlugin>(object.get());
    // An object without the audio interface counts as made without being opened.
    return object && (!audio || audio->open() == 0);
}

TEST(Lifetime, NoLibraryAnswersForAnothersIdentifier) {
    // Keeps all libraries loaded and busy while each one is asked for each module.
    const Everything everything;
    for (const ModuleDescription& holder : moduleDescriptions()) {
        const Library library(libraryPath(holder.library));
        for (const ModuleDescription& module : moduleDescriptions())
            EXPECT_EQ(makes(library, module), module.library == holder.library)
                << module.identifier << " from " << holder.library;
    }
}

TEST(Lifetime, WhicheverAllocationFailsAnObjectIsRefusedCleanly) {
    for (const ModuleDescription& module : moduleDescriptions()) {
        const Library library(libraryPath(module.library));
        makes(library, module); // Lets the run-time library set itself up.
        // Fails the first allocation, then the second, and so on. If an object takes three, the
        // rounds 0, 1 and 2 must refuse it, and in round 3 the count of 3 is not above 3, so it
        // must be made and the loop ends.
        for (int32_t failing = 0;; ++failing) {
            const AllocationWatch watch(library,
                                        [=](size_t, int32_t index) { return index == failing; });
            const bool made = makes(library, module);
            ASSERT_EQ(made, watch.count <= failing)
                << module.identifier << ", allocation " << failing;
            if (made) {
                // An object made in round 0 would mean that the watch saw no allocation at all.
                EXPECT_GT(failing, 0);
                break;
            }
        }
    }
}

} // namespace
