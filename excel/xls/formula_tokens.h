#pragma once

#include <cstdint>

// The numbers within a formula's bytes. Those of the operators are model::Operator.
namespace excel::xls {

// From kArray on, a token's byte also tells its operand class: these are the reference class, and the value and the
// array class each lie a kClassStep higher.
enum class Ptg : uint8_t {
  kExp = 0x01,
  kTbl = 0x02,
  kMissArg = 0x16,
  kStr = 0x17,
  kAttr = 0x19,
  kErr = 0x1C,
  kBool = 0x1D,
  kInt = 0x1E,
  kNum = 0x1F,
  kArray = 0x20,
  kFunc = 0x21,
  kFuncVar = 0x22,
  kName = 0x23,
  kRef = 0x24,
  kArea = 0x25,
  kMemArea = 0x26,
  kMemErr = 0x27,
  kMemNoMem = 0x28,
  kMemFunc = 0x29,
  kRefErr = 0x2A,
  kAreaErr = 0x2B,
  kRefN = 0x2C,
  kAreaN = 0x2D,
  kMemAreaN = 0x2E,
  kMemNoMemN = 0x2F,
  kNameX = 0x39,
  kRef3d = 0x3A,
  kArea3d = 0x3B,
  kRefErr3d = 0x3C,
  kAreaErr3d = 0x3D,
};
inline constexpr uint8_t kClassStep = 0x20;

// The flags of a kAttr token.
inline constexpr uint8_t kAttrVolatile = 0x01;
inline constexpr uint8_t kAttrIf = 0x02;
inline constexpr uint8_t kAttrChoose = 0x04;
inline constexpr uint8_t kAttrGoto = 0x08;
inline constexpr uint8_t kAttrSum = 0x10;
inline constexpr uint8_t kAttrSpace = 0x40;

// The flags in the column of a reference.
inline constexpr uint16_t kRelativeColumn = 0x4000;
inline constexpr uint16_t kRelativeRow = 0x8000;

// The unused bytes of a kArray token, and the size of an element of its array unless that is a text.
inline constexpr int kArrayPadding = 7;
inline constexpr int kElementSize = 8;
enum class ElementType : uint8_t { kEmpty = 0x00, kNumber = 0x01, kText = 0x02, kBoolean = 0x04, kError = 0x10 };

// In a SUPBOOK record, in place of the length of a path.
inline constexpr uint16_t kOwnBook = 0x0401;
inline constexpr uint16_t kAddIns = 0x3A01;
// In an EXTERNSHEET record, in place of a sheet.
inline constexpr uint16_t kWholeBook = 0xFFFE;
inline constexpr uint16_t kDeletedSheet = 0xFFFF;

// The flags of a TABLE record.
inline constexpr uint16_t kTableHasRowInput = 0x0004;
inline constexpr uint16_t kTableHasTwoInputs = 0x0008;
inline constexpr uint16_t kTableLostFirstInput = 0x0010;
inline constexpr uint16_t kTableLostSecondInput = 0x0020;

}  // namespace excel::xls
