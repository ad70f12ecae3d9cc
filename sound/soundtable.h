// The game's sounds: what each is for, where on the board it is heard, and the file that plays
// it. Plain C++, shared with the build's tool that makes the files (tools/soundart).
//
// A sound about cells is panned to their column, left to right, so that a player who cannot
// see the board hears where a run cleared; a clearing round sounds a step higher with each
// round of a cascade. Each place and pitch is a file of its own, made at build time.
#pragma once

#include <string>
#include <vector>

namespace quarnix::sounds {

enum class sound {
    select,   // a press that selects a tile
    swap,     // two tiles start to slide past each other
    clear,    // a round of runs cleared
    swapback, // a swap that lined up nothing slides back
    warning,  // the warning's box
    deal,     // a new board
    nomoves,  // no legal move is left
    bump,     // the keyboard cursor stopped at the board's edge
    hint,     // one of a hint's two cells
};

constexpr int columns = 8;
// Rounds of a cascade beyond this sound at its pitch.
constexpr int clearpitches = 5;
// No sound lasts longer, so none is still heard this long after what it is about.
constexpr int longestmilliseconds = 200;

// One sound as it is played: where (column 1 to 8, or 0 for the board as a whole) and, for a
// clearing round, which round (from 1).
struct soundcall {
    sound what = sound::select;
    int column = 0;
    int round = 0;
    friend bool operator==(const soundcall&, const soundcall&) = default;
};

inline bool placed(sound what) {
    return what != sound::warning && what != sound::deal && what != sound::nomoves;
}

inline const char* soundname(sound what) {
    switch (what) {
    case sound::select:
        return "select";
    case sound::swap:
        return "swap";
    case sound::clear:
        return "clear";
    case sound::swapback:
        return "swapback";
    case sound::warning:
        return "warning";
    case sound::deal:
        return "deal";
    case sound::nomoves:
        return "nomoves";
    case sound::bump:
        return "bump";
    case sound::hint:
        return "hint";
    }
    return "";
}

// The call as its file has it: a column on the board for what is placed, the middle for the
// rest, and a round no higher than the highest pitch.
inline soundcall filed(soundcall call) {
    call.column = placed(call.what) ? (call.column < 1         ? 1
                                       : call.column > columns ? columns
                                                               : call.column)
                                    : 0;
    call.round = call.what == sound::clear ? (call.round < 1              ? 1
                                              : call.round > clearpitches ? clearpitches
                                                                          : call.round)
                                           : 0;
    return call;
}

// The file that plays a call, relative to the game's folder: "sounds/clear2-5.wav" is the
// second round of a cascade heard at column 5.
inline std::string soundfile(soundcall call) {
    call = filed(call);
    std::string name = std::string("sounds/") + soundname(call.what);
    if (call.round > 0) {
        name += std::to_string(call.round);
    }
    if (call.column > 0) {
        name += "-" + std::to_string(call.column);
    }
    return name + ".wav";
}

// Every file there is.
inline std::vector<soundcall> allsounds() {
    std::vector<soundcall> all;
    for (sound what : {sound::select, sound::swap, sound::clear, sound::swapback, sound::warning,
                       sound::deal, sound::nomoves, sound::bump, sound::hint}) {
        const int rounds = what == sound::clear ? clearpitches : 1;
        for (int round = 1; round <= rounds; ++round) {
            if (!placed(what)) {
                all.push_back({what, 0, what == sound::clear ? round : 0});
                continue;
            }
            for (int column = 1; column <= columns; ++column) {
                all.push_back({what, column, what == sound::clear ? round : 0});
            }
        }
    }
    return all;
}

} // namespace quarnix::sounds
