#pragma once

#include <cstdint>

#include "excel/xls/record_type.h"

// The records of a chart, and the values of their fields that both the reader and the writer know.
namespace excel::xls::chart {

inline constexpr RecordType kChartFrtInfo{0x0850};
inline constexpr RecordType kFrtWrapper{0x0851};
inline constexpr RecordType kStartBlock{0x0852};
inline constexpr RecordType kEndBlock{0x0853};
inline constexpr RecordType kDataLabExtContents{0x086B};
inline constexpr RecordType kCrtLayout12{0x089D};
inline constexpr RecordType kShapePropsStream{0x08A4};
inline constexpr RecordType kUnits{0x1001};
inline constexpr RecordType kChart{0x1002};
inline constexpr RecordType kSeries{0x1003};
inline constexpr RecordType kDataFormat{0x1006};
inline constexpr RecordType kLineFormat{0x1007};
inline constexpr RecordType kMarkerFormat{0x1009};
inline constexpr RecordType kAreaFormat{0x100A};
inline constexpr RecordType kPieFormat{0x100B};
inline constexpr RecordType kAttachedLabel{0x100C};
inline constexpr RecordType kSeriesText{0x100D};
inline constexpr RecordType kChartFormat{0x1014};
inline constexpr RecordType kLegend{0x1015};
inline constexpr RecordType kBar{0x1017};
inline constexpr RecordType kLine{0x1018};
inline constexpr RecordType kPie{0x1019};
inline constexpr RecordType kArea{0x101A};
inline constexpr RecordType kScatter{0x101B};
inline constexpr RecordType kAxis{0x101D};
inline constexpr RecordType kTick{0x101E};
inline constexpr RecordType kValueRange{0x101F};
inline constexpr RecordType kCatSerRange{0x1020};
inline constexpr RecordType kAxisLine{0x1021};
inline constexpr RecordType kCrtLink{0x1022};
inline constexpr RecordType kDefaultText{0x1024};
inline constexpr RecordType kText{0x1025};
inline constexpr RecordType kFontX{0x1026};
inline constexpr RecordType kObjectLink{0x1027};
inline constexpr RecordType kFrame{0x1032};
inline constexpr RecordType kBegin{0x1033};
inline constexpr RecordType kEnd{0x1034};
inline constexpr RecordType kPlotArea{0x1035};
inline constexpr RecordType kChart3d{0x103A};
inline constexpr RecordType kRadar{0x103E};
inline constexpr RecordType kSurf{0x103F};
inline constexpr RecordType kRadarArea{0x1040};
inline constexpr RecordType kAxisParent{0x1041};
inline constexpr RecordType kShtProps{0x1044};
inline constexpr RecordType kSerToCrt{0x1045};
inline constexpr RecordType kAxesUsed{0x1046};
inline constexpr RecordType kPos{0x104F};
inline constexpr RecordType kAlRuns{0x1050};
inline constexpr RecordType kBrai{0x1051};
inline constexpr RecordType kSerFmt{0x105D};
inline constexpr RecordType kChart3dBarShape{0x105F};
inline constexpr RecordType kFbi{0x1060};
inline constexpr RecordType kBopPop{0x1061};
inline constexpr RecordType kAxcExt{0x1062};
inline constexpr RecordType kPlotGrowth{0x1064};
inline constexpr RecordType kSiIndex{0x1065};
inline constexpr RecordType kGelFrame{0x1066};
inline constexpr RecordType kFbi2{0x1068};

// Records that came after Excel 97 start with their type once more, and spare bytes.
inline constexpr size_t kFutureHeaderSize = 12;
// A position and a size that Excel works out anew, or keeps elsewhere.
inline constexpr size_t kBoxSize = 16;

// The numbers of the automatic colours of lines and texts, and of areas.
inline constexpr uint16_t kChartInk = 0x4D;
inline constexpr uint16_t kChartPaper = 0x4E;
// The background of a Text or a Tick.
inline constexpr uint16_t kTransparent = 1;

// In the place of a point's index.
inline constexpr uint16_t kWholeSeries = 0xFFFF;

// Frame, LineFormat, AreaFormat and MarkerFormat.
inline constexpr uint16_t kShadowedFrame = 4;
inline constexpr uint16_t kAutomaticFormat = 0x0001;
inline constexpr uint16_t kAxisOn = 0x0004;
// Of the chart area. In a series the same bit inverts the fill of negative values.
inline constexpr uint16_t kRoundedCorners = 0x0002;

// Pos.
inline constexpr uint16_t kRelativeToParent = 2;

// ShtProps.
inline constexpr uint16_t kVisibleCellsOnly = 0x0002;

// Brai.
enum class Role : uint8_t { kName, kValues, kCategories, kBubbleSizes };
enum class Origin : uint8_t { kGenerated, kLiteral, kCells };
inline constexpr uint16_t kOwnNumberFormat = 0x0001;

// DefaultText: the texts outside the plot area, and those within. Lower numbers are for the labels of a group.
inline constexpr uint16_t kOuterTexts = 2;
inline constexpr uint16_t kInnerTexts = 3;

// ObjectLink.
enum class TextOwner : uint16_t { kNothing, kChart, kValueAxis, kCategoryAxis, kPoint };

// Text.
inline constexpr uint16_t kAutomaticText = 0x0010;
inline constexpr uint16_t kGeneratedText = 0x0020;
inline constexpr uint16_t kDeletedText = 0x0040;

// Axis, AxisLine, Tick and ValueRange.
enum class AxisKind : uint16_t { kCategory, kValue, kSeries };
enum class AxisPart : uint16_t { kLine, kGridlines, kMinorGridlines, kWallsOrFloor };
inline constexpr uint16_t kAutomaticRotation = 0x0020;
inline constexpr uint16_t kAutomaticMinimum = 0x0001;
inline constexpr uint16_t kAutomaticMaximum = 0x0002;
inline constexpr uint16_t kAutomaticMajorUnit = 0x0004;
inline constexpr uint16_t kLogarithmic = 0x0020;

// Line and Area. A Bar has them one bit higher, above its own.
inline constexpr uint16_t kStacked = 0x0001;
inline constexpr uint16_t kPercent = 0x0002;
inline constexpr uint16_t kLyingBars = 0x0001;
// SerFmt.
inline constexpr uint16_t kSmoothLine = 0x0001;
// Chart3d.
inline constexpr uint16_t kClustered = 0x0002;

}  // namespace excel::xls::chart
