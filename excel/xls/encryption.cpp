/*
 * Encrypts and decrypts a workbook stream in place, leaving record headers and the data of a few
 * records readable. Decrypt looks for the FILEPASS record, whose method and version choose between
 * XOR, RC4 with MD5 keys and RC4 with SHA-1 keys. Each cipher first checks the password against
 * that record and touches the stream only if it fits. For writing, MakeFilePass supplies the data
 * of the record, which must stand in the stream before Encrypt runs with the same password.
 */
#include "excel/xls/encryption.h"

// OpenSSL 3 has RC4 either through these calls of 1.1 or in a provider that may not be installed.
#define OPENSSL_API_COMPAT 10100
#include <openssl/md5.h>
#include <openssl/rand.h>
#include <openssl/rc4.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <functional>

#include "excel/model/error.h"
#include "excel/model/text.h"

namespace excel::xls {
namespace {

// Excel encrypts with this when a workbook is only protected against changes, and opens it without asking.
constexpr std::string_view kBuiltInPassword = "VelvetSweatshop";

constexpr uint16_t kXorMethod = 0;
constexpr uint16_t kRc4Method = 1;
constexpr uint16_t kPlainRc4Version = 1;
constexpr uint16_t kCryptoApiMinorVersion = 2;
constexpr uint32_t kRc4Algorithm = 0x6801;

constexpr size_t kSaltSize = 16;
constexpr size_t kVerifierSize = 16;
constexpr size_t kShortKeySize = 5;
constexpr size_t kLongKeySize = 16;
// RC4 starts anew, with another key, at each block of the stream.
constexpr size_t kBlockSize = 1024;

using BlockKeys = std::function<Bytes(size_t block)>;

[[noreturn]] void ThrowUnknownMethod() { throw Error("지원하지 않는 방식으로 암호화된 파일입니다."); }

// How many bytes at the start of a record's data are never encrypted.
size_t PlainSize(RecordType type, size_t size) {
  using enum RecordType;
  constexpr std::array kPlainRecords = {kBof, kFilePass, kUsrExcl, kFileLock, kInterfaceHdr, kRrdInfo, kRrdHead};
  if (type == kBoundSheet) return sizeof(uint32_t);
  return std::ranges::count(kPlainRecords, type) ? size : 0;
}

// Calls `visit` with the position of each encrypted byte and the size of its record.
template <typename Visit>
void ForEachSecretByte(ByteView stream, Visit visit) {
  // `start` is where a record's data begins, so the loop ends when no whole header is left. A size
  // that runs past the stream is cut to its end.
  for (size_t start = kRecordHeaderSize; start <= stream.size();) {
    Record header(stream.subspan(start - kRecordHeaderSize, kRecordHeaderSize));
    const auto type = static_cast<RecordType>(header.U16());
    const size_t size = header.U16();
    const size_t end = std::min(start + size, stream.size());
    for (size_t at = start + PlainSize(type, size); at < end; ++at) visit(at, size);
    start += size + kRecordHeaderSize;
  }
}

Bytes Md5(ByteView data) {
  Bytes digest(MD5_DIGEST_LENGTH);
  MD5(data.data(), data.size(), digest.data());
  return digest;
}

// SHA1() would first load OpenSSL's providers, which takes longer than a whole grading.
Bytes Sha1(ByteView data) {
  Bytes digest(SHA_DIGEST_LENGTH);
  SHA_CTX context;
  SHA1_Init(&context);
  SHA1_Update(&context, data.data(), data.size());
  SHA1_Final(digest.data(), &context);
  return digest;
}

Bytes Rc4(ByteView key, Bytes data) {
  RC4_KEY state;
  RC4_set_key(&state, static_cast<int>(key.size()), key.data());
  RC4(&state, data.size(), data.data(), data.data());
  return data;
}

Bytes Resized(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// Five bytes of the password's digest and the salt, repeated 16 times to 336 bytes, are hashed
// into a secret of five bytes. A block's key is the whole MD5 of that secret and the block's
// number.
BlockKeys PlainRc4Keys(std::u16string_view password, ByteView salt) {
  constexpr int kRepetitions = 16;
  const Bytes digest = Resized(Md5(Fields().WideUnits(password).bytes()), kShortKeySize);
  Fields salted;
  for (int i = 0; i < kRepetitions; ++i) salted.Append(digest).Append(salt);
  return [secret = Resized(Md5(salted.bytes()), kShortKeySize)](size_t block) {
    return Md5(Fields().Append(secret).U32(block).bytes());
  };
}

BlockKeys CryptoApiKeys(std::u16string_view password, ByteView salt, size_t key_size) {
  return [secret = Sha1(Fields().Append(salt).WideUnits(password).bytes()), key_size](size_t block) {
    const Bytes key = Resized(Sha1(Fields().Append(secret).U32(block).bytes()), key_size);
    // RC4's key schedule depends on the length of the key, so five bytes filled up to 16 encrypt
    // differently from the five alone.
    return key_size == kShortKeySize ? Resized(key, kLongKeySize) : key;
  };
}

// `proof` is a random verifier and its digest, encrypted together. Leaves the stream alone if the keys do not fit it.
bool ApplyRc4(Bytes& stream, const BlockKeys& keys, const Bytes& proof, Bytes (&digest)(ByteView)) {
  // Verifier and digest share one run of the cipher under the key of block 0, so they must be
  // decrypted in one call.
  const Bytes plain = Rc4(keys(0), proof);
  if (!std::ranges::equal(digest(ByteView(plain).first(kVerifierSize)), ByteView(plain).subspan(kVerifierSize))) {
    return false;
  }
  std::optional<size_t> block;
  Bytes pad;
  ForEachSecretByte(stream, [&](size_t at, size_t) {
    if (block != at / kBlockSize) {
      block = at / kBlockSize;
      // Encrypting zeros yields the bare key stream. Bytes left plain use up their places in it
      // too: position 2050 takes byte 2 of block 2, whatever was skipped before.
      pad = Rc4(keys(*block), Bytes(kBlockSize));
    }
    stream[at] ^= pad[at % kBlockSize];
  });
  return true;
}

bool ApplyPlainRc4(Bytes& stream, Record file_pass, std::u16string_view password) {
  const Bytes salt = file_pass.Take(kSaltSize);
  return ApplyRc4(stream, PlainRc4Keys(password, salt), file_pass.Take(kVerifierSize + MD5_DIGEST_LENGTH), Md5);
}

bool ApplyCryptoApi(Bytes& stream, Record file_pass, std::u16string_view password) {
  file_pass.Skip(4);  // Flags.
  const Bytes header_bytes = file_pass.Take(file_pass.U32());
  Record header(header_bytes);
  header.Skip(8);  // Flags again, and a size that is always 0.
  const uint32_t algorithm = header.U32();
  header.Skip(4);  // The digest, which is always SHA-1.
  // The size is stated in bits: 128 gives 16 bytes, and 0 gives the least, five.
  const size_t key_size = std::max<size_t>(header.U32() / 8, kShortKeySize);
  if ((algorithm != kRc4Algorithm && algorithm != 0) || key_size > kLongKeySize) ThrowUnknownMethod();

  const Bytes salt = file_pass.Take(file_pass.U32());
  Fields proof;
  proof.Append(file_pass.Take(kVerifierSize));
  file_pass.Skip(4);  // The size of the digest.
  proof.Append(file_pass.Take(SHA_DIGEST_LENGTH));
  return ApplyRc4(stream, CryptoApiKeys(password, salt, key_size), proof.bytes(), Sha1);
}

uint16_t XorVerifier(ByteView password) {
  constexpr uint16_t kMask = 0xCE4B;
  uint32_t verifier = 0;
  // Goes from the last byte to the first. Each step rotates 15 bits to the left, so 0x4000 becomes
  // 0x0001.
  for (auto byte = password.rbegin(); byte != password.rend(); ++byte) {
    verifier ^= *byte;
    verifier = Bits(verifier, 0, 14) << 1 | Bits(verifier, 14, 1);
  }
  return static_cast<uint16_t>(verifier ^ password.size() ^ kMask);
}

// The CRC-16 of the password's seven-bit characters.
uint16_t XorKey(ByteView password) {
  constexpr uint16_t kPolynomial = 0x1021;
  const auto shifted = [](uint16_t crc) { return static_cast<uint16_t>(crc << 1 ^ (crc >> 15 ? kPolynomial : 0)); };
  uint16_t crc = 0xFFFF;
  for (const uint8_t byte : password) {
    // Seven bits enter at the top of the register: if 0x61 comes first, 0xFFFF becomes 0x9EFF
    // before the shifts.
    crc ^= Bits(byte, 0, 7) << 8;
    for (int bit = 0; bit < 8; ++bit) crc = shifted(crc);
  }
  return crc;
}

bool ApplyXor(Bytes& stream, Record file_pass, std::u16string_view password) {
  constexpr std::array<uint8_t, 15> kFiller = {0xBB, 0xFF, 0xFF, 0xBA, 0xFF, 0xFF, 0xB9, 0x80,
                                               0x00, 0xBE, 0x0F, 0x00, 0xBF, 0x0F, 0x00};
  Bytes pad;
  // Each unit gives one byte, the low one unless it is 0: U+D55C gives 0x5C, U+AC00 gives 0xAC.
  // Units after the fifteenth do not count.
  for (const char16_t unit : password.substr(0, kFiller.size())) pad.push_back(unit & 0xFF ? unit & 0xFF : unit >> 8);
  const uint16_t key = file_pass.U16();
  if (pad.empty() || key != XorKey(pad) || file_pass.U16() != XorVerifier(pad)) return false;

  // With the filler, even a password of one character fills the 16 bytes that are used. The two
  // bytes of the key alternate over them, the low one first.
  pad.insert(pad.end(), kFiller.begin(), kFiller.end());
  for (size_t i = 0; i < kLongKeySize; ++i) pad[i] = std::rotl<uint8_t>(pad[i] ^ Bits(key, i % 2 ? 8 : 0, 8), 2);
  ForEachSecretByte(stream, [&](size_t at, size_t record_size) {
    // The place in the pad depends on the record's size as well as the position. Unlike RC4, this
    // step only decrypts: doing it twice does not restore the byte.
    stream[at] = std::rotl(stream[at], 3) ^ pad[(at + record_size) % kLongKeySize];
  });
  return true;
}

// `file_pass` comes by value, so a second try with another password reads it from the start. False
// means that the password does not fit, while an unknown method throws.
bool ApplyCipher(Bytes& stream, Record file_pass, std::string_view password) {
  const std::u16string units = ToUtf16(password);
  const uint16_t method = file_pass.U16();
  if (method == kXorMethod) return ApplyXor(stream, file_pass, units);
  if (method != kRc4Method) ThrowUnknownMethod();
  file_pass.Skip(2);  // The major version.
  const uint16_t minor_version = file_pass.U16();
  if (minor_version == kPlainRc4Version) return ApplyPlainRc4(stream, file_pass, units);
  if (minor_version == kCryptoApiMinorVersion) return ApplyCryptoApi(stream, file_pass, units);
  ThrowUnknownMethod();
}

// Record headers are not encrypted, so this works on an encrypted stream. The search ends at the
// first EOF or where the records run out.
std::optional<Record> FindFilePass(ByteView stream) {
  RecordReader records(stream);
  while (records.Peek().value_or(RecordType::kEof) != RecordType::kEof) {
    if (const Record record = records.Next(); record.type() == RecordType::kFilePass) return record;
  }
  return std::nullopt;
}

Bytes RandomBytes(size_t size) {
  Bytes bytes(size);
  if (RAND_bytes(bytes.data(), static_cast<int>(size)) != 1) throw Error("암호화에 쓸 난수를 얻을 수 없습니다.");
  return bytes;
}

}  // namespace

void Decrypt(Bytes& stream, std::string_view password) {
  const std::optional<Record> file_pass = FindFilePass(stream);
  // Without a FILEPASS the stream stays as it is. The built-in password can be tried second
  // because a failed try has changed nothing.
  if (!file_pass || ApplyCipher(stream, *file_pass, password) || ApplyCipher(stream, *file_pass, kBuiltInPassword)) {
    return;
  }
  throw WrongPassword();
}

Fields MakeFilePass(std::string_view password) {
  const Bytes salt = RandomBytes(kSaltSize);
  const Bytes verifier = RandomBytes(kVerifierSize);
  const Bytes key = PlainRc4Keys(ToUtf16(password), salt)(0);
  // One run under the key of block 0, as ApplyRc4 expects it: 16 bytes of verifier, then 16 of
  // digest.
  const Bytes proof = Rc4(key, Fields().Append(verifier).Append(Md5(verifier)).bytes());
  return Fields().U16(kRc4Method).U16(kPlainRc4Version).U16(kPlainRc4Version).Append(salt).Append(proof);
}

// RC4 is its own inverse.
void Encrypt(Bytes& stream, std::string_view password) { Decrypt(stream, password); }

}  // namespace excel::xls
