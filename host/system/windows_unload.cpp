// A Windows library has its own copy of the C++ run-time, which sets 72 KiB aside for exceptions
// and expects the end of the process to reclaim them. A host that unloads the library would lose
// them.

namespace __gnu_cxx { // NOLINT(bugprone-reserved-identifier): the run-time's own name.
void __freeres();     // NOLINT(bugprone-reserved-identifier)
}

namespace {

[[gnu::destructor]] void releaseRunTimeMemory() {
    __gnu_cxx::__freeres();
}

} // namespace
