#include "controls.h"

#include "accessibility.h"
#include "twips.h"
#include "windowbound.h"
#include "windowfit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace quarnix {

QRect twiprect(const twipmap& map, int left, int top, int width, int height) {
    const auto px = [&](int twips) { return static_cast<int>(std::lround(map.pixels(twips))); };
    return {px(left), px(top), px(width), px(height)};
}

QFont gamefont(const twipmap& map, const QString& family, double points) {
    QFont font(family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * map.fit()))));
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

QFont defaultfont(const twipmap& map) {
    QFont font = QApplication::font();
    if (map.fit() != 1.0) {
        if (font.pixelSize() > 0) {
            font.setPixelSize(
                std::max(1, static_cast<int>(std::lround(font.pixelSize() * map.fit()))));
        } else {
            font.setPointSizeF(font.pointSizeF() * map.fit());
        }
    }
    return font;
}

void registerfontsubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Palatino Linotype"),
        {QStringLiteral("P052"), QStringLiteral("Palatino"), QStringLiteral("TeX Gyre Pagella")});
}

void setupwindow(QWidget* window, const QString& caption, const twipmap& map, int widthtwips,
                 int heighttwips) {
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    QPalette black = window->palette();
    black.setColor(QPalette::Window, Qt::black);
    window->setPalette(black);
    window->setAutoFillBackground(true);
    window->setFont(defaultfont(map));
    const QSize size = twiprect(map, 0, 0, widthtwips, heighttwips).size();
    window->resize(size);
    boundwindow(window, size);
}

twipmap fitonscreen(const QWidget* window, int widthtwips, int heighttwips) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return {};
    }
    const QRect available = screen->availableGeometry();
    const QSize client = twiprect({}, 0, 0, widthtwips, heighttwips).size();
    return fitwindow(client, 0, available, available.topLeft(), screen->devicePixelRatio()).map;
}

QLabel* makelabel(QWidget* parent, QRect geometry, const QString& text, QColor textcolour,
                  QColor background, const QFont& font) {
    auto* label = new QLabel(parent);
    setuplabel(label, geometry, text, textcolour, background, font);
    return label;
}

void setuplabel(QLabel* label, QRect geometry, const QString& text, QColor textcolour,
                QColor background, const QFont& font) {
    label->setText(text);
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
}

shapewidget::shapewidget(QWidget* parent, const twipmap& map, QRect twips, outline kind,
                         QColor colour, int borderpixels)
    : QWidget(parent), kind_(kind), colour_(colour), border_(borderpixels * map.fit()),
      radius_(cornerradius * map.fit()) {
    const QRect shape = twiprect(map, twips.left(), twips.top(), twips.width(), twips.height());
    // Room for the half of the border that lies outside the shape, and a pixel for rounding.
    const int outside = static_cast<int>(std::ceil(border_ / 2)) + 1;
    setGeometry(shape.adjusted(-outside, -outside, outside, outside));
    shape_ = QRectF(outside, outside, shape.width(), shape.height());
    // The widget covers only its border's band, so drawing inside the frame (the board's
    // frames hold the whole board) never makes it paint again. A round frame's curves need the
    // band as deep as the radius, but only in its corners; along its edges it is as thin as a
    // rectangle's, with two pixels more for the black edge either side of its line.
    const int edge =
        outside + static_cast<int>(std::ceil(border_)) + 1 + (kind == outline::rectangle ? 0 : 2);
    QRegion band = QRegion(rect()) - QRegion(rect().adjusted(edge, edge, -edge, -edge));
    if (kind == outline::roundedrectangle) {
        const int corner =
            std::max(edge, outside + static_cast<int>(std::ceil(std::max(border_, radius_))) + 1);
        const int right = width() - corner, bottom = height() - corner;
        for (const QPoint at :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            band += QRect(at, QSize(corner, corner)) & rect();
        }
    }
    setMask(band);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    markdecorative(this);
}

void shapewidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn in device pixels: the border is a whole number of them wide, and its edges lie on
    // the device's pixel boundaries, wherever the widget itself starts (at a fractional ratio
    // that may be inside a pixel). The painter's own transform tells both, on the screen and
    // when the widget is rendered into a picture.
    const QTransform todevice = painter.deviceTransform();
    const double ratio = todevice.m11();
    const QPointF origin = todevice.map(QPointF(0, 0));
    painter.scale(1 / ratio, 1 / ratio);
    const int line = std::max(1, static_cast<int>(std::lround(border_ * ratio)));
    // Halves rounded up whatever the sign: painted in part, into a picture that starts below
    // its top, the widget's origin is negative there, and std::round would take an edge half a
    // pixel away one pixel higher than a whole paint does.
    const auto onpixel = [](double at) { return std::floor(at + 0.5); };
    const auto devicex = [&](double x) { return onpixel(origin.x() + x * ratio) - origin.x(); };
    const auto devicey = [&](double y) { return onpixel(origin.y() + y * ratio) - origin.y(); };
    const double left = devicex(shape_.left()), top = devicey(shape_.top());
    const double right = devicex(shape_.right()), bottom = devicey(shape_.bottom());
    // The band of each edge: line / 2 outside the shape's edge, the rest inside.
    const double outside = line / 2;
    if (kind_ == outline::rectangle) {
        // Four bands of whole device pixels, corners included: no pixel blended.
        const QRectF outer(QPointF(left - outside, top - outside),
                           QPointF(right + outside, bottom + outside));
        painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), line), colour_);
        painter.fillRect(QRectF(outer.left(), outer.bottom() - line, outer.width(), line), colour_);
        painter.fillRect(QRectF(outer.left(), outer.top(), line, outer.height()), colour_);
        painter.fillRect(QRectF(outer.right() - line, outer.top(), line, outer.height()), colour_);
        return;
    }
    const double middle = line / 2.0;
    const QRectF path(QPointF(left - outside + middle, top - outside + middle),
                      QPointF(right + outside - middle, bottom + outside - middle));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const double radius = radius_ * ratio;
    // The smoothed edge pixels of a round corner are partly see-through: on a black band a
    // pixel wider each side, so that what slides beneath (a tile entering the board) never
    // shows through them. On the black background the frame looks as it always did.
    painter.setPen(QPen(Qt::black, line + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRoundedRect(path, radius, radius);
    painter.setPen(QPen(colour_, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRoundedRect(path, radius, radius);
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
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

namespace {

// Lowers its label's text the first time the label paints any, before it paints: measuring the
// text loads the label's font, which an empty label never needs.
class comicsanslowering final : public QObject {
  public:
    explicit comicsanslowering(QLabel* label) : QObject(label) { label->installEventFilter(this); }

    void sethidden(double hidden) {
        hidden_ = hidden;
        lowered_ = false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !lowered_) {
            auto* label = static_cast<QLabel*>(watched);
            if (!label->text().isEmpty()) {
                lowered_ = true;
                lower(label);
            }
        }
        return false;
    }

  private:
    void lower(QLabel* label) const {
        const QFont font = label->font();
        const QFontMetricsF metrics(font);
        const double ink = -metrics.tightBoundingRect(QStringLiteral("0123456789-:)(~")).top();
        const double likenamed = 1.10 * font.pixelSize() - metrics.ascent();
        const double clear = hidden_ + 1 - (metrics.ascent() - ink);
        const int lower = static_cast<int>(std::ceil(std::max(likenamed, clear)));
        label->setContentsMargins(0, std::max(0, lower), 0, 0);
    }

    double hidden_ = 0;
    bool lowered_ = false;
};

} // namespace

void lowerlikecomicsans(QLabel* label, double hidden) {
    comicsanslowering* lowering = nullptr;
    for (QObject* child : label->children()) {
        if (auto* found = dynamic_cast<comicsanslowering*>(child)) {
            lowering = found;
        }
    }
    if (lowering == nullptr) {
        lowering = new comicsanslowering(label);
    }
    lowering->sethidden(hidden);
}

} // namespace quarnix
