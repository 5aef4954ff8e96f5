#include "excel/xls/format_record.h"

#include <algorithm>
#include <array>

#include "excel/format/number_format.h"

namespace excel::xls {
namespace {

constexpr uint16_t kGeneral = 0;
constexpr std::array<uint16_t, 12> kUniversalFormats = {kGeneral, 1, 2, 3, 4, 9, 10, 11, 12, 13, 48, 49};
// Excel spells out these built-in formats in every file.
constexpr std::array<uint16_t, 8> kCurrencyFormats = {5, 6, 7, 8, 42, 41, 44, 43};
// Far Eastern versions of Excel keep the numbers below for themselves.
constexpr uint16_t kFirstOwnFormat = 176;
// Excel takes no longer code.
constexpr size_t kMaxCodeLength = 255;

}  // namespace

void FormatTable::Read(Record record) {
  const uint16_t number = record.U16();
  const size_t length = record.U16();
  codes_[number] = record.Characters(std::min(length, kMaxCodeLength));
}

std::string FormatTable::At(uint16_t number) const {
  if (const auto found = codes_.find(number); found != codes_.end()) return found->second;
  return std::string(format::BuiltInFormat(number).value_or(*format::BuiltInFormat(kGeneral)));
}

uint16_t FormatTable::NumberOf(const std::string& code) {
  for (const uint16_t number : kUniversalFormats) {
    if (format::BuiltInFormat(number) == code) return number;
  }
  for (const auto& [number, known] : codes_) {
    if (known == code) return number;
  }
  return codes_.emplace(kFirstOwnFormat + codes_.size(), code).first->first;
}

void FormatTable::Write(RecordWriter& out) const {
  for (const uint16_t number : kCurrencyFormats)
    out.Write(RecordType::kFormat, Fields().U16(number).String(At(number)));
  for (const auto& [number, code] : codes_) out.Write(RecordType::kFormat, Fields().U16(number).String(code));
}

}  // namespace excel::xls
