/*
 * Keeps a constant table of worksheet and macro functions, with their numbers, names and limits on
 * arguments, and finds the entry that fits a call. Searches by name go through the table itself,
 * while searches by number use an index that is built from it at compile time. SignatureOf chooses
 * between the two and falls back on a catch-all entry, so it can return a reference where both
 * forms of FindSignature may return null. Nothing here changes at run time, so the functions can
 * be called in any order.
 */
#include "excel/formula/signatures.h"

#include <array>

#include "excel/model/text.h"

namespace excel::formula {
namespace {

using enum Kind;

// The upper limit for functions without a fixed number of arguments, such as SUM, which takes from
// 1 to kMany.
constexpr int kMany = kMaxArguments;
// Entries are filled by position, so this flag can only come after the parameter letters and the
// result. That is why RAND has to spell out "v" and kValue in front of it, while entries that do
// not set the flag can stop earlier.
constexpr bool kVolatile = true;
// Stands in for the number in the last group of the table. Those entries all carry this one value,
// so only their names tell them apart, and kByNumber has to leave them out.
constexpr uint16_t kByName = model::Call::kByName;
// One more than the highest number in the table, which is 379 for RTD. An entry numbered 380 or
// higher needs a larger count here; otherwise filling kByNumber would write past the array, which
// is an error at compile time.
constexpr size_t kNumberCount = 380;

// clang-format off
constexpr Signature kSignatures[] = {
    {0, "COUNT", 0, kMany, "r"}, {1, "IF", 2, 3, "or", kReference}, {2, "ISNA", 1, 1}, {3, "ISERROR", 1, 1},
    {4, "SUM", 1, kMany, "r"}, {5, "AVERAGE", 1, kMany, "r"}, {6, "MIN", 1, kMany, "r"}, {7, "MAX", 1, kMany, "r"},
    {8, "ROW", 0, 1, "r"}, {9, "COLUMN", 0, 1, "r"}, {10, "NA", 0, 0}, {11, "NPV", 2, kMany, "vr"},
    {12, "STDEV", 1, kMany, "r"}, {13, "DOLLAR", 1, 2}, {14, "FIXED", 1, 3}, {15, "SIN", 1, 1}, {16, "COS", 1, 1},
    {17, "TAN", 1, 1}, {18, "ATAN", 1, 1}, {19, "PI", 0, 0}, {20, "SQRT", 1, 1}, {21, "EXP", 1, 1}, {22, "LN", 1, 1},
    {23, "LOG10", 1, 1}, {24, "ABS", 1, 1}, {25, "INT", 1, 1}, {26, "SIGN", 1, 1}, {27, "ROUND", 2, 2},
    {28, "LOOKUP", 2, 3, "vx"}, {29, "INDEX", 2, 4, "xv", kReference}, {30, "REPT", 2, 2}, {31, "MID", 3, 3},
    {32, "LEN", 1, 1}, {33, "VALUE", 1, 1}, {34, "TRUE", 0, 0}, {35, "FALSE", 0, 0}, {36, "AND", 1, kMany, "r"},
    {37, "OR", 1, kMany, "r"}, {38, "NOT", 1, 1}, {39, "MOD", 2, 2}, {40, "DCOUNT", 3, 3, "r"}, {41, "DSUM", 3, 3, "r"},
    {42, "DAVERAGE", 3, 3, "r"}, {43, "DMIN", 3, 3, "r"}, {44, "DMAX", 3, 3, "r"}, {45, "DSTDEV", 3, 3, "r"},
    {46, "VAR", 1, kMany, "r"}, {47, "DVAR", 3, 3, "r"}, {48, "TEXT", 2, 2}, {49, "LINEST", 1, 4, "xxv", kArray},
    {50, "TREND", 1, 4, "xxxv", kArray}, {51, "LOGEST", 1, 4, "xxv", kArray}, {52, "GROWTH", 1, 4, "xxxv", kArray},
    {56, "PV", 3, 5}, {57, "FV", 3, 5}, {58, "NPER", 3, 5}, {59, "PMT", 3, 5}, {60, "RATE", 3, 6},
    {61, "MIRR", 3, 3, "xv"}, {62, "IRR", 1, 2, "xv"}, {63, "RAND", 0, 0, "v", kValue, kVolatile},
    {64, "MATCH", 2, 3, "vr"}, {65, "DATE", 3, 3}, {66, "TIME", 3, 3}, {67, "DAY", 1, 1}, {68, "MONTH", 1, 1},
    {69, "YEAR", 1, 1}, {70, "WEEKDAY", 1, 2}, {71, "HOUR", 1, 1}, {72, "MINUTE", 1, 1}, {73, "SECOND", 1, 1},
    {74, "NOW", 0, 0, "v", kValue, kVolatile}, {75, "AREAS", 1, 1, "r"}, {76, "ROWS", 1, 1, "x"},
    {77, "COLUMNS", 1, 1, "x"}, {78, "OFFSET", 3, 5, "rv", kReference, kVolatile}, {82, "SEARCH", 2, 3},
    {83, "TRANSPOSE", 1, 1, "o", kArray}, {86, "TYPE", 1, 1}, {97, "ATAN2", 2, 2}, {98, "ASIN", 1, 1},
    {99, "ACOS", 1, 1}, {100, "CHOOSE", 2, kMany, "or", kReference}, {101, "HLOOKUP", 3, 4, "vrrv"},
    {102, "VLOOKUP", 3, 4, "vrrv"}, {105, "ISREF", 1, 1, "r"}, {109, "LOG", 1, 2}, {111, "CHAR", 1, 1},
    {112, "LOWER", 1, 1}, {113, "UPPER", 1, 1}, {114, "PROPER", 1, 1}, {115, "LEFT", 1, 2}, {116, "RIGHT", 1, 2},
    {117, "EXACT", 2, 2}, {118, "TRIM", 1, 1}, {119, "REPLACE", 4, 4}, {120, "SUBSTITUTE", 3, 4}, {121, "CODE", 1, 1},
    {124, "FIND", 2, 3}, {125, "CELL", 1, 2, "vr", kValue, kVolatile}, {126, "ISERR", 1, 1}, {127, "ISTEXT", 1, 1},
    {128, "ISNUMBER", 1, 1}, {129, "ISBLANK", 1, 1}, {130, "T", 1, 1, "r"}, {131, "N", 1, 1, "r"},
    {140, "DATEVALUE", 1, 1}, {141, "TIMEVALUE", 1, 1}, {142, "SLN", 3, 3}, {143, "SYD", 4, 4}, {144, "DDB", 4, 5},
    {148, "INDIRECT", 1, 2, "v", kReference, kVolatile}, {162, "CLEAN", 1, 1}, {163, "MDETERM", 1, 1, "a"},
    {164, "MINVERSE", 1, 1, "a", kArray}, {165, "MMULT", 2, 2, "a", kArray}, {167, "IPMT", 4, 6}, {168, "PPMT", 4, 6},
    {169, "COUNTA", 0, kMany, "r"}, {183, "PRODUCT", 0, kMany, "r"}, {184, "FACT", 1, 1}, {189, "DPRODUCT", 3, 3, "r"},
    {190, "ISNONTEXT", 1, 1}, {193, "STDEVP", 1, kMany, "r"}, {194, "VARP", 1, kMany, "r"}, {195, "DSTDEVP", 3, 3, "r"},
    {196, "DVARP", 3, 3, "r"}, {197, "TRUNC", 1, 2}, {198, "ISLOGICAL", 1, 1}, {199, "DCOUNTA", 3, 3, "r"},
    {204, "USDOLLAR", 1, 2}, {205, "FINDB", 2, 3}, {206, "SEARCHB", 2, 3}, {207, "REPLACEB", 4, 4},
    {208, "LEFTB", 1, 2}, {209, "RIGHTB", 1, 2}, {210, "MIDB", 3, 3}, {211, "LENB", 1, 1}, {212, "ROUNDUP", 2, 2},
    {213, "ROUNDDOWN", 2, 2}, {214, "ASC", 1, 1}, {215, "DBCS", 1, 1}, {216, "RANK", 2, 3, "vrv"},
    {219, "ADDRESS", 2, 5}, {220, "DAYS360", 2, 3}, {221, "TODAY", 0, 0, "v", kValue, kVolatile}, {222, "VDB", 5, 7},
    {227, "MEDIAN", 1, kMany, "r"}, {228, "SUMPRODUCT", 1, kMany, "a"}, {229, "SINH", 1, 1}, {230, "COSH", 1, 1},
    {231, "TANH", 1, 1}, {232, "ASINH", 1, 1}, {233, "ACOSH", 1, 1}, {234, "ATANH", 1, 1}, {235, "DGET", 3, 3, "r"},
    {244, "INFO", 1, 1, "v", kValue, kVolatile}, {247, "DB", 4, 5}, {252, "FREQUENCY", 2, 2, "x", kArray},
    {261, "ERROR.TYPE", 1, 1}, {269, "AVEDEV", 1, kMany, "r"}, {270, "BETADIST", 3, 5}, {271, "GAMMALN", 1, 1},
    {272, "BETAINV", 3, 5}, {273, "BINOMDIST", 4, 4}, {274, "CHIDIST", 2, 2}, {275, "CHIINV", 2, 2},
    {276, "COMBIN", 2, 2}, {277, "CONFIDENCE", 3, 3}, {278, "CRITBINOM", 3, 3}, {279, "EVEN", 1, 1},
    {280, "EXPONDIST", 3, 3}, {281, "FDIST", 3, 3}, {282, "FINV", 3, 3}, {283, "FISHER", 1, 1},
    {284, "FISHERINV", 1, 1}, {285, "FLOOR", 2, 2}, {286, "GAMMADIST", 4, 4}, {287, "GAMMAINV", 3, 3},
    {288, "CEILING", 2, 2}, {289, "HYPGEOMDIST", 4, 4}, {290, "LOGNORMDIST", 3, 3}, {291, "LOGINV", 3, 3},
    {292, "NEGBINOMDIST", 3, 3}, {293, "NORMDIST", 4, 4}, {294, "NORMSDIST", 1, 1}, {295, "NORMINV", 3, 3},
    {296, "NORMSINV", 1, 1}, {297, "STANDARDIZE", 3, 3}, {298, "ODD", 1, 1}, {299, "PERMUT", 2, 2},
    {300, "POISSON", 3, 3}, {301, "TDIST", 3, 3}, {302, "WEIBULL", 4, 4}, {303, "SUMXMY2", 2, 2, "a"},
    {304, "SUMX2MY2", 2, 2, "a"}, {305, "SUMX2PY2", 2, 2, "a"}, {306, "CHITEST", 2, 2, "a"}, {307, "CORREL", 2, 2, "a"},
    {308, "COVAR", 2, 2, "a"}, {309, "FORECAST", 3, 3, "va"}, {310, "FTEST", 2, 2, "a"}, {311, "INTERCEPT", 2, 2, "a"},
    {312, "PEARSON", 2, 2, "a"}, {313, "RSQ", 2, 2, "a"}, {314, "STEYX", 2, 2, "a"}, {315, "SLOPE", 2, 2, "a"},
    {316, "TTEST", 4, 4, "aav"}, {317, "PROB", 3, 4, "aav"}, {318, "DEVSQ", 1, kMany, "r"},
    {319, "GEOMEAN", 1, kMany, "r"}, {320, "HARMEAN", 1, kMany, "r"}, {321, "SUMSQ", 0, kMany, "r"},
    {322, "KURT", 1, kMany, "r"}, {323, "SKEW", 1, kMany, "r"}, {324, "ZTEST", 2, 3, "rv"}, {325, "LARGE", 2, 2, "rv"},
    {326, "SMALL", 2, 2, "rv"}, {327, "QUARTILE", 2, 2, "rv"}, {328, "PERCENTILE", 2, 2, "rv"},
    {329, "PERCENTRANK", 2, 3, "rv"}, {330, "MODE", 1, kMany, "a"}, {331, "TRIMMEAN", 2, 2, "rv"}, {332, "TINV", 2, 2},
    {336, "CONCATENATE", 1, kMany}, {337, "POWER", 2, 2}, {342, "RADIANS", 1, 1}, {343, "DEGREES", 1, 1},
    {344, "SUBTOTAL", 2, kMany, "vr"}, {345, "SUMIF", 2, 3, "rvr"}, {346, "COUNTIF", 2, 2, "rv"},
    {347, "COUNTBLANK", 1, 1, "r"}, {350, "ISPMT", 4, 4}, {351, "DATEDIF", 3, 3}, {352, "DATESTRING", 1, 1},
    {353, "NUMBERSTRING", 2, 2}, {354, "ROMAN", 1, 2}, {358, "GETPIVOTDATA", 2, kMany, "rrv"}, {359, "HYPERLINK", 1, 2},
    {360, "PHONETIC", 1, 1, "r"}, {361, "AVERAGEA", 1, kMany, "r"}, {362, "MAXA", 1, kMany, "r"},
    {363, "MINA", 1, kMany, "r"}, {364, "STDEVPA", 1, kMany, "r"}, {365, "VARPA", 1, kMany, "r"},
    {366, "STDEVA", 1, kMany, "r"}, {367, "VARA", 1, kMany, "r"}, {368, "BAHTTEXT", 1, 1}, {369, "THAIDAYOFWEEK", 1, 1},
    {370, "THAIDIGIT", 1, 1}, {371, "THAIMONTHOFYEAR", 1, 1}, {372, "THAINUMSOUND", 1, 1}, {373, "THAINUMSTRING", 1, 1},
    {374, "THAISTRINGLENGTH", 1, 1}, {375, "ISTHAIDIGIT", 1, 1}, {376, "ROUNDBAHTDOWN", 1, 1},
    {377, "ROUNDBAHTUP", 1, 1}, {378, "THAIYEAR", 1, 1}, {379, "RTD", 3, kMany, "vvr", kArray},

    // Of macro sheets; defined names may call them too.
    {53, "GOTO", 1, 1}, {54, "HALT", 0, 1}, {55, "RETURN", 0, 1}, {79, "ABSREF", 2, 2}, {80, "RELREF", 2, 2},
    {81, "ARGUMENT", 0, 3}, {84, "ERROR", 0, 2}, {85, "STEP", 0, 0}, {87, "ECHO", 0, 1}, {88, "SET.NAME", 1, 2},
    {89, "CALLER", 0, 0}, {90, "DEREF", 1, 1}, {91, "WINDOWS", 0, 2}, {92, "SERIES", 4, 5}, {93, "DOCUMENTS", 0, 2},
    {94, "ACTIVE.CELL", 0, 0}, {95, "SELECTION", 0, 0}, {96, "RESULT", 0, 1}, {103, "LINKS", 0, 2},
    {104, "INPUT", 1, 7}, {106, "GET.FORMULA", 1, 1}, {107, "GET.NAME", 1, 2}, {108, "SET.VALUE", 2, 2},
    {110, "EXEC", 1, 4}, {122, "NAMES", 0, 3}, {123, "DIRECTORY", 0, 1}, {132, "FOPEN", 1, 2}, {133, "FCLOSE", 1, 1},
    {134, "FSIZE", 1, 1}, {135, "FREADLN", 1, 1}, {136, "FREAD", 2, 2}, {137, "FWRITELN", 2, 2}, {138, "FWRITE", 2, 2},
    {139, "FPOS", 1, 2}, {145, "GET.DEF", 1, 3}, {146, "REFTEXT", 1, 2}, {147, "TEXTREF", 1, 2},
    {149, "REGISTER", 1, kMany}, {150, "CALL", 1, kMany}, {151, "ADD.BAR", 0, 1}, {152, "ADD.MENU", 2, 4},
    {153, "ADD.COMMAND", 3, 5}, {154, "ENABLE.COMMAND", 4, 5}, {155, "CHECK.COMMAND", 4, 5},
    {156, "RENAME.COMMAND", 4, 5}, {157, "SHOW.BAR", 0, 1}, {158, "DELETE.MENU", 2, 3}, {159, "DELETE.COMMAND", 3, 4},
    {160, "GET.CHART.ITEM", 1, 3}, {161, "DIALOG.BOX", 1, 1}, {166, "FILES", 0, 2}, {170, "CANCEL.KEY", 0, 2},
    {171, "FOR", 3, 4}, {172, "WHILE", 1, 1}, {173, "BREAK", 0, 0}, {174, "NEXT", 0, 0}, {175, "INITIATE", 2, 2},
    {176, "REQUEST", 2, 2}, {177, "POKE", 3, 3}, {178, "EXECUTE", 2, 2}, {179, "TERMINATE", 1, 1},
    {180, "RESTART", 0, 1}, {181, "HELP", 0, 1}, {182, "GET.BAR", 0, 4}, {185, "GET.CELL", 1, 2},
    {186, "GET.WORKSPACE", 1, 1}, {187, "GET.WINDOW", 1, 2}, {188, "GET.DOCUMENT", 1, 2}, {191, "GET.NOTE", 0, 3},
    {192, "NOTE", 0, 4}, {200, "DELETE.BAR", 1, 1}, {201, "UNREGISTER", 1, 1}, {223, "ELSE", 0, 0},
    {224, "ELSE.IF", 1, 1}, {225, "END.IF", 0, 0}, {226, "FOR.CELL", 1, 3}, {236, "CREATE.OBJECT", 2, 11},
    {237, "VOLATILE", 0, 1}, {238, "LAST.ERROR", 0, 0}, {239, "CUSTOM.UNDO", 0, 2}, {240, "CUSTOM.REPEAT", 0, 3},
    {241, "FORMULA.CONVERT", 2, 5}, {242, "GET.LINK.INFO", 2, 4}, {243, "TEXT.BOX", 1, 4}, {245, "GROUP", 0, 0},
    {246, "GET.OBJECT", 1, 5}, {248, "PAUSE", 0, 1}, {251, "RESUME", 0, 1}, {253, "ADD.TOOLBAR", 1, 2},
    {254, "DELETE.TOOLBAR", 1, 1}, {256, "RESET.TOOLBAR", 1, 1}, {257, "EVALUATE", 1, 1}, {258, "GET.TOOLBAR", 1, 2},
    {259, "GET.TOOL", 1, 3}, {260, "SPELLING.CHECK", 1, 3}, {262, "APP.TITLE", 0, 1}, {263, "WINDOW.TITLE", 0, 1},
    {264, "SAVE.TOOLBAR", 0, 2}, {265, "ENABLE.TOOL", 3, 3}, {266, "PRESS.TOOL", 3, 3}, {267, "REGISTER.ID", 2, 3},
    {268, "GET.WORKBOOK", 1, 2}, {334, "MOVIE.COMMAND", 3, 4}, {335, "GET.MOVIE", 2, 3}, {338, "PIVOT.ADD.DATA", 2, 9},
    {339, "GET.PIVOT.TABLE", 1, 2}, {340, "GET.PIVOT.FIELD", 1, 3}, {341, "GET.PIVOT.ITEM", 1, 4},
    {348, "SCENARIO.GET", 1, 2}, {349, "OPTIONS.LISTS.GET", 1, 1}, {355, "OPEN.DIALOG", 0, 4},
    {356, "SAVE.DIALOG", 0, 5}, {357, "VIEW.GET", 1, 2},

    // Of those that go by name, the ones that can be evaluated.
    {kByName, "EDATE", 2, 2}, {kByName, "EOMONTH", 2, 2}, {kByName, "ISEVEN", 1, 1}, {kByName, "ISODD", 1, 1},
    {kByName, "QUOTIENT", 2, 2}, {kByName, "_xlfn.AVERAGEIF", 2, 3, "rvr"}, {kByName, "_xlfn.CONCAT", 1, kMany, "r"},
    {kByName, "_xlfn.DAYS", 2, 2}, {kByName, "_xlfn.IFERROR", 2, 2}, {kByName, "_xlfn.IFS", 2, kMany},
    {kByName, "_xlfn.RANK.EQ", 2, 3, "vrv"}, {kByName, "_xlfn.STDEV.P", 1, kMany, "r"},
    {kByName, "_xlfn.STDEV.S", 1, kMany, "r"}, {kByName, "_xlfn.VAR.P", 1, kMany, "r"},
    {kByName, "_xlfn.VAR.S", 1, kMany, "r"},
};
// clang-format on

constexpr Signature kDataTable = {model::Call::kDataTable, "TABLE", 2, 2, "r"};
// Answers for calls that fit no entry, such as a number from a gap in the table or a function name
// that is not listed. Only the parameters and the result are set. The number, the name and the
// limits on arguments are left at their defaults and tell nothing about the call at hand.
constexpr Signature kUnknown = {.parameters = "r", .result = kReference};

// Leads from a function's number to its entry. The slots start as null, and a number that no entry
// uses keeps that: slot 4 points to SUM, while slot 255 stays null. The index also frees the table
// from any order by number; GOTO with 53 stands after RTD with 379.
constexpr auto kByNumber = [] {
  std::array<const Signature*, kNumberCount> index{};
  // Must go by reference, because the index keeps the address of the entry itself. The address of
  // a copy would dangle as soon as the loop moved on.
  for (const Signature& signature : kSignatures) {
    // Without this check the entries that go by name would all be written to the same index.
    // Numbers in the table should be unique, as a second entry with the same number would silently
    // replace the first in its slot.
    if (signature.number != kByName) index[signature.number] = &signature;
  }
  return index;
}();

// The result is a view into the same characters, so it must not outlive the text that was passed
// in. The prefix has to match in letter case and is cut off only once; a name without it comes
// back whole.
std::string_view WithoutPrefix(std::string_view name) {
  return name.starts_with(kNewerFunctionPrefix) ? name.substr(kNewerFunctionPrefix.size()) : name;
}

}  // namespace

// The range is checked first because a uint16_t reaches 65535 while the index has 380 slots. So 4
// gives SUM, 255 gives the null of its empty slot, and 380 gives null without touching the array.
// kByName gives null as well, since no entry was stored under it.
const Signature* FindSignature(uint16_t number) { return number < kNumberCount ? kByNumber[number] : nullptr; }

// Accepts a name in any letter case, with or without the prefix of newer functions, and returns
// null if nothing fits. It compares text entry by entry, so it costs far more than the lookup by
// number.
const Signature* FindSignature(std::string_view name) {
  // The prefix is cut off here and from each entry's name below, so both spellings meet whichever
  // one the table holds. If the prefix is "_xlfn.", then "days" and "_xlfn.DAYS" both find the
  // entry for DAYS.
  name = WithoutPrefix(name);
  // Needs its own test, because this entry is kept outside kSignatures and the search below would
  // miss it.
  if (EqualsIgnoringCase(name, kDataTable.name)) return &kDataTable;
  // Stops at the first entry that fits. If two had the same name apart from the prefix, the later
  // one could not be reached by name.
  const auto* found = std::ranges::find_if(
      kSignatures, [&](const Signature& signature) { return EqualsIgnoringCase(WithoutPrefix(signature.name), name); });
  // For an array the search returns a plain pointer, and the end pointer when nothing fits. That
  // must become null, because callers such as SignatureOf test for null and would otherwise read
  // past the table.
  return found == std::end(kSignatures) ? nullptr : found;
}

// The result refers to one of the constants in this file, so it stays valid after the call is
// gone. To find out whether a function is known at all, use FindSignature; here an unknown one
// looks like any other entry.
const Signature& SignatureOf(const model::Call& call) {
  // Comes first because the index is built from kSignatures alone, which lacks the data table.
  if (call.function == kDataTable.number) return kDataTable;
  // A name on the call outranks its number. Functions that go by name share kByName, for which the
  // index holds nothing, so the number could not tell EDATE from ISODD.
  const Signature* signature = call.name ? FindSignature(call.name->text) : FindSignature(call.function);
  return signature ? *signature : kUnknown;
}

// A name on the call is used without any lookup, so a function missing from the table still keeps
// the name it came with, less the prefix. That view points into the call's own text and must not
// outlive it. Otherwise the name comes from the table, where number 4 gives SUM.
std::string_view FunctionName(const model::Call& call) {
  return call.name ? WithoutPrefix(call.name->text) : SignatureOf(call).name;
}

}  // namespace excel::formula
