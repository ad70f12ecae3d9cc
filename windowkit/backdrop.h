// The plain black ground a window's client area lies on, centred, once the window is made
// larger than the area can grow in step with it.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

namespace quarnix {

class backdrop final : public QWidget {
  public:
    // Called with the backdrop's new size whenever it changes, before it paints.
    using resizehandler = std::function<void(QSize)>;

    backdrop(QWidget* parent, resizehandler onresize);

    // Where an area of `size` lies in the middle of the backdrop; where the backdrop is
    // smaller, the area keeps its top-left corner in view.
    QRect centred(QSize size) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    resizehandler onresize_;
};

} // namespace quarnix
