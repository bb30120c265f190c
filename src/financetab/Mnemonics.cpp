#include "Mnemonics.h"

#include <functional>
#include <vector>

namespace ventaro {
namespace {

// Where each caption gets its mark: -1 for none.
std::vector<int> MnemonicPlaces(const QStringList& captions, int kept)
{
    // Each caption's letters in the order it would rather have them, each letter once.
    std::vector<std::vector<int>> candidates(static_cast<std::size_t>(captions.size()));
    for (int c = 0; c < captions.size(); ++c) {
        const QString& caption = captions[c];
        QString seen;
        for (const bool wordStarts : {true, false})
            for (int i = 0; i < caption.size(); ++i) {
                const QChar letter = caption[i].toLower();
                const bool wordStart = i == 0 || !caption[i - 1].isLetter();
                if (!letter.isLetter() || letter.unicode() > 'z' || seen.contains(letter) ||
                    wordStart != wordStarts)
                    continue;
                seen += letter;
                candidates[static_cast<std::size_t>(c)].push_back(i);
            }
    }
    std::vector<int> owner(26, -1);  // the caption holding each letter
    std::vector<int> places(candidates.size(), -1);
    const auto letterAt = [&captions](int c, int place) { return captions[c][place].toLower().unicode() - 'a'; };
    std::vector<bool> tried;
    std::function<bool(int)> give = [&](int c) {
        for (const int place : candidates[static_cast<std::size_t>(c)]) {
            const int letter = letterAt(c, place);
            if (tried[static_cast<std::size_t>(letter)]) continue;
            tried[static_cast<std::size_t>(letter)] = true;
            const int holder = owner[static_cast<std::size_t>(letter)];
            if (holder >= 0 && holder < kept) continue;
            if (holder < 0 || give(holder)) {
                owner[static_cast<std::size_t>(letter)] = c;
                places[static_cast<std::size_t>(c)] = place;
                return true;
            }
        }
        return false;
    };
    // Each caption its first free letter in order; only then are the letters of those left without
    // moved along augmenting paths, so a caption keeps its first choice unless another gains one.
    for (int c = 0; c < captions.size(); ++c)
        for (const int place : candidates[static_cast<std::size_t>(c)]) {
            const int letter = letterAt(c, place);
            if (owner[static_cast<std::size_t>(letter)] >= 0) continue;
            owner[static_cast<std::size_t>(letter)] = c;
            places[static_cast<std::size_t>(c)] = place;
            break;
        }
    for (int c = 0; c < captions.size(); ++c) {
        if (places[static_cast<std::size_t>(c)] >= 0) continue;
        tried.assign(26, false);
        give(c);
    }
    return places;
}

}  // namespace

QStringList WithMnemonics(const QStringList& captions, int kept)
{
    const std::vector<int> places = MnemonicPlaces(captions, kept);
    QStringList marked = captions;
    for (int c = 0; c < marked.size(); ++c)
        if (places[static_cast<std::size_t>(c)] >= 0) marked[c].insert(places[static_cast<std::size_t>(c)], '&');
    return marked;
}

}  // namespace ventaro
