// Where the driver finds the program and the published vectors, and where it keeps screenshots;
// given on its command line by CTest.
#pragma once

#include <string>

struct DriverConfig {
  std::string programPath;
  std::string vectorsPath;
  std::string screenshotFolder;
  unsigned soakSeed = 0;  // 0: a seed from the clock, printed
};

DriverConfig& Config();
