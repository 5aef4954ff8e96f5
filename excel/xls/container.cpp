#include "excel/xls/container.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>

#include "excel/model/error.h"
#include "excel/model/text.h"
#include "excel/xls/memory_budget.h"
#include "excel/xls/record_writer.h"

namespace excel::xls {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kCompoundSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::string_view kZipSignature = "PK\x03\x04";
// Until Excel 4 a file was its bare records, and so starts with the BOF of its version.
constexpr std::array kOldSignatures = {"\x09\x00"sv, "\x09\x02"sv, "\x09\x04"sv};
constexpr std::string_view kBareRecordsSignature = "\x09\x08";
// What may come before the first tag of a web page: a byte order mark, blanks, and the zeros of UTF-16.
constexpr std::string_view kMarkupPadding = "\xEF\xBB\xBF\xFF\xFE \t\r\n\0"sv;

constexpr size_t kUsualSectorSize = 512;
constexpr char kStreamName[] = "Workbook";
// A shorter stream would go into the container's small sectors, where Excel never puts it.
constexpr size_t kMinStreamSize = 4096;
constexpr std::array<guint8, 16> kWorkbookClassId = {0x20, 0x08, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};

struct Unreference {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename Object>
using Owned = std::unique_ptr<Object, Unreference>;

[[noreturn]] void ThrowOtherFormat(const std::string& what) {
  throw Error(what + " Excel에서 \"Excel 97-2003 통합 문서\" 형식으로 다시 저장하십시오.");
}

constexpr char kTooNew[] = "Excel 2007 이후의 형식(.xlsx)으로 저장된 파일입니다.";

[[noreturn]] void ThrowTooNew() { ThrowOtherFormat(kTooNew); }

// The way back is given in the words that LibreOffice's menu and save dialog show.
[[noreturn]] void ThrowSavedByLibreOffice(const std::string& what) {
  throw Error(what +
              " LibreOffice Calc에서 파일(F) ▸ 다른 이름으로 저장(A)...을 고르고 \"Excel 97–2003 (.xls)\" 형식으로 "
              "다시 저장하십시오.");
}

[[noreturn]] void ThrowBrokenContainer() { ThrowDamaged("파일이 잘렸거나 내부 구조가 올바르지 않습니다"); }

// libgsf reports each flaw of a file on standard error; the caller gets one reason instead.
void SilenceLibraryWarnings() {
  static std::once_flag once;
  std::call_once(once, [] {
    const auto levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL);
    for (const char* domain : {"libgsf", "libgsf:msole", "libgsf:zip"}) {
      g_log_set_handler(
          domain, levels, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    }
  });
}

Bytes ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error == std::errc::no_such_file_or_directory) throw Error("파일을 찾을 수 없습니다: " + file.string());
  if (!error && size > kMaxFileSize) ThrowTooLarge();
  Bytes bytes(error ? 0 : size);
  std::ifstream in(file, std::ios::binary);
  if (error || !in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw Error("파일을 읽을 수 없습니다: " + file.string());
  }
  return bytes;
}

std::optional<int> FindChild(GsfInfile* folder, std::string_view name) {
  for (int i = 0, count = gsf_infile_num_children(folder); i < count; ++i) {
    const char* found = gsf_infile_name_by_index(folder, i);
    if (found && EqualsIgnoringCase(found, name)) return i;
  }
  return std::nullopt;
}

// Such a file begins with the entry "mimetype", stored as it is, which holds the document's media type.
bool IsOpenDocumentSpreadsheet(std::string_view zip) {
  constexpr size_t kHeaderSize = 30;
  constexpr std::string_view kName = "mimetype", kType = "application/vnd.oasis.opendocument.spreadsheet";
  if (!zip.starts_with(kZipSignature) || zip.size() < kHeaderSize) return false;
  // The local header of the first entry, a record of little-endian fields like any other.
  Record header(ByteView(reinterpret_cast<const uint8_t*>(zip.data()), kHeaderSize));
  header.Skip(8);  // Signature, version needed and flags.
  const uint16_t method = header.U16();
  header.Skip(8);  // Time, date and CRC.
  const uint32_t size = header.U32();
  header.Skip(4);  // The size unpacked, the same when stored.
  const size_t name_size = header.U16();
  const size_t data_at = kHeaderSize + name_size + header.U16();
  return method == 0 && zip.substr(kHeaderSize, name_size) == kName && data_at <= zip.size() &&
         zip.substr(data_at, size) == kType;
}

