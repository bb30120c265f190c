/*
 * Builds error message text with three functions that share no state: one words the exception in
 * flight, one escapes quoted text, one adds the final period.
 */
#include "ErrorMessage.h"

#include <exception>
#include <new>

#include "CalcError.h"

namespace ventaro {

std::string ShownErrorText(const std::string& message)
{
    // Compared unsigned, so a message ending in a UTF-8 multibyte character also gains the period.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

std::string VisibleText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    const auto escape = [&out](unsigned code) {
        constexpr const char* kHex = "0123456789abcdef";
        out += "\\u00";
        out += kHex[code >> 4];
        out += kHex[code & 15];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Zero past the end lets a trailing lone 0xc2 pass through unchanged.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (byte < 0x20 || byte == 0x7f) {
            escape(byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {  // U+0080 to U+009F in UTF-8
            escape(next);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string CaughtErrorMessage()
{
    constexpr const char* kUnexpected = "Unexpected error";
    try {
        // Rethrown to sort it by type; with no exception in flight this would terminate the
        // program.
        throw;
    } catch (const std::bad_alloc&) {
        return msg::kOutOfMemory;
    } catch (const std::exception& error) {
        return *error.what() ? error.what() : kUnexpected;
    } catch (...) {
        return kUnexpected;
    }
}

}  // namespace ventaro
