// The build's tool that makes the game's sounds: every file the table of sounds names, each a
// short stereo 16-bit WAV synthesised here from a few tones, panned to its column and, for a
// clearing round, pitched to its round. Nothing is taken from elsewhere.
//
//   soundart <game folder>     writes <game folder>/sounds/*.wav
#include "sound/soundtable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

using quarnix::sounds::sound;
using quarnix::sounds::soundcall;

constexpr int rate = 22050;

// A tone from `from` to `to` Hz over `seconds`, with a quick attack and an exponential decay;
// `buzz` mixes in odd harmonics for a harsher sound.
std::vector<double> tone(double seconds, double from, double to, double decay, double buzz = 0) {
    const int samples = static_cast<int>(seconds * rate);
    std::vector<double> out(static_cast<std::size_t>(samples));
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double frequency = from + (to - from) * t / seconds;
        phase += 2 * std::numbers::pi * frequency / rate;
        const double attack = std::min(1.0, t / 0.003);
        const double release = std::min(1.0, (seconds - t) / 0.01); // no click at the end
        const double envelope = attack * release * std::exp(-t * decay);
        const double wave =
            std::sin(phase) + buzz * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
        out[static_cast<std::size_t>(i)] = envelope * wave / (1 + buzz * 0.5);
    }
    return out;
}

// `b` added to `a` from `offset` seconds on.
std::vector<double> mix(std::vector<double> a, const std::vector<double>& b, double offset) {
    const auto start = static_cast<std::size_t>(offset * rate);
    a.resize(std::max(a.size(), start + b.size()));
    for (std::size_t i = 0; i < b.size(); ++i) {
        a[start + i] += b[i];
    }
    return a;
}

std::vector<double> shape(const soundcall& call) {
    switch (call.what) {
    case sound::select:
        return tone(0.045, 1400, 1250, 60);
    case sound::swap:
        return tone(0.022, 420, 720, 20); // over well before the swap has slid its way
    case sound::clear: {
        // A whole tone higher for each round of a cascade.
        const double base = 660 * std::pow(2.0, (call.round - 1) * 2 / 12.0);
        return mix(tone(0.14, base, base, 18), tone(0.11, base * 1.5, base * 1.5, 22), 0.025);
    }
    case sound::swapback:
        return tone(0.12, 640, 360, 10);
    case sound::warning:
        return tone(0.18, 200, 190, 6, 1.0);
    case sound::deal:
        return mix(mix(tone(0.07, 523, 523, 20), tone(0.07, 659, 659, 20), 0.05),
                   tone(0.09, 784, 784, 18), 0.10);
    case sound::nomoves:
        return mix(tone(0.09, 392, 392, 14), tone(0.1, 294, 294, 12), 0.09);
    case sound::bump:
        return tone(0.035, 150, 110, 50);
    case sound::hint:
        return tone(0.07, 990, 990, 30);
    }
    return {};
}

double loudness(sound what) {
    switch (what) {
    case sound::bump:
        return 0.25; // a soft bump, heard under everything else
    case sound::select:
    case sound::hint:
        return 0.35;
    default:
        return 0.5;
    }
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Every file ends in this much silence after its sound: Qt's sound effects let go of their
// stream as soon as they have handed the server the last of the file, and the server drops
// what it had not yet played, so the cut falls in the silence and the sound is heard whole.
constexpr double tailseconds = 0.2;

bool write(const std::filesystem::path& path, const soundcall& call) {
    std::vector<double> mono = shape(call);
    mono.resize(mono.size() + static_cast<std::size_t>(tailseconds * rate), 0.0);
    // Constant power across the board, never quite all in one ear: column 1 mostly left,
    // column 8 mostly right, the board as a whole in the middle.
    const double place = call.column == 0 ? 0.5 : (call.column - 1) / 7.0;
    const double angle = (0.1 + 0.8 * place) * std::numbers::pi / 2;
    const double left = std::cos(angle) * std::numbers::sqrt2,
                 right = std::sin(angle) * std::numbers::sqrt2;
    std::ofstream out(path, std::ios::binary);
    const auto frames = static_cast<std::uint32_t>(mono.size());
    out.write("RIFF", 4);
    put32(out, 36 + frames * 4);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 2);
    put32(out, rate);
    put32(out, rate * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, frames * 4);
    const double gain = loudness(call.what) * 32767 / std::numbers::sqrt2;
    for (const double v : mono) {
        for (const double side : {left, right}) {
            const long s = std::lround(std::clamp(v * side * gain, -32767.0, 32767.0));
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
        }
    }
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundart <game folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "sounds");
    for (const soundcall& call : quarnix::sounds::allsounds()) {
        const std::filesystem::path path = folder / quarnix::sounds::soundfile(call);
        if (!write(path, call)) {
            std::cerr << "soundart: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
