#pragma once
// Mnemonics for a page of many captioned controls: each caption in turn gets its first free letter,
// a word's first letter before any other; then the letters are moved along augmenting paths for
// the captions left without, so as many captions as can have one get one. A caption whose every
// letter the others hold goes without.
#include <QStringList>

namespace ventaro {

// `captions` without marks, each with "&" before its letter where it has one; the first `kept`
// keep their first choice whatever the others need.
QStringList WithMnemonics(const QStringList& captions, int kept = 0);

}  // namespace ventaro
