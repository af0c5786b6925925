#pragma once

#include "host/gui/font_cache.h"
#include "host/gui/module_base.h"
#include "scope/capture.h"
#include "scope/timer_registry.h"

#include <chrono>

/// The display of "ZR-Scope": each voice's last captures over a grid, the selected voice on top.
/// While voices sound, a timer redraws it, so that those that fall silent disappear.
class ScopeGui : public gmpi_gui::MpGuiGfxBase, public TimerClient, public FontCacheClient {
public:
    ScopeGui();

    int32_t initialize() override;
    int32_t measure(Size available, Size* desired) override;
    int32_t arrange(const Rect* rect) override;
    int32_t render(gmpi::IMpUnknown* context) override;
    bool onTimer() override;

private:
    static constexpr int32_t voiceCount = 128;
    using Clock = std::chrono::steady_clock;
    using CapturePin = MpGuiArrayPin<MpBlob, voiceCount>;
    struct Plot;

    CapturePin pinCaptureA;
    CapturePin pinCaptureB;
    MpGuiArrayPin<float, voiceCount> pinVoiceActivity;
    MpGuiPin<bool> pinMultiVoice;
    // These three show at the next redraw,
    StringGuiPin pinTraceAColor;
    StringGuiPin pinTraceBColor;
    StringGuiPin pinOtherVoicesColor;
    // and these after the next `arrange`.
    StringGuiPin pinGridColor;
    StringGuiPin pinLabelColor;
    StringGuiPin pinBackgroundColor;

    Ref<DrawingBitmap> cachedBackground;
    Font labelTextFormat;
    int32_t selectedVoice = 0;
    std::array<Clock::time_point, voiceCount> lastUpdateTime;

    void onCaptureChanged(int32_t voice);
    void onVoiceActivityChanged(int32_t voice);
    void onMultiVoiceChanged();

    void drawBackground(const Canvas& canvas, const Plot& plot) const;
    static void drawGrid(const Canvas& canvas, const Plot& plot, const Paint& paint);
    void drawLabels(const Canvas& canvas, const Plot& plot, const Paint& paint) const;

    bool drawVoices(const Canvas& canvas, const Plot& plot) const;
    static void drawTrace(const Canvas& canvas, const Plot& plot, const MpBlob& blob,
                          const Paint& paint);
};

gmpi::IMpUnknown* createScopeGui();
