#include "platform/settings.h"

// Compiled in here, without the wide-character half, for which the packaged library would load ICU.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <sstream>
#include <stdexcept>
#include <string_view>

#include "platform/files.h"

namespace platform {
namespace {

class IniFile : public CSimpleIniA {
 public:
  explicit IniFile(const std::string& text) : CSimpleIniA(/*a_bIsUtf8=*/true) {
    SetSpaces(false);
    SetQuotes(true);
    LoadData(text);
  }
};

// SimpleIni ties a comment to the entry below it, and so drops those that end the file.
std::string ClosingComments(const std::string& text) {
  std::string comments;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines >> std::ws, line);) {
    if (line.starts_with(';') || line.starts_with('#')) {
      comments += line + '\n';
    } else {
      comments.clear();
    }
  }
  return comments;
}

bool FitsOnOneLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

std::string Settings::Read(const std::string& section, const std::string& key, const std::string& default_value) const {
  return IniFile(ReadFileIfPresent(file_)).GetValue(section.c_str(), key.c_str(), default_value.c_str());
}

void Settings::Write(const std::string& section, const std::string& key, const std::string& value) {
  if (!FitsOnOneLine(section + key + value)) throw std::runtime_error("설정에는 줄바꿈을 쓸 수 없습니다: " + key);
  const std::string old_text = ReadFileIfPresent(file_);
  IniFile ini(old_text);
  if (ini.IsEmpty()) ini.Reset();  // Comments alone count as closing ones, and must not come back twice.
  ini.SetValue(section.c_str(), key.c_str(), value.c_str());
  std::string text;
  ini.Save(text);
  ReplaceFile(file_, text + ClosingComments(old_text), kOwnerOnly);
}

}  // namespace platform
