#pragma once

/// Moves `current` one increment towards `target`. False on arrival, with `current` on the target.
/// An increment too small to move the value counts as arrival, or the ramp would never end.
inline bool stepTowards(float target, float increment, float& current) {
    const float next = current + increment;
    const bool underWay = next != current && (increment > 0.f ? next < target : next > target);
    current = underWay ? next : target;
    return underWay;
}

/// A linear ramp that its owner steps sample by sample. It starts at rest on 0, one sample long.
class LinearRamp {
public:
    /// At least 1. It applies from the next `setTarget` on.
    void setLength(float samples);
    /// Sets off from the current value.
    void setTarget(float value);
    /// Jumps to the value and rests there.
    void reset(float value);

    float currentValue() const { return current; }
    /// Gives the next sample.
    float step();

private:
    float increment = 0;
    float current = 0;
    float target = 0;
    float rate = 1;
    float length = 1;
};
