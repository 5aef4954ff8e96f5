#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "excel/model/style.h"

namespace excel::model {

enum class ErrorCode : uint8_t {
  kNull = 0x00,
  kDivisionByZero = 0x07,
  kValue = 0x0F,
  kReference = 0x17,
  kName = 0x1D,
  kNumber = 0x24,
  kNotAvailable = 0x2A
};

// "#DIV/0!" and its like.
std::string_view ErrorText(ErrorCode code);

// The font of a text from the character `start` on, counted from 0, up to the next run.
struct FontRun {
  int start = 0;
  std::shared_ptr<const Font> font;
};

// The reading that stands above `length` characters of a text from the character `start` on.
struct PhoneticGuide {
  std::string text;
  int start = 0;
  int length = 0;
};

struct RichText {
  std::string text;
  // Characters before the first run have the font of the cell.
  std::vector<FontRun> runs;
  std::vector<PhoneticGuide> phonetics;
};

// What a cell holds or a formula gives: nothing, a number, a truth value, an error or a text. Copies share their text.
// Asking for a kind that the value is not is a mistake of the caller.
class Value {
 public:
  Value() = default;
  explicit Value(double number) : content_(number) {}
  explicit Value(bool truth) : content_(truth) {}
  explicit Value(ErrorCode error) : content_(error) {}
  explicit Value(RichText text);
  explicit Value(std::string text) : content_(std::make_shared<const std::string>(std::move(text))) {}
  explicit Value(const char* text) : Value(std::string(text)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(content_); }
  bool IsNumber() const { return std::holds_alternative<double>(content_); }
  bool IsBoolean() const { return std::holds_alternative<bool>(content_); }
  bool IsError() const { return std::holds_alternative<ErrorCode>(content_); }
  bool IsText() const { return std::holds_alternative<Plain>(content_) || std::holds_alternative<Rich>(content_); }

  double number() const { return std::get<double>(content_); }
  bool boolean() const { return std::get<bool>(content_); }
  ErrorCode error() const { return std::get<ErrorCode>(content_); }
  const std::string& text() const;
  RichText rich_text() const;

  // Texts are equal by their characters alone.
  bool operator==(const Value& other) const {
    return IsText() && other.IsText() ? text() == other.text() : content_ == other.content_;
  }

 private:
  // Nearly all texts have neither runs nor guides, and take half the room without them.
  using Plain = std::shared_ptr<const std::string>;
  using Rich = std::shared_ptr<const RichText>;

  std::variant<std::monostate, double, bool, ErrorCode, Plain, Rich> content_;
};

}  // namespace excel::model
