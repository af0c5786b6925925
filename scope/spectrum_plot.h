#pragma once

#include "host/interfaces/geometry.h"
#include "host/pin_value.h"

/// Reads the analyser's blob, whatever it holds. Bytes after the last whole float are ignored.
class Spectrum {
public:
    explicit Spectrum(Bytes spectrumBlob) : blob(spectrumBlob) {}

    /// -1 for a blob without even a sample rate.
    int32_t binCount() const { return static_cast<int32_t>(blob.size() / sizeof(float)) - 1; }
    float power(int32_t bin) const { return element(bin); }
    /// 24400 until there is a spectrum; 0, which has no grid, for a value that cannot be a rate.
    float sampleRate() const;

private:
    float element(int32_t index) const;

    Bytes blob;
};

/// Where frequencies and levels lie on the analyser's display. The logarithmic axis spans the ten
/// octaves below half the sample rate, and the linear one everything below it.
struct SpectrumPlot {
    /// Room for the labels, on the left and at the bottom.
    static constexpr float margin = 22;

    SpectrumPlot(const Rect& rect, int32_t top, int32_t bottom, bool linearAxis, float rate);

    /// The lower edge of the plot, whose upper edge is at 0.
    float plotBottom() const { return height - margin; }
    float yBelowTop(float decibels) const { return decibels * plotBottom() * (1.f / rangeDb); }

    /// On a pixel centre.
    float gridX(float frequency) const;
    float binX(int32_t bin, int32_t binCount) const;

    Rect bounds; ///< The layout rectangle, kept finite.
    float width;
    float height;
    float topDb;
    float rangeDb; ///< At least 10.
    bool linear;
    float sampleRate;
};
