#pragma once
// Reads the `get CLASS.bone.NAME = (x, y, z)` lines of a trace back into positions, in order.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace test {

struct BoneReading {
  std::string asked;  // CLASS.bone.NAME
  engine::Vec3 at;
};

inline std::vector<BoneReading> boneReadings(const std::string& trace) {
  std::vector<BoneReading> readings;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const auto get = line.find(" get ");
    const auto equals = line.find(" = (");
    if (get == std::string::npos || equals == std::string::npos || line.find(".bone.") == std::string::npos)
      continue;
    BoneReading r{line.substr(get + 5, equals - get - 5), {}};
    if (std::sscanf(line.c_str() + equals + 3, "(%f, %f, %f)", &r.at.x, &r.at.y, &r.at.z) == 3)
      readings.push_back(r);
  }
  return readings;
}

}  // namespace test
