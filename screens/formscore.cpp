#include "formscore.h"

#include "readscores.h"

#include "files/scorenames.h"
#include "texts/playertexts.h"
#include "windowkit/accessibility.h"
#include "windowkit/controls.h"

#include <QAccessible>
#include <QStyle>
#include <algorithm>

namespace quarnix {

namespace {

// A list that tells screen readers its current line as it gets the focus: on its own a list
// says only its name and length, and the top entry goes unheard until the player moves. The
// line's focus is told after the list's own, which Qt tells once this handler has returned.
class scorelist final : public QListWidget {
  public:
    explicit scorelist(QWidget* parent) : QListWidget(parent) {}

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        QMetaObject::invokeMethod(this, &scorelist::tellcurrent, Qt::QueuedConnection);
    }

  private:
    void tellcurrent() {
        if (QAccessible::isActive() && hasFocus() && currentRow() >= 0) {
            QAccessibleEvent current(this, QAccessible::Focus);
            current.setChild(currentRow());
            QAccessible::updateAccessibility(&current);
        }
    }
};

QListWidget* makelist(QWidget* parent, const twipmap& map, QRect geometry, const char* name,
                      const QString& spokenname) {
    auto* list = new scorelist(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(spokenname);
    list->setGeometry(geometry);
    list->setFont(gamefont(map, QStringLiteral("Palatino Linotype"), 24));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setFrameShape(QFrame::Box);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(0, 255, 0));
    list->setPalette(palette);
    return list;
}

// What a line of the list can show of a text: as much as fits its width, cut with an ellipsis.
// A long text is first cut to more characters than could ever fit, so that a name of a megabyte
// is measured, drawn and read out no slower than a short one.
QString shownpart(const QListWidget* list, const QString& text) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int width = std::max(1, list->contentsRect().width() - 2 * margin);
    qsizetype keep = 4 * static_cast<qsizetype>(width) + 16;
    if (text.size() <= keep) {
        return list->fontMetrics().elidedText(text, Qt::ElideRight, width);
    }
    if (text.at(keep - 1).isHighSurrogate()) {
        --keep;
    }
    return list->fontMetrics().elidedText(text.left(keep) + QChar(0x2026), Qt::ElideRight, width);
}

// Five lines fit the list's height without a scroll bar, as they do in the game's layout.
void addline(QListWidget* list, const QString& text) {
    auto* item = new QListWidgetItem(shownpart(list, text), list);
    const int fitting = list->contentsRect().height() / scoreentries;
    item->setSizeHint(QSize(0, std::min(list->fontMetrics().height(), fitting)));
}

} // namespace

formScore::formScore() {
    markholdsdecoration(this); // its frame
    readscores(table_);

    const twipmap map = fitonscreen(this, 11985, 6150);
    setupwindow(this, texts::highscorestitle(), map, 11985, 6150);

    // Back to front: the frame lies behind the lists.
    new shapewidget(this, map, {960, 1080, 9735, 3615}, shapewidget::outline::rectangle,
                    QColor(128, 128, 128), 6);
    lstName_ =
        makelist(this, map, twiprect(map, 1080, 1200, 6975, 3360), "lstName", texts::namesname());
    lstScore_ =
        makelist(this, map, twiprect(map, 8160, 1200, 2415, 3360), "lstScore", texts::scoresname());
    command1_ =
        new wrappingbutton(texts::returntogame(), this, twiprect(map, 4200, 5040, 3015, 735));
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(command1_, lstName_);
    setTabOrder(lstName_, lstScore_);
    command1_->setFocus();

    for (const scoreentry& entry : table_) {
        addline(lstName_, scorefilename(entry.name));
        addline(lstScore_, QString::fromStdString(scorelisttext(entry.score)));
    }
}

} // namespace quarnix
