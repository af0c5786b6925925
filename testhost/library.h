#pragma once

#include "host/interfaces/factory.h"
#include "host/interfaces/ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace testhost {

/// Where the build put the library of this name.
std::string libraryPath(std::string_view name);

/// A loaded ".sem" file. Release its objects before it goes. Every failure is an exception that
/// says what to do.
class Library {
public:
    explicit Library(std::string filePath);

    gmpi::IMpFactory& factory() const { return *moduleFactory; }

    Ref<gmpi::IMpUnknown> create(std::string_view identifier, ModuleKind kind,
                                 gmpi::IMpUnknown* host) const;

private:
    std::string path;
    std::unique_ptr<void, void (*)(void*)> handle;
    gmpi::IMpFactory* moduleFactory = nullptr;
};

} // namespace testhost
