#pragma once

#include <filesystem>

#include "update/update_view.h"

namespace update {

// The click of Cmd_업그레이드파일생성: asks for a folder and writes the signed manifest of its files into it, dated
// today. Shows the completion or the reason of a failure, which leaves no manifest; throws nothing.
void BuildManifest(UpdateView& view, const std::filesystem::path& program_folder);

}  // namespace update
