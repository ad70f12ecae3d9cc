// The high-score window: the five names and scores of the score file, side by side.
// The return button, the close box and Escape all close it, and it says so through
// QDialog::finished.
#pragma once

#include "files/scorefile.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace quarnix {

class formScore final : public QDialog {
  public:
    // Reads the score file once, when the window is first made.
    formScore();

    QListWidget* names() const { return lstName_; }
    QListWidget* scores() const { return lstScore_; }
    QPushButton* returnbutton() const { return command1_; }

  private:
    scoretable table_;
    QListWidget* lstName_ = nullptr;
    QListWidget* lstScore_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace quarnix
