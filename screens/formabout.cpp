#include "formabout.h"

#include "drawing/controls.h"

namespace quarnix {

FormAbout::FormAbout() {
    setupwindow(this, QStringLiteral("Form1"), 4680, 3735);

    const QColor buttontext = palette().color(QPalette::ButtonText);
    // Back to front.
    makelabel(this, twiprect(600, 1800, 4215, 495), QStringLiteral("Coded By Vorrandel"),
              QColor(0, 255, 0), Qt::black, gamefont(QStringLiteral("Palatino Linotype"), 14.25))
        ->setObjectName(QStringLiteral("Label1"));
    makelabel(this, twiprect(120, 120, 4455, 1455), QStringLiteral("Quarnix"), QColor(255, 255, 0),
              buttontext, gamefont(QStringLiteral("Comic Sans MS"), 36))
        ->setObjectName(QStringLiteral("Label2"));
    makelabel(this, twiprect(3600, 1200, 2895, 255), QStringLiteral("Version 1"),
              QColor(64, 64, 64), buttontext, font())
        ->setObjectName(QStringLiteral("Label3"));
    command1_ = new wrappingbutton(QStringLiteral("You Know you want to go back for more..."), this,
                                   twiprect(600, 2520, 3495, 975));
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    command1_->setFocus();
}

} // namespace quarnix
