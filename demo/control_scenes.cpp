/*
 * Plays three control modules through a GUI rig and returns what they draw or send. Each scene
 * sets pins, acts as a user would, then collects pictures or sent values. The order matters, since
 * each picture shows the state that the steps before it left.
 */
#include "demo/scenes.h"
#include "demo/sheet.h"
#include "host/system/utf8.h"
#include "testhost/gui_rig.h"
#include "testhost/painter.h"

using namespace testhost;

// Five boxes, 34 high and 46 apart, start at 15, so the last ends at 233 on a sheet 248 high.
Picture drawPopupMenu() {
    constexpr Size box{180, 34};
    Sheet sheet({204, 248});
    GuiRig popup("Dravo-Popup Menu", cairoTypesetter);
    float top = 15;
    const auto show = [&] {
        sheet.place(popup.draw(), {12, top});
        top += 46;
    };

    popup.set("Items", u"Sine,Triangle,----,>>>>Bright,Sawtooth,Square,<<<<");
    popup.set("Text", u"Choose a wave…");
    popup.open(box);
    show();

    // The box shows its text pin, so a patch feeds the name of the choice back to it.
    popup.click({20, 10});
    const MenuItem picked = popup.desktop->menu().items.at(4);
    popup.pickFromMenu(picked.id);
    const std::string chosen =
        picked.text + " (id " + std::to_string(popup.sent<int32_t>("Choice").back()) + ")";
    // Widens each byte to one UTF-16 unit, which is right only while the item text is ASCII.
    popup.set("Text", std::u16string(chosen.begin(), chosen.end()));
    show();

    popup.set("Greyed", true);
    show();

    popup.set("Greyed", false);
    for (const char16_t* style : {u"heading", u"classic"}) {
        popup.set("Style", style);
        popup.set("Text", u" Style: " + std::u16string(style));
        show();
    }
    return sheet.picture;
}

Picture drawListbox() {
    GuiRig list("Dravo-Listbox", cairoTypesetter);
    list.set("Items", u"Init,Deep Sub,Rubber Bass,Acid Line,Fretless,----,Warm Pad,Glass Pad,Choir,"
                      u"Slow Strings,Night Sky,----,Tine Piano,Reed Piano,Drawbars,Clav,Bells,"
                      u"Kalimba,----,Solo Saw,Soft Square,Sync Lead,Whistle,Brass Stab,----,Wind,"
                      u"Rain,Radio,Laser,Drone");
    list.set("Row Height", 20.5f);
    list.open({148, 248});
    // The drag runs 5 units inside the right edge and scrolls the rows, so the click after it
    // picks from the scrolled list.
    list.drag({143, 20}, {143, 90});
    list.click({60, 92});
    return list.draw();
}

std::string mergeTexts() {
    GuiRig merger("Dravo-Merge Text");
    merger.set("Separator", u" / ");
    merger.set("Text 1", u"Bank A");
    merger.set("Text 2", u"Pads");
    // What is set before this is the starting state. The two settings after it are changes to a
    // running module.
    merger.initialize();
    merger.set("Text 3", u"Träumerei");
    merger.set("Separator", u" → ");

    std::string lines;
    for (const std::u16string& merged : merger.sent<std::u16string>("Merged"))
        lines += toUtf8(merged) + '\n';
    return lines;
}
