#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "excel/model/formula.h"

namespace excel::formula {

inline constexpr int kMaxArguments = 30;

// The functions that code singles out.
inline constexpr uint16_t kIf = 1;
inline constexpr uint16_t kSum = 4;
inline constexpr uint16_t kNow = 74;
inline constexpr uint16_t kChoose = 100;
inline constexpr uint16_t kToday = 221;
inline constexpr uint16_t kSubtotal = 344;

// In a file, a function that is newer than the format has this before its name.
inline constexpr std::string_view kNewerFunctionPrefix = "_xlfn.";

// What a function takes or gives.
enum class Kind : char {
  kValue = 'v',
  // A value, but what leads to it is computed as for a reference parameter.
  kValueOrArray = 'o',
  // Cells as they are; anything else will do as well.
  kReference = 'r',
  // The same, and what leads to it is computed as in an array formula.
  kReferenceOrArray = 'x',
  kArray = 'a'
};

struct Signature {
  uint16_t number = model::Call::kByName;
  std::string_view name;
  int min_arguments = 0;
  int max_arguments = kMaxArguments;
  // The letters of the Kinds; the last holds for all further parameters.
  std::string_view parameters = "v";
  Kind result = Kind::kValue;
  // Excel computes it anew at every change.
  bool is_volatile = false;

  Kind Parameter(size_t index) const { return static_cast<Kind>(parameters[std::min(index, parameters.size() - 1)]); }
  bool TakesValue(size_t index) const {
    return Parameter(index) == Kind::kValue || Parameter(index) == Kind::kValueOrArray;
  }
};

// Nothing for an unknown function. The letter case of a name does not count.
const Signature* FindSignature(uint16_t number);
const Signature* FindSignature(std::string_view name);

// A function that goes by an unknown name has a signature without a name, which takes anything.
const Signature& SignatureOf(const model::Call& call);

// As Excel shows it.
std::string_view FunctionName(const model::Call& call);

}  // namespace excel::formula
