/*
 * Joins the values of text pins that are created on demand as the host sets them, and merges again
 * whenever a text or the separator changes.
 */
#include "controls/merge_text_gui.h"

#include "host/gui/guarded_module.h"

namespace {

constexpr int32_t firstTextPinId = 2;

} // namespace

MergeTextGui::MergeTextGui() {
    registerPin(0, pinSeparator, &MergeTextGui::merge);
    registerPin(1, pinMergedText);
}

int32_t MergeTextGui::initialize() {
    merge();
    return gmpi::resultOk;
}

int32_t MergeTextGui::receivePinValue(int32_t pinId, int32_t voice, int32_t size,
                                      const void* data) {
    // Ids may arrive in any order: if 5 comes first, pins 2 to 5 are all added, and those not yet
    // set join as they stand.
    while (int64_t{firstTextPinId} + dynamicPinCount() <= pinId)
        addTextPin();
    return MpGuiBase::receivePinValue(pinId, voice, size, data);
}

/// Out of memory, it leaves no pin that is listed but not registered.
void MergeTextGui::addTextPin() {
    const int32_t pinId = firstTextPinId + dynamicPinCount();
    // Held by pointer, a registered pin keeps its address when the vector grows.
    dynamicPins.push_back(std::make_unique<StringGuiPin>());
    try {
        registerPin(pinId, *dynamicPins.back(), &MergeTextGui::merge);
    } catch (...) {
        dynamicPins.pop_back();
        throw;
    }
}

void MergeTextGui::merge() {
    std::u16string merged;
    for (int32_t k = 0; k < dynamicPinCount(); ++k) {
        // Texts "a", "" and "b" with separator "-" give "a--b".
        if (k > 0)
            merged += pinSeparator.value();
        merged += dynamicPins[k]->value();
    }
    pinMergedText.assign(std::move(merged));
}

gmpi::IMpUnknown* createMergeTextGui() {
    return newGuiModule<MergeTextGui>();
}
