/*
 * Builds a JSON string literal byte by byte, after a pass through QString that makes the UTF-8
 * valid.
 */
#include "JsonText.h"

#include <QString>

namespace ventaro {

void AppendJsonString(QByteArray& out, const std::string& text)
{
    const QByteArray utf8 = QString::fromStdString(text).toUtf8();
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace ventaro
