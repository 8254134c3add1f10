#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

// Carries out one command line, and answers with one line of JSON. A malformed command changes nothing.
std::string answer(Driver& driver, const std::string& line);

}  // namespace drive
