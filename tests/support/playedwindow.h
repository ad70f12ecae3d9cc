// A game window on the offscreen platform, dealt the cascade board and played at its own pace
// by Qt's input: for the tests that listen to what the window does (its events, its sounds).
// The game's one warning is closed as soon as it shows.
#pragma once

#include "boards.h"
#include "stubs.h"

#include "screens/myform.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

namespace quarnix::testkit {

class playedwindow {
  public:
    playedwindow() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.currentgame().state.board = cascadeboard();
        random.replay(cascadekinds);
        QObject::connect(&dismisser, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget(); box != nullptr) {
                box->close();
            }
        });
        dismisser.start(std::chrono::milliseconds(5));
    }
    // A click in the middle of a cell.
    void clickcell(cell at) {
        const twipmap& map = form.map();
        const QPoint pixel(static_cast<int>(map.pixels(at.column * cellsize + cellsize / 2)),
                           static_cast<int>(map.pixels(at.row * cellsize + cellsize / 2)));
        QTest::mousePress(form.area(), Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::mouseRelease(form.area(), Qt::LeftButton, Qt::NoModifier, pixel);
    }
    // A key, with the window active: its shortcuts (F2, M) are its own only then, as it is
    // again once a warning's box has gone.
    void presskey(Qt::Key k) {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, k);
    }
    // Until everything asked for has played.
    void settle() {
        while (form.pacing().playing()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        QCoreApplication::processEvents();
    }

    scriptedrandom random;
    fixedclock clock;
    MyForm form{random, clock};
    QTimer dismisser;
};

} // namespace quarnix::testkit
