#pragma once

#include "testhost/picture.h"

/// A dark panel to lay pictures out on.
struct Sheet {
    explicit Sheet(Size size);

    void place(testhost::Picture part, Point at);

    testhost::Picture picture;
};
