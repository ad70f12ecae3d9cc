/*
 * Turns the layout's twips and points into Qt widgets in logical pixels. Free helpers convert
 * rectangles and font sizes, set up black top-level windows and opaque labels, and register
 * fallback fonts. Two widget classes paint themselves: an outline shape that lets clicks through,
 * and a push button that draws its own wrapped caption over the style's frame.
 */
#include "controls.h"

#include "twips.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

namespace quarnix {

QRect twiprect(int left, int top, int width, int height) {
    // Each of the four values is rounded on its own, not derived from rounded edges.
    const auto px = [](int twips) { return static_cast<int>(std::lround(pixelsfromtwips(twips))); };
    return {px(left), px(top), px(width), px(height)};
}

QFont gamefont(const QString& family, double points) {
    QFont font(family);
    // Example: 12 points give 12 * 96 / 72 = 16 pixels; 10 points give 13.33, rounded to 13. A
    // pixel size does not change with the screen's DPI.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void registerfontsubstitutes() {
    // Substitutes are tried in the order listed.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Palatino Linotype"),
        {QStringLiteral("P052"), QStringLiteral("Palatino"), QStringLiteral("TeX Gyre Pagella")});
}

void setupwindow(QWidget* window, const QString& caption, int widthtwips, int heighttwips) {
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    QPalette black = window->palette();
    black.setColor(QPalette::Window, Qt::black);
    window->setPalette(black);
    // Without this the black Window colour set above is not painted behind the children.
    window->setAutoFillBackground(true);
    // Only the size is used: the window's position is left to the window manager.
    window->resize(twiprect(0, 0, widthtwips, heighttwips).size());
}

QLabel* makelabel(QWidget* parent, QRect geometry, const QString& text, QColor textcolour,
                  QColor background, const QFont& font) {
    // The parent owns the label and deletes it; plain text keeps markup in a caption from being
    // rendered.
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textcolour);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    return label;
}

shapewidget::shapewidget(QWidget* parent, QRect geometry, outline kind, QColor colour,
                         int borderpixels)
    : QWidget(parent), kind_(kind), colour_(colour), border_(borderpixels) {
    // Room for the half of the border that lies outside the shape.
    const int outside = borderpixels / 2;
    // Example: a 4-pixel border grows the widget 2 pixels on every side, and paintEvent takes the
    // 2 back to recover the given rectangle. An odd border of 3 adds 1.
    setGeometry(geometry.adjusted(-outside, -outside, outside, outside));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void shapewidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Antialiasing only the rounded shape keeps straight rectangle edges sharp.
    painter.setRenderHint(QPainter::Antialiasing, kind_ == outline::roundedrectangle);
    const int outside = border_ / 2;
    const QRectF shape = QRectF(rect()).adjusted(outside, outside, -outside, -outside);
    // The pen is centred on the path, so the border straddles the shape's edge.
    const QRectF path = shape.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(colour_, border_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    if (kind_ == outline::rectangle) {
        painter.drawRect(path);
    } else {
        // Corners round enough to read as rounded, never far enough to reach into the board.
        const double radius = std::max(6.0, std::min(shape.width(), shape.height()) / 16.0);
        painter.drawRoundedRect(path, radius, radius);
    }
}

wrappingbutton::wrappingbutton(const QString& caption, QWidget* parent, QRect geometry)
    : QPushButton(caption, parent) {
    setGeometry(geometry);
}

void wrappingbutton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the frame and focus from the style, the caption wrapped here
    painter.drawControl(QStyle::CE_PushButton, option);
    // The style's contents rectangle keeps the wrapped caption inside the frame's padding.
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace quarnix
