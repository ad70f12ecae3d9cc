#include "myform.h"

#include "boardaccessible.h"
#include "formabout.h"
#include "formscore.h"
#include "readscores.h"

#include "rules/clickat.h"
#include "rules/newgame.h"
#include "texts/playertexts.h"
#include "windowkit/accessibility.h"
#include "windowkit/controls.h"
#include "windowkit/windowbound.h"
#include "windowkit/windowfit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace quarnix {

namespace {
const QColor textgreen(0, 255, 0);
const QColor framered(255, 0, 0);
const QColor panelblue(0, 0, 255);

// Comic Sans MS puts its baseline 1.10 em below the top of a line. Its stand-in puts it
// higher, where the label in front hides the top `hidden` pixels, so the score is lowered to
// where the named font would have it, and at least far enough that no glyph a score shows
// reaches under that label.
void lowerlikecomicsans(QLabel* label, double hidden) {
    const QFont font = label->font();
    const QFontMetricsF metrics(font);
    const double ink = -metrics.tightBoundingRect(QStringLiteral("0123456789-:)(~")).top();
    const double likenamed = 1.10 * font.pixelSize() - metrics.ascent();
    const double clear = hidden + 1 - (metrics.ascent() - ink);
    const int lower = static_cast<int>(std::ceil(std::max(likenamed, clear)));
    label->setContentsMargins(0, std::max(0, lower), 0, 0);
}

} // namespace

MyForm::MyForm(randomsource& random, clocksource& clock)
    : pictures_(initpictures()),
      area_(new boardarea(
          canvas_, this, [this](float x, float y) { pressed(x, y); }, [this] { redrawboard(); })),
      label1_(new QLabel(area_)), screen_(canvas_, pictures_, *label1_, *this),
      paced_(state_, screen_, *area_), game_{state_, paced_, random, clock} {
    initgame(state_);
    readscores(scores_);

    setWindowTitle(texts::gametitle());
    setCentralWidget(area_);
    buildmenus();

    fittoscreen(); // makes the controls at the fit's scale
    cells_->setscorelabel(label1_);
    cells_->setartcheck([this](int kind) { return pictures_.shipped(kind); });
    winId(); // the window exists from here on, and with it the screen it is on
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* display) {
        followscreen(display);
        fittoscreen();
    });
    followscreen(windowHandle()->screen());
    followcompositorframes();
}

// The client area opens at a fixed place on the screen, 958 x 795 pixels, if the screen holds
// it there; elsewhere, or smaller, if it does not. Later fits start from where it is then.
void MyForm::fittoscreen() {
    const QScreen* display = screen();
    const int menuheight = menuBar()->sizeHint().height();
    const QRect own = twiprect({}, 3105, 3990, 14370, 11925);
    const QPoint wanted =
        cells_ == nullptr ? own.topLeft() : geometry().topLeft() + QPoint(0, menuheight);
    const windowfit fit = display != nullptr
                              ? fitwindow(own.size(), menuheight, display->availableGeometry(),
                                          wanted, display->devicePixelRatio())
                              : windowfit{{}, wanted};
    const bool rescaled = cells_ == nullptr || fit.map.fit() != map_.fit();
    map_ = fit.map;
    area_->setmap(map_);
    if (rescaled) {
        // Controls are placed in twips: made again at the new scale. The cells stay, and with
        // them the cursor and what screen readers were told; the score stays as it was.
        const QString score = label1_->text();
        for (const QPointer<QWidget>& control : controls_) {
            delete control.data();
        }
        const QObjectList before = area_->children();
        buildcontrols();
        controls_.clear();
        for (QObject* child : area_->children()) {
            if (auto* made = qobject_cast<QWidget*>(child);
                made != nullptr && made != cells_ && !before.contains(child)) {
                controls_.emplace_back(made);
            }
        }
        label1_->setText(score);
        cells_->setmap(map_);
    }
    const QSize client = twiprect(map_, 0, 0, 14370, 11925).size();
    boundwindow(this, client + QSize(0, menuheight));
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        setGeometry(QRect(fit.clientpos - QPoint(0, menuheight), client + QSize(0, menuheight)));
    }
    if (display != nullptr && display->refreshRate() > 1) {
        paced_.setpresentinterval(std::chrono::milliseconds(
            static_cast<int>(std::lround(1000.0 / display->refreshRate()))));
    }
    if (rescaled && isVisible()) {
        redrawboard();
    }
}

