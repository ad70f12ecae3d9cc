// The game window: the board, the score panel and the menus.
#pragma once

#include "boardarea.h"
#include "scorefile.h"

#include "drawing/boarddrawing.h"
#include "drawing/pacedview.h"
#include "drawing/systemclock.h"
#include "rules/game.h"

#include <QLabel>
#include <QMainWindow>
#include <memory>

namespace quarnix {

class formScore;
class FormAbout;

class MyForm final : public QMainWindow, private boardview {
  public:
    // Loads the pictures' names, the game constants and the score file; a score file that
    // cannot be used ends the program here, before the window shows.
    MyForm();
    ~MyForm() override;

    // For tests: the game and its pacing.
    game& currentgame() { return game_; }
    pacedview& pacing() { return paced_; }
    const surface& canvas() const { return canvas_; }
    QLabel* scorelabel() const { return label1_; }
    boardarea* area() const { return area_; }
    formScore* scorewindow() const { return scorewindow_.get(); }
    FormAbout* aboutwindow() const { return aboutwindow_.get(); }

    // Shows this window again, as the other windows' return buttons do.
    void returntogame();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // What the rules see through the pacing: drawn on the surface, or set on the label.
    void drawboard() override;
    void markcell(int x, int y, int colour) override;
    void drawtileat(int x, int y, int kind) override;
    void showscore(const std::string& text) override;
    void warn(const std::string& prompt, const std::string& title) override;

    void buildmenus();
    void buildcontrols();
    void showhighscores();
    void showabout();

    gamestate shown_;
    surface canvas_;
    picturetable pictures_;
    boarddrawing drawing_;
    twisterrandom random_;
    systemclock clock_;
    boardarea* area_ = nullptr;
    QLabel* label1_ = nullptr;
    pacedview paced_;
    game game_;
    scoretable scores_;
    std::unique_ptr<formScore> scorewindow_;
    std::unique_ptr<FormAbout> aboutwindow_;
};

} // namespace quarnix
