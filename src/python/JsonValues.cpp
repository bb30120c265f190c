/*
 * Reads JSON text in one forward pass and builds the Python values as it goes, with no tree in
 * between. Value looks at the next character and hands over to the reader for that kind, and
 * objects and arrays call Value again for what they hold. The readers share one position, and each
 * leaves it just behind what it took. Text that breaks the grammar ends in Fail, while an error
 * from Python itself is passed on as error_already_set.
 */
#include "JsonValues.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ventaro::python {
namespace py = pybind11;
namespace {

// Keys longer than this are not kept: no result of the engine's has one, and a document of
// another's could bring many.
constexpr std::ptrdiff_t kLongestKept = 64;
// Once this many keys are kept, further new ones are still read but made afresh each time.
constexpr std::size_t kMostKept = 1024;

class JsonReader {
public:
    JsonReader(const char* begin, const char* end) : p_(begin), end_(end) {}

    py::object Document()
    {
        py::object value = Value();
        SkipSpace();
        // Only white space may follow the value, so "1 2" is refused.
        if (p_ != end_) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw std::invalid_argument("not JSON"); }

    void SkipSpace()
    {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Skips white space and shows the next character without taking it; the caller steps over it.
    // The end of the text is refused here, so callers may read the result unchecked.
    char Next()
    {
        SkipSpace();
        if (p_ == end_) Fail();
        return *p_;
    }

    void Expect(char c)
    {
        if (Next() != c) Fail();
        ++p_;
    }

    void Literal(const char* word)
    {
        // Nothing is checked behind the word: in "nullx" the x is left for the caller, which
        // expects a comma, a bracket or the end there.
        for (; *word; ++word, ++p_)
            if (p_ == end_ || *p_ != *word) Fail();
    }

    py::object Value()
    {
        switch (Next()) {
            case '{':
                return Object();
            case '[':
                return Array();
            case '"':
                return String();
            case 'n':
                Literal("null");
                return py::none();
            case 't':
                Literal("true");
                return py::bool_(true);
            case 'f':
                Literal("false");
                return py::bool_(false);
            default:
                return Number();
        }
    }

    py::object Object()
    {
        ++p_;
        py::dict dict;
        if (Next() == '}') {
            ++p_;
            return std::move(dict);
        }
        for (;;) {
            // Also asked after a comma, so a comma before the closing brace is refused.
            if (Next() != '"') Fail();
            py::object key = Key();
            Expect(':');
            py::object value = Value();
            // The dict takes references of its own, so key and value release theirs as usual. For
            // a key that comes twice the last value stays.
            if (PyDict_SetItem(dict.ptr(), key.ptr(), value.ptr()) != 0) throw py::error_already_set();
            const char c = Next();
            ++p_;
            if (c == '}') return std::move(dict);
            if (c != ',') Fail();
        }
    }

    // The items are gathered first, so the list is made once at its size.
    py::object Array()
    {
        ++p_;
        std::vector<py::object> items;
        if (Next() == ']') {
            ++p_;
        } else {
            for (;;) {
                // After a comma a closing bracket is no value: it falls through to Number, which
                // finds no digit and fails.
                items.push_back(Value());
                const char c = Next();
                ++p_;
                if (c == ']') break;
                if (c != ',') Fail();
            }
        }
        // The new list's slots are empty, and each takes over an item's reference. If an item
        // fails to read, the vector frees those before it and no half-filled list has been made.
        py::list list(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            PyList_SET_ITEM(list.ptr(), static_cast<Py_ssize_t>(i), items[i].release().ptr());
        return std::move(list);
    }

    // A key without escapes is taken from the keys met before, interned: the engine's results
    // repeat the same few dozen keys, and a key that is met again brings its hash with it.
    py::object Key()
    {
        const char* start = p_ + 1;
        const char* close = start;
        while (close != end_ && *close != '"' && *close != '\\') ++close;
        // Nothing has been taken yet, p_ still being on the opening quote, so String can read the
        // key from its start.
        if (close == end_ || *close != '"' || close - start > kLongestKept) return String();
        p_ = close + 1;
        // Each view is of its key's own text, which lives as long as the key.
        static std::unordered_map<std::string_view, PyObject*> kept;
        const std::string_view name(start, static_cast<std::size_t>(close - start));
        if (const auto found = kept.find(name); found != kept.end())
            return py::reinterpret_borrow<py::object>(found->second);
        py::object key = Text(start, name.size());
        if (kept.size() >= kMostKept) return key;
        PyObject* held = key.release().ptr();
        // Interning may put an equal string that already exists in place of `held`, so the text
        // for the view is asked for only afterwards.
        PyUnicode_InternInPlace(&held);
        Py_ssize_t size = 0;
        const char* text = PyUnicode_AsUTF8AndSize(held, &size);
        if (!text) throw py::error_already_set();
        kept.emplace(std::string_view(text, static_cast<std::size_t>(size)), held);  // held for good
        return py::reinterpret_borrow<py::object>(held);
    }

    // Copies the bytes into a new str; bytes that are not UTF-8 become replacement characters and
    // raise nothing.
    static py::object Text(const char* data, std::size_t size)
    {
        PyObject* text = PyUnicode_DecodeUTF8(data, static_cast<Py_ssize_t>(size), "replace");
        if (!text) throw py::error_already_set();
        return py::reinterpret_steal<py::object>(text);
    }

    unsigned Hex4()
    {
        if (end_ - p_ < 4) Fail();
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(p_, p_ + 4, value, 16);
        // All four characters must be hex digits: "12G4" stops after two and is refused.
        if (ec != std::errc() || ptr != p_ + 4) Fail();
        p_ += 4;
        return value;
    }

    // Puts the code's low six bits into each following byte and the rest into the first: 0xE9
    // becomes 0xC3 0xA9. Surrogates do not get here, as EscapedCode has joined or replaced them.
    static void AppendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    unsigned EscapedCode()
    {
        unsigned code = Hex4();
        // A pair of surrogates is one character; a lone one becomes the replacement character.
        if (code >= 0xD800 && code < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char* mark = p_;
            p_ += 2;
            const unsigned low = Hex4();
            // Each half brings ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            if (low >= 0xDC00 && low < 0xE000) return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            p_ = mark;
        }
        return code >= 0xD800 && code < 0xE000 ? 0xFFFD : code;
    }

    py::object String()
    {
        const char* start = ++p_;
        while (p_ != end_ && *p_ != '"' && *p_ != '\\') ++p_;
        if (p_ == end_) Fail();
        // Without an escape the text is decoded straight from the input. The length is taken
        // before the step over the closing quote.
        if (*p_ == '"') return Text(start, static_cast<std::size_t>(p_++ - start));
        // From the first escape on, the text is gathered in a buffer that begins with the plain
        // part already passed.
        std::string text(start, p_);
        while (p_ != end_ && *p_ != '"') {
            if (*p_ != '\\') {
                text += *p_++;
                continue;
            }
            if (++p_ == end_) Fail();
            const char c = *p_++;
            switch (c) {
                case '"': case '\\': case '/': text += c; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': AppendUtf8(text, EscapedCode()); break;
                default: Fail();
            }
        }
        if (p_ == end_) Fail();
        ++p_;
        return Text(text.data(), text.size());
    }

    py::object Number()
    {
        // First gathers every character a number can have, then lets the conversion judge the run
        // as a whole.
        const char* start = p_;
        bool real = false;
        while (p_ != end_ && (std::isdigit(static_cast<unsigned char>(*p_)) || *p_ == '-' || *p_ == '+' ||
                              *p_ == '.' || *p_ == 'e' || *p_ == 'E')) {
            // A point or an exponent makes a float even of a whole value: 1e3 becomes 1000.0, not
            // 1000.
            real = real || *p_ == '.' || *p_ == 'e' || *p_ == 'E';
            ++p_;
        }
        if (p_ == start) Fail();
        if (!real) {
            int64_t whole = 0;
            const auto [ptr, ec] = std::from_chars(start, p_, whole);
            // 9223372036854775807 is the last positive value that passes here.
            if (ec == std::errc() && ptr == p_) return py::int_(whole);
            // Beyond 64 bits: Python's own reader keeps every digit.
            const std::string digits(start, p_);
            PyObject* big = PyLong_FromString(digits.c_str(), nullptr, 10);
            if (!big) throw py::error_already_set();
            return py::reinterpret_steal<py::object>(big);
        }
        double value = 0;
        const auto [ptr, ec] = std::from_chars(start, p_, value);
        // Refuses a run with something left over, such as "1.5e". A number out of range, such as
        // 1e999, is still consumed to its end, so it passes this test and only `ec` tells it
        // apart.
        if (ptr != p_) Fail();
        if (ec == std::errc()) return py::float_(value);
        // Beyond a double's range: infinity or zero, as Python reads it.
        const py::str digits(start, static_cast<std::size_t>(p_ - start));
        PyObject* far = PyFloat_FromString(digits.ptr());
        if (!far) throw py::error_already_set();
        return py::reinterpret_steal<py::object>(far);
    }

    // The next character not yet taken. It is compared with end_ before it is read, as the text's
    // end is known by this pointer and not by a closing zero.
    const char* p_;
    const char* const end_;
};

}  // namespace

py::object JsonValue(const QByteArray& json)
{
    // The reader only borrows the bytes; the values it returns hold copies, so `json` need not
    // outlive the call.
    return JsonReader(json.constData(), json.constData() + json.size()).Document();
}

}  // namespace ventaro::python
