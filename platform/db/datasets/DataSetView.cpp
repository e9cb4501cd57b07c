/*
 * Decides which records a dataset shows and in what order, and finds records by value. RebuildView
 * is the centre: it walks order_, keeps the records that Passes accepts, sorts them and puts the
 * cursor back on a bookmarked record. Changing the index fields or the filter settles any open
 * edit and then rebuilds. Locate and Lookup walk the resulting view_ with Matches, so they find
 * only records that are shown. The filter and calculation handlers run with activeRow_ and state_
 * set for the call, which makes the fields read the row being worked on.
 */
#include "platform/db/datasets/DataSet.h"

#include "platform/base/ScopedValue.h"
#include "platform/db/DbError.h"

#include <algorithm>

// A dataset's view of its rows (the order of the index fields, the filter, the calculated fields)
// and the searches that walk it.
namespace vorda::db {
namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Lower case for comparisons without regard to case: ASCII letters and the accented capitals
// of Latin-1 (U+00C0..U+00DE but U+00D7), which Portuguese text uses.
std::string FoldCase(std::string_view s)
{
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // In UTF-8 these letters are 0xC3 and a second byte, and the small letter's second
            // byte is 0x20 higher: C3 89 becomes C3 A9. Byte 0x97 is the multiplication sign,
            // which has no small form. The length never changes.
            const auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

// The parts are views into the names given, whose text must outlive them. Blank parts are dropped,
// so " Name ; ;Date:desc" gives "Name" and "Date:desc".
std::vector<std::string_view> SplitNames(std::string_view names)
{
    std::vector<std::string_view> parts;
    while (!names.empty()) {
        const auto semi = names.find(';');
        std::string_view part = names.substr(0, semi);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) parts.push_back(part);
        if (semi == std::string_view::npos) break;
        names.remove_prefix(semi + 1);
    }
    return parts;
}

}  // namespace

// --- view: order and filter ---------------------------------------------------------------

bool DataSet::Passes(std::size_t record)
{
    const RecordInfo& info = records_[record];
    // Tested ahead of the filter, so a handler is not asked about deleted records and cannot bring
    // them back.
    if (info.discarded || info.status == UpdateStatus::Deleted) return false;
    if (!filtered_ || !OnFilterRecord) return true;
    ScopedValue<const Variant*> row(activeRow_, Cells(record));
    ScopedValue<DataSetState> state(state_, DataSetState::Filter);
    return OnFilterRecord(*this);
}

