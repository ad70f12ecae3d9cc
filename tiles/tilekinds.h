// The kinds of tile, one row each, by kind: the shape and colour the build draws a kind's
// picture with, what a screen reader calls it, and the file the game reads its picture from.
// Kind 0 is an empty cell. The rules know the kinds by number only; here a number gets its
// look, its name and its file. The build reads the picture names from this file too
// (tiles/CMakeLists.txt), so each row stays on one line and no other line names a picture.
#pragma once

#include <array>
#include <cstdint>

namespace quarnix::tiles {

enum class shape { blank, circle, diamond, triangle, hexagon, star, square, cross };

struct colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// Marks a kind's English name for the translators' catalogues: Qt's lupdate reads `spoken` as
// it reads QT_TR_NOOP (see tests/l10n/catalogues.sh). texts/ translates the name when it is
// said.
constexpr const char* spoken(const char* english) {
    return english;
}

struct tilekind {
    shape form;
    colour fill; // of the shape; of the whole face where the shape is blank
    const char* spokenname;
    // Relative to the game's folder, with a backslash between folders, as the game stores it.
    const char* picture;
};

constexpr std::array<tilekind, 8> kinds{{
    {shape::blank, {34, 34, 40}, spoken("empty"), "blank.bmp"},
    {shape::circle, {40, 200, 70}, spoken("green circle"), "drugs\\pot.bmp"},
    {shape::diamond, {170, 80, 230}, spoken("violet diamond"), "drugs\\lsd.bmp"},
    {shape::triangle, {235, 235, 245}, spoken("white triangle"), "drugs\\heroin.bmp"},
    {shape::hexagon, {245, 140, 30}, spoken("orange hexagon"), "drugs\\shroom.bmp"},
    {shape::star, {230, 40, 50}, spoken("red star"), "drugs\\ebomb.bmp"},
    {shape::square, {40, 200, 230}, spoken("cyan square"), "drugs\\coke.bmp"},
    {shape::cross, {250, 220, 40}, spoken("yellow cross"), "drugs\\2cb.bmp"},
}};

} // namespace quarnix::tiles
