#pragma once

#include "host/audio/plugin_base.h"
#include "host/guarded.h"

/// Holds a module's chosen block function, which is its state. The pre-sleep routine runs the
/// choice without replacing it, so a module only ever reads back what it chose.
template <class... Arguments>
class BlockFunctionChoice : public MpPluginBase {
protected:
    using BlockFunction = void (BlockFunctionChoice::*)(Arguments...);

    template <class Module>
    void setBlockFunction(void (Module::*function)(Arguments...)) {
        chosen = static_cast<BlockFunction>(function);
    }

    BlockFunction chosenBlockFunction() const { return chosen; }

    template <class Module>
    bool isChosen(void (Module::*function)(Arguments...)) const {
        return chosen == static_cast<BlockFunction>(function);
    }

    void runChosen(Arguments... arguments) { (this->*chosen)(arguments...); }

    /// The choice until the module makes one.
    void emptyBlockFunction(Arguments... /*unused*/) {}

private:
    BlockFunction chosen = &BlockFunctionChoice::emptyBlockFunction;
};

/// Base of modules whose block functions take `(sampleFrames)` and work from `blockPosition` on.
class MpBase2 : public BlockFunctionChoice<int32_t> {
    void runBlockFunction(int32_t sampleFrames) final { runChosen(sampleFrames); }
};

/// Base of modules whose block functions take `(bufferOffset, sampleFrames)`, and so can hand the
/// rest of a run to another block function.
class MpBase : public BlockFunctionChoice<int32_t, int32_t> {
    void runBlockFunction(int32_t sampleFrames) final { runChosen(blockPosition(), sampleFrames); }
};

/// A module as the host gets it: no exception leaves its entry points.
template <class Module>
class GuardedAudioModule final : public Module {
public:
    int32_t open() override {
        return guarded([&] { return Module::open(); });
    }

    int32_t processBlock(int32_t sampleFrames, const BlockEvent* events) override {
        return guarded([&] { return Module::processBlock(sampleFrames, events); });
    }
};

template <class Module>
gmpi::IMpPlugin2* newAudioModule() {
    return new GuardedAudioModule<Module>;
}
