// What a listener hears of the player's side, in order, for each kind of press: the events
// another part (sound, a log) would be wired to with one connect. In process on the offscreen
// platform, at the game's own pace.
#include "screens/myform.h"
#include "support/playedwindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

using namespace std::chrono_literals;

std::string of(cell at) {
    return std::to_string(at.row) + "," + std::to_string(at.column);
}
std::string of(const std::vector<cell>& cells) {
    std::string words;
    for (const cell at : cells) {
        words += (words.empty() ? "" : " ") + of(at);
    }
    return words;
}
std::string of(const std::optional<cell>& at) {
    return at ? of(*at) : "none";
}
std::string of(const cellswap& pair) {
    return of(pair.from) + " " + of(pair.to);
}

const char* kindname(pressoutcome::kind what) {
    switch (what) {
    case pressoutcome::kind::ignored:
        return "ignored";
    case pressoutcome::kind::selected:
        return "selected";
    case pressoutcome::kind::letgo:
        return "let go";
    case pressoutcome::kind::swappedback:
        return "swapped back";
    case pressoutcome::kind::cleared:
        return "cleared";
    }
    return "?";
}

// Every event of the player's side, written as a line.
struct listener {
    explicit listener(playerside& side) {
        const auto hear = [this](std::string line) { heard.push_back(std::move(line)); };
        QObject::connect(&side, &playerside::cursorchanged,
                         [=](std::optional<cell> at) { hear("cursor " + of(at)); });
        QObject::connect(&side, &playerside::hintchanged, [=](std::optional<cellswap> hint) {
            hear("hint " + (hint ? of(*hint) : "none"));
        });
        QObject::connect(&side, &playerside::selectionchanged,
                         [=](std::optional<cell> at) { hear("selection " + of(at)); });
        QObject::connect(&side, &playerside::pressed, [=](const pressreport& r) {
            hear("pressed " + std::string(kindname(r.what)) + " [" + of(r.cells) + "] " +
                 std::to_string(r.tiles) + " tiles " + std::to_string(r.rounds) + " rounds " +
                 std::to_string(r.points) + " points, score " + std::to_string(r.score));
        });
        QObject::connect(&side, &playerside::swapstarted,
                         [=](cellswap pair) { hear("swap " + of(pair)); });
        QObject::connect(&side, &playerside::roundcleared,
                         [=](int round, const std::vector<cell>& cells) {
                             hear("round " + std::to_string(round) + " [" + of(cells) + "]");
                         });
        QObject::connect(&side, &playerside::tileslanded, [=] { hear("landed"); });
        QObject::connect(&side, &playerside::swappedback,
                         [=](cellswap pair) { hear("back " + of(pair)); });
        QObject::connect(&side, &playerside::warned, [=](warning which) {
            hear(which == warning::diagonal ? "warned diagonal" : "warned not adjacent");
        });
        QObject::connect(&side, &playerside::dealt, [=] { hear("dealt"); });
        QObject::connect(&side, &playerside::stuckchanged,
                         [=](bool stuck) { hear(stuck ? "stuck" : "not stuck"); });
        QObject::connect(&side, &playerside::told,
                         [=](const QString& news) { hear("told \"" + news.toStdString() + "\""); });
    }
    std::vector<std::string> heard;
};

class EventsTest : public ::testing::Test, public testkit::playedwindow {
  public:
    EventsTest() {
        settle();
        ear.heard.clear(); // what the window's showing told
    }
    void click(cell at) { clickcell(at); }

    listener ear{form.player()};
};

// The cascade move (the 1 at row 3, column 3 down into row 4) and what its two rounds emptied.
const cell up{3, 3}, down{4, 3};
const std::string firstround = "round 1 [4,1 4,2 4,3]";
const std::string secondround = "round 2 [1,1 1,2 1,3]";
const std::string cascaded = "pressed cleared [3,3 4,3] 6 tiles 2 rounds 60 points, score 60";
// The cascade leaves no legal move on this board.
const std::string stucktold = "told \"6 tiles cleared in 2 rounds, 60 points. Score: 60. No moves "
                              "left. Press F2 for a new game.\"";

