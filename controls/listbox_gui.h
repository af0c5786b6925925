#pragma once

#include "controls/choice_gui_base.h"

/// "Dravo-Listbox": the entries of an item list that can be chosen, as rows to click, with a scroll
/// thumb in a strip on the right. Every row whose id is the choice is highlighted.
class ListboxGui : public ChoiceGuiBase {
public:
    ListboxGui();

    int32_t arrange(const Rect* rect) override;
    int32_t render(gmpi::IMpUnknown* context) override;
    int32_t pointerDown(int32_t flags, Point point) override;
    int32_t pointerMove(int32_t flags, Point point) override;
    int32_t pointerUp(int32_t flags, Point point) override;

private:
    struct Palette;

    StringGuiPin pinTextColor;
    StringGuiPin pinSelectedTextColor;
    StringGuiPin pinScrollThumbColor;
    StringGuiPin pinSelectedBackgroundColor;
    StringGuiPin pinBackgroundColor;
    MpGuiPin<float> pinFontSize;
    MpGuiPin<float> pinRowHeight; ///< Unless it is above 0, no row is drawn or chosen.
    MpGuiPin<float> pinTextInset;

    float rowHeight = 1;
    bool draggingScrollBar = false;
    int32_t scrollRow = 0; ///< The first row drawn.
    int32_t itemCount = 0; ///< Rows in all.
    int32_t visibleRows = 0;
    float dragAnchor = 0;     ///< The pointer's y that puts the thumb at the top.
    float scrollFraction = 0; ///< Where the last drag left the thumb, 0 to 1.
    float pressY = 0;
    int32_t rowAtPress = 0; ///< The first row drawn while a drag is at `pressY`.

    void onItemsChanged() override;
    void onRowHeightChanged();
    void updateLayout(const Rect& box);

    float listWidth() const;
    int32_t hiddenRows() const;
    float shareOf(float length, int32_t rows) const;
    int32_t rowAtThumb() const;

    void drawRows(const Canvas& canvas, const Font& font, const Palette& palette) const;
    void drawThumb(const Canvas& canvas, const Palette& palette) const;
    void anchorDragAt(float y);
    void chooseRowAt(float y);
};

gmpi::IMpUnknown* createListboxGui();
