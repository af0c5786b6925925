/*
 * Keeps the library's table of module classes and makes objects from it for the host. Static
 * initialisers fill the table through `registerModuleClass`. The host fetches the factory with
 * `MP_GetFactory`, and `createObject` then looks up the class, creates the object, attaches it to
 * the host and hands over its reference.
 */
#include "host/factory.h"

#include "host/guarded.h"
#include "host/interfaces/audio.h"
#include "host/interfaces/gui.h"
#include "host/interfaces/ref.h"

#include <vector>

namespace {

template <class Interface>
int32_t attachThrough(gmpi::IMpUnknown* object, gmpi::IMpUnknown* host) {
    const auto attachable = query<Interface>(object);
    return attachable ? attachable->attachHost(host) : gmpi::resultFailure;
}

int32_t attach(ModuleKind kind, gmpi::IMpUnknown* object, gmpi::IMpUnknown* host) {
    if (kind == ModuleKind::Audio)
        return attachThrough<gmpi::IMpPlugin>(object, host);
    if (kind == ModuleKind::LegacyGui)
        return attachThrough<gmpi::IMpLegacyInitialization>(object, host);
    // Any other kind is given no host here and counts as attached.
    return gmpi::resultOk;
}

class MpFactory final : public gmpi::IMpFactory {
public:
    void add(ModuleKind kind, std::u16string_view identifier, CreateFunction create) {
        if (!find(kind, identifier))
            classes.push_back({kind, identifier, create});
    }

    int32_t createObject(const char16_t* identifier, ModuleKind kind, gmpi::IMpUnknown* host,
                         gmpi::IMpUnknown** object) override {
        *object = nullptr;
        // A null identifier must not reach `find`, as building a `string_view` from a null pointer
        // is undefined.
        const CreateFunction create = identifier ? find(kind, identifier) : nullptr;
        if (!create)
            return gmpi::resultFailure;

        return guarded([&] {
            // `created` owns the reference from here on, so a failed attach or an exception
            // releases the object and the caller keeps its null. Only `detach` passes the
            // reference on.
            auto created = Ref<gmpi::IMpUnknown>::adopt(create());
            if (attach(kind, created.get(), host) != gmpi::resultOk)
                return gmpi::resultFailure;
            *object = created.detach();
            return gmpi::resultOk;
        });
    }

    int32_t sdkVersion() override { return 30800; }

    int32_t queryInterface(const gmpi::InterfaceId& id, void** object) override {
        const bool known = id == IMpFactory::iid || id == IMpUnknown::iid;
        *object = known ? static_cast<IMpFactory*>(this) : nullptr;
        return known ? gmpi::resultOk : gmpi::resultNotSupported;
    }

    // The library owns its factory, so there is nothing to count and no count to race on.
    int32_t addRef() override { return 1; }
    int32_t release() override { return 1; }

private:
    struct ModuleClass {
        ModuleKind kind;
        std::u16string_view identifier;
        CreateFunction create;
    };

    // Both parts must match, so an audio class and a GUI class can share one identifier.
    CreateFunction find(ModuleKind kind, std::u16string_view identifier) const {
        for (const ModuleClass& known : classes)
            if (known.kind == kind && known.identifier == identifier)
                return known.create;
        return nullptr;
    }

    std::vector<ModuleClass> classes;
};

// Constant-initialised, so it is there before any static initialiser that registers with it.
constinit MpFactory factory;

} // namespace

int32_t registerModuleClass(ModuleKind kind, std::u16string_view identifier,
                            CreateFunction create) noexcept {
    // Growing the table can throw, and an exception that left a static initialiser would end the
    // program.
    return guarded([&] {
        factory.add(kind, identifier, create);
        return gmpi::resultOk;
    });
}

gmpi::IMpFactory* MP_GetFactory() {
    return &factory;
}
