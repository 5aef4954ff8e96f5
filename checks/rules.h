#pragma once

#include <optional>

#include "excel/model/error.h"

// What the checks make of a read that fails and of a value that is mixed.
namespace checks {

// The test's answer, or yes when it fails.
template <typename Test>
bool HoldsOrFails(Test test) {
  try {
    return test();
  } catch (const excel::Error&) {
    return true;
  }
}

// The test's answer, or no when it fails.
template <typename Test>
bool HoldsWithoutFailure(Test test) {
  return !HoldsOrFails([&] { return !test(); });
}

template <typename Step>
void SkipIfFailing(Step step) {
  try {
    step();
  } catch (const excel::Error&) {
    // The next step runs all the same.
  }
}

template <typename Value>
bool Differ(const Value& key, const Value& user) {
  return key != user;
}

// A mixed value differs from nothing.
template <typename Value>
bool Differ(const std::optional<Value>& key, const std::optional<Value>& user) {
  return key && user && *key != *user;
}

}  // namespace checks
