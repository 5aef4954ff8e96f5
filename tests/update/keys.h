#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/files.h"

namespace test {

// Makes a private key file with the openssl program, as a maintainer does, and gives the value for PublicKey.
inline std::string MakeKey(const std::filesystem::path& file, const std::string& options = "-algorithm ed25519") {
  const std::string command = "key='" + file.string() + "'; openssl genpkey " + options +
                              " -out \"$key\" && openssl pkey -in \"$key\" -passin pass:word -pubout | sed -n 2p | "
                              "tr -d '\\n' > \"$key.public\"";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return ReadFile(file.string() + ".public");
}

}  // namespace test
