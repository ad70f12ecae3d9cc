// The wall clock for the deal's seed: the one place the game reads it.
#pragma once

#include "rules/clocksource.h"

#include <QTime>

namespace quarnix {

class systemclock final : public clocksource {
  public:
    int secondofminute() override { return QTime::currentTime().second(); }
};

} // namespace quarnix
