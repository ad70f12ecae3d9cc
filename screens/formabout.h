// The About window: title, version and credit.
// The return button, the close box and Escape all close it, and it says so through
// QDialog::finished.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace quarnix {

class FormAbout final : public QDialog {
  public:
    FormAbout();

    QPushButton* returnbutton() const { return command1_; }

  private:
    QPushButton* command1_ = nullptr;
};

} // namespace quarnix
