// The wall clock as the deal needs it, injected so a deal can be replayed.
#pragma once

namespace quarnix {

class clocksource {
  public:
    virtual ~clocksource() = default;
    // The current second of the minute, 0..59.
    virtual int secondofminute() = 0;
};

} // namespace quarnix