TEST_F(EventsTest, EachKindOfPressIsHeardInOrderWithItsValues) {
    struct presscase {
        const char* name;
        std::function<void(EventsTest&)> press;
        std::vector<std::string> heard;
    };
    const std::vector<presscase> cases = {
        {"select",
         [](EventsTest& t) {
             t.click({2, 2});
         },
         {"selection 2,2", "pressed selected [2,2] 0 tiles 0 rounds 0 points, score 0"}},
        {"let go on the same cell",
         [](EventsTest& t) {
             t.click({2, 2});
         },
         {"selection none", "pressed let go [2,2 2,2] 0 tiles 0 rounds 0 points, score 0"}},
        {"a swap that clears and cascades",
         [](EventsTest& t) {
             t.click(up);
             t.settle();
             t.ear.heard.clear();
             t.click(down);
         },
         {"swap 3,3 4,3", firstround, "landed", secondround, "landed", "selection none", cascaded,
          "stuck", stucktold}},
        {"a swap back",
         [](EventsTest& t) {
             t.click({8, 8});
             t.click({8, 7});
         },
         {"selection 8,8", "pressed selected [8,8] 0 tiles 0 rounds 0 points, score 60",
          "swap 8,8 8,7", "back 8,8 8,7", "selection none",
          "pressed swapped back [8,8 8,7] 0 tiles 0 rounds 0 points, score 60",
          "told \"Swapped back: that lines up nothing. No moves left. Press F2 for a new "
          "game.\""}},
        {"a far pair, with its warning",
         [](EventsTest& t) {
             t.click({2, 2});
             t.click({2, 5});
         },
         {"selection 2,2", "pressed selected [2,2] 0 tiles 0 rounds 0 points, score 60",
          "warned not adjacent", "selection none",
          "pressed let go [2,2 2,5] 0 tiles 0 rounds 0 points, score 60"}},
        {"a diagonal pair, no warning twice",
         [](EventsTest& t) {
             t.click({5, 5});
             t.click({6, 6});
         },
         {"selection 5,5", "pressed selected [5,5] 0 tiles 0 rounds 0 points, score 60",
          "selection none", "pressed let go [5,5 6,6] 0 tiles 0 rounds 0 points, score 60"}},
    };
    for (const presscase& c : cases) {
        SCOPED_TRACE(c.name);
        ear.heard.clear();
        c.press(*this);
        settle();
        EXPECT_EQ(ear.heard, c.heard);
    }
}

// A command of the player's hurries the playback to its end and runs in its turn, after the
// game's own follow-ups that waited for the playback.
TEST_F(EventsTest, CommandsHurryThePlaybackAndRunAfterTheFollowUpsBeforeThem) {
    click(up);
    settle();
    click(down);
    ASSERT_TRUE(form.pacing().playing());
    std::vector<std::string> ran;
    const auto note = [&](const char* what) {
        ran.push_back(std::string(what) + (form.pacing().playing() ? ", too early" : ""));
    };
    form.commands().afterplay([&] { note("follow-up"); });
    EXPECT_TRUE(ran.empty());
    form.commands().run([&] { note("command"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"follow-up", "command"}));
    EXPECT_EQ(ear.heard.back(), stucktold); // the move's own follow-up came first
}

// A diagonal pair while the warning is still to come is warned of as such.
TEST_F(EventsTest, ADiagonalPairIsWarnedOfAsDiagonal) {
    click({5, 5});
    click({6, 6});
    settle();
    EXPECT_NE(std::find(ear.heard.begin(), ear.heard.end(), "warned diagonal"), ear.heard.end());
}

// A press during a playback hurries it: what the hurried frames showed is heard once, summed
// up (both rounds' cells, at the last round), before the press's own events.
TEST_F(EventsTest, APressThatHurriesHearsWhatItPassedOverOnce) {
    click(up);
    settle();
    ear.heard.clear();
    click(down);
    ASSERT_TRUE(form.pacing().playing());
    click({8, 8});
    settle();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{
                             "swap 3,3 4,3", "round 2 [4,1 4,2 4,3 1,1 1,2 1,3]", "landed",
                             "selection none", cascaded, "stuck", stucktold, "selection 8,8",
                             "pressed selected [8,8] 0 tiles 0 rounds 0 points, score 60"}));
}

// Presses faster than moves play, each hurrying the one before: every kind is heard at most
// once a press, and the storm ends with the last press's own events.
TEST_F(EventsTest, AStormOfPressesIsHeardAtMostOnceOfEachKindAPress) {
    form.currentgame().state.warnonce = false;
    constexpr int presses = 400;
    for (int n = 0; n < presses; ++n) {
        click({8 - n % 2, 8 - (n / 2) % 2});
    }
    settle();
    for (const char* kind : {"swap", "back", "round", "landed"}) {
        const auto count =
            std::count_if(ear.heard.begin(), ear.heard.end(),
                          [&](const std::string& line) { return line.rfind(kind, 0) == 0; });
        EXPECT_LE(count, presses / 2) << kind;
    }
    EXPECT_EQ(std::count_if(ear.heard.begin(), ear.heard.end(),
                            [](const std::string& line) { return line.rfind("pressed", 0) == 0; }),
              presses);
}

// A deal is heard as it is drawn, then what screen readers are told of the new board.
TEST_F(EventsTest, ADealIsHeardThenTold) {
    form.findChild<QAction*>("newgame")->trigger();
    settle();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"dealt", "selection none",
                                                   "told \"New game, no points yet\""}));
}

} // namespace
} // namespace quarnix
