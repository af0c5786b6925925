#pragma once

// Lengths are in the host's drawing units, and y grows downwards.

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Point topLeft() const { return {left, top}; }

    /// The right and bottom edges are outside.
    bool contains(Point p) const {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }
    Rect inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
    Rect shiftedDown(float by) const { return {left, top + by, right, bottom + by}; }

    bool operator==(const Rect&) const = default;
};

/// Red, green and blue are linear and not multiplied by alpha.
struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    bool operator==(const Color&) const = default;
};
