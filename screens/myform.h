// The game window: the board, the score panel and the menus.
#pragma once

#include "boardarea.h"
#include "cellgrid.h"
#include "commandqueue.h"
#include "playerside.h"
#include "stuckword.h"

#include "drawing/pacedview.h"
#include "drawing/screenview.h"
#include "rules/game.h"
#include "settings/playersettings.h"
#include "sound/soundboard.h"
#include "windowkit/twips.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace quarnix {

class backdrop;
class formScore;
class FormAbout;

class MyForm final : public QMainWindow {
  public:
    // Loads the pictures' names and the game constants. Every deal draws from `random` and
    // reads the second from `clock`. The player's settings are kept in `settingsfile`.
    MyForm(randomsource& random, clocksource& clock,
           const QString& settingsfile = playersettings::playerfile());
    ~MyForm() override;

    // For tests: the game and its pacing.
    game& currentgame() { return game_; }
    pacedview& pacing() { return paced_; }
    commandqueue& commands() { return queue_; }
    playerside& player() { return player_; }
    const surface& canvas() const { return canvas_; }
    const picturetable& pictures() const { return pictures_; }
    QLabel* scorelabel() const { return label1_; }
    const twipmap& map() const { return map_; }
    boardarea* area() const { return area_; }
    cellgrid* cells() const { return cells_; }
    soundboard& sounds() { return sounds_; }
    formScore* scorewindow() const { return scorewindow_.get(); }
    FormAbout* aboutwindow() const { return aboutwindow_.get(); }

    // Loads the sound player, once the window has shown its first frame.
    void startsound();
    // Lets go of the sound server as the game ends; false when it cannot (see soundout::stop).
    bool stopsound();

  protected:
    void changeEvent(QEvent* event) override;
    // The board's keys go to the player's side of the board.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildmenus();
    // What the player's side says happened, to the cells and the word, and to the sounds.
    void listen();
    void followcompositorframes();
    // Fits the window on its screen: its own place and size where they fit, moved where they
    // only fit elsewhere, everything drawn smaller where they do not. At start, and again
    // whenever the screen's area or pixel ratio changes or the window goes to another screen.
    void fittoscreen();
    // Scales the client area to the window, once the player makes it larger than its own size.
    void scaletowindow();
    void followscreen(QScreen* display);
    void command(const std::function<void()>& run);
    // Makes the controls at the current scale, in front of the board, behind the cells.
    void buildcontrols();
    // Draws the board again from the game, as the window is shown, resized or activated.
    void redrawboard();
    // Hides this window and shows another, made the first time it is asked for.
    template <typename Window> void showinstead(std::unique_ptr<Window>& window);
    void returntogame();

    // A press goes from the board area to the player's side, which runs it in its turn through
    // the command queue, to the rules, which draw through the paced view, which plays it onto
    // the screen view, which draws on the surface that the board area shows. What happened
    // goes back out from the player's side as signals, to the cells and whoever else listens.
    gamestate state_;
    twipmap screenfit_; // how the screen the window is on lets it show twips
    twipmap map_;       // how the window shows them: at the screen's fit, or grown with it
    bool fitted_ = false;
    surface canvas_;
    picturetable pictures_;
    backdrop* backdrop_; // the client area lies centred on it
    boardarea* area_;
    QLabel* label1_;
    stuckword* word_; // that no move is left, over the board
    QLabel* undealt_; // that no game is dealt yet, for a hint asked before the first deal
    screenview screen_;
    pacedview paced_;
    commandqueue queue_;
    game game_;
    playerside player_;
    cellgrid* cells_;
    playersettings settings_;
    soundboard sounds_;
    std::unique_ptr<formScore> scorewindow_;
    std::unique_ptr<FormAbout> aboutwindow_;
    std::vector<QPointer<QWidget>> controls_; // what buildcontrols made, made again on a refit
    std::vector<QMetaObject::Connection> screenconnections_;
};

} // namespace quarnix
