/*
 * Callers pass and receive these values as plain numbers, so they are part of the interface and
 * cannot be renumbered.
 */
#pragma once

// The numbers that Excel's object model gives and takes.
namespace excel {

inline constexpr int kAutomatic = -4105;
inline constexpr int kNone = -4142;

inline constexpr int kWorksheetType = -4167;

inline constexpr int kSheetVisible = -1;
inline constexpr int kSheetHidden = 0;
inline constexpr int kSheetVeryHidden = 2;

inline constexpr int kCellValueRule = 1;
inline constexpr int kBetween = 1;
inline constexpr int kNotBetween = 2;

inline constexpr int kContinuous = 1;
inline constexpr int kThin = 2;

// The values run on from 5, so kEdgeLeft is 7 and kInsideHorizontal is 12.
enum class BorderIndex {
  kDiagonalDown = 5,
  kDiagonalUp,
  kEdgeLeft,
  kEdgeTop,
  kEdgeBottom,
  kEdgeRight,
  kInsideVertical,
  kInsideHorizontal
};

enum class AxisType { kCategory = 1, kValue };
enum class AxisGroup { kPrimary = 1, kSecondary };

}  // namespace excel
