/*
 * Wraps OpenSSL for SHA-256 digests and Ed25519 signatures, with hexadecimal text outside and raw
 * bytes inside. Signing and checking both load their key through ParseKey, which turns away other
 * kinds of key. Sign throws when it cannot finish, while IsSignedBy answers false.
 */
#include "update/signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>

#include "platform/files.h"

namespace update {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using Signature = std::array<unsigned char, 64>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string ToHexadecimal(std::span<const unsigned char> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The byte 0xaf is 175: 175 / 16 is 10, an "a", and 175 % 16 is 15, an "f".
  for (const unsigned char byte : bytes) text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
  return text;
}

// Without this OpenSSL would ask for an encrypted key's passphrase on the terminal, and the window would hang.
int GiveNoPassphrase(char*, int, int, void*) { return -1; }

// Null unless the text holds an Ed25519 key of the kind that `read` expects.
Key ParseKey(const std::string& pem, decltype(&PEM_read_bio_PUBKEY) read) {
  // The BIO reads the string's own memory up to its null, so the string must outlive it.
  const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.c_str(), /*len=*/-1), BIO_free);
  Key key(read(input.get(), nullptr, GiveNoPassphrase, nullptr), EVP_PKEY_free);
  // The PEM readers accept other kinds as well, such as RSA.
  if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) key.reset();
  return key;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  if (!SHA256(Bytes(bytes), bytes.size(), digest.data())) throw std::runtime_error("SHA-256 값을 계산할 수 없습니다");
  return ToHexadecimal(digest);
}

std::string Sign(std::string_view message, const std::filesystem::path& private_key_file) {
  const Key key = ParseKey(platform::ReadFile(private_key_file), PEM_read_bio_PrivateKey);
  const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  Signature signature;
  size_t size = signature.size();
  // The digest type stays null because Ed25519 does its own hashing. It also takes the message in
  // one call, not in pieces.
  if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &size, Bytes(message), message.size()) != 1) {
    throw std::runtime_error("서명 키는 암호가 걸리지 않은 Ed25519 개인 키여야 합니다: " + private_key_file.string());
  }
  return ToHexadecimal(signature);
}

bool IsSignedBy(std::string_view message, const std::string& signature, const std::string& public_key) {
  // The PEM reader needs the frame lines that the bare Base64 line lacks.
  const Key key =
      ParseKey("-----BEGIN PUBLIC KEY-----\n" + public_key + "\n-----END PUBLIC KEY-----\n", PEM_read_bio_PUBKEY);
  const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  Signature bytes;
  size_t size = 0;
  // The conversion fails on more than 64 bytes or an odd count of digits. Results are compared
  // with 1 because OpenSSL may report an error as a negative number, which would count as true.
  return key && context && OPENSSL_hexstr2buf_ex(bytes.data(), bytes.size(), &size, signature.c_str(), '\0') == 1 &&
         EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), bytes.data(), size, Bytes(message), message.size()) == 1;
}

}  // namespace update
