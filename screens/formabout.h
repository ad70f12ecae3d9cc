// The About window: title, version and credit.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace quarnix {

class MyForm;

class FormAbout final : public QDialog {
  public:
    explicit FormAbout(MyForm& game);

    QPushButton* returnbutton() const { return command1_; }

    // The return button, the close box and Escape all go back to the game.
    void reject() override;

  private:
    MyForm& game_;
    QPushButton* command1_ = nullptr;
};

} // namespace quarnix
