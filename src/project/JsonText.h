#pragma once
// Small pieces of JSON written by hand, where the output's order and speed matter.
#include <QByteArray>

#include <string>

namespace ventaro {

// `text` as a JSON string, quotes included: UTF-8 kept as it is (bytes that are not UTF-8 become
// the replacement character, as a reader would make of them), '"', '\' and control characters
// escaped.
void AppendJsonString(QByteArray& out, const std::string& text);

}  // namespace ventaro
