#include "myform.h"

#include "formabout.h"
#include "formscore.h"
#include "readscores.h"

#include "drawing/palette.h"
#include "health/fatalreport.h"
#include "rules/newgame.h"
#include "sound/soundloader.h"
#include "texts/playertexts.h"
#include "windowkit/accessibility.h"
#include "windowkit/backdrop.h"
#include "windowkit/closerequest.h"
#include "windowkit/controls.h"
#include "windowkit/windowbound.h"
#include "windowkit/windowfit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace quarnix {

namespace {

// The client area, and where it opens on the screen, in twips.
constexpr int clientwidth = 14370;
constexpr int clientheight = 11925;
constexpr int clientleft = 3105;
constexpr int clienttop = 3990;

} // namespace

MyForm::MyForm(randomsource& random, clocksource& clock, const QString& settingsfile)
    : pictures_(initpictures()), backdrop_(new backdrop(this, [this](QSize) { scaletowindow(); })),
      area_(new boardarea(
          canvas_, map_, backdrop_, [this](float x, float y) { player_.mousepress(x, y); },
          [this](float x, float y) { player_.mouserelease(x, y); }, [this] { redrawboard(); })),
      label1_(new QLabel(area_)), word_(new stuckword(area_)), undealt_(new QLabel(area_)),
      screen_(canvas_, pictures_, *label1_, *this), paced_(state_, screen_, *area_),
      queue_(paced_, *this), game_{state_, paced_, random, clock},
      player_(game_, queue_, paced_, screen_, *label1_),
      cells_(new cellgrid(state_, screen_, pictures_, map_, area_)),
      settings_(playersettings::load(settingsfile)) {
    initgame(state_);
    // The window keeps no table of its own: the high-score window reads the file when it
    // opens. Read here too, a file that cannot be used ends the program before the window
    // shows.
    scoretable checked;
    readscores(checked);

    setWindowTitle(texts::gametitle());
    setCentralWidget(backdrop_);
    buildmenus();

    sounds_.seton(settings_.sound);
    listen();
    fittoscreen(); // makes the controls at the fit's scale
    winId();       // the window exists from here on, and with it the screen it is on
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* display) {
        followscreen(display);
        // Qt gives the window the size its old device pixels make on the new screen only
        // after this signal: a fit made now would be undone. It is made once that is done.
        QMetaObject::invokeMethod(this, &MyForm::fittoscreen, Qt::QueuedConnection);
    });
    followscreen(windowHandle()->screen());
    followcompositorframes();
    // The close box ends the game even while a warning is up: the warning's loop ends with
    // the game's.
    hearclosewhenblocked(this, [] { QCoreApplication::exit(0); });
}

// The client area opens at a fixed place on the screen, 958 x 795 pixels, if the screen holds
// it there; elsewhere, or smaller, if it does not. Later fits start from where it is then.
void MyForm::fittoscreen() {
    const QScreen* display = screen();
    const int menuheight = menuBar()->sizeHint().height();
    const QRect own = twiprect({}, clientleft, clienttop, clientwidth, clientheight);
    const QPoint wanted = fitted_ ? geometry().topLeft() + QPoint(0, menuheight) : own.topLeft();
    const windowfit fit = display != nullptr
                              ? fitwindow(own.size(), menuheight, display->availableGeometry(),
                                          wanted, display->devicePixelRatio())
                              : windowfit{screenfit_, wanted};
    const double cell = display != nullptr ? devicecell(fit.map, display->devicePixelRatio()) : 80;
    if (cell < leastdevicecell - 1e-9) {
        // A tile too small to see, and the window placed off the screen: the game would idle
        // unseen for good.
        const int pixels = static_cast<int>(cell);
        reportfatal(
            {}, "the screen \"" + display->name().toStdString() + "\" leaves room for tiles " +
                    std::to_string(pixels) + (pixels == 1 ? " device pixel" : " device pixels") +
                    " wide only (the menu bar is " + std::to_string(menuheight) + " pixels high)");
    }
    fitted_ = true;
    screenfit_ = fit.map;
    const QSize client = twiprect(screenfit_, 0, 0, clientwidth, clientheight).size();
    boundgrowingwindow(this, client + QSize(0, menuheight),
                       display != nullptr ? display->devicePixelRatio() : 1.0);
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        setGeometry(QRect(fit.clientpos - QPoint(0, menuheight), client + QSize(0, menuheight)));
    }
    if (display != nullptr && display->refreshRate() > 1) {
        paced_.setpresentinterval(std::chrono::milliseconds(
            static_cast<int>(std::lround(1000.0 / display->refreshRate()))));
    }
    scaletowindow();
}

