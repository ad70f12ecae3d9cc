// Puts a handler in place of the fatal report that throws what it was told, so a test can
// check the file and the problem without ending the test program.
#pragma once

#include "health/fatalreport.h"

#include <stdexcept>
#include <string>

namespace quarnix::testkit {

struct fatalerror : std::runtime_error {
    fatalerror(std::string f, std::string p)
        : std::runtime_error(f + ": " + p), file(std::move(f)), problem(std::move(p)) {}
    std::string file;
    std::string problem;
};

class fatalcatcher {
  public:
    fatalcatcher()
        : previous_(setfatalhandler([](const std::string& file, const std::string& problem) {
              throw fatalerror(file, problem);
          })) {}
    ~fatalcatcher() { setfatalhandler(std::move(previous_)); }
    fatalcatcher(const fatalcatcher&) = delete;
    fatalcatcher& operator=(const fatalcatcher&) = delete;

  private:
    fatalhandler previous_;
};

} // namespace quarnix::testkit