// Fits again whenever the area or the pixel ratio of the window's screen changes.
void MyForm::followscreen(QScreen* display) {
    for (const QMetaObject::Connection& connection : screenconnections_) {
        disconnect(connection);
    }
    screenconnections_.clear();
    if (display != nullptr) {
        const auto refit = [this] { fittoscreen(); };
        screenconnections_ = {
            connect(display, &QScreen::availableGeometryChanged, this, refit),
            connect(display, &QScreen::physicalDotsPerInchChanged, this, refit),
            connect(display, &QScreen::logicalDotsPerInchChanged, this, refit),
        };
    }
}

namespace {

// Plays the due frames as the window's update request comes, before the window paints.
class framefollower final : public QObject {
  public:
    framefollower(pacedview& paced, QObject* parent) : QObject(parent), paced_(paced) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            paced_.tick();
        }
        return false;
    }

  private:
    pacedview& paced_;
};

} // namespace

// A Wayland compositor tells each window when it wants its next frame; there the frames are
// played as it asks, not by a timer that knows nothing of its refresh.
void MyForm::followcompositorframes() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    winId(); // the window exists from here on
    QWindow* window = windowHandle();
    window->installEventFilter(new framefollower(paced_, this));
    paced_.followframes([window] { window->requestUpdate(); });
}

MyForm::~MyForm() = default;

void MyForm::buildmenus() {
    QMenu* gamemenu = menuBar()->addMenu(texts::gamemenu());
    gamemenu->setObjectName(QStringLiteral("Game"));
    QAction* newgame = gamemenu->addAction(texts::newgame());
    newgame->setObjectName(QStringLiteral("newgame"));
    newgame->setShortcut(Qt::Key_F2);
    connect(newgame, &QAction::triggered, this,
            [this] { command([this] { play([this] { deal(game_); }, speech::board); }); });
    QAction* options = gamemenu->addAction(texts::gameoptions());
    options->setObjectName(QStringLiteral("options"));
    options->setEnabled(false);
    QAction* highscores = gamemenu->addAction(texts::viewhighscores());
    highscores->setObjectName(QStringLiteral("highscores"));
    connect(highscores, &QAction::triggered, this,
            [this] { command([this] { showinstead(scorewindow_); }); });
    QAction* exit = gamemenu->addAction(texts::exitgame());
    exit->setObjectName(QStringLiteral("exit"));
    connect(exit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });

    QMenu* helpmenu = menuBar()->addMenu(texts::helpmenu());
    helpmenu->setObjectName(QStringLiteral("help"));
    helpmenu->addAction(texts::gamehelp())->setObjectName(QStringLiteral("GameHelp"));
    QAction* about = helpmenu->addAction(texts::about());
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this,
            [this] { command([this] { showinstead(aboutwindow_); }); });
}

// A menu entry's command. It hurries a move that is playing; once one command has put another
// window in this one's place, the menu's commands are the game's no more: one window at a time.
void MyForm::command(const std::function<void()>& run) {
    paced_.whenidle([this, run] {
        if (isVisible()) {
            run();
        }
    });
}

