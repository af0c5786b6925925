/*
 * Changes a value by equal steps: setTarget derives the step from the rate that setLength left,
 * and step adds it until stepTowards reports arrival, which zeroes it.
 */
#include "widgets/linear_ramp.h"

#include "host/numbers.h"

void LinearRamp::setLength(float samples) {
    if (!differs(samples, length))
        return;
    length = std::max(samples, 1.f);
    rate = 1.f / length;
}

void LinearRamp::setTarget(float value) {
    target = value;
    increment = (value - current) * rate;
}

void LinearRamp::reset(float value) {
    target = value;
    current = value;
    increment = 0;
}

float LinearRamp::step() {
    if (!stepTowards(target, increment, current))
        increment = 0;
    return current;
}
