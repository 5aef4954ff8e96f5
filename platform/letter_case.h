#pragma once

#include <string>

namespace platform {

// The text with A to Z in lower case, for matching file names the way Windows does. Hangul has no case.
inline std::string FoldCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

}  // namespace platform
