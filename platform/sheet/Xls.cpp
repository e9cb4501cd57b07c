// The XLS format: a BIFF8 workbook stream ("Workbook") inside a compound document. Only what a
// data sheet needs is written: fonts, number formats and cell styles, the sheets with their column
// widths, number cells and text cells over a shared string table.
#include "platform/sheet/Workbook.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/text/Utf8.h"

namespace vorda::sheet {
namespace {

// Zero-based limits. Row and column are stored in 16 bits, so without the check in SheetStream row
// 65536 would wrap to row 0.
constexpr int kMaxRow = 65535;
constexpr int kMaxCol = 255;
// BIFF8 records hold at most this many bytes of data.
constexpr std::size_t kMaxRecordData = 8224;

// A growing buffer that stores integers lowest byte first whatever the machine's own order: 0x1234
// goes out as 34 12. Records, the file header, the directory and the allocation tables are built
// in it.
class Bytes {
public:
    void U8(std::uint8_t v) { data_.push_back(static_cast<char>(v)); }
    void U16(std::uint16_t v)
    {
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v & 0xFFFF));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void F64(double v)
    {
        // Copies the bit pattern of the double, not its value, so that it can be sent out as two
        // 32-bit halves, the low one first.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        U32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
        U32(static_cast<std::uint32_t>(bits >> 32));
    }
    void Append(const Bytes& other) { data_ += other.data_; }
    void Zeros(std::size_t n) { data_.append(n, '\0'); }
    // Overwrites four bytes already present and never grows the buffer, so at + 4 must not exceed
    // Size(). WorkbookStream uses it to fill in the sheet offsets left as zero.
    void PutU32At(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) data_[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    std::size_t Size() const { return data_.size(); }
    const std::string& Data() const { return data_; }

private:
    std::string data_;
};

std::u16string Utf16(std::string_view utf8)
{
    std::u16string out;
    for (char32_t c : text::CodePoints(utf8)) {
        if (c > 0xFFFF) {
            // Above 0xFFFF a character takes two units. U+1F600 leaves 0xF600; its upper bits give
            // 0xD83D and its lower ten bits 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// A BIFF8 unicode string: its length (1 or 2 bytes), the option flags and the characters, one
// byte each when they all fit (compressed), else two. Cut to `maxChars`.
void PutString(Bytes& out, std::string_view utf8, bool longLength, std::size_t maxChars)
{
    std::u16string chars = Utf16(utf8);
    const bool compressed = std::all_of(chars.begin(), chars.end(), [](char16_t c) { return c < 0x100; });
    maxChars = std::min(maxChars, compressed ? maxChars : maxChars / 2);
    if (chars.size() > maxChars) chars.resize(maxChars);
    if (longLength)
        out.U16(static_cast<std::uint16_t>(chars.size()));
    else
        out.U8(static_cast<std::uint8_t>(chars.size()));
    out.U8(compressed ? 0x00 : 0x01);
    for (char16_t c : chars) {
        if (compressed)
            out.U8(static_cast<std::uint8_t>(c));
        else
            out.U16(static_cast<std::uint16_t>(c));
    }
}

// The workbook stream as a run of records, each with a four-byte head (type, then data length) and
// its data. Record does not split: the caller keeps the data within kMaxRecordData, as Sst does by
// cutting its table into several records.
class Stream {
public:
    void Record(std::uint16_t type, const Bytes& data)
    {
        bytes_.U16(type);
        bytes_.U16(static_cast<std::uint16_t>(data.Size()));
        bytes_.Append(data);
    }
    std::size_t Size() const { return bytes_.Size(); }
    Bytes& Raw() { return bytes_; }

private:
    Bytes bytes_;
};

void Bof(Stream& s, std::uint16_t kind)
{
    Bytes b;
    b.U16(0x0600);
    b.U16(kind);
    b.U16(0x0DBB);
    b.U16(0x07CC);
    b.U32(0);
    b.U32(0x06);
    s.Record(0x0809, b);
}

void Eof(Stream& s)
{
    s.Record(0x000A, Bytes{});
}

// The number formats of the cells: built-in 0 (general), then ours from 164.
class Formats {
public:
    // Gives a code the same index each time. The size is read before the insertion, so the first
    // code gets 164 and the second 165. The list in order_ follows the same sequence, which lets
    // Globals number the formats by counting.
    std::uint16_t Index(const std::string& code)
    {
        if (code.empty()) return 0;
        auto [it, added] = codes_.emplace(code, static_cast<std::uint16_t>(164 + codes_.size()));
        if (added) order_.push_back(code);
        return it->second;
    }
    const std::vector<std::string>& InOrder() const { return order_; }

private:
    std::map<std::string, std::uint16_t> codes_;
    std::vector<std::string> order_;
};

void Xf(Stream& s, std::uint16_t format, bool style)
{
    Bytes b;
    b.U16(0);  // font
    b.U16(format);
    b.U16(style ? 0xFFF5 : 0x0001);
    b.U8(0x20);  // bottom-aligned
    b.U8(0);
    b.U8(0);
    b.U8(style ? 0x00 : (format != 0 ? 0x04 : 0x00));  // a cell style with its own number format
    b.U32(0);
    b.U32(0);
    b.U16(0x20C0);
    s.Record(0x00E0, b);
}

// The texts of the cells, each once, in the shared string table that LABELSST cells point into.
class SharedStrings {
public:
    // Counts each use but stores a text once: "A", "B", "A" return 0, 1, 0 with a total of 3 and
    // two entries. The table starts with both numbers, so this must be called once per text cell;
    // Find looks up without counting.
    std::uint32_t Index(const std::string& utf8)
    {
        ++total_;
        auto [it, added] = index_.emplace(utf8, static_cast<std::uint32_t>(order_.size()));
        if (added) order_.push_back(utf8);
        return it->second;
    }
    // The index of a text already added.
    std::uint32_t Find(const std::string& utf8) const { return index_.at(utf8); }
    std::uint32_t Total() const { return total_; }
    const std::vector<std::string>& InOrder() const { return order_; }

private:
    std::map<std::string, std::uint32_t> index_;
    std::vector<std::string> order_;
    std::uint32_t total_ = 0;
};

// A cell holds at most this many characters.
constexpr std::size_t kMaxCellChars = 32767;

// SST, continued in CONTINUE records when it outgrows one record. A string split between two
// records repeats its option flags at the start of the continuation.
void Sst(Stream& s, const SharedStrings& strings)
{
    // Pieces are collected first and written at the end, because a record's length precedes its
    // data.
    std::vector<Bytes> records(1);
    records[0].U32(strings.Total());
    records[0].U32(static_cast<std::uint32_t>(strings.InOrder().size()));
    for (const std::string& utf8 : strings.InOrder()) {
        std::u16string chars = Utf16(utf8);
        // Cut before choosing the width, so a wide character beyond the limit does not force two
        // bytes on the part that is kept.
        if (chars.size() > kMaxCellChars) chars.resize(kMaxCellChars);
        const bool compressed = std::all_of(chars.begin(), chars.end(), [](char16_t c) { return c < 0x100; });
        const std::size_t charBytes = compressed ? 1 : 2;
        const std::uint8_t flags = compressed ? 0x00 : 0x01;
        // The three bytes of length and flags and the first character must share a record. At 8220
        // bytes a one-byte character just fits (8224); at 8221 a new record starts.
        if (records.back().Size() + 3 + charBytes > kMaxRecordData) records.emplace_back();
        records.back().U16(static_cast<std::uint16_t>(chars.size()));
        records.back().U8(flags);
        for (std::size_t i = 0; i < chars.size();) {
            // Whole characters only: with two-byte characters and one byte left the room is 0, and
            // that byte stays unused rather than splitting a character. A first text of 9000
            // one-byte characters finds 8 bytes of counts and 3 of its own, puts 8213 characters
            // here and the other 787 in the next record.
            std::size_t room = (kMaxRecordData - records.back().Size()) / charBytes;
            if (room == 0) {
                records.emplace_back();
                records.back().U8(flags);
                // The repeated flags take one byte of the new record.
                room = (kMaxRecordData - 1) / charBytes;
            }
            const std::size_t end = std::min(chars.size(), i + room);
            for (; i < end; ++i) {
                if (compressed)
                    records.back().U8(static_cast<std::uint8_t>(chars[i]));
                else
                    records.back().U16(static_cast<std::uint16_t>(chars[i]));
            }
        }
    }
    // The first record carries the table's own type, the later ones that of a continuation.
    for (std::size_t r = 0; r < records.size(); ++r) s.Record(r == 0 ? 0x00FC : 0x003C, records[r]);
}

// Writes the part of the globals that comes before the sheet list. Fonts and XFs are referred to
// by position, so the order and number of these records must agree with Xf and CellXf.
// WorkbookStream adds the sheet list, the shared strings and the end record.
void Globals(Stream& s, const Formats& formats)
{
    Bof(s, 0x0005);
    {
        Bytes b;
        b.U16(1200);  // strings are UTF-16
        s.Record(0x0042, b);
    }
    {
        Bytes b;
        b.U16(0);
        b.U16(0);
        b.U16(0x4000);
        b.U16(0x2000);
        b.U16(0x0038);
        b.U16(0);
        b.U16(0);
        b.U16(1);
        b.U16(0x0258);
        s.Record(0x003D, b);
    }
    {
        Bytes b;
        b.U16(0);  // dates count from 1899-12-30
        s.Record(0x0022, b);
    }
    // Five fonts, the spreadsheet programs' minimum (index 4 is never referred to).
    for (int i = 0; i < 5; ++i) {
        Bytes b;
        b.U16(200);
        b.U16(0);
        b.U16(0x7FFF);
        b.U16(400);
        b.U16(0);
        b.U8(0);
        b.U8(0);
        b.U8(0);
        b.U8(0);
        PutString(b, "Arial", false, 255);
        s.Record(0x0031, b);
    }
    // Counts in step with Formats::Index, which gave out the numbers in this same order.
    std::uint16_t index = 164;
    for (const std::string& code : formats.InOrder()) {
        Bytes b;
        b.U16(index++);
        PutString(b, code, true, 255);
        s.Record(0x041E, b);
    }
    // Fifteen style XFs and the default cell XF, then one cell XF per number format.
    for (int i = 0; i < 15; ++i) Xf(s, 0, true);
    // Follows the fifteen style XFs 0 to 14 and so is XF 15, the one used by general cells, texts
    // and column records.
    Xf(s, 0, false);
    index = 164;
    // XF 16 takes format 164, XF 17 takes 165 and so on, the relation CellXf relies on.
    for (std::size_t i = 0; i < formats.InOrder().size(); ++i) Xf(s, index++, false);
    {
        Bytes b;
        b.U16(0x8000);  // the built-in style "Normal" on XF 0
        b.U8(0);
        b.U8(0xFF);
        s.Record(0x0293, b);
    }
}

// The XF of a cell: 15 for general, 16 + n for our n-th number format.
std::uint16_t CellXf(const Cell& cell, Formats& formats)
{
    // The third format, 166, gives 16 + 2 = XF 18. Texts ignore their format. The code must have
    // been gathered before Globals ran, or this would hand out an index with no XF behind it.
    const std::uint16_t format = cell.text ? 0 : formats.Index(cell.format);
    return format == 0 ? 15 : static_cast<std::uint16_t>(16 + (format - 164));
}

// Writes one sheet from its opening to its end record. The formats and texts of its cells must
// already be in the two tables, which WorkbookStream fills from the same sheets.
void SheetStream(Stream& s, const Worksheet& sheet, Formats& formats, const SharedStrings& strings, bool first)
{
    Bof(s, 0x0010);
    for (const auto& [col, width] : sheet.Widths()) {
        Bytes b;
        b.U16(static_cast<std::uint16_t>(col));
        b.U16(static_cast<std::uint16_t>(col));
        // Widths are stored in 1/256 of a character: 8.43 becomes 2158. Clamping at 255 keeps the
        // product at 65280, within 16 bits.
        b.U16(static_cast<std::uint16_t>(std::clamp(width, 0.0, 255.0) * 256));
        b.U16(15);
        b.U16(0);
        b.U16(0);
        s.Record(0x007D, b);
    }
    {
        // Starting at -1 makes an empty sheet come out as 0 rows and 0 columns. The stored bounds
        // are one past the last cell: a single cell at (4, 2) gives 5 and 3. The columns need the
        // full scan, since the map is sorted by row first.
        int lastRow = -1, lastCol = -1;
        for (const auto& entry : sheet.Cells()) {
            lastRow = std::max(lastRow, entry.first.first);
            lastCol = std::max(lastCol, entry.first.second);
        }
        Bytes b;
        b.U32(0);
        b.U32(static_cast<std::uint32_t>(lastRow + 1));
        b.U16(0);
        b.U16(static_cast<std::uint16_t>(lastCol + 1));
        b.U16(0);
        s.Record(0x0200, b);
    }
    for (const auto& [at, cell] : sheet.Cells()) {
        // Throwing midway leaves no partial file, as the whole stream is still in memory.
        if (at.first > kMaxRow || at.second > kMaxCol)
            throw SheetError("an XLS sheet holds 65536 rows of 256 columns; sheet \"" + sheet.Name() + "\" has more");
        Bytes b;
        b.U16(static_cast<std::uint16_t>(at.first));
        b.U16(static_cast<std::uint16_t>(at.second));
        b.U16(CellXf(cell, formats));
        if (cell.text) {
            // The cell holds only the index of its text. Find throws if the text was never
            // gathered.
            b.U32(strings.Find(cell.value));
            s.Record(0x00FD, b);
        } else {
            b.F64(cell.number);
            s.Record(0x0203, b);
        }
    }
    {
        Bytes b;
        b.U16(first ? 0x06B6 : 0x02B6);
        b.U16(0);
        b.U16(0);
        b.U16(0x40);
        b.U16(0);
        b.U16(0);
        b.U16(0);
        b.U32(0);
        s.Record(0x023E, b);
    }
    Eof(s);
}

void BoundSheet(Stream& s, const Worksheet& sheet, std::size_t& offsetAt)
{
    Bytes b;
    b.U32(0);  // the sheet's offset, known once the globals are written
    b.U16(0);
    PutString(b, sheet.Name(), false, 31);
    // The offset field is the first one in the data, just after the record's four-byte head. The
    // position is taken before the record is appended, while Size() is still its start.
    offsetAt = s.Size() + 4;
    s.Record(0x0085, b);
}

// Two passes over the cells: one gathers formats and texts, the other writes the sheets that point
// to them. Sheet offsets are unknown while the list is written, so each is patched in later.
std::string WorkbookStream(const std::vector<const Worksheet*>& sheets)
{
    // The formats and texts are gathered first: the globals list them before any sheet.
    Formats formats;
    SharedStrings strings;
    for (const Worksheet* sheet : sheets)
        for (const auto& entry : sheet->Cells()) {
            if (entry.second.text)
                strings.Index(entry.second.value);
            else
                formats.Index(entry.second.format);
        }
    Stream stream;
    Globals(stream, formats);
    std::vector<std::size_t> offsets(sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) BoundSheet(stream, *sheets[i], offsets[i]);
    Sst(stream, strings);
    Eof(stream);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Must come before SheetStream, while the stream's size is still the position where this
        // sheet's opening record will stand.
        stream.Raw().PutU32At(offsets[i], static_cast<std::uint32_t>(stream.Size()));
        SheetStream(stream, *sheets[i], formats, strings, i == 0);
    }
    return stream.Raw().Data();
}

// ---- The compound document: 512-byte sectors, the stream first, then its directory, the
// allocation table and, for large streams, the extra table of allocation sectors.

constexpr std::size_t kSector = 512;
constexpr std::uint32_t kFree = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD,
                        kDifatSector = 0xFFFFFFFC, kNoStream = 0xFFFFFFFF;
// Streams under this size would belong in the mini stream: the workbook is padded to it.
constexpr std::size_t kMiniStreamCutoff = 4096;

// Writes one directory entry of exactly 128 bytes, so that four fill a sector. The name may have
// at most 31 characters, leaving room for its closing zero.
void DirectoryEntry(Bytes& out, std::u16string_view name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                    std::uint32_t size)
{
    for (std::size_t i = 0; i < 32; ++i) out.U16(i < name.size() ? static_cast<std::uint16_t>(name[i]) : 0);
    // The length is in bytes and counts the closing zero: "Workbook" gives (8 + 1) * 2 = 18. An
    // unused entry has length 0.
    out.U16(name.empty() ? 0 : static_cast<std::uint16_t>((name.size() + 1) * 2));
    out.U8(type);
    out.U8(1);  // black
    out.U32(kNoStream);
    out.U32(kNoStream);
    out.U32(child);
    out.Zeros(16 + 4 + 8 + 8);
    out.U32(start);
    out.U32(size);
    out.U32(0);
}

// Wraps the stream into a complete file image. Sector numbers start after the header, so sector n
// lies at byte (n + 1) * 512, and the parts must be joined in the order in which they are numbered
// here.
std::string CompoundFile(std::string stream)
{
    // The directory records this size, while the data is filled up to whole sectors: 5000 bytes
    // stay 5000 there but occupy 10 sectors, 5120 bytes.
    const std::size_t size = std::max(stream.size(), kMiniStreamCutoff);
    stream.resize((size + kSector - 1) / kSector * kSector, '\0');
    const std::size_t streamSectors = stream.size() / kSector;
    // The allocation table must also cover its own sectors, so its size is found by repetition.
    // With 127 stream sectors, one table sector makes 129 in all, which needs two; two make 130,
    // still two, and the loop ends.
    std::size_t fatSectors = 1, difatSectors = 0;
    for (;;) {
        const std::size_t total = streamSectors + 1 + fatSectors + difatSectors;
        const std::size_t neededFat = (total + 127) / 128;
        // The header lists the first 109 table sectors and each extra sector 127 more: 110 to 236
        // need one extra sector, 237 needs two.
        const std::size_t neededDifat = neededFat > 109 ? (neededFat - 109 + 126) / 127 : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors) break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }
    const auto directorySector = static_cast<std::uint32_t>(streamSectors);
    const auto firstFat = directorySector + 1;
    const auto firstDifat = static_cast<std::uint32_t>(firstFat + fatSectors);

    // One entry per sector, naming the next in its chain. Entries past the end of the file stay
    // free.
    std::vector<std::uint32_t> fat(fatSectors * 128, kFree);
    for (std::size_t i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 == streamSectors ? kEndOfChain : static_cast<std::uint32_t>(i + 1);
    fat[directorySector] = kEndOfChain;
    // Table sectors are marked as such instead of being chained; they are found through the
    // header's list and the extra sectors.
    for (std::size_t i = 0; i < fatSectors; ++i) fat[firstFat + i] = kFatSector;
    for (std::size_t i = 0; i < difatSectors; ++i) fat[firstDifat + i] = kDifatSector;

    Bytes header;
    for (std::uint8_t b : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}) header.U8(b);
    header.Zeros(16);
    header.U16(0x003E);
    header.U16(0x0003);
    header.U16(0xFFFE);
    header.U16(9);
    header.U16(6);
    header.Zeros(6);
    header.U32(0);
    header.U32(static_cast<std::uint32_t>(fatSectors));
    header.U32(directorySector);
    header.U32(0);
    header.U32(static_cast<std::uint32_t>(kMiniStreamCutoff));
    header.U32(kEndOfChain);
    header.U32(0);
    header.U32(difatSectors ? firstDifat : kEndOfChain);
    header.U32(static_cast<std::uint32_t>(difatSectors));
    // The list always has 109 places, which brings the header to exactly 512 bytes.
    for (std::size_t i = 0; i < 109; ++i) header.U32(i < fatSectors ? static_cast<std::uint32_t>(firstFat + i) : kFree);

    Bytes directory;
    // Its child is entry 1, the workbook stream below. Having no mini stream, it starts at the
    // end-of-chain mark with size 0.
    DirectoryEntry(directory, u"Root Entry", 5, 1, kEndOfChain, 0);
    DirectoryEntry(directory, u"Workbook", 2, kNoStream, 0, static_cast<std::uint32_t>(size));
    // Two unused entries fill the directory's sector.
    DirectoryEntry(directory, u"", 0, kNoStream, 0, 0);
    DirectoryEntry(directory, u"", 0, kNoStream, 0, 0);

    Bytes tables;
    for (std::uint32_t entry : fat) tables.U32(entry);
    for (std::size_t d = 0; d < difatSectors; ++d) {
        for (std::size_t i = 0; i < 127; ++i) {
            // Continues where the header's list stops: the first extra sector starts at table
            // sector 109, the second at 236.
            const std::size_t fatIndex = 109 + d * 127 + i;
            tables.U32(fatIndex < fatSectors ? static_cast<std::uint32_t>(firstFat + fatIndex) : kFree);
        }
        // The last of the 128 values links to the next extra sector.
        tables.U32(d + 1 < difatSectors ? static_cast<std::uint32_t>(firstDifat + d + 1) : kEndOfChain);
    }
    return header.Data() + stream + directory.Data() + tables.Data();
}

}  // namespace

// Needs at least one sheet. The whole file is composed before it is opened, so a sheet that is too
// large fails without creating or emptying anything.
void WriteXls(const std::filesystem::path& file, const std::vector<const Worksheet*>& sheets)
{
    if (sheets.empty()) throw SheetError("a workbook needs a sheet");
    const std::string bytes = CompoundFile(WorkbookStream(sheets));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test after it catches a failed open, write or
    // flush alike.
    out.close();
    if (!out) throw SheetError("could not write " + file.string());
}

}  // namespace vorda::sheet