// The client area at the screen's fit, or larger where the player made the window larger:
// everything in it grows alike and lies centred on the black backdrop.
void MyForm::scaletowindow() {
    const QScreen* display = screen();
    const double ratio = display != nullptr ? display->devicePixelRatio() : 1.0;
    const QSize own = twiprect({}, 0, 0, clientwidth, clientheight).size();
    // A window system without a manager may make the window larger than its bound for a
    // moment, before the window pulls itself back: the board grows only as far as the bound.
    const QSize room = backdrop_->size().boundedTo(maximumSize() - QSize(0, menuBar()->height()));
    const twipmap map = growntofill(own, room, screenfit_, ratio);
    if (!controls_.empty() && map.fit() == map_.fit()) {
        area_->move(backdrop_->centred(area_->size()).topLeft());
        return;
    }
    map_ = map;
    // Controls are placed in twips: made again at the new scale. The cells stay, and with them
    // the cursor and what screen readers were told; the score stays as it was.
    for (const QPointer<QWidget>& control : controls_) {
        delete control.data();
    }
    buildcontrols();
    screen_.rewordscore();
    cells()->refit();
    const QSize client = twiprect(map_, 0, 0, clientwidth, clientheight).size();
    area_->place(backdrop_->centred(client));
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

void MyForm::listen() {
    connect(&player_, &playerside::cursorchanged, cells_, &cellgrid::showcursor);
    connect(&player_, &playerside::hintchanged, cells_, &cellgrid::showhint);
    connect(&player_, &playerside::selectionchanged, cells_, &cellgrid::showselection);
    connect(&player_, &playerside::told, cells_, &cellgrid::tell);
    connect(&player_, &playerside::stuckchanged, word_, &QLabel::setVisible);
    connect(&player_, &playerside::undealtaskchanged, undealt_, &QLabel::setVisible);

    soundboard* sounds = &sounds_;
    connect(&player_, &playerside::pressed, this, [sounds](const pressreport& report) {
        if (report.what == pressoutcome::kind::selected) {
            sounds->selected(report.cells.back());
        }
    });
    connect(&player_, &playerside::swapstarted, this,
            [sounds](cellswap pair) { sounds->swapstarted(pair.from, pair.to); });
    connect(&player_, &playerside::roundcleared, sounds, &soundboard::roundcleared);
    connect(&player_, &playerside::swappedback, this,
            [sounds](cellswap pair) { sounds->swappedback(pair.from, pair.to); });
    connect(&player_, &playerside::warned, this, [sounds] { sounds->warned(); });
    connect(&player_, &playerside::dealt, sounds, &soundboard::dealt);
    connect(&player_, &playerside::stuckchanged, this, [sounds](bool stuck) {
        if (stuck) {
            sounds->stuck();
        }
    });
    connect(&player_, &playerside::bumped, sounds, &soundboard::bumped);
    connect(&player_, &playerside::hintchanged, this, [sounds](std::optional<cellswap> hint) {
        if (hint) {
            sounds->hinted(hint->from, hint->to);
        }
    });
}

bool MyForm::stopsound() {
    soundout* player = sounds_.output();
    sounds_.setoutput(nullptr);
    return player == nullptr || player->stop();
}

void MyForm::startsound() {
    sounds_.setoutput(
        loadsoundplayer(QCoreApplication::applicationDirPath() + QStringLiteral("/quarnixsound.so"),
                        QDir::currentPath()));
}

void MyForm::buildmenus() {
    QMenu* gamemenu = menuBar()->addMenu(texts::gamemenu());
    gamemenu->setObjectName(QStringLiteral("Game"));
    QAction* newgame = gamemenu->addAction(texts::newgame());
    newgame->setObjectName(QStringLiteral("newgame"));
    newgame->setShortcut(Qt::Key_F2);
    connect(newgame, &QAction::triggered, this, [this] { command([this] { player_.deal(); }); });
    QAction* options = gamemenu->addAction(texts::gameoptions());
    options->setObjectName(QStringLiteral("options"));
    options->setEnabled(false);
    QAction* sound = gamemenu->addAction(texts::soundentry());
    sound->setObjectName(QStringLiteral("sound"));
    sound->setCheckable(true);
    sound->setChecked(settings_.sound);
    sound->setShortcut(Qt::Key_M);
    connect(sound, &QAction::toggled, this, [this](bool on) {
        sounds_.seton(on);
        settings_.sound = on;
        settings_.save();
    });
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
    queue_.run(run);
}

// Made back to front, so each control lies in front of those made before it (Label1 was
// made first, and is made again only in place).
void MyForm::buildcontrols() {
    area_->setFont(defaultfont(map_)); // the menu bar keeps the system's size
    const QFont plain = area_->font();
    markreadabletext(label1_); // before anything asks for its interface
    setuplabel(label1_, twiprect(map_, 11400, 1560, 2535, 975), QString(), colours::framered,
               Qt::black, gamefont(map_, QStringLiteral("Comic Sans MS"), 24));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAccessibleName(texts::scorename());
    lowerlikecomicsans(label1_, map_.pixels(1440 + 255 - 1560)); // under Label2
    QLabel* label2 = makelabel(area_, twiprect(map_, 11400, 1440, 1815, 255), texts::scorecaption(),
                               colours::textgreen, Qt::black, plain);
    label2->setObjectName(QStringLiteral("Label2"));
    using outline = shapewidget::outline;
    auto* shape1 = new shapewidget(area_, map_, {11280, 1200, 2655, 1215},
                                   outline::roundedrectangle, colours::panelblue, 4);
    shape1->setObjectName(QStringLiteral("Shape1"));
    auto* shape2 = new shapewidget(area_, map_, {1080, 960, 9855, 10095}, outline::rectangle,
                                   colours::framered, 1);
    shape2->setObjectName(QStringLiteral("Shape2"));
    auto* shape3 = new shapewidget(area_, map_, {960, 840, 10095, 10335}, outline::roundedrectangle,
                                   colours::framered, 4);
    shape3->setObjectName(QStringLiteral("Shape3"));
    QLabel* label3 = makelabel(area_, twiprect(map_, 11280, 3000, 2655, 8055), QString(),
                               colours::textgreen, Qt::black, plain);
    label3->setObjectName(QStringLiteral("Label3"));
    markdecorative(label3); // empty, and never anything else
    controls_ = {label2, shape1, shape2, shape3, label3};
    for (const QPointer<QWidget>& control : controls_) {
        control->show(); // made again on a shown window, they would stay hidden
    }
    // Over the board, in front of the frames: the word that no move is left, shown only then.
    word_->fit(map_);
    word_->setVisible(player_.stuck());
    word_->raise();
    // Beside the board, under the score, shown only before the first deal: the word that no
    // game is dealt yet.
    setuplabel(undealt_, twiprect(map_, 11400, 3120, 2415, 1935), texts::nogamedealt(),
               colours::textgreen, Qt::black, gamefont(map_, QStringLiteral("Comic Sans MS"), 12));
    undealt_->setObjectName(QStringLiteral("nogame"));
    undealt_->setVisible(player_.undealtasked());
    undealt_->raise();
    // In front of all: the cells, for screen readers and the keyboard cursor's frame. They are
    // made once; controls made again at another scale go behind them.
    cells()->raise();
}

void MyForm::redrawboard() {
    paced_.redraw();
}

void MyForm::keyPressEvent(QKeyEvent* event) {
    if (player_.keypress(event->key())) {
        event->accept();
    } else {
        QMainWindow::keyPressEvent(event);
    }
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
        player_.boardshown();
    }
}

void MyForm::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace quarnix
