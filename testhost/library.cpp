/*
 * Opens a module library and hands out the objects it can make. The constructor loads the file,
 * finds its exported `MP_GetFactory` and calls it for the factory, which `create` then asks for
 * each object.
 */
#include "testhost/library.h"

#include "testhost/system.h"

#include <stdexcept>

namespace testhost {
namespace {

void* load(const std::string& path) {
    try {
        return openLibrary(path);
    } catch (const std::runtime_error& reason) {
        throw std::runtime_error("Cannot load " + path + " (" + reason.what() +
                                 "). Build the libraries with scripts/run.");
    }
}

} // namespace

std::string libraryPath(std::string_view name) {
    return MODULES_DIR "/" + std::string(name) + ".sem";
}

// Loading reads the member `path`, not the parameter, which has been moved from. This works
// because `path` is declared before `handle`; swapping those declarations would read a string that
// is not yet constructed.
Library::Library(std::string filePath)
    : path(std::move(filePath)), handle(load(path), closeLibrary) {
    const AnyFunction entry = findExport(handle.get(), "MP_GetFactory");
    if (!entry)
        throw std::runtime_error(path + " does not export MP_GetFactory. Is it a module library?");
    moduleFactory = reinterpret_cast<decltype(&MP_GetFactory)>(entry)();
}

Ref<gmpi::IMpUnknown> Library::create(std::string_view identifier, ModuleKind kind,
                                      gmpi::IMpUnknown* host) const {
    // Each byte becomes one UTF-16 unit, which is right for ASCII identifiers.
    const std::u16string wide(identifier.begin(), identifier.end());
    Ref<gmpi::IMpUnknown> object;
    if (moduleFactory->createObject(wide.c_str(), kind, host, object.receive()) != gmpi::resultOk)
        throw std::runtime_error(path + " made no \"" + std::string(identifier) + "\" of kind " +
                                 std::to_string(static_cast<int32_t>(kind)) +
                                 ". Check its registrations in deliverables/.");
    return object;
}

} // namespace testhost
