// What the board sounds like: for each kind of press, the sounds asked for, in order, with
// their place and pitch, from the game window's own events. In process on the offscreen
// platform, with a recorder in place of the sound player and a clock of the test's own.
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
using sounds::sound;

// Writes each sound as "clear2@5": the sound, its round, and the column it is heard at.
class recorder final : public soundout {
  public:
    void play(const sounds::soundcall& call) override {
        std::string line = sounds::soundname(call.what);
        if (call.round > 0) {
            line += std::to_string(call.round);
        }
        heard.push_back(line + "@" + std::to_string(call.column));
    }
    std::vector<std::string> heard;
};

class SoundsTest : public ::testing::Test, public testkit::playedwindow {
  public:
    SoundsTest() {
        form.sounds().setoutput(&out);
        // The playback's rounds are further apart than sounds are held back.
        QObject::connect(&form.pacing(), &pacedview::cued, [this] { later(); });
        form.sounds().settiming([this] { return now; },
                                [this](std::chrono::milliseconds, std::function<void()> then) {
                                    paused.push_back(std::move(then));
                                });
    }
    // What waited for a pause, now.
    void afterpause() {
        for (const std::function<void()>& then : std::exchange(paused, {})) {
            then();
        }
    }
    // Presses come further apart than sounds are held back, until the test says otherwise.
    void click(cell at) {
        clickcell(at);
        later();
    }
    void key(Qt::Key k) {
        presskey(k);
        later();
    }
    void later() {
        if (spaced) {
            now += 100ms;
        }
    }
    // From here on, presses and events come as fast as they are made.
    void disconnect() { spaced = false; }

    bool spaced = true;
    soundboard::clock::time_point now{1h};
    recorder out;
    std::vector<std::function<void()>> paused;
};

TEST_F(SoundsTest, EachKindOfPressSoundsInOrderWhereItHappens) {
    struct presscase {
        const char* name;
        std::function<void(SoundsTest&)> press;
        std::vector<std::string> heard;
    };
    const std::vector<presscase> cases = {
        {"select",
         [](SoundsTest& t) {
             t.click({2, 7});
         },
         {"select@7"}},
        {"let go",
         [](SoundsTest& t) {
             t.click({2, 7});
         },
         {}},
        {"a swap that cascades: each round a step higher, at its column",
         [](SoundsTest& t) {
             t.click({3, 3});
             t.click({4, 3});
         },
         {"select@3", "swap@3", "clear1@2", "clear2@2", "nomoves@0"}},
        {"a deal", [](SoundsTest& t) { t.key(Qt::Key_F2); }, {"deal@0"}},
        {"a swap back, heard between its columns",
         [](SoundsTest& t) {
             t.click({8, 8});
             t.click({8, 7});
         },
         {"select@8", "swap@8", "swapback@8"}},
        {"a far pair, with its warning",
         [](SoundsTest& t) {
             t.click({2, 2});
             t.click({2, 5});
         },
         {"select@2", "warning@0"}},
        {"a diagonal pair, with its warning",
         [](SoundsTest& t) {
             t.form.currentgame().state.warnonce = true;
             t.click({5, 5});
             t.click({6, 6});
         },
         {"select@5", "warning@0"}},
        {"the cursor at each edge: a soft bump where it stops",
         [](SoundsTest& t) {
             for (const Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up}) {
                 t.key(k);
             }
             for (int n = 0; n < 8; ++n) {
                 t.key(Qt::Key_Right);
             }
             for (int n = 0; n < 8; ++n) {
                 t.key(Qt::Key_Down);
             }
         },
         {"bump@1", "bump@1", "bump@1", "bump@8", "bump@8"}},
        {"switched off: nothing",
         [](SoundsTest& t) {
             t.key(Qt::Key_M);
             EXPECT_FALSE(t.form.findChild<QAction*>("sound")->isChecked());
             t.click({8, 8});
             t.click({8, 7});
             t.key(Qt::Key_F2);
             t.key(Qt::Key_M);
         },
         {}},
    };
    for (const presscase& c : cases) {
        SCOPED_TRACE(c.name);
        out.heard.clear();
        c.press(*this);
        settle();
        EXPECT_EQ(out.heard, c.heard);
    }
}

// A hint sounds its two cells one after the other, each at its column, beside what screen
// readers are told.
TEST_F(SoundsTest, AHintSoundsItsTwoCellsInTurn) {
    key(Qt::Key_F2);
    settle();
    out.heard.clear();
    key(Qt::Key_H);
    const std::optional<cellswap> hint = form.player().hint();
    ASSERT_TRUE(hint);
    const std::string first = "hint@" + std::to_string(hint->from.column);
    const std::string second = "hint@" + std::to_string(hint->to.column);
    EXPECT_EQ(out.heard, (std::vector<std::string>{first}));
    afterpause();
    EXPECT_EQ(out.heard, (std::vector<std::string>{first, second}));
}

// A press that hurries a playback hears one sound of each kind for what it passed over, and
// a storm of presses faster than sounds are held back plays only a few: none piles up.
TEST_F(SoundsTest, HurriesAndStormsPlayAtMostOneOfEachKindAtATime) {
    click({3, 3});
    settle();
    out.heard.clear();
    click({4, 3});
    ASSERT_TRUE(form.pacing().playing());
    click({8, 8}); // hurries the cascade
    settle();
    EXPECT_EQ(out.heard, (std::vector<std::string>{"swap@3", "clear2@2", "nomoves@0", "select@8"}));

    out.heard.clear();
    disconnect(); // presses closer together than sounds are held back, as a storm's are
    for (int n = 0; n < 2000; ++n) {
        click({8 - n % 2, 8 - (n / 2) % 2});
        now += 1ms;
    }
    settle();
    // 2000 presses over 2 s of the test's clock: at most one sound of a kind every 40 ms.
    EXPECT_LE(out.heard.size(), 4u * 2000 / 40);
    EXPECT_GE(out.heard.size(), 1u);
}

} // namespace
} // namespace quarnix
