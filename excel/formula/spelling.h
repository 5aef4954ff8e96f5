#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "excel/model/formula.h"

// What printing and parsing agree on.
namespace excel::formula {

// In bytes; it leaves room for Excel's 8,192 characters.
inline constexpr size_t kMaxFormulaLength = 32768;

inline constexpr model::ErrorCode kErrorCodes[] = {model::ErrorCode::kNull,        model::ErrorCode::kDivisionByZero,
                                                   model::ErrorCode::kValue,       model::ErrorCode::kReference,
                                                   model::ErrorCode::kName,        model::ErrorCode::kNumber,
                                                   model::ErrorCode::kNotAvailable};

// Empty for the parentheses.
std::string_view Symbol(model::Operator operation);

// Between two `quote`s, with each `quote` within doubled.
std::string Quoted(std::string_view text, char quote);

// The index that "IV" or "65536" stands for; empty for any other text and beyond the sheet.
std::optional<int> ColumnOfLetters(std::string_view letters);
std::optional<int> RowOfDigits(std::string_view digits);

// Whether a sheet's name must stand in quotes before a "!".
bool NeedsQuotes(std::string_view name);

// The sheet's name as it stands before a "!".
std::string SheetNameInFormula(std::string_view name);

}  // namespace excel::formula
