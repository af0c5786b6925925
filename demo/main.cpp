/*
 * Renders the scenes and writes them as sound, picture and text files into the folder named on the
 * command line. Each scene is finished in memory, then passed to the gallery, which saves it and
 * prints its path and caption. A failure is thrown up to main, which ends the run, so files
 * written earlier stay and later ones are not made.
 */
#include "demo/scenes.h"
#include "demo/sheet.h"
#include "testhost/painter.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

#include <sndfile.hh>

using testhost::Picture;

namespace {

/// Writes each result into a folder and says what it is.
class Gallery {
public:
    explicit Gallery(std::filesystem::path where) : folder(std::move(where)) {
        // Makes missing parent folders too, and accepts a folder that is already there.
        std::filesystem::create_directories(folder);
    }

    /// As floats, since control signals can exceed ±1.
    void add(const char* name, const Sound& sound, const char* caption) const {
        // Takes one sample from each channel in turn: {a, b} and {c, d} become a, c, b, d. The
        // first channel sets the length, so there must be at least one channel and the others must
        // be no shorter.
        std::vector<float> interleaved;
        for (size_t frame = 0; frame < sound.front().size(); ++frame)
            for (const Samples& channel : sound)
                interleaved.push_back(channel[frame]);

        SndfileHandle file(folder / name, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                           static_cast<int>(sound.size()), sampleRate);
        // The write counts single samples rather than frames, so it is compared with the whole
        // interleaved length. A smaller count means that the file is incomplete.
        announce(name, caption,
                 file.write(interleaved.data(), std::ssize(interleaved)) ==
                     std::ssize(interleaved));
    }

    void add(const char* name, const Picture& picture, const char* caption) const {
        constexpr int32_t pixelsPerUnit = 2;
        testhost::writePng(picture, folder / name, pixelsPerUnit);
        announce(name, caption, true);
    }

    void add(const char* name, const std::string& text, const char* caption) const {
        std::ofstream file(folder / name);
        // Without the flush, text could still wait in the buffer and a failed write would show
        // only after the check.
        announce(name, caption, (file << text << std::flush).good());
    }

private:
    void announce(const char* name, const char* caption, bool written) const {
        const std::string path = folder / name;
        if (!written)
            throw std::runtime_error("Cannot write " + path +
                                     ". Check that its folder is writable.");
        // Reached only once the file is written. A path longer than 32 characters is not cut; it
        // just pushes its caption to the right.
        std::cout << std::left << std::setw(32) << path << ' ' << caption << '\n';
    }

    std::filesystem::path folder;
};

// The margins and gaps are 12 units, and the positions follow from the scene sizes. In the top row
// 12 + 424 + 12 = 448 and 448 + 520 + 12 = 980; downwards 12 + 260 + 12 = 284 and 284 + 248 + 12 =
// 544. A scene that changes size needs its neighbours and the sheet changed as well.
Picture drawOverview() {
    Sheet sheet({980, 544});
    sheet.place(drawScope(), {12, 12});
    sheet.place(drawAnalyser(false), {448, 12});
    sheet.place(drawListbox(), {12, 284});
    sheet.place(drawPopupMenu(), {172, 284});
    sheet.place(drawWidgets(), {388, 284});
    return sheet.picture;
}

void playEverything(const Gallery& gallery) {
    gallery.add("delay.wav", playDelay(), "a plucked phrase with echoes that drift like tape");
    gallery.add("all-pass.wav", playAllPass(), "the phrase dry, then blurred by four all-passes");
    gallery.add("saturate.wav", playSaturate(), "a bass riff as the drive rises");
    gallery.add("song-position.wav", playSongPosition(), "to view: tempo, running, position");
    gallery.add("song-phase.wav", playSongPhase(), "to view: running, tempo, position, phase");
    gallery.add("bar-count.wav", playBarCount(), "to view: bars counted while a gate is open");
    gallery.add("arp.wav", playArp(), "four chords: up, down, up-down, at random");
    gallery.add("scope.png", drawScope(), "two channels of one voice over three others");
    gallery.add("analyser-log.png", drawAnalyser(false), "a bright tone and a full-scale sine");
    gallery.add("analyser-linear.png", drawAnalyser(true), "the same on the linear axis");
    gallery.add("popup-menu.png", drawPopupMenu(),
                "before a choice, after it, greyed, other styles");
    gallery.add("listbox.png", drawListbox(), "scrolled by a drag, a row chosen by a click");
    gallery.add("merge-text.txt", mergeTexts(), "the merged text after each change");
    gallery.add("widgets.png", drawWidgets(), "every widget in a few states");
    gallery.add("overview.png", drawOverview(), "the displays and controls on one sheet");
}

} // namespace

int main(int argc, char** argv) {
    // The count includes the program's name, so exactly one argument is accepted.
    if (argc != 2) {
        std::cerr << "Usage: demo OUTPUT-FOLDER\n";
        return 2;
    }
    try {
        playEverything(Gallery(argv[1]));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "demo: " << error.what() << '\n';
        return 1;
    }
}
