/*
 * Writes a generated file only if it is absent or still has the digest noted in the ledger when it
 * was last made, and then notes the new digest.
 */
#include "tools/make_practice_files/own_files.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

size_t DigestOf(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return std::hash<std::string>()(content.str());
}

}  // namespace

OwnFiles::OwnFiles(std::filesystem::path folder, std::filesystem::path ledger)
    : folder_(std::move(folder)), ledger_(std::move(ledger)) {
  std::ifstream in(ledger_);
  std::filesystem::path name;
  // Paths are written and read in quotes, so names with spaces survive. A missing ledger leaves
  // the map empty.
  for (size_t digest = 0; in >> name >> digest;) digests_[name] = digest;
}

void OwnFiles::Update(const std::filesystem::path& name,
                      const std::function<void(const std::filesystem::path&)>& write) {
  const std::filesystem::path file = folder_ / name;
  // An existing file without an entry is compared with a digest of 0, and so is normally kept.
  if (exists(file) && DigestOf(file) != digests_[name]) {
    std::cout << "Keeping " << name << ", which was changed by hand; delete it to have it made anew.\n";
    return;
  }
  create_directories(file.parent_path());
  write(file);
  digests_[name] = DigestOf(file);
  SaveLedger();
}

void OwnFiles::SaveLedger() const {
  std::ostringstream lines;
  for (const auto& [name, digest] : digests_) lines << name << ' ' << digest << '\n';
  WriteText(ledger_, lines.str());
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings out a failed write, which the destructor would pass over silently.
  if (!(out << text).flush()) throw std::runtime_error("cannot write " + file.string());
}
