// Where the paced view sends what it has drawn: the widget that shows the surface.
#pragma once

namespace quarnix {

class presenter {
  public:
    virtual ~presenter() = default;
    // Shows what changed on the surface since the last present.
    virtual void present() = 0;
};

} // namespace quarnix
