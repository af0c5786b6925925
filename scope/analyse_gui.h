#pragma once

#include "host/gui/font_cache.h"
#include "host/gui/module_base.h"
#include "scope/spectrum_plot.h"

#include <optional>

/// The display of "ZR-Analyse": the last spectrum, filled and outlined, over a grid of levels and
/// frequencies. A full-scale sine reads 0 dB.
class AnalyseGui : public gmpi_gui::MpGuiGfxBase, public FontCacheClient {
public:
    AnalyseGui();

    int32_t measure(Size available, Size* desired) override;
    int32_t arrange(const Rect* rect) override;
    int32_t render(gmpi::IMpUnknown* context) override;

private:
    struct GridTools;

    MpGuiPin<MpBlob> pinSpectrum;
    MpGuiPin<int32_t> pinLinearFrequency; ///< 0 for the logarithmic axis.
    MpGuiPin<int32_t> pinTopDb;
    MpGuiPin<int32_t> pinBottomDb;
    // These two show at the next redraw,
    StringGuiPin pinTraceColor;
    StringGuiPin pinFillColor;
    // and these when the background is next drawn.
    StringGuiPin pinGridColor;
    StringGuiPin pinLabelColor;
    StringGuiPin pinBackgroundTopColor;
    StringGuiPin pinBackgroundBottomColor;

    Ref<DrawingBitmap> cachedBackground;
    std::optional<float> lowestGridLineY;
    float backgroundSampleRate = 0;
    /// Built together; they are current while the first is there.
    Ref<PathGeometry> spectrumFillPath;
    Ref<PathGeometry> spectrumOutlinePath;

    void onAxisModeChanged();
    void invalidateTrace();

    float gridBottom(const SpectrumPlot& plot) const;
    void drawBackground(const Canvas& canvas, const SpectrumPlot& plot);
    void fillGradient(const Canvas& canvas, const SpectrumPlot& plot) const;
    void drawLevelGrid(const Canvas& canvas, const SpectrumPlot& plot, const GridTools& tools);
    void drawFrequencyGrid(const Canvas& canvas, const SpectrumPlot& plot,
                           const GridTools& tools) const;

    void buildSpectrumPaths(const Canvas& canvas, const SpectrumPlot& plot,
                            const Spectrum& spectrum);
    void drawSpectrum(const Canvas& canvas) const;
};

gmpi::IMpUnknown* createAnalyseGui();
