// A label lowered like Comic Sans: measured in its font when it first paints text, not before,
// and measured again once asked again.
#include "windowkit/controls.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace quarnix {
namespace {

TEST(LoweredLabel, IsMeasuredWhenItFirstPaintsText) {
    QLabel label;
    label.resize(170, 65);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(32);
    label.setFont(font);
    lowerlikecomicsans(&label, 9);
    label.grab();
    EXPECT_EQ(label.contentsMargins().top(), 0); // empty: nothing measured

    label.setText(QStringLiteral(":)-~"));
    EXPECT_EQ(label.contentsMargins().top(), 0);
    label.grab();
    const int lowered = label.contentsMargins().top();
    EXPECT_GT(lowered, 0);

    lowerlikecomicsans(&label, 30); // asked again, as at another scale
    EXPECT_EQ(label.contentsMargins().top(), lowered);
    label.grab();
    EXPECT_GT(label.contentsMargins().top(), lowered);
}

} // namespace
} // namespace quarnix
