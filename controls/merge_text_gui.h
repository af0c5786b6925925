#pragma once

#include "host/gui/module_base.h"

#include <memory>
#include <vector>

/// "Dravo-Merge Text": joins any number of texts, empty ones too, with a separator between
/// neighbours. It has a text pin for every id from 2 to the highest that the host has set.
class MergeTextGui : public MpGuiBase {
public:
    MergeTextGui();

    int32_t initialize() override;
    int32_t receivePinValue(int32_t pinId, int32_t voice, int32_t size, const void* data) override;

private:
    StringGuiPin pinSeparator;
    StringGuiPin pinMergedText;
    std::vector<std::unique_ptr<StringGuiPin>>
        dynamicPins; ///< The texts, in the order of their ids.

    int32_t dynamicPinCount() const { return static_cast<int32_t>(dynamicPins.size()); }
    void addTextPin();
    void merge();
};

gmpi::IMpUnknown* createMergeTextGui();
