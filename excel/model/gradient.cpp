/*
 * Holds the colour stops of the preset gradients and hands them out by preset. The table is built
 * at the first call of StopsOf and then stays unchanged until the program ends, so callers share
 * one copy. Each list runs in rising order from position 0 to position 100.
 */
#include "excel/model/gradient.h"

#include <map>

#include "excel/model/error.h"

namespace excel::model {

// The reference points into the static table, so it stays good after the call and nothing is
// copied. Threads that make the first call at once wait until the table is built. Rows are found
// by key, so their order does not matter, but a new preset needs a row of its own or the call
// throws. Neighbouring stops may repeat a colour to hold it over a stretch: kFog has 0xD4DEFF at
// both 53 and 83.
const std::vector<GradientStop>& StopsOf(GradientPreset preset) {
  using enum GradientPreset;
  // clang-format off
  static const std::map<GradientPreset, std::vector<GradientStop>> kStops = {
      {kEarlySunset, {{0, 0x000082}, {30, 0x66008F}, {65, 0xBA0066}, {90, 0xFF0000}, {100, 0xFF8200}}},
      {kLateSunset,
       {{0, 0x000000}, {20, 0x000040}, {50, 0x400040}, {75, 0x8F0040}, {90, 0xF27300}, {100, 0xFFBF00}}},
      {kNightfall, {{0, 0x000000}, {40, 0x0A128C}, {70, 0x181CC7}, {88, 0x7005D4}, {100, 0x8C3D91}}},
      {kDaybreak, {{0, 0x5E9EFF}, {40, 0x85C2FF}, {70, 0xC4D6EB}, {100, 0xFFEBFA}}},
      {kHorizon,
       {{0, 0xDCEBF5}, {8, 0x83A7C3}, {13, 0x768FB9}, {21, 0x83A7C3}, {52, 0xFFFFFF}, {56, 0x9C6563},
        {58, 0x80302D}, {71, 0xC0524E}, {94, 0xEBDAD4}, {100, 0x55261C}}},
      {kDesert,
       {{0, 0xFC9FCB}, {13, 0xF8B049}, {21, 0xF8B049}, {63, 0xFEE7F2}, {67, 0xF952A0}, {69, 0xC50849},
        {82, 0xB43E85}, {100, 0xF8B049}}},
      {kOcean, {{0, 0x03D4A8}, {25, 0x21D6E0}, {75, 0x0087E6}, {100, 0x005CBF}}},
      {kCalmWater,
       {{0, 0xCCCCFF}, {18, 0x99CCFF}, {36, 0x9966FF}, {61, 0xCC99FF}, {82, 0x99CCFF}, {100, 0xCCCCFF}}},
      {kFire, {{0, 0xFFF200}, {45, 0xFF7A00}, {70, 0xFF0300}, {100, 0x4D0808}}},
      {kFog, {{0, 0x8488C4}, {53, 0xD4DEFF}, {83, 0xD4DEFF}, {100, 0x96AB94}}},
      {kMoss, {{0, 0xDDEBCF}, {50, 0x9CB86E}, {100, 0x156B13}}},
      {kPeacock,
       {{0, 0x3399FF}, {16, 0x00CCCC}, {47, 0x9999FF}, {60, 0x2E6792}, {71, 0x3333CC}, {81, 0x1170FF},
        {100, 0x006699}}},
      {kWheat,
       {{0, 0xFBEAC7}, {18, 0xFEE7F2}, {36, 0xFAC77D}, {61, 0xFBA97D}, {82, 0xFBD49C}, {100, 0xFEE7F2}}},
      {kParchment, {{0, 0xFFEFD1}, {65, 0xF0EBD5}, {100, 0xD1C39F}}},
      {kMahogany, {{0, 0xD6B19C}, {30, 0xD49E6C}, {70, 0xA65528}, {100, 0x663012}}},
      {kRainbow,
       {{0, 0xA603AB}, {21, 0x0819FB}, {35, 0x1A8D48}, {52, 0xFFFF00}, {73, 0xEE3F17}, {88, 0xE81766},
        {100, 0xA603AB}}},
      {kRainbowII, {{0, 0xFF3399}, {25, 0xFF6633}, {50, 0xFFFF00}, {75, 0x01A78F}, {100, 0x3366FF}}},
      {kGold,
       {{0, 0xE6DCAC}, {12, 0xE6D78A}, {30, 0xC7AC4C}, {45, 0xE6D78A}, {77, 0xC7AC4C}, {100, 0xE6DCAC}}},
      {kGoldII,
       {{0, 0xFBE4AE}, {13, 0xBD922A}, {21, 0xBD922A}, {63, 0xFBE4AE}, {67, 0xBD922A}, {69, 0x835E17},
        {82, 0xA28949}, {100, 0xFAE3B7}}},
      {kBrass,
       {{0, 0x825600}, {13, 0xFFA800}, {28, 0x825600}, {43, 0xFFA800}, {58, 0x825600}, {72, 0xFFA800},
        {87, 0x825600}, {100, 0xFFA800}}},
      {kChrome,
       {{0, 0xFFFFFF}, {16, 0x1F1F1F}, {18, 0xFFFFFF}, {42, 0x636363}, {53, 0xCFCFCF}, {66, 0xCFCFCF},
        {76, 0x1F1F1F}, {79, 0xFFFFFF}, {100, 0x7F7F7F}}},
      {kChromeII,
       {{0, 0xCBCBCB}, {13, 0x5F5F5F}, {21, 0x5F5F5F}, {63, 0xFFFFFF}, {67, 0xB2B2B2}, {69, 0x292929},
        {82, 0x777777}, {100, 0xEAEAEA}}},
      {kSilver,
       {{0, 0xFFFFFF}, {7, 0xE6E6E6}, {32, 0x7D8496}, {47, 0xE6E6E6}, {85, 0x7D8496}, {100, 0xE6E6E6}}},
      {kSapphire,
       {{0, 0x000082}, {13, 0x0047FF}, {28, 0x000082}, {43, 0x0047FF}, {58, 0x000082}, {72, 0x0047FF},
        {87, 0x000082}, {100, 0x0047FF}}},
  };
  // clang-format on
  const auto found = kStops.find(preset);
  // A preset without a row in the table ends here. Looking it up with find instead of at gives the
  // caller an Error with a text for the user, not a std::out_of_range.
  if (found == kStops.end()) throw Error("기본 설정 그라데이션이 아닙니다");
  return found->second;
}

}  // namespace excel::model