Owned<GsfInput> OpenChild(GsfInfile* folder, std::string_view name) {
  const std::optional<int> index = FindChild(folder, name);
  return Owned<GsfInput>(index ? gsf_infile_child_by_index(folder, *index) : nullptr);
}

// The program that saved a package names itself in the part "docProps/app.xml", as "LibreOffice/7.4.7.2$Linux..."
// or "Microsoft Excel". Only the part's beginning is read: the name stands near the top, and the part may be huge.
bool WasSavedByLibreOffice(GsfInfile* package) {
  constexpr gsf_off_t kMostRead = 64 * 1024;
  const Owned<GsfInput> folder = OpenChild(package, "docProps");
  if (!folder || !GSF_IS_INFILE(folder.get())) return false;
  const Owned<GsfInput> part = OpenChild(GSF_INFILE(folder.get()), "app.xml");
  if (!part) return false;
  std::string text(std::min(gsf_input_size(part.get()), kMostRead), '\0');
  if (!gsf_input_read(part.get(), text.size(), reinterpret_cast<guint8*>(text.data()))) return false;
  return text.find("<Application>LibreOffice") != std::string::npos;
}

// Its parts are listed in "[Content_Types].xml", and those of a workbook lie below "xl". Part names ignore case.
// Such a package is refused with the way back to an .xls file in the program that saved it.
void RefuseIfWorkbookPackage(std::string_view zip) {
  if (!zip.starts_with(kZipSignature)) return;
  SilenceLibraryWarnings();
  const Owned<GsfInput> input(
      gsf_input_memory_new(reinterpret_cast<const guint8*>(zip.data()), std::ssize(zip), false));
  const Owned<GsfInfile> root(gsf_infile_zip_new(input.get(), nullptr));
  if (!root || !FindChild(root.get(), "[Content_Types].xml") || !FindChild(root.get(), "xl")) return;
  if (WasSavedByLibreOffice(root.get())) ThrowSavedByLibreOffice(kTooNew);
  ThrowTooNew();
}

// Excel's own format since 2007 and OpenDocument are both ZIP archives; any other archive is no workbook either.
[[noreturn]] void RefuseOtherKind(std::string_view content) {
  if (content.empty()) throw Error("파일이 비어 있습니다.");
  if (IsOpenDocumentSpreadsheet(content)) {
    ThrowSavedByLibreOffice("OpenDocument 스프레드시트 형식(.ods)으로 저장된 파일입니다.");
  }
  RefuseIfWorkbookPackage(content);
  if (std::ranges::any_of(kOldSignatures, [&](auto start) { return content.starts_with(start); })) ThrowTooOld();
  content.remove_prefix(std::min(content.find_first_not_of(kMarkupPadding), content.size()));
  if (content.starts_with('<') || content.starts_with("MIME-Version")) {
    ThrowOtherFormat("웹 페이지(HTML)나 XML 형식으로 저장된 파일입니다.");
  }
  ThrowOtherFormat("Excel 통합 문서가 아닌 파일입니다.");
}