// Made back to front, so each control lies in front of those made before it (Label1 was
// made first).
void MyForm::buildcontrols() {
    area_->setFont(defaultfont(map_)); // the menu bar keeps the system's size
    const QFont plain = area_->font();
    markreadabletext(label1_); // before anything asks for its interface
    setuplabel(label1_, twiprect(map_, 11400, 1560, 2535, 975), QString(), framered, Qt::black,
               gamefont(map_, QStringLiteral("Comic Sans MS"), 24));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAccessibleName(texts::scorename());
    lowerlikecomicsans(label1_, map_.pixels(1440 + 255 - 1560)); // under Label2
    makelabel(area_, twiprect(map_, 11400, 1440, 1815, 255), texts::scorecaption(), textgreen,
              Qt::black, plain)
        ->setObjectName(QStringLiteral("Label2"));
    using outline = shapewidget::outline;
    (new shapewidget(area_, map_, {11280, 1200, 2655, 1215}, outline::roundedrectangle, panelblue,
                     4))
        ->setObjectName(QStringLiteral("Shape1"));
    (new shapewidget(area_, map_, {1080, 960, 9855, 10095}, outline::rectangle, framered, 1))
        ->setObjectName(QStringLiteral("Shape2"));
    (new shapewidget(area_, map_, {960, 840, 10095, 10335}, outline::roundedrectangle, framered, 4))
        ->setObjectName(QStringLiteral("Shape3"));
    QLabel* label3 = makelabel(area_, twiprect(map_, 11280, 3000, 2655, 8055), QString(), textgreen,
                               Qt::black, plain);
    label3->setObjectName(QStringLiteral("Label3"));
    markdecorative(label3); // empty, and never anything else
    // In front of all: the cells, for screen readers and the keyboard cursor's frame. They are
    // made once; controls made again at another scale go behind them.
    if (cells_ == nullptr) {
        cells_ = new cellgrid(state_, area_);
    }
    cells_->raise();
}

void MyForm::redrawboard() {
    paced_.redraw();
}

// A mouse press hides the keyboard cursor: the player has gone back to the mouse.
void MyForm::pressed(float x, float y) {
    paced_.whenidle([this, x, y] {
        cells_->hidecursor();
        play([&] { clickat(game_, x, y); }, speech::newscore);
    });
}

// Runs a rule that may make a move or deal a board. Once what it drew has played, screen
// readers hear what the player asked for: the board after a deal; the new score after a
// move; the cursor's cell again after a key press, with the score if it changed.
void MyForm::play(const std::function<void()>& rule, speech after) {
    const QString before = label1_->text();
    rule();
    paced_.afterplay([this, before, after] {
        if (after == speech::board || label1_->text() != before) {
            announceboard(cells_);
        } else if (after == speech::cursorcell) {
            announcecursor(cells_);
        }
    });
}

void MyForm::keyPressEvent(QKeyEvent* event) {
    const auto arrow = [this](int drow, int dcolumn) {
        paced_.whenidle([this, drow, dcolumn] { movecursor(drow, dcolumn); });
    };
    switch (event->key()) {
    case Qt::Key_Up:
        arrow(-1, 0);
        break;
    case Qt::Key_Down:
        arrow(1, 0);
        break;
    case Qt::Key_Left:
        arrow(0, -1);
        break;
    case Qt::Key_Right:
        arrow(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        paced_.whenidle([this] { presscursor(); });
        break;
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The first arrow only shows the cursor: on the selected cell if there is one, else on the
// top left cell. Later ones move it, and it stops at the board's edges.
void MyForm::movecursor(int drow, int dcolumn) {
    if (const std::optional<cell> at = cells_->cursor()) {
        cells_->showcursor({at->row + drow, at->column + dcolumn});
    } else {
        const point& first = state_.selection.first;
        cells_->showcursor(first.isset() ? cell{cellof(first.y), cellof(first.x)} : cell{1, 1});
    }
    announcecursor(cells_);
}

// Space or Enter is a press at the middle of the cursor's cell; with no cursor yet, it shows it.
void MyForm::presscursor() {
    const std::optional<cell> at = cells_->cursor();
    if (!at) {
        movecursor(0, 0);
        return;
    }
    const float x = static_cast<float>(at->column * cellsize + cellsize / 2);
    const float y = static_cast<float>(at->row * cellsize + cellsize / 2);
    play([&] { clickat(game_, x, y); }, speech::cursorcell);
}

template <typename Window> void MyForm::showinstead(std::unique_ptr<Window>& window) {
    hide();
    if (!window) {
        window = std::make_unique<Window>();
        connect(window.get(), &QDialog::finished, this, &MyForm::returntogame);
    }
    window->show();
}

void MyForm::returntogame() {
    show();
    activateWindow();
}

void MyForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        redrawboard();
        announceboard(cells_);
    }
}

void MyForm::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace quarnix
