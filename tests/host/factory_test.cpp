/*
 * Checks the path from registering a class to getting an object from the factory, and the messages
 * with which the test host reports a mistake. Three creators stand for a module that works without
 * a host, one that throws and one that cannot be attached without a host. A table then asks for
 * them by identifier and kind, with no host given.
 */
#include "host/factory.h"
#include "host/gui/guarded_module.h"
#include "tests/support/testing.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

gmpi::IMpUnknown* createPlain() {
    return newGuiModule<gmpi_gui::MpGuiGfxBase>();
}

gmpi::IMpUnknown* createThrowing() {
    throw std::bad_alloc();
}

gmpi::IMpUnknown* createLegacy() {
    return newGuiModule<MpGuiBase>();
}

TEST(Factory, CreatesOnlyWhatIsRegisteredAndCanBeAttached) {
    using enum ModuleKind;
    registerModuleClass(GraphicsGui, u"Plain", createPlain);
    // The first registration wins. If this one replaced it, the first case of the table would fail
    // with -1.
    registerModuleClass(GraphicsGui, u"Plain", createThrowing); // Ignored.
    registerModuleClass(GraphicsGui, u"Throwing", createThrowing);
    registerModuleClass(LegacyGui, u"Needs a host", createLegacy);

    struct Case {
        const char16_t* identifier;
        ModuleKind kind;
        int32_t result;
    };
    // Identifier and kind must both match, and the identifier is case-sensitive. An exception from
    // the creator also comes back as -1 instead of passing through the factory.
    for (auto [identifier, kind, result] : {Case{u"Plain", GraphicsGui, 0},
                                            {u"Plain", Audio, -1},
                                            {u"Plain", ModuleKind{9}, -1},
                                            {u"plain", GraphicsGui, -1},
                                            {nullptr, GraphicsGui, -1},
                                            {u"Throwing", GraphicsGui, -1},
                                            {u"Needs a host", LegacyGui, -1}}) {
        // Starting from a pointer that is not null proves that a failed call clears it.
        gmpi::IMpUnknown* object = MP_GetFactory(); // Anything but null.
        ASSERT_EQ(MP_GetFactory()->createObject(identifier, kind, nullptr, &object), result);
        ASSERT_EQ(object != nullptr, result == 0);
        if (object) {
            EXPECT_TRUE(query<gmpi_gui_api::IMpGraphics2>(object));
            EXPECT_FALSE(query<gmpi::IMpPlugin>(object));
            // A count of 0 shows that the caller held the only reference, so neither the factory
            // nor the queries above kept one.
            EXPECT_EQ(object->release(), 0);
        }
    }
    EXPECT_EQ(MP_GetFactory()->sdkVersion(), 30800);
}

TEST(TestHost, SaysWhatIsMissing) {
    EXPECT_THAT([] { Library(libraryPath("Nothing")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Nothing.sem")));
    EXPECT_THAT(
        [] { Library(libraryPath("Dravo-Delay")).create("Echo", ModuleKind::Audio, nullptr); },
        ThrowsMessage<std::runtime_error>(HasSubstr("no \"Echo\"")));
    // The pin exists but does not take a float, and the rig must say so instead of sending the
    // wrong bytes.
    EXPECT_THAT([] { AudioRig("Dravo-Delay").set("Enable", 1.f); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another type")));
}

} // namespace
