/*
 * Asks the host for each key separately and packs the answers into bits: Shift with Alt gives 5.
 */
#include "widgets/modifier_keys.h"

#include "host/system/keys.h"

int32_t modifierKeys() {
    return (isShiftDown() ? modifierShift : 0) | (isControlDown() ? modifierControl : 0) |
           (isAltDown() ? modifierAlt : 0);
}

bool isShiftDown() {
    return isKeyDown(Key::shift);
}

bool isControlDown() {
    return isKeyDown(Key::control);
}

bool isAltDown() {
    return isKeyDown(Key::alt);
}
