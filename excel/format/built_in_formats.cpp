#include <algorithm>

#include "excel/format/number_format.h"

namespace excel::format {
namespace {

struct BuiltIn {
  int id;
  std::string_view code;
};

constexpr std::string_view kShortDate = R"(yyyy\-mm\-dd)";
constexpr std::string_view kMonthAndDay = R"(mm\-dd)";
constexpr std::string_view kHanjaDate = R"(yyyy"年"\ mm"月"\ dd"日")";

constexpr BuiltIn kBuiltIns[] = {
    {0, "General"},
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {5, R"("₩"#,##0;\-"₩"#,##0)"},
    {6, R"("₩"#,##0;[Red]\-"₩"#,##0)"},
    {7, R"("₩"#,##0.00;\-"₩"#,##0.00)"},
    {8, R"("₩"#,##0.00;[Red]\-"₩"#,##0.00)"},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {12, R"(#\ ?/?)"},
    {13, R"(#\ ??/??)"},
    {14, kShortDate},
    {15, R"(dd\-mmm\-yy)"},
    {16, R"(dd\-mmm)"},
    {17, R"(mmm\-yy)"},
    {18, R"(h:mm\ AM/PM)"},
    {19, R"(h:mm:ss\ AM/PM)"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, R"(yyyy\-mm\-dd\ h:mm)"},
    {23, R"(\$#,##0_);\(\$#,##0\))"},
    {24, R"(\$#,##0_);[Red]\(\$#,##0\))"},
    {25, R"(\$#,##0.00_);\(\$#,##0.00\))"},
    {26, R"(\$#,##0.00_);[Red]\(\$#,##0.00\))"},
    {27, kHanjaDate},
    {28, kMonthAndDay},
    {29, kMonthAndDay},
    {30, R"(mm\-dd\-yy)"},
    {31, R"(yyyy"년"\ mm"월"\ dd"일")"},
    {32, R"(h"시"\ mm"분")"},
    {33, R"(h"시"\ mm"분"\ ss"초")"},
    {34, kShortDate},
    {35, kShortDate},
    {36, kHanjaDate},
    {37, R"(#,##0;\-#,##0)"},
    {38, R"(#,##0;[Red]\-#,##0)"},
    {39, R"(#,##0.00;\-#,##0.00)"},
    {40, R"(#,##0.00;[Red]\-#,##0.00)"},
    {41, R"(_-* #,##0_-;\-* #,##0_-;_-* "-"_-;_-@_-)"},
    {42, R"(_-"₩"* #,##0_-;\-"₩"* #,##0_-;_-"₩"* "-"_-;_-@_-)"},
    {43, R"(_-* #,##0.00_-;\-* #,##0.00_-;_-* "-"??_-;_-@_-)"},
    {44, R"(_-"₩"* #,##0.00_-;\-"₩"* #,##0.00_-;_-"₩"* "-"??_-;_-@_-)"},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mm:ss.0"},
    {48, "##0.0E+0"},
    {49, "@"},
    {50, kHanjaDate},
    {51, kMonthAndDay},
    {52, kShortDate},
    {53, kShortDate},
    {54, kMonthAndDay},
    {55, kShortDate},
    {56, kShortDate},
    {57, kHanjaDate},
    {58, kMonthAndDay},
};

}  // namespace

std::optional<std::string_view> BuiltInFormat(int id) {
  const auto format = std::ranges::find(kBuiltIns, id, &BuiltIn::id);
  return format == std::end(kBuiltIns) ? std::nullopt : std::optional(format->code);
}

}  // namespace excel::format
