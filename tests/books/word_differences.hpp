// The words missing from a book or extra in it, against the words of the
// source it was made from, by the longest common run of words: what the
// fixture books made by real tools are measured with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace kestrave::testing {

// How many words differ; the differences themselves (" +extra -missing")
// are added to shown, for a failure's message.
inline std::size_t word_differences(const std::vector<std::string>& want, const std::vector<std::string>& got,
                                    std::string& shown) {
  const std::size_t n = want.size();
  const std::size_t m = got.size();
  std::vector<std::vector<unsigned short>> common(n + 1, std::vector<unsigned short>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      common[i][j] = want[i] == got[j] ? static_cast<unsigned short>(common[i + 1][j + 1] + 1)
                                       : std::max(common[i + 1][j], common[i][j + 1]);
  std::size_t count = 0;
  for (std::size_t i = 0, j = 0; i < n || j < m;) {
    if (i < n && j < m && want[i] == got[j]) {
      ++i;
      ++j;
    } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
      shown += " +" + got[j++];
      ++count;
    } else {
      shown += " -" + want[i++];
      ++count;
    }
  }
  return count;
}

}  // namespace kestrave::testing
