// The game window: the board, the score panel and the menus.
#pragma once

#include "boardarea.h"
#include "cellgrid.h"

#include "drawing/pacedview.h"
#include "drawing/screenview.h"
#include "files/scorefile.h"
#include "rules/game.h"
#include "windowkit/twips.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace quarnix {

class formScore;
class FormAbout;

class MyForm final : public QMainWindow {
  public:
    // Loads the pictures' names, the game constants and the score file; a score file that
    // cannot be used ends the program here, before the window shows. Every deal draws from
    // `random` and reads the second from `clock`.
    MyForm(randomsource& random, clocksource& clock);
    ~MyForm() override;

    // For tests: the game and its pacing.
    game& currentgame() { return game_; }
    pacedview& pacing() { return paced_; }
    const surface& canvas() const { return canvas_; }
    QLabel* scorelabel() const { return label1_; }
    const twipmap& map() const { return map_; }
    boardarea* area() const { return area_; }
    cellgrid* cells() const { return cells_; }
    formScore* scorewindow() const { return scorewindow_.get(); }
    FormAbout* aboutwindow() const { return aboutwindow_.get(); }

  protected:
    void changeEvent(QEvent* event) override;
    // The arrow keys move the keyboard cursor; Space and Enter press its cell.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildmenus();
    void followcompositorframes();
    // Fits the window on its screen: its own place and size where they fit, moved where they
    // only fit elsewhere, everything drawn smaller where they do not. At start, and again
    // whenever the screen's area or pixel ratio changes or the window goes to another screen.
    void fittoscreen();
    void followscreen(QScreen* display);
    void command(const std::function<void()>& run);
    void buildcontrols();
    // Draws the board again from the game, as the window is shown, resized or activated.
    void redrawboard();
    void pressed(float x, float y);
    // What screen readers hear once a rule's drawing has played.
    enum class speech { newscore, cursorcell, board };
    void play(const std::function<void()>& rule, speech after);
    void movecursor(int drow, int dcolumn);
    void presscursor();
    // Hides this window and shows another, made the first time it is asked for.
    template <typename Window> void showinstead(std::unique_ptr<Window>& window);
    void returntogame();

    // Press -> rules -> paced view -> screen view -> surface -> present: each of these only
    // hands on to the one after it.
    gamestate state_;
    twipmap map_; // how this window shows twips on the screen it opened on
    surface canvas_;
    picturetable pictures_;
    boardarea* area_;
    QLabel* label1_;
    cellgrid* cells_ = nullptr;
    screenview screen_;
    pacedview paced_;
    game game_;
    scoretable scores_;
    std::unique_ptr<formScore> scorewindow_;
    std::unique_ptr<FormAbout> aboutwindow_;
    std::vector<QPointer<QWidget>> controls_; // what buildcontrols made, made again on a refit
    std::vector<QMetaObject::Connection> screenconnections_;
};

} // namespace quarnix
