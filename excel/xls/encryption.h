#pragma once

#include <string_view>

#include "excel/xls/record_writer.h"

namespace excel::xls {

// Decrypts the stream in place if a FILEPASS record protects it, by RC4, RC4 CryptoAPI or XOR. Excel's built-in
// password is tried beside the one given. Throws when neither fits.
void Decrypt(Bytes& stream, std::string_view password);

// The data of a FILEPASS record for RC4, with a new random salt.
Fields MakeFilePass(std::string_view password);
// Encrypts in place a stream that holds such a record.
void Encrypt(Bytes& stream, std::string_view password);

}  // namespace excel::xls