// libgsf reads the directory recursively and in quadratic time, so a huge one must not reach it.
void CheckDirectorySize(ByteView file) {
  constexpr size_t kSectorShiftAt = 0x1E, kDirectoryAt = 0x30, kMoreTablesAt = 0x44, kTablesAt = 0x4C;
  constexpr size_t kTablesInHeader = 109;
  constexpr size_t kMinSectorShift = 7, kMaxSectorShift = 12;
  constexpr uint32_t kFirstSpecialSector = 0xFFFFFFFA;
  constexpr size_t kMaxDirectorySize = 512 * 1024;

  const auto number_at = [&](size_t offset) {
    return offset + sizeof(uint32_t) <= file.size() ? Record(file.subspan(offset)).U32() : kFirstSpecialSector;
  };
  const size_t shift = Bits(number_at(kSectorShiftAt), 0, 16);
  if (shift < kMinSectorShift || shift > kMaxSectorShift) ThrowBrokenContainer();
  const size_t per_sector = (size_t{1} << shift) / sizeof(uint32_t);
  const auto entry = [&](size_t sector, size_t place) {
    return number_at(((sector + 1) << shift) + place * sizeof(uint32_t));
  };
  const auto table_sector = [&](size_t table) {
    if (table < kTablesInHeader) return number_at(kTablesAt + table * sizeof(uint32_t));
    uint32_t list = number_at(kMoreTablesAt);
    for (table -= kTablesInHeader; table >= per_sector - 1; table -= per_sector - 1) list = entry(list, per_sector - 1);
    return entry(list, table);
  };

  size_t sectors = 0;
  for (size_t sector = number_at(kDirectoryAt); sector < file.size() >> shift;) {
    if (++sectors << shift > kMaxDirectorySize) ThrowBrokenContainer();
    sector = entry(table_sector(sector / per_sector), sector % per_sector);
  }
}

Bytes ExtractStream(Bytes file) {
  // Some programs end the file within its last sector, which Excel accepts and libgsf does not.
  file.resize((file.size() + kUsualSectorSize - 1) / kUsualSectorSize * kUsualSectorSize);
  CheckDirectorySize(file);
  SilenceLibraryWarnings();
  const Owned<GsfInput> input(gsf_input_memory_new(file.data(), std::ssize(file), false));
  const Owned<GsfInfile> root(gsf_infile_msole_new(input.get(), nullptr));
  if (!root) ThrowBrokenContainer();

  // An .xlsx file with a password is a compound file too.
  if (FindChild(root.get(), "EncryptedPackage")) ThrowTooNew();
  std::optional<int> index = FindChild(root.get(), kStreamName);
  if (!index) index = FindChild(root.get(), "Book");
  if (!index) throw Error("파일에 통합 문서가 들어 있지 않습니다. 다른 프로그램의 문서이거나 손상된 파일입니다.");

  const Owned<GsfInput> child(gsf_infile_child_by_index(root.get(), *index));
  const gsf_off_t size = child ? gsf_input_size(child.get()) : 0;
  if (size <= 0 || size > std::ssize(file)) ThrowBrokenContainer();
  Bytes stream(size);
  if (!gsf_input_read(child.get(), stream.size(), stream.data())) ThrowBrokenContainer();
  return stream;
}

bool PackStream(ByteView stream, GsfOutput* sink) {
  const Owned<GsfOutfile> root(gsf_outfile_msole_new(sink));
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root.get()), kWorkbookClassId.data());
  const Owned<GsfOutput> child(gsf_outfile_new_child(root.get(), kStreamName, false));
  Fields padded;
  padded.Append(stream).Zeros(kMinStreamSize - std::min(stream.size(), kMinStreamSize));
  return gsf_output_write(child.get(), padded.size(), padded.bytes().data()) && gsf_output_close(child.get()) &&
         gsf_output_close(GSF_OUTPUT(root.get()));
}

}  // namespace

void ThrowTooOld() { ThrowOtherFormat("Excel 95 이전의 형식으로 저장된 파일입니다."); }

Bytes LoadWorkbookStream(const std::filesystem::path& file) {
  Bytes bytes = ReadFile(file);
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (content.starts_with(kCompoundSignature)) return ExtractStream(std::move(bytes));
  if (content.starts_with(kBareRecordsSignature)) return bytes;
  RefuseOtherKind(content);
}

void SaveWorkbookStream(ByteView stream, const std::filesystem::path& file) {
  const Owned<GsfOutput> memory(gsf_output_memory_new());
  if (PackStream(stream, memory.get())) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
              gsf_output_size(memory.get()));
    out.close();
    if (out) return;
  }
  throw Error("파일을 저장할 수 없습니다: " + file.string());
}

}  // namespace excel::xls
