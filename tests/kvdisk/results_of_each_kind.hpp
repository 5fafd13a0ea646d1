// JO SMITH's results, one of each kind on six days in turn from 1 July
// 1985: the three drills, then an other, a manual and an on-screen
// reading.
#pragma once

#include "kvdisk/progress_results.hpp"

namespace kestrave::testing {

inline kvdisk::StudentResults results_of_each_kind() {
  kvdisk::StudentResults r;
  r.name = "JO SMITH";
  const auto day = kvdisk::day_number(1985, 7, 1);
  r.results = {{1, day, 'P', 600, 70, true},     {2, day + 1, 'U', 500, 70, true},  {3, day + 2, 'D', 400, 70, true},
               {4, day + 3, 'O', 300, 70, true}, {5, day + 4, 'M', 200, 80, false}, {6, day + 5, 'C', 100, 80, false}};
  return r;
}

}  // namespace kestrave::testing
