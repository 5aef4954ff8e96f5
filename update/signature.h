#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace update {

// The SHA-256 digest in lower-case hexadecimal, as sha256sum prints it.
std::string Sha256(std::string_view bytes);

// The message's Ed25519 signature in hexadecimal. Throws std::runtime_error with a Korean reason when the PEM file
// cannot be read or holds no unencrypted Ed25519 private key.
std::string Sign(std::string_view message, const std::filesystem::path& private_key_file);

// Whether the key's owner signed the message. The key is the one Base64 line of its PEM file; a key or signature that
// is empty or malformed gives false.
bool IsSignedBy(std::string_view message, const std::string& signature, const std::string& public_key);

}  // namespace update
