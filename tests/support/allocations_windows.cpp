/*
 * Redirects one library's calls of malloc by replacing the address in its import table, so that
 * the watch can count or refuse them. attach finds the entry and swaps in watchedMalloc, and
 * detach puts the old address back. Separately, heapBytesInUse adds up the blocks in use on all
 * heaps of the process.
 */
#include "tests/support/allocations.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <windows.h>

// A library has an `operator new` of its own, so the watch takes the place of its imported
// `malloc`.

namespace {

using Malloc = void* (*)(size_t);

AllocationWatch* watch = nullptr;
// The entry in the library's import table, which is writable only while replaceImport changes it.
Malloc* importedMalloc = nullptr;
Malloc realMalloc = nullptr;

// Called only between attach and detach, so watch is set. A null result makes the library's
// operator new fail.
void* watchedMalloc(size_t size) {
    return watch->admits(size) ? realMalloc(size) : nullptr;
}

template <class T>
T* at(HMODULE module, size_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

Malloc* findImportedMalloc(HMODULE module) {
    const auto* headers = at<IMAGE_NT_HEADERS>(module, at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const auto& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* dll = at<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress); dll->Name;
         ++dll) {
        // The two thunk tables run in parallel: this one keeps the names, while the loader has
        // filled the other with addresses. An index found here thus fits there.
        const auto* names = at<IMAGE_THUNK_DATA>(module, dll->OriginalFirstThunk);
        for (size_t i = 0; names[i].u1.AddressOfData; ++i) {
            const size_t name = names[i].u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name);
            if (std::strcmp(at<char>(module, name), "malloc") == 0)
                return at<Malloc>(module, dll->FirstThunk) + i;
        }
    }
    throw std::runtime_error("The library does not import malloc, so it cannot be watched.");
}

Malloc replaceImport(Malloc replacement) {
    DWORD protection = 0;
    VirtualProtect(importedMalloc, sizeof replacement, PAGE_READWRITE, &protection);
    const Malloc replaced = std::exchange(*importedMalloc, replacement);
    // The old protection has to be written somewhere or the call fails, so the variable serves
    // twice.
    VirtualProtect(importedMalloc, sizeof replacement, protection, &protection);
    return replaced;
}

} // namespace

void AllocationWatch::attach(const void* addressInLibrary) {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(addressInLibrary), &module);
    // This may throw, and then neither watch nor the table has been touched.
    importedMalloc = findImportedMalloc(module);
    // Must come before the swap, since watchedMalloc uses it from its first call.
    watch = this;
    realMalloc = replaceImport(watchedMalloc);
}

void AllocationWatch::detach() {
    replaceImport(realMalloc);
    watch = nullptr;
}

std::optional<size_t> heapBytesInUse() {
    // The first call only returns the number of heaps, and the second fills in the handles.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());

    size_t bytes = 0;
    for (HANDLE heap : heaps)
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
    return bytes;
}
