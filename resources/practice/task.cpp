#include "resources/practice/task.h"

namespace practice {

Task operator+(Task first, const Task& second) {
  const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
  append(first.wording, second.wording);
  append(first.changes, second.changes);
  append(first.preparations, second.preparations);
  append(first.affects, second.affects);
  return first;
}

}  // namespace practice
