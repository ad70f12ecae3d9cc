/*
 * Builds the About dialog at a scale fitted to the screen: three labels made back to front, so
 * each lies in front of those made before it, then the return button, which closes the dialog by
 * rejecting it.
 */
#include "formabout.h"

#include "texts/playertexts.h"
#include "windowkit/controls.h"

namespace quarnix {

FormAbout::FormAbout() {
    // The same 4680 × 3735 twip size is used for both the fit and the window's setup, so the
    // layout matches the window.
    const twipmap map = fitonscreen(this, 4680, 3735);
    setupwindow(this, texts::abouttitle(), map, 4680, 3735);

    const QColor buttontext = palette().color(QPalette::ButtonText);
    // Back to front.
    makelabel(this, twiprect(map, 600, 1800, 4215, 495), texts::credit(), QColor(0, 255, 0),
              Qt::black, gamefont(map, QStringLiteral("Palatino Linotype"), 14.25))
        ->setObjectName(QStringLiteral("Label1"));
    makelabel(this, twiprect(map, 120, 120, 4455, 1455), texts::abouttitleart(),
              QColor(255, 255, 0), buttontext, gamefont(map, QStringLiteral("Comic Sans MS"), 36))
        ->setObjectName(QStringLiteral("Label2"));
    makelabel(this, twiprect(map, 3600, 1200, 2895, 255), texts::version(), QColor(64, 64, 64),
              buttontext, defaultfont(map))
        ->setObjectName(QStringLiteral("Label3"));
    command1_ = new wrappingbutton(texts::goback(), this, twiprect(map, 600, 2520, 3495, 975));
    command1_->setObjectName(QStringLiteral("Command1"));
    // Being the default button, it takes Enter; clicking it rejects the dialog, which emits
    // QDialog::finished.
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    command1_->setFocus();
}

} // namespace quarnix
