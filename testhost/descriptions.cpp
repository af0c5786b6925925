/*
 * Holds a table with the pins, kind and library file of the objects that a rig can run, and finds
 * entries in it. Small builder functions list the pins, and moduleDescriptions() calls them once
 * to fill the table. describeAudio() and describeGui() search it by identifier and side; pin names
 * are then resolved through ModuleDescription::pin(), and values are checked with
 * PinDescription::require(). An unknown module, an unknown pin or a value of the wrong type throws
 * an error that points back to the table.
 */
#include "testhost/descriptions.h"

#include <algorithm>

namespace testhost {
namespace {

using Pins = std::vector<PinDescription>;
using enum PinDirection;
using enum PinDataType;

// Takes the first list by value, so the caller's own stays as it was. Ids are not renumbered, so
// the two lists must not share one.
Pins joined(Pins first, const Pins& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A row gives id, name, direction, type, initial value, low and high, and may stop early: "Delay
// Time" ends at 1.f and so spans the default 0 to 1. The gain name is kept as a view, so its
// characters must outlive the table; the callers pass literals.
Pins delayLinePins(std::string_view gainName) {
    return {
        {0, "Enable", in, boolean, true},
        {1, "Signal", in, audio, 0.f, -1, 1},
        {2, "Max Delay", in, real, 1.f, 0, 0.02f},
        {3, "Delay Time", in, audio, 1.f},
        {4, gainName, in, audio, 0.f, -0.9f, 0.9f},
        {5, "Interpolate", in, boolean, false},
        {6, "Out", out, audio},
    };
}

Pins saturatePins() {
    return {
        {0, "Signal", in, audio, 0.f, -1, 1},
        {1, "Drive", in, audio, 0.f, -1, 1},
        {2, "Out", out, audio},
    };
}

Pins songPositionPins() {
    return {
        {0, "Tempo", in, real, 120.f, 20, 300},  {1, "Running", in, boolean, false},
        {2, "Position", in, real, 0.f, 0, 1000}, {3, "Tempo Out", out, audio},
        {4, "Running Out", out, audio},          {5, "Position Out", out, audio},
    };
}

// Has the inputs of songPositionPins(), but with "Running" as 0 and "Tempo" as 1, and their
// outputs swapped likewise, so the two modules cannot share a list.
Pins songPhasePins() {
    return {
        {0, "Running", in, boolean, false},
        {1, "Tempo", in, real, 120.f, 20, 300},
        {2, "Position", in, real, 0.f, 0, 1000},
        {3, "Running Out", out, audio},
        {4, "Tempo Out", out, audio},
        {5, "Position Out", out, audio},
        {6, "Phase Out", out, audio},
    };
}

Pins barCountPins() {
    return {
        {0, "Tempo", in, real, 120.f, 20, 300},
        {1, "Aux", in, real, 0.f},
        {2, "Gate", in, audio, 0.f, -1, 1},
        {3, "Bars", out, audio},
    };
}

// An initial value must have the type that require() wants. "Steps Per Bar" and "Octaves" are
// enumerations, which take integers, hence 16 and 1, while the audio and real pins need a float
// such as 8.75f.
Pins arpPins() {
    return {
        {0, "Tempo", in, real, 120.f, 20, 3000},
        {1, "Restart", in, audio, 0.f, 0, 90},
        {2, "Note Count", in, audio, 0.f, -1, 9},
        {3, "Note 1", in, audio, 0.f},
        {4, "Note 2", in, audio, 0.f},
        {5, "Note 3", in, audio, 0.f},
        {6, "Note 4", in, audio, 0.f},
        {7, "Note 5", in, audio, 0.f},
        {8, "Note 6", in, audio, 0.f},
        {9, "Note 7", in, audio, 0.f},
        {10, "Note 8", in, audio, 0.f},
        {11, "Steps Per Bar", in, enumeration, 16, 1, 64},
        {12, "Gate Length", in, real, 8.75f, 0, 10},
        {13, "Octaves", in, enumeration, 1, 1, 5},
        {14, "Up-Down", in, boolean, false},
        {15, "Up", in, boolean, true},
        {16, "Random", in, boolean, false},
        {17, "Gate", out, audio},
        {18, "Pitch", out, audio},
    };
}

Pins scopePins() {
    return {
        {0, "Capture A", out, blob},
        {1, "Capture B", out, blob},
        {2, "Signal A", in, audio, 0.f, -1, 1},
        {3, "Signal B", in, audio, 0.f, -1, 1},
        {4, "Level", in, real, 1.f, -0.1f, 1},
        {5, "Multi Voice", out, boolean},
    };
}

// Ids are the object's own and need not be consecutive: there is no 2 here. "Multi Voice" is 4 on
// this side and 5 in scopePins(). GuiRig::receiveFrom() joins the sides by name, so the captures
// and "Multi Voice" must be spelled alike in both lists.
Pins scopeGuiPins() {
    return {
        {0, "Capture A", in, blob},
        {1, "Capture B", in, blob},
        {3, "Voice Activity", in, real},
        {4, "Multi Voice", in, boolean, false},
        {5, "Trace A Color", in, text, u"5CE08A"},
        {6, "Trace B Color", in, text, u"F2B84B"},
        {7, "Other Voices Color", in, text, u"905B8DB0"},
        {8, "Grid Color", in, text, u"3E505E"},
        {9, "Label Color", in, text, u"9FB0BC"},
        {10, "Background Color", in, text, u"10161B"},
    };
}

Pins analysePins() {
    return {
        {0, "Spectrum", out, blob},
        {1, "Signal", in, audio, 0.f, -1, 1},
        {2, "FFT Size", in, integer, 4096, 0, 2048},
    };
}

// "Spectrum" has no initial value, so a GUI rig leaves it unset until a test sets it or passes on
// what the audio side sent.
Pins analyseGuiPins() {
    return {
        {0, "Spectrum", in, blob},
        {1, "Linear", in, integer, 0, 0, 2},
        {2, "Top dB", in, integer, 0, -20, 20},
        {3, "Bottom dB", in, integer, -100, -140, -40},
        {4, "Trace Color", in, text, u"6FD3FF"},
        {5, "Fill Color", in, text, u"503FA9E0"},
        {6, "Grid Color", in, text, u"2F3E4A"},
        {7, "Label Color", in, text, u"9FB0BC"},
        {8, "Background Top Color", in, text, u"1B2630"},
        {9, "Background Bottom Color", in, text, u"0B0F13"},
    };
}

// Shared by the popup menu and the listbox, so a change here reaches both. It uses ids 0 to 7, and
// their own pins therefore go on from 8.
Pins choicePins() {
    return {
        {0, "Choice", in, integer, 0, -1, 9}, {1, "Items", in, text, u""},
        {2, "Style", in, text, u"control"},   {3, "Latch On Press", in, boolean, false},
        {4, "Greyed", in, boolean, false},    {5, "Tool Tip", in, text, u""},
        {6, "Context Items", in, text, u""},  {7, "Context Choice", out, integer},
    };
}

Pins popupMenuPins() {
    const Pins own{
        {8, "Text", in, text, u""},
        {9, "Momentary", in, boolean, false},
        {10, "Mouse Over", out, boolean},
    };
    return joined(choicePins(), own);
}

Pins listboxPins() {
    const Pins own{
        {8, "Text Color", in, text, u"C9D4DC"},
        {9, "Selected Text Color", in, text, u"10161B"},
        {10, "Thumb Color", in, text, u"5B7385"},
        {11, "Selected Background Color", in, text, u"F2B84B"},
        {12, "Background Color", in, text, u"10161B"},
        {13, "Font Size", in, real, 13.f, 8, 20},
        {14, "Row Height", in, real, 20.f, 8, 30},
        {15, "Text Inset", in, real, 6.f, 0, 10},
    };
    return joined(choicePins(), own);
}

Pins mergeTextPins() {
    return {
        {0, "Separator", in, text, u""}, {1, "Merged", out, text}, {2, "Text 1", in, text},
        {3, "Text 2", in, text},         {4, "Text 3", in, text},  {5, "Text 4", in, text},
    };
}

// One identifier can have two entries, as "ZR-Scope" does, so the side must match too. Only Audio
// counts as the audio side; GraphicsGui and LegacyGui both answer to describeGui(). If two entries
// matched, the first would win.
const ModuleDescription& describe(std::string_view identifier, bool audioSide) {
    for (const ModuleDescription& module : moduleDescriptions())
        if (module.identifier == identifier && (module.kind == ModuleKind::Audio) == audioSide)
            return module;
    throw std::runtime_error("\"" + std::string(identifier) + "\" has no " +
                             (audioSide ? "audio" : "GUI") +
                             " object. Add it to testhost/descriptions.cpp.");
}

} // namespace

void PinDescription::require(const Value& value) const {
    // Two pin types have no value type of their own: an audio pin takes a real, its static level,
    // and an enumeration takes an integer. So 0.5f suits an audio "Signal", but an integer 1
    // throws. The other types must match exactly.
    const PinDataType wanted = type == audio ? real : type == enumeration ? integer : type;
    if (value.type != wanted)
        throw std::runtime_error("The pin \"" + std::string(name) +
                                 "\" takes another type. See testhost/descriptions.cpp.");
}

// Names match exactly, case included. The result points into pins, so it holds only as long as
// this description lives and its list is unchanged; null means that there is no such pin.
const PinDescription* ModuleDescription::findPin(std::string_view name) const {
    const auto found = std::ranges::find(pins, name, &PinDescription::name);
    return found != pins.end() ? &*found : nullptr;
}

const PinDescription& ModuleDescription::pin(std::string_view name) const {
    if (const PinDescription* found = findPin(name))
        return *found;
    throw std::runtime_error(std::string(identifier) + " has no pin \"" + std::string(name) +
                             "\". See testhost/descriptions.cpp.");
}

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. The third column names the library file, which several modules may share: "Dravo-All
// Pass" is in "Dravo-Delay".
const std::vector<ModuleDescription>& moduleDescriptions() {
    using enum ModuleKind;
    static const std::vector<ModuleDescription> modules{
        {"Dravo-Delay", Audio, "Dravo-Delay", delayLinePins("Feedback")},
        {"Dravo-All Pass", Audio, "Dravo-Delay", delayLinePins("Coefficient")},
        {"Dravo-Saturate", Audio, "Dravo-Saturate", saturatePins()},
        {"Dravo-Song Position", Audio, "Dravo-SongPosition", songPositionPins()},
        {"Dravo-Song Phase", Audio, "Dravo-SongPosition", songPhasePins()},
        {"Dravo-Bar Count", Audio, "Dravo-SongPosition", barCountPins()},
        {"Dravo-Arp", Audio, "Dravo-SongPosition", arpPins()},
        {"ZR-Scope", Audio, "ZR-Controls", scopePins()},
        {"ZR-Scope", GraphicsGui, "ZR-Controls", scopeGuiPins()},
        {"ZR-Analyse", Audio, "ZR-Controls", analysePins()},
        {"ZR-Analyse", GraphicsGui, "ZR-Controls", analyseGuiPins()},
        {"Dravo-Popup Menu", GraphicsGui, "Dravo-PopupMenu", popupMenuPins()},
        {"Dravo-Listbox", GraphicsGui, "Dravo-Listbox", listboxPins()},
        {"Dravo-Merge Text", LegacyGui, "Dravo-MergeText", mergeTextPins()},
    };
    return modules;
}

const ModuleDescription& describeAudio(std::string_view identifier) {
    return describe(identifier, true);
}

const ModuleDescription& describeGui(std::string_view identifier) {
    return describe(identifier, false);
}

} // namespace testhost