void DataSet::Sort()
{
    if (indexFieldNames_.empty()) return;
    struct Key {
        std::size_t field;
        bool descending;
    };
    std::vector<Key> keys;
    for (std::string_view part : SplitNames(indexFieldNames_)) {
        bool descending = false;
        if (const auto colon = part.find(':'); colon != std::string_view::npos) {
            // Only the first letter after the colon counts, in either case: "Total:desc" and
            // "Total:D" sort downwards, while "Total" and "Total:" sort upwards.
            descending = LowerAscii(part.substr(colon + 1).empty() ? 'a' : part[colon + 1]) == 'd';
            part = part.substr(0, colon);
        }
        keys.push_back({FieldByName(part).index_, descending});
    }
    // Being stable, the sort leaves records with equal keys in their natural order, which is how
    // RebuildView lists them.
    std::stable_sort(view_.begin(), view_.end(), [&](std::size_t a, std::size_t b) {
        for (const Key& key : keys) {
            const int c = cells_.Row(a)[key.field].Compare(cells_.Row(b)[key.field]);
            // Descending order tests c > 0 and does not negate the ascending test, since the sort
            // needs equal values to come before each other in neither direction.
            if (c != 0) return key.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

void DataSet::RebuildView(Bookmark keep)
{
    const int previous = cursor_;
    // Starting again from order_ is what brings the natural order and the hidden records back when
    // the sort or the filter is taken off.
    view_.clear();
    for (std::size_t record : order_)
        if (Passes(record)) view_.push_back(record);
    Sort();
    ViewChanged();
    // If the kept record is no longer shown, the cursor stays near its old position: at 4 in a
    // view cut to three rows it becomes 2, and from -1 it becomes 0.
    if (const int position = PositionOf(keep); position >= 0)
        cursor_ = position;
    else
        cursor_ = view_.empty() ? -1 : std::clamp(previous, 0, static_cast<int>(view_.size()) - 1);
    Resync();
}

void DataSet::SetIndexFieldNames(std::string names)
{
    if (Active() && !names.empty()) CheckBidirectional();
    indexFieldNames_ = std::move(names);
    if (!Active()) return;
    CheckBrowseMode();
    // The bookmark is taken after CheckBrowseMode, because posting an insert moves the cursor to
    // the new record.
    RebuildView(GetBookmark());
    NotifyDataChanged(nullptr);
}

void DataSet::SetFiltered(bool filtered)
{
    if (filtered_ == filtered) return;
    if (Active() && filtered) CheckBidirectional();
    filtered_ = filtered;
    if (!Active()) return;
    CheckBrowseMode();
    RebuildView(GetBookmark());
    bof_ = true;
    eof_ = view_.empty();
    NotifyDataChanged(nullptr);
}

void DataSet::CalculateFields(Variant* row)
{
    if (!OnCalcFields ||
        std::none_of(fields_.begin(), fields_.end(), [](const auto& f) { return f->kind_ == FieldKind::Calculated; }))
        return;
    // Emptied first, so that a field the handler leaves unset does not keep the result of an
    // earlier run.
    for (const auto& field : fields_)
        if (field->kind_ == FieldKind::Calculated) row[field->index_] = Variant();
    ScopedValue<const Variant*> read(activeRow_, row);
    ScopedValue<Variant*> write(calcRow_, row);
    ScopedValue<DataSetState> state(state_, DataSetState::CalcFields);
    OnCalcFields(*this);
}

void DataSet::CalculateAll()
{
    // Goes through all the records and not just view_, as the filter and the sort may depend on
    // calculated values.
    for (std::size_t record = 0; record < records_.size(); ++record) CalculateFields(Cells(record));
}

// --- searching ----------------------------------------------------------------------------

std::vector<std::size_t> DataSet::KeyFieldIndexes(std::string_view names) const
{
    std::vector<std::size_t> indexes;
    for (std::string_view name : SplitNames(names)) indexes.push_back(FieldByName(name).index_);
    return indexes;
}

bool DataSet::Matches(const Variant* row, const std::vector<std::size_t>& fields, const std::vector<Variant>& values,
                      LocateOption options) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Variant& cell = row[fields[i]];
        const Variant& key = values[i];
        // A null matches only a null, whatever the options.
        if (key.IsNull() || cell.IsNull()) {
            if (key.IsNull() != cell.IsNull()) return false;
            continue;
        }
        const FieldType type = fields_[fields[i]]->type_;
        if (type == FieldType::String || type == FieldType::Memo || cell.IsText()) {
            std::string a = cell.AsString(), b = key.AsString();
            if (Has(options, LocateOption::CaseInsensitive)) {
                a = FoldCase(a);
                b = FoldCase(b);
            }
            // A partial key has to match the start of the cell: "Ana" finds "Anabela" but not
            // "Mariana".
            if (Has(options, LocateOption::PartialKey) ? a.compare(0, b.size(), b) != 0 : a != b) return false;
            continue;
        }
        try {
            // The key takes the field's type before the comparison, so the text "12" can find the
            // integer 12.
            if (!(ConvertToFieldType(key, type) == cell)) return false;
        } catch (const DbError&) {
            return false;  // a key that is no value of the field's type matches nothing
        }
    }
    return true;
}

bool DataSet::Locate(std::string_view keyFields, const std::vector<Variant>& values, LocateOption options)
{
    CheckActive();
    CheckBrowseMode();
    CheckBidirectional();
    const std::vector<std::size_t> fields = KeyFieldIndexes(keyFields);
    if (fields.size() != values.size()) throw DbError("Locate needs one value per key field");
    Fire(BeforeScroll);
    // The first match in view order wins. Without one the cursor stays where it was.
    for (std::size_t pos = 0; pos < view_.size(); ++pos) {
        if (Matches(RowValues(view_[pos]), fields, values, options)) {
            MoveTo(static_cast<int>(pos));
            bof_ = eof_ = false;
            Fire(AfterScroll);
            return true;
        }
    }
    return false;
}

bool DataSet::Locate(std::string_view keyField, const Variant& value, LocateOption options)
{
    return Locate(keyField, std::vector<Variant>{value}, options);
}

Variant DataSet::Lookup(std::string_view keyFields, const std::vector<Variant>& values,
                        std::string_view resultField) const
{
    CheckActive();
    const std::vector<std::size_t> fields = KeyFieldIndexes(keyFields);
    if (fields.size() != values.size()) throw DbError("Lookup needs one value per key field");
    const std::size_t result = FieldByName(resultField).index_;
    // Unlike Locate this neither moves the cursor nor posts an open edit. A null result may mean
    // no match or a match whose value is null.
    for (std::size_t record : view_)
        if (Matches(RowValues(record), fields, values, LocateOption::None)) return RowValues(record)[result];
    return Variant::Null();
}

}  // namespace vorda::db
